#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Classes/model/Claim.h"
#include "Classes/model/PayCoupon.h"
#include "Classes/shell/BaseViewController.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/TableView.h"

class ApiResult;

// The claim products (债权产品, storyboard "Main", scene "ProductListController"): the claims
// ten to a page, with pull-to-refresh and load-more; a row opens the claim's detail page.
//
// Pages count from 0. A load-more asks for the page after the last one that arrived, so a page
// that failed is asked again by the next load-more. An answer is dropped when a newer refresh
// was asked for after it, or when its page is no longer the next one: rows never mix two
// loads of the list and never repeat.
class ProductListController : public BaseViewController,
                              public platform::TableViewDataSource,
                              public platform::TableViewDelegate {
public:
    static constexpr const char* kPageSize = "10";

    void viewDidLoad() override;
    void viewWillLayoutSubviews() override;

    // Asks for the page as the first page, whose rows replace the list's.
    void getData(int32_t page);
    // Installs the pull-to-refresh header and the load-more footer.
    void setupRefresh();
    // The handler of "refListNotfiy": nothing to do.
    void refresh();
    // Shows the empty-list picture.
    void noData();

    // TableViewDataSource
    int64_t numberOfSectionsInTableView(platform::TableView& tableView) override;
    int64_t numberOfRowsInSection(platform::TableView& tableView, int64_t section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& path) override;
    // TableViewDelegate
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& path) override;
    std::optional<double> heightForHeaderInSection(platform::TableView& tableView, int64_t section) override;
    std::optional<double> heightForFooterInSection(platform::TableView& tableView, int64_t section) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& path) override;

    std::shared_ptr<platform::TableView> productTableView;
    std::vector<Claim> productList;
    // The last page that arrived.
    int32_t pageNum = 0;
    int64_t totalPage = 0;
    std::shared_ptr<platform::ImageView> grayCatImgV;
    // Handed to the detail page; normally empty.
    std::optional<PayCoupon> payCoupon;

private:
    void pullToRefresh();
    void loadMore();
    void didLoadFirstPage(uint64_t generation, int32_t page, const ApiResult& result);
    void didLoadMore(uint64_t generation, int32_t page, const ApiResult& result);

    // Counts the refreshes asked for; an answer carries the count of its time.
    uint64_t generation_ = 0;
    platform::ScopedTimer refreshDelay_;
    platform::ScopedTimer loadMoreDelay_;
};
