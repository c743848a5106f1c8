#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Classes/common/SessionScreens.h"
#include "Classes/net/Reply.h"
#include "Classes/net/RequestScope.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Foundation/Value.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TableViewController.h"

// The older form of the 我的 page (storyboard "Main", scene "tablTableViewController"): a static
// table that greets the user by name, shows the total assets, the balance, the 鲸鲸宝 and fund
// balances, the coupon and e-coupon counts and the invitation's lottery draws, and leads to
// recharge and withdraw, the account centre, the records, the 鲸鲸宝 and fund accounts, the red
// packets, the coupons, the e-coupons and the invitations.
//
// Loading (every appearance, every pull after a second's wait, and "refPerNotfiy"): the asset
// summary, the fund account, the account information and the lottery draws, sent together. A
// load that starts drops what an older one still has on its way, so a slow answer never
// overwrites a newer one. The fund and 鲸鲸宝 rows open their accounts only while the latest
// fund-account answer reports them.
class tablTableViewController : public platform::TableViewController, public LoginRequiredScreen {
public:
    static constexpr const char* kIdentifier = "tablTableViewController";
    static constexpr const char* kAssetInfoPath = "asset/assetInfo.htm";
    static constexpr const char* kFundAccountPath = "fp/account.htm";

    tablTableViewController();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void fetchData();
    void refreshUserInfo();
    void setupRefresh();

    // The header's buttons.
    void chongzhiBtnClick();
    void tixianBtnClick();
    // On "bindCardNotfiy": the card-binding form, with no identity filled in. The screen
    // observes the notification afresh each time it runs.
    void pushBindCard();

    int64_t numberOfSectionsInTableView(platform::TableView& tableView) override;
    int64_t numberOfRowsInSection(platform::TableView& tableView, int64_t section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& path) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& path) override;
    std::optional<double> heightForHeaderInSection(platform::TableView& tableView, int64_t section) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& path) override;

private:
    void buildRows();
    void observeBindCard();
    void didGetAssetInfo(const Reply& reply);
    void didGetFundAccount(const Reply& reply);
    void didGetAccountInfo(const Reply& result);
    void didGetLotteryCount(const Reply& result);
    void push(std::shared_ptr<platform::ViewController> screen);
    // The account information has come: the card and identity the buttons look at are known.
    bool accountInfoLoaded() const { return dicInfo.is_object() && !dicInfo.empty(); }

    platform::Value dicInfo = platform::Value::object();
    // The latest fund-account answer, kept while it reports the account.
    std::optional<platform::Value> jijinArr;
    std::optional<platform::Value> jjbArr;
    int32_t chouJiangCount = 0;

    // The static table's rows, by section, and the labels and buttons in them.
    std::vector<std::vector<std::shared_ptr<platform::TableViewCell>>> rows_;
    std::shared_ptr<platform::Label> timeLB, phoneLB, totalAssetLB, yueLB, JJBLB, jijinLB, couponCountLB,
        eleticLB, chouJiangCountLB;
    std::shared_ptr<platform::Button> chongzhiBtn, tixianBtn;
    std::shared_ptr<platform::View> midLine;

    // One scope per request of a load: a newer load drops the older one's answer of each kind.
    RequestScope assetInfo_{RequestScope::Policy::newestWins};
    RequestScope fundAccount_{RequestScope::Policy::newestWins};
    RequestScope accountInfo_{RequestScope::Policy::newestWins};
    RequestScope lottery_{RequestScope::Policy::newestWins};
    // The pull's one-second wait; stops with the screen.
    platform::ScopedTimer pullWait_;
};
