#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Classes/claim/ClaimRoutes.h"
#include "Classes/common/BaseViewController.h"
#include "Classes/model/PayCoupon.h"
#include "Classes/net/RequestScope.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/TableView.h"

// What the hot list and the claim list share: a grouped table of product cells, one row to a
// section, the empty-list picture when there are no rows, a pull-to-refresh that asks for the
// first page again after a second, and the list notification both observe. A list says how to
// ask for its first page, how many sections it has and what a row shows and opens.
class ProductCellListController : public BaseViewController,
                                  public platform::TableViewDataSource,
                                  public platform::TableViewDelegate {
public:
    void viewDidLoad() override;
    void viewWillLayoutSubviews() override;

    // Asks for the list's first page, whose rows replace the list's.
    virtual void getData(int32_t page) = 0;
    // Installs the pull-to-refresh header.
    virtual void setupRefresh();
    // The handler of "refListNotfiy": nothing to do.
    void refresh();
    // Shows the empty-list picture.
    void noData();

    // TableViewDataSource
    int64_t numberOfRowsInSection(platform::TableView& tableView, int64_t section) override;
    // TableViewDelegate
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& path) override;
    std::optional<double> heightForHeaderInSection(platform::TableView& tableView, int64_t section) override;
    std::optional<double> heightForFooterInSection(platform::TableView& tableView, int64_t section) override;

    // Handed to the detail page; normally empty.
    std::optional<PayCoupon> payCoupon;

protected:
    std::shared_ptr<platform::TableView> productTableView;
    std::shared_ptr<platform::ImageView> grayCatImgV;  // the empty-list picture
    // The table's section count: `sections`, with the empty-list picture shown when it is 0
    // and taken away otherwise.
    int64_t sectionsShowingEmptyPicture(int64_t sections);
    // How a claim's detail page is opened from this list: the claim's id, the user's coupon and
    // the list it was opened from.
    ProductDetailRoute claimDetailRoute(std::string Fid, const char* fromPageVCName) const;
    void endHeaderRefreshing();

    // The list's refreshes: the answer of an older one is dropped once a newer one started,
    // and none ends after the list has gone.
    RequestScope refreshes_{RequestScope::Policy::newestWins};

private:
    void pullToRefresh();

    platform::ScopedTimer refreshDelay_;
};
