#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Classes/account/OpenEndedPager.h"
#include "Classes/common/BaseViewController.h"
#include "Classes/model/BidLog.h"
#include "Platform/UIKit/TableView.h"

// One page of the investment records (storyboard scene "RedeemRecordController"): the user's
// bids of one status, ten a page, with pull-to-refresh and load-more (see OpenEndedPager). A
// refused page shows the server's message.
class RedeemRecordController : public BaseViewController,
                               public platform::TableViewDataSource,
                               public platform::TableViewDelegate {
public:
    RedeemRecordController();

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    // Loads the page the list waits for and appends it.
    void getData();
    void headerRereshing();
    void footerRereshing();

    int64_t numberOfSectionsInTableView(platform::TableView& tableView) override;
    int64_t numberOfRowsInSection(platform::TableView& tableView, int64_t section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& path) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& path) override;
    std::optional<double> heightForHeaderInSection(platform::TableView& tableView, int64_t section) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& path) override;

    // The bid status this page shows (sent as `status`); set before the view loads.
    int64_t recordType = 0;

private:
    std::shared_ptr<platform::TableView> redeemTableView;
    OpenEndedPager<BidLog> pager_;
};
