// What a screen's own code says once the user has left it is that screen's, whenever it runs: as
// the screen's text field stops editing because its page leaves the window, as a pause in typing
// or a pull's moment ends, as its web page's load fails. Over the page the user went to, over the
// unlock or on another tab, none of it shows: no toast, no line in the window; nor is it said
// once the user is back. Through the app delegate, on a fake server, each screen reached as the
// user reaches it.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "CashierLockTestSupport.h"
#include "Classes/funding/ChargeViewController.h"
#include "Classes/lock/GestureViewController.h"
#include "Classes/products/MasterViewController.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/SegmentedControl.h"
#include "Platform/UIKit/TableView.h"
#include "Platform/UIKit/TextHUD.h"
#include "tests/Classes/account/AccountTestSupport.h"
#include "tests/Classes/funding/WithdrawTestSupport.h"
#include "tests/Classes/lock/GestureTestSupport.h"
#include "tests/Classes/products/ProductListTestSupport.h"

using namespace std::chrono_literals;
using platform::FakeHttpClient;
using platform::ProgressHUD;
using platform::Value;
using platform::testing::ScreenDriver;

// A namespace of its own: the test files are compiled together.
namespace owncode {

using namespace cashierlocktest;

FakeHttpClient::Answer good(const Value& msg) {
    return shelltest::envelope(Value{{"success", 1}, {"msg", msg}});
}

// What shows of the HUDs while time passes: the progress HUD's toasts and the window's lines.
class Watch {
public:
    explicit Watch(ScreenDriver& app) : app_(app), from_(ProgressHUD::history().size()) {}

    // Lets `time` pass, looking at the window's lines as it goes.
    void advance(platform::Duration time) {
        for (platform::Duration passed{}; passed < time; passed += kStep) {
            app_.advance(kStep);
            for (const auto& hud : app_.textHUDs()) lines_.insert(hud->labelText() + hud->detailsLabelText());
        }
    }

    std::vector<std::string> seen() const {
        std::vector<std::string> seen;
        const auto& history = ProgressHUD::history();
        for (size_t index = from_; index < history.size(); ++index) {
            if (history[index].kind == ProgressHUD::Kind::Error)
                seen.push_back("error:" + history[index].status);
            if (history[index].kind == ProgressHUD::Kind::Info)
                seen.push_back("info:" + history[index].status);
        }
        for (const auto& line : lines_) seen.push_back("line:" + line);
        return seen;
    }

private:
    static constexpr platform::Duration kStep = std::chrono::milliseconds(200);
    ScreenDriver& app_;
    size_t from_;
    std::set<std::string> lines_;
};

// The running app of a user of the lock with a card, a trade password and 500.50 withdrawable;
// the helpers act as the user does.
class OwnCodeApp : protected CashierLock {
public:
    OwnCodeApp() {
        scope.platform.defaults().setObject(Value(1), SessionKey::TradePassword);
        withdrawtest::configureHotline();
        withdrawtest::answerWithdrawals(http());
        http().respond("user/baseInfo.htm", good(Value{{"isBindCard", "1"}}));
        http().respond(liststest::kClaimsPath, liststest::claimPage(liststest::claimRows(1, 3), 1));
        http().respond("asset/tradeLogs.htm",
                       accounttest::answer(accounttest::listPage(1, 3, accounttest::tradeLog)));
    }

    FakeHttpClient& http() { return scope.platform.http(); }

    std::unique_ptr<ScreenDriver> start() {
        scope.launch();
        auto app = std::make_unique<ScreenDriver>(scope.platform, scope.delegate->window());
        gesturetest::drawOnShownGrid(*app, cashierlocktest::kPattern);
        return app;
    }

    // Away past the lock; the unlock shows on return.
    void lock(ScreenDriver& app) {
        awayFor(app, 11s);
        ASSERT_TRUE(app.visible<GestureViewController>()) << "locked on return";
    }

    // The recharge's cashier over the account centre, its SMS code typed.
    void openCashier(ScreenDriver& app) {
        ASSERT_NO_FATAL_FAILURE(openAccountCentre(app));
        cashier = WAPRechargeViewController::withQuery(kFlows[0].query());
        app.visibleViewController()->navigationController()->pushViewController(cashier, true);
        app.advance(1s);
        ASSERT_TRUE(app.typeInto(kCodeField, kCode));
    }
};

// --- The screens and their code ----------------------------------------------------------------

// 我的 → 提现, its loads answered.
void openWithdrawForm(ScreenDriver& app) {
    ASSERT_TRUE(app.tap("我的"));
    app.advance(1s);
    ASSERT_TRUE(app.tap("提现"));
    app.advance(1s);
    ASSERT_TRUE(app.visible<ChargeViewController>()) << ::testing::PrintToString(app.visibleTexts());
}

// 提现 with `amount` typed into it, the keyboard still up.
void typeWithdrawal(ScreenDriver& app, const char* amount) {
    ASSERT_NO_FATAL_FAILURE(openWithdrawForm(app));
    ASSERT_TRUE(app.typeInto(ChargeViewController::kAmountPlaceholder, amount));
}

// 提现 whose withdrawable amount fails to load, with 100 typed into it, the keyboard still up.
void typeWithdrawalUnknown(OwnCodeApp& f, ScreenDriver& app) {
    f.http().respond(withdrawtest::kAsset, FakeHttpClient::Answer::ok("", 500));
    ASSERT_NO_FATAL_FAILURE(typeWithdrawal(app, "100"));
    app.advance(5s);  // the failed load's toast, on the form, has had its time
}

// 理财 → 债权产品: the claim list, its first page answered.
void openClaimList(ScreenDriver& app) {
    ASSERT_TRUE(app.tap("理财"));
    app.advance(1s);
    const auto master = app.visible<MasterViewController>();
    ASSERT_TRUE(master);
    const auto& control = *master->segmentedControl();
    const platform::Rect frame = control.convertRectToView(control.bounds(), nullptr);
    const double width = frame.size.width / double(control.numberOfSegments());
    app.tapAt({frame.origin.x + width * 1.5, frame.origin.y + frame.size.height / 2});
    app.advance(1s);
    ASSERT_TRUE(app.shows("产品1")) << ::testing::PrintToString(app.visibleTexts());
}

// The claim list pulled; its refresh, after the pull's moment, fails.
void pullClaimList(OwnCodeApp& f, ScreenDriver& app) {
    ASSERT_NO_FATAL_FAILURE(openClaimList(app));
    f.http().respond(liststest::kClaimsPath, FakeHttpClient::Answer::ok("", 500));
    const auto list = app.findFirstIn<platform::TableView>(
        *app.visible<MasterViewController>()->selectedViewController()->view());
    ASSERT_TRUE(list);
    liststest::pullDown(app, *list);
}

// How the user leaves the screen whose code is still to speak, and comes back to it.
enum class Way {
    back,      // the bar's back: the screen is gone
    picker,    // 提现's place row opens the city list over it; its back returns
    unlock,    // away past the lock; the pattern takes the unlock away
    otherTab,  // 我的 chosen; 理财 chosen again
    handOff,   // the cashier's 完成 opens the page its return address hands off to
};

struct Row {
    const char* name;
    // Opens the screen and starts its code; the answers it meets.
    std::function<void(OwnCodeApp&, ScreenDriver&)> begin;
    Way way;
    // A request the code sends once the user has left (null: none).
    const char* sends = nullptr;
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

const Row kRows[] = {
    // The amount field stops editing as its page leaves: "超出最大提现金额" is the form's.
    {"AboveTheMaximumAsTheFormGoesBack", [](OwnCodeApp&, ScreenDriver& app) { typeWithdrawal(app, "99999"); },
     Way::back},
    {"AboveTheMaximumUnderTheUnlock", [](OwnCodeApp&, ScreenDriver& app) { typeWithdrawal(app, "99999"); },
     Way::unlock},
    // The withdrawable amount did not load: the end of editing says so and asks for it again, as
    // the form's request, which fails too.
    {"UnknownWithdrawableAsTheFormGoesBack", typeWithdrawalUnknown, Way::back, withdrawtest::kAsset},
    {"UnknownWithdrawableUnderTheUnlock", typeWithdrawalUnknown, Way::unlock, withdrawtest::kAsset},
    // The pause after typing ends with the city list over the form: the verdict on the amount
    // and the fee preview's failure are the form's.
    {"BelowTheMinimumUnderTheCityList", [](OwnCodeApp&, ScreenDriver& app) { typeWithdrawal(app, "1"); },
     Way::picker},
    {"FeePreviewFailureUnderTheCityList",
     [](OwnCodeApp& f, ScreenDriver& app) {
         f.http().respond(withdrawtest::kPreview,
                          FakeHttpClient::Answer::unsent(platform::HttpError::Connection));
         typeWithdrawal(app, "5");
     },
     Way::picker, withdrawtest::kPreview},
    // A pull's moment ends with another tab chosen: the list's refresh, and its failure, are the
    // list's.
    {"PulledListOnAnotherTab", pullClaimList, Way::otherTab, liststest::kClaimsPath},
    // The payment service's page of a confirm being processed reloads itself while the unlock
    // shows, and that load fails: "请稍后重试" is the cashier's.
    {"CashierPageFailingUnderTheUnlock",
     [](OwnCodeApp& f, ScreenDriver& app) {
         f.http().respond(kConfirmPath, FakeHttpClient::Answer::ok(
                                            "<html><head><title>连连支付</title><meta http-equiv=\"refresh\" "
                                            "content=\"15;url=/llpay/query.htm\"></head><body><h2>处理中</h2>"
                                            "</body></html>"));
         f.http().respond("llpay/query.htm", FakeHttpClient::Answer::unsent(platform::HttpError::Connection));
         ASSERT_NO_FATAL_FAILURE(f.openCashier(app));
         ASSERT_TRUE(app.tap(kConfirm));
         app.advance(100ms);
         ASSERT_TRUE(app.shows("处理中"));
     },
     Way::unlock, "llpay/query.htm"},
    // The return address hands off to the records while the cashier still loads it, and that load
    // fails.
    {"CashierReturnPageFailingUnderItsHandOff",
     [](OwnCodeApp& f, ScreenDriver& app) {
         f.http().respond("pay/return_url.htm",
                          FakeHttpClient::Answer::failure(platform::HttpError::Connection).after(1s));
         f.http().respond(
             kConfirmPath,
             FakeHttpClient::Answer::ok("<html><head><title>连连支付</title></head><body><h2>支付成功</h2>"
                                        "<a href=\"/pay/return_url.htm?ticket=1\">完成</a></body></html>"));
         ASSERT_NO_FATAL_FAILURE(f.openCashier(app));
         ASSERT_TRUE(app.tap(kConfirm));
         app.advance(1s);
         ASSERT_TRUE(app.shows("支付成功"));
     },
     Way::handOff},
};

class OwnCodeStaysWithItsScreenAppTest : public ::testing::TestWithParam<Row>, protected OwnCodeApp {};

TEST_P(OwnCodeStaysWithItsScreenAppTest, NothingItSaysShowsOverWhereTheUserWentNorOnTheirReturn) {
    const Row& row = GetParam();
    const auto driver = start();
    auto& app = *driver;
    row.begin(*this, app);
    if (HasFatalFailure()) return;
    const auto screen = app.visibleViewController();
    const size_t sentBefore = row.sends ? http().requestsTo(row.sends).size() : 0;

    Watch watch(app);
    switch (row.way) {
        case Way::back:
            ASSERT_NO_FATAL_FAILURE(tapBarBack(app));
            break;
        case Way::picker:
            ASSERT_TRUE(app.tapCell(*app.visible<ChargeViewController>()->tableView(),
                                    {ChargeViewController::kPlace, 0}));
            break;
        case Way::unlock:
            ASSERT_NO_FATAL_FAILURE(lock(app));
            break;
        case Way::otherTab:
            ASSERT_TRUE(app.tap("我的"));
            break;
        case Way::handOff:
            ASSERT_TRUE(app.tap("完成"));
            break;
    }
    watch.advance(5s);
    ASSERT_NE(app.visibleViewController(), screen) << "still on the screen";
    EXPECT_EQ(watch.seen(), std::vector<std::string>{})
        << "over " << ::testing::PrintToString(app.visibleTexts());
    if (row.sends) {
        EXPECT_EQ(http().requestsTo(row.sends).size(), sentBefore + 1) << "the code did not run";
    }
    EXPECT_EQ(http().pendingCount(), 0u) << "an answer has not come yet";

    switch (row.way) {
        case Way::picker:
            ASSERT_NO_FATAL_FAILURE(tapBarBack(app));
            break;
        case Way::unlock:
            gesturetest::drawOnShownGrid(app, cashierlocktest::kPattern);
            break;
        case Way::otherTab:
            ASSERT_TRUE(app.tap("理财"));
            break;
        case Way::back:
        case Way::handOff:
            return;
    }
    ASSERT_EQ(app.visibleViewController(), screen) << "back on the screen";
    Watch back(app);
    back.advance(3s);
    EXPECT_EQ(back.seen(), std::vector<std::string>{}) << "back on the screen";
}

INSTANTIATE_TEST_SUITE_P(Screens, OwnCodeStaysWithItsScreenAppTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return std::string(info.param.name);
                         });

class OwnCodeInFrontAppTest : public ::testing::Test, protected OwnCodeApp {};

// The user stays on the list: its failed refresh is said there.
TEST_F(OwnCodeInFrontAppTest, AListPulledAndStayedOnSaysItsFailure) {
    const auto driver = start();
    pullClaimList(*this, *driver);
    if (HasFatalFailure()) return;
    Watch watch(*driver);
    watch.advance(2s);
    EXPECT_EQ(watch.seen(), std::vector<std::string>{"error:系统忙，请稍后再试"});
}

}  // namespace owncode
