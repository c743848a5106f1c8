#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Classes/model/PayCoupon.h"
#include "Classes/shell/BaseViewController.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Foundation/Value.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/TableView.h"

// The hot recommendations (热门推荐, storyboard "Main", scene "FreshmanProductListVC"): the
// wealth tool's row, then a short list of claims, from one request; pull to refresh. The first
// row opens the wealth tool's page, the others the claim's detail page.
//
// The last good answer stays shown when a refresh fails; an answer is dropped when a newer
// refresh was asked for after it.
class FreshmanProductListVC : public BaseViewController,
                              public platform::TableViewDataSource,
                              public platform::TableViewDelegate {
public:
    static constexpr const char* kHotListPath = "product/hotRecommend.htm";

    void viewDidLoad() override;
    void viewWillLayoutSubviews() override;

    // Asks for the hot list (the number is not used).
    void getData(int32_t unused);
    // Installs the pull-to-refresh header.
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
    // The last answer whose success was 1, whole.
    platform::Value respon = platform::Value::object();
    std::shared_ptr<platform::ImageView> grayCatImgV;
    // Handed to the detail page; normally empty.
    std::optional<PayCoupon> payCoupon;

private:
    void pullToRefresh();
    void didGetAnswer(uint64_t generation, const std::optional<platform::Value>& answer);
    void endHeaderRefreshing();

    uint64_t generation_ = 0;
    platform::ScopedTimer refreshDelay_;
};
