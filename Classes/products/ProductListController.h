#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Classes/model/Claim.h"
#include "Classes/net/RequestScope.h"
#include "Classes/products/ProductCellListController.h"
#include "Platform/Foundation/RunLoop.h"

class Reply;

// The claim products (债权产品, storyboard "Main", scene "ProductListController"): the claims
// ten to a page, with pull-to-refresh and load-more; a row opens the claim's detail page.
//
// Pages count from 0. A load-more asks for the page after the last one that arrived, so a page
// that failed is asked again by the next load-more. An answer is dropped when a newer refresh
// was asked for after it, or when its page is no longer the next one: rows never mix two
// loads of the list and never repeat.
class ProductListController : public ProductCellListController {
public:
    static constexpr const char* kPageSize = "10";

    void viewDidLoad() override;

    // Asks for the page as the first page, whose rows replace the list's.
    void getData(int32_t page) override;
    // Installs the pull-to-refresh header and the load-more footer.
    void setupRefresh() override;

    // TableViewDataSource
    int64_t numberOfSectionsInTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& path) override;
    // TableViewDelegate
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& path) override;

    std::vector<Claim> productList;
    // The last page that arrived.
    int32_t pageNum = 0;
    int64_t totalPage = 0;

private:
    void loadMore();
    void didLoadFirstPage(int32_t page, const Reply& result);
    void didLoadMore(int32_t page, const Reply& result);

    // Load-more pages: the newest asked for wins; a refresh drops them all.
    RequestScope more_{RequestScope::Policy::newestWins};
    platform::ScopedTimer loadMoreDelay_;
};
