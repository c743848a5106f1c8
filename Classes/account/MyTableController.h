#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Classes/model/MyAccountModel.h"
#include "Classes/net/Reply.h"
#include "Classes/net/RequestScope.h"
#include "Platform/UIKit/TableViewController.h"

// The 我的 tab's account page: four code-built rows (the account header, the assets, the
// coupons, the services) filled from the user's base information and account summary, and the
// screen, toast or alert behind every button in them. Every screen it opens is pushed on the
// navigation stack it sits in, also as the child of the 我的 tab's root (PersonalViewController),
// whose bar then shows the root's buttons instead of this page's.
//
// Loading: on every appearance and every pull, "user/baseInfo.htm" and then, once it answered,
// "user/account/view.htm", both signed over token, channel and version. A good answer replaces
// its record (a failed one leaves the previous record); the rows are redrawn when the account
// summary arrives. A load that starts drops whatever an older load still has on its way, so a
// slow answer never overwrites a newer one. Neither answer goes to the log: the base
// information holds the identity number, the mobile number and the name.
//
// Without a login (a session that ended elsewhere, or that the server ended on one of these
// loads or on the fund account's question) the page shows nothing of the old account: the 我的
// stack gives way to the login, as a tab shell without a login shows it in the 我的 tab, and every
// button that opens one of the user's pages leads there too.
class MyTableController : public platform::TableViewController {
public:
    static constexpr const char* kBaseInfoPath = "user/baseInfo.htm";
    static constexpr const char* kAccountPath = "user/account/view.htm";
    static constexpr const char* kFundAccountPath = "fp/account.htm";

    MyTableController();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    platform::StatusBarStyle preferredStatusBarStyle() const override;

    // The two loads; requestAccountData is sent by requestUserData's good answer.
    void requestUserData();
    void requestAccountData();
    // Pull-to-refresh: starts a load and closes the control at once.
    void headerRereshing();

    // The rows' buttons.
    void myBtnClick();
    void rechargeBtnClick();
    void withdrawBtnClick();
    void totalAmountClick();
    void kyyeClick();
    void jjbClick();
    void zqzcClick();
    void jjClick();
    void tyjClick();
    void jxqClick();
    void xjhbClick();
    void dzqClick();
    void taobaoBtnClick();
    void phoneBtnClick();
    // The navigation bar's buttons.
    void settingClick();
    void msgClick();

    int64_t numberOfSectionsInTableView(platform::TableView& tableView) override;
    int64_t numberOfRowsInSection(platform::TableView& tableView, int64_t section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& path) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& path) override;
    std::optional<double> heightForHeaderInSection(platform::TableView& tableView, int64_t section) override;

private:
    void didGetUserData(const Reply& reply);
    void didGetAccountData(const Reply& reply);
    void didGetFundAccount(const Reply& reply);
    void push(std::shared_ptr<platform::ViewController> screen);
    // A bar button of 20 x 20 points showing `image`.
    std::shared_ptr<platform::BarButtonItem> barButton(const std::string& image,
                                                       void (MyTableController::*action)());

    std::optional<BaseInfoModel> infoModel;
    std::optional<MyAccountModel> accountModel;
    // Both loads' requests: a new load cancels what an older one has on its way.
    RequestScope loads_{RequestScope::Policy::newestWins};
    // 基金账户's question: one per tap, a tap while it is on its way is ignored.
    RequestScope fundAccount_{RequestScope::Policy::oneAtATime};
};
