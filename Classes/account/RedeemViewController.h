#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Classes/account/OpenEndedPager.h"
#include "Classes/common/BaseViewController.h"
#include "Classes/common/SessionScreens.h"
#include "Classes/model/TradeLog.h"
#include "Platform/UIKit/TableView.h"

// The repayments of the user's P2P holdings ("投资回款", storyboard scene
// "RedeemViewController"): one holding a row with its next receipt date and amount, ten a page,
// with pull-to-refresh and load-more (see OpenEndedPager). A row opens the holding's receipt
// detail; the right button "投资记录" opens the investment records. Nothing the list is
// refused shows a message: the list stays as it was.
class RedeemViewController : public BaseViewController,
                             public platform::TableViewDataSource,
                             public platform::TableViewDelegate,
                             public LoginRequiredScreen {
public:
    RedeemViewController();

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    // Loads the page the list waits for and appends it.
    void getData();
    void headerRereshing();
    void footerRereshing();
    // The right button: the investment records.
    void returnAction();

    int64_t numberOfSectionsInTableView(platform::TableView& tableView) override;
    int64_t numberOfRowsInSection(platform::TableView& tableView, int64_t section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& path) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& path) override;
    std::optional<double> heightForHeaderInSection(platform::TableView& tableView, int64_t section) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& path) override;

private:
    std::shared_ptr<platform::TableView> redeemTableView;
    OpenEndedPager<Receive> pager_;
};
