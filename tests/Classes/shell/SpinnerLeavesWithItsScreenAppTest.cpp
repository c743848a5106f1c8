// A spinner goes with the screen that showed it, and comes back with it. A screen's request is
// still on its way (its answer held back on the fake server) when the user leaves the screen: by
// the bar's back, by the session's end (heard by another request; a screen that may have moved
// money stays above the login while the user is on it, and back leaves it then), under a page
// pushed over it, or under the gesture unlock. Whatever shows then turns no spinner, and none
// comes over it as time passes. A screen the user comes back to while its request is still out
// turns that request's spinner again, as it was, until the answer comes. Through the app
// delegate, on a fake server, each screen reached as the user reaches it.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Classes/common/StoryboardNames.h"
#include "Classes/fund/BuySuccessController.h"
#include "Classes/fund/FoundationBuyViewController.h"
#include "Classes/funding/BankTableViewController.h"
#include "Classes/funding/ChargeReturnViewController.h"
#include "Classes/funding/ModTradViewController.h"
#include "Classes/funding/TiXianViewController.h"
#include "Classes/funding/TradePasswordFormViews.h"
#include "Classes/lock/GestureViewController.h"
#include "Classes/net/APISDK.h"
#include "Classes/net/ServerPost.h"
#include "Classes/session/Session.h"
#include "Classes/ui/OutcomeCheckView.h"
#include "Classes/wealth/JJBBuyTableViewController.h"
#include "Classes/wealth/JJBOutViewController.h"
#include "Classes/wealth/JJBResultViewController.h"
#include "HeldAnswerAppTestSupport.h"
#include "LockedAppTestSupport.h"
#include "MoneyFormsTestSupport.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/Storyboard.h"
#include "Platform/UIKit/TableView.h"
#include "SessionEndTestSupport.h"
#include "tests/Classes/funding/WithdrawTestSupport.h"
#include "tests/Classes/lock/GestureTestSupport.h"

using namespace std::chrono_literals;
using platform::FakeHttpClient;
using platform::Value;
using platform::testing::ScreenDriver;

// A namespace of its own: the test files are compiled together.
namespace spinnerleaves {

// Declared one by one: another file of the unity build has names of its own for some of them.
using heldanswerapp::App;
using heldanswerapp::forgotPayPassword;
using heldanswerapp::forgotWithdrawPassword;
using heldanswerapp::good;
using heldanswerapp::held;
using heldanswerapp::HeldAnswerApp;
using heldanswerapp::kDeskPath;
using heldanswerapp::kJJBOrderStatePath;
using heldanswerapp::kPattern;
using heldanswerapp::kTradePassword;
using heldanswerapp::openCityList;
using heldanswerapp::openWithdrawForm;
using heldanswerapp::pay;
using heldanswerapp::withdraw;
using namespace sessionendtest;

// --- The screens and their requests ---------------------------------------------------------

void loadWithdrawForm(App& app) {
    openWithdrawForm(app, held());
}

void sendWithdrawal(App& app) {
    withdraw(app, held());
}

// The withdrawal's answer is an HTTP 500: its outcome unknown, the withdrawable amount is asked
// for to find it.
void checkWithdrawal(App& app) {
    ASSERT_NO_FATAL_FAILURE(withdraw(app, FakeHttpClient::Answer::ok("", 500), withdrawtest::kAsset));
    ASSERT_EQ(app.http.requestsTo(withdrawtest::kAsset).size(), 2u) << "the check has not started";
}

// 我的 → 充值 for a user with a bound card.
void loadRecharge(App& app) {
    app.http.respond("user/baseInfo.htm", good(Value{{"isBindCard", "1"}}));
    app.http.respond(withdrawtest::kCards, held());
    ASSERT_NO_FATAL_FAILURE(app.openMine());
    ASSERT_TRUE(app.driver.tap("充值"));
    app.driver.advance(500ms);
    app.screen = app.driver.visible<TiXianViewController>();
    ASSERT_TRUE(app.screen) << ::testing::PrintToString(app.driver.visibleTexts());
}

// The card row, opened from 我的 by its storyboard scene.
void loadCardRow(App& app) {
    app.http.respond(withdrawtest::kCards, held());
    ASSERT_NO_FATAL_FAILURE(app.openMine());
    app.push(platform::Storyboard::named(kMainStoryboard)
                 ->instantiate<BankTableViewController>(BankTableViewController::kIdentifier));
    app.screen = app.driver.visible<BankTableViewController>();
    ASSERT_TRUE(app.screen);
}

void sendPayment(App& app) {
    pay(app, held());
}

// The payment's answer is an HTTP 500: the order's state is asked for to find its outcome.
void checkPayment(App& app) {
    app.http.respond(kJJBOrderStatePath, held());
    ASSERT_NO_FATAL_FAILURE(pay(app, FakeHttpClient::Answer::ok("", 500)));
    ASSERT_EQ(app.http.requestsTo(kJJBOrderStatePath).size(), 1u) << "the check has not started";
}

// The older transfer into 鲸鲸宝, 1000 from the balance: 确认付款, the trade password, 确定.
void confirmTransferIn(App& app) {
    app.http.respond(JJBBuyTableViewController::kConfirmPath, held());
    ASSERT_NO_FATAL_FAILURE(app.openMine());
    auto page = std::make_shared<JJBBuyTableViewController>();
    page->amount = "1000";
    page->cashBalance = "5000";
    page->shouyi = "0.13";
    app.push(page);
    app.screen = page;
    ASSERT_TRUE(app.driver.tap("确认付款"));
    app.driver.findTextField("请输入交易密码")->setText(kTradePassword);
    ASSERT_TRUE(app.driver.tap("确定"));
    app.driver.advance(100ms);
}

// --- Ways of leaving ------------------------------------------------------------------------

using shelltest::tapBarBack;

// The order page asks whether to cancel the order while its pay sheet is up: 确定 takes the sheet
// down, and back then leaves.
void backThroughTheCancelQuestion(ScreenDriver& app) {
    ASSERT_NO_FATAL_FAILURE(tapBarBack(app));
    ASSERT_TRUE(app.tap("确定")) << "no question whether to cancel the order";
    app.advance(1s);
    ASSERT_NO_FATAL_FAILURE(tapBarBack(app));
}

enum class Way {
    back,         // the screen's own way back
    end,          // another request hears the end, which takes the screen away
    endThenBack,  // the end keeps the screen above the login, and the user leaves it back
    push,         // a page the screen opens comes over it
    unlock,       // away long enough to lock; the unlock covers the screen, then goes, and the
                  // screen is in front again
    endThenAway,  // the end keeps the screen; a long absence leaves it for the login
};

const char* nameOf(Way way) {
    switch (way) {
        case Way::back:
            return "Back";
        case Way::end:
            return "SessionEnd";
        case Way::endThenBack:
            return "SessionEndThenBack";
        case Way::push:
            return "PagePushedOver";
        case Way::unlock:
            return "Unlock";
        case Way::endThenAway:
            return "SessionEndThenAway";
    }
    return "";
}

struct Screen {
    const char* name;
    // Opens the screen and sends its request, whose answer is held back.
    std::function<void(App&)> send;
    // The spinner the request turns.
    const char* spinner;
    // Its own way back, when it is not the bar's back alone; and the page it pushes over itself.
    std::function<void(ScreenDriver&)> back = tapBarBack;
    std::function<void(ScreenDriver&)> push = nullptr;
};

const Screen kWithdrawCards{"WithdrawFormCards", loadWithdrawForm, "请稍后...", tapBarBack, openCityList};
const Screen kWithdrawal{"Withdrawal", sendWithdrawal, "请稍后", tapBarBack, forgotWithdrawPassword};
const Screen kWithdrawalCheck{"WithdrawalCheck", checkWithdrawal, OutcomeCheckView::kCheckingStatus,
                              tapBarBack, openCityList};
const Screen kRechargeCards{"RechargeCards", loadRecharge, "请稍后..."};
const Screen kCardRow{"CardRow", loadCardRow, "请稍后..."};
const Screen kPayment{"Payment", sendPayment, "", backThroughTheCancelQuestion, forgotPayPassword};
const Screen kPaymentCheck{"PaymentCheck", checkPayment, OutcomeCheckView::kCheckingStatus,
                           backThroughTheCancelQuestion, forgotPayPassword};
const Screen kTransferIn{"OlderTransferIn", confirmTransferIn, "请稍后"};

struct Row {
    Screen screen;
    Way way;
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.screen.name << nameOf(row.way);
}

// Left out, as the user cannot reach them: a page pushed over 充值 or the card row (neither opens
// one while its card list loads); the bar's back, the end then back, or a page pushed over the
// older transfer-in (its spinner covers the window and takes every touch).
const Row kRows[] = {
    {kWithdrawCards, Way::back},   {kWithdrawCards, Way::end},
    {kWithdrawCards, Way::push},   {kWithdrawCards, Way::unlock},
    {kWithdrawal, Way::back},      {kWithdrawal, Way::endThenBack},
    {kWithdrawal, Way::push},      {kWithdrawal, Way::unlock},
    {kWithdrawalCheck, Way::back}, {kWithdrawalCheck, Way::endThenBack},
    {kWithdrawalCheck, Way::push}, {kWithdrawalCheck, Way::unlock},
    {kRechargeCards, Way::back},   {kRechargeCards, Way::end},
    {kRechargeCards, Way::unlock}, {kCardRow, Way::back},
    {kCardRow, Way::end},          {kCardRow, Way::unlock},
    {kPayment, Way::back},         {kPayment, Way::endThenBack},
    {kPayment, Way::push},         {kPayment, Way::unlock},
    {kPaymentCheck, Way::back},    {kPaymentCheck, Way::endThenBack},
    {kPaymentCheck, Way::push},    {kPaymentCheck, Way::unlock},
    {kTransferIn, Way::unlock},    {kTransferIn, Way::endThenAway},
};

// --- The tests ------------------------------------------------------------------------------

class SpinnerApp : protected HeldAnswerApp {
protected:
    // Another request hears that the server ended the session: one of the API client's, which
    // shows the standard toasts, or a quiet post, which shows nothing itself.
    void endTheSession(ScreenDriver& app, bool quietly) {
        http().respond("account/userInfo.htm", sessionGoneAnswer());
        if (quietly) {
            ServerPost post{"account/userInfo.htm"};
            post.toasts = RequestRoad::Toasts::none;
            ServerPost::send(std::move(post), [](const Reply&) {});
        } else {
            APISDK::accountUserInfoCallback([](const Reply&) {});
        }
        app.advance(500ms);
        ASSERT_FALSE(Session::isLoggedIn());
    }
};

class SpinnerLeavesWithItsScreenAppTest : public ::testing::TestWithParam<Row>, protected SpinnerApp {};

TEST_P(SpinnerLeavesWithItsScreenAppTest, NoSpinnerTurnsOverWhatShowsOnceTheScreenLeftTheFront) {
    const Row& row = GetParam();
    const auto driver = start();
    App app{*driver, http(), nullptr};
    row.screen.send(app);
    if (HasFatalFailure()) return;
    ASSERT_EQ(driver->spinners(), std::vector<std::string>{row.screen.spinner}) << "the request is out";

    switch (row.way) {
        case Way::back:
            ASSERT_NO_FATAL_FAILURE(row.screen.back(*driver));
            EXPECT_NE(driver->visibleViewController(), app.screen);
            break;
        case Way::end:
            ASSERT_NO_FATAL_FAILURE(endTheSession(*driver, true));
            EXPECT_TRUE(onTheLogin(*driver));
            break;
        case Way::endThenBack:
            ASSERT_NO_FATAL_FAILURE(endTheSession(*driver, true));
            ASSERT_TRUE(aboveTheLogin(*driver, app.screen)) << "the screen the user is on";
            ASSERT_NO_FATAL_FAILURE(row.screen.back(*driver));
            EXPECT_TRUE(onTheLogin(*driver));
            break;
        case Way::push:
            ASSERT_NO_FATAL_FAILURE(row.screen.push(*driver));
            break;
        case Way::unlock:
            awayFor(*driver, 11s);
            ASSERT_TRUE(driver->visible<GestureViewController>()) << "locked on return";
            EXPECT_EQ(driver->spinners(), std::vector<std::string>{}) << "over the unlock";
            gesturetest::drawOnShownGrid(*driver, kPattern);
            ASSERT_EQ(driver->visibleViewController(), app.screen) << "the unlock went";
            // In front again with its request still out: the screen's spinner turns again...
            EXPECT_EQ(driver->spinners(), std::vector<std::string>{row.screen.spinner});
            ASSERT_GT(http().pendingCount(), 0u) << "the held answer came: the row looked too late";
            // ...until the request ends (here its time runs out), and then for good.
            driver->advance(60s);
            EXPECT_EQ(driver->spinners(), std::vector<std::string>{})
                << "over " << ::testing::PrintToString(driver->visibleTexts());
            return;
        case Way::endThenAway:
            ASSERT_NO_FATAL_FAILURE(endTheSession(*driver, true));
            ASSERT_TRUE(aboveTheLogin(*driver, app.screen)) << "the screen the user is on";
            awayFor(*driver, 11s);
            // The end took the lock with the session: the login shows on return.
            EXPECT_FALSE(driver->visible<GestureViewController>());
            EXPECT_TRUE(onTheLogin(*driver));
            break;
    }
    EXPECT_EQ(driver->spinners(), std::vector<std::string>{})
        << "over " << ::testing::PrintToString(driver->visibleTexts());

    // Time passes, the request still on its way: nothing brings a spinner over what shows.
    driver->advance(200ms);
    EXPECT_EQ(driver->spinners(), std::vector<std::string>{});
    ASSERT_GT(http().pendingCount(), 0u) << "the held answer came: the row looked too late";

    // Nothing of a screen that is gone turns, however long its request takes.
    const std::weak_ptr<platform::ViewController> left = app.screen;
    app.screen.reset();
    if (left.expired()) {
        driver->advance(60s);
        EXPECT_EQ(driver->spinners(), std::vector<std::string>{});
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, SpinnerLeavesWithItsScreenAppTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return std::string(info.param.screen.name) + nameOf(info.param.way);
                         });

// --- A check begun under a page over the screen ---------------------------------------------

// A money request's answer is lost while a page the user opened covers its screen: the screen
// begins the check of its outcome then, beneath that page. The check's spinner is not that page's
// to show: nothing turns over it. It is the screen's: back on the screen while the check is still
// out, the user sees it turn until the check ends.
struct CoveredCheck {
    const char* name;
    std::function<void(App&)> send;  // the request, whose answer never comes
    std::function<void(ScreenDriver&)> cover;
    const char* checkPath;
    size_t checksBefore;  // requests to checkPath before the check
};

void PrintTo(const CoveredCheck& row, std::ostream* out) {
    *out << row.name;
}

const CoveredCheck kCoveredChecks[] = {
    {"Withdrawal", [](App& app) { withdraw(app, held(), withdrawtest::kAsset); }, forgotWithdrawPassword,
     withdrawtest::kAsset, 1},
    {"Payment",
     [](App& app) {
         app.http.respond(kJJBOrderStatePath, held());
         pay(app, held());
     },
     forgotPayPassword, kJJBOrderStatePath, 0},
};

class SpinnerOfACoveredScreenAppTest : public ::testing::TestWithParam<CoveredCheck>, protected SpinnerApp {};

TEST_P(SpinnerOfACoveredScreenAppTest, ACheckBegunUnderAPageOverTheScreenTurnsOnlyOnceTheScreenIsBack) {
    const CoveredCheck& row = GetParam();
    const auto driver = start();
    App app{*driver, http(), nullptr};
    row.send(app);
    if (HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(row.cover(*driver));
    const auto page = driver->visibleViewController();

    // The client gives up on the answer: the outcome is unknown, and the check goes out.
    driver->advance(12s);
    ASSERT_EQ(http().requestsTo(row.checkPath).size(), row.checksBefore + 1) << "the check has not started";
    EXPECT_EQ(driver->visibleViewController(), page);
    EXPECT_EQ(driver->spinners(), std::vector<std::string>{}) << "over the page the user opened";

    ASSERT_NO_FATAL_FAILURE(tapBarBack(*driver));
    EXPECT_EQ(driver->visibleViewController(), app.screen);
    ASSERT_GT(http().pendingCount(), 0u) << "the check has ended";
    EXPECT_EQ(driver->spinners(), std::vector<std::string>{OutcomeCheckView::kCheckingStatus});

    // The check's own time runs out: its spinner goes.
    driver->advance(60s);
    EXPECT_EQ(driver->spinners(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Screens, SpinnerOfACoveredScreenAppTest, ::testing::ValuesIn(kCoveredChecks),
                         [](const ::testing::TestParamInfo<CoveredCheck>& info) {
                             return std::string(info.param.name);
                         });

// --- A spinner comes back ----------------------------------------------------------------------

// A request's answer comes this long after it went out: once the user is back on its screen by
// any way below (the unlock needs more than 10 s away), and before the client would give up on
// it (12 s).
constexpr auto kAnswerAfter = 11500ms;

FakeHttpClient::Answer late(const Value& msg) {
    return good(msg).after(kAnswerAfter);
}

// What turns, as the user sees it: the progress HUD's spinner with its mask, the window's text
// HUDs.
std::string spinnerLook(ScreenDriver& driver) {
    std::string look;
    if (const auto* item = driver.hud(); item && item->kind == platform::ProgressHUD::Kind::Spinner)
        look += "progress HUD \"" + item->status + "\" mask " + std::to_string(static_cast<int>(item->mask));
    for (const auto& hud : driver.textHUDs())
        look += " window \"" + hud->labelText() + hud->detailsLabelText() + "\"";
    return look;
}

void withdrawAnswered(App& app) {
    withdraw(app, fundingtest::answer(withdrawtest::ok(Value{{"exchangeId", 1001}})).after(kAnswerAfter));
}

// Paid from the balance: the transfer into 鲸鲸宝 went through.
void payAnswered(App& app) {
    app.http.respond(kJJBOrderStatePath, good(Value{{"status", 1}, {"orderAmountCN", "500.00"}}));
    pay(app, late(Value{{"toLianLian", false}}));
}

// 1000 of a fund period from the balance; the order is being processed.
void buyFundAnswered(App& app) {
    app.http.respond(FoundationBuyViewController::kConfirmPath,
                     late(Value{{"fpOrderId", 1001}, {"toLianLian", false}}));
    app.http.respond(BuySuccessController::kPath, good(Value{{"orderStatus", 0}}));
    ASSERT_NO_FATAL_FAILURE(app.openMine());
    ASSERT_NO_FATAL_FAILURE(moneyformtest::fillFundPurchase(app.http, app.driver, kTradePassword));
    app.screen = app.driver.visible<FoundationBuyViewController>();
    ASSERT_TRUE(app.driver.tap("确定"));
    app.driver.advance(100ms);
}

// 100 out of 鲸鲸宝, sent by 确认转出; `beforeTheTap` runs once the form has its available amount.
void transferOut(App& app, const std::function<void()>& beforeTheTap = nullptr) {
    app.http.respond(JJBResultViewController::kOutPath, good(Value{{"status", 0}, {"outAmount", "100.00"}}));
    ASSERT_NO_FATAL_FAILURE(app.openMine());
    ASSERT_NO_FATAL_FAILURE(moneyformtest::fillTransferOut(app.http, app.driver, kTradePassword));
    app.screen = app.driver.visible<JJBOutViewController>();
    if (beforeTheTap) beforeTheTap();
    ASSERT_TRUE(app.driver.tap("确认转出"));
    app.driver.advance(100ms);
}

void transferOutAnswered(App& app) {
    app.http.respond(JJBOutViewController::kRedeemPath, late(Value{{"recordId", "JO1"}}));
    transferOut(app);
}

// The transfer's answer is an HTTP 500: the available amount, down by 100, and the records then
// show it went through.
void checkTransferOut(App& app) {
    app.http.respond(JJBOutViewController::kRedeemPath, FakeHttpClient::Answer::ok("", 500));
    app.http.respond(
        "jjb/queryRecord.htm",
        good(Value{{"page", {{"totalPage", 1}}},
                   {"data", Value::array({Value{{"date", "2026-12-13"},
                                                {"list", Value::array({Value{{"type", 1},
                                                                             {"amountCN", "100.00"},
                                                                             {"recordId", "JO7"}}})}}})}}));
    ASSERT_NO_FATAL_FAILURE(transferOut(app, [&app] {
        app.http.respond(JJBOutViewController::kAvailablePath, late(Value{{"amountCanOut", 4900}}));
    }));
    ASSERT_EQ(app.http.requestsTo(JJBOutViewController::kAvailablePath).size(), 2u)
        << "the check has not started";
}

struct ComingBack {
    const char* name;
    // Opens the screen and sends its request, answered kAnswerAfter after it went out.
    std::function<void(App&)> send;
    const char* spinner;
    bool inWindow;  // the spinner is the window's text HUD
    // Way::push: the page the screen opens over itself, which the user leaves by the bar's back;
    // or Way::unlock.
    Way way;
    std::function<void(ScreenDriver&)> cover;
    const char* path;     // the money request, which the server sees once
    const char* brought;  // what its answer brings shows this
};

void PrintTo(const ComingBack& row, std::ostream* out) {
    *out << row.name;
}

// Only the ways a user has: the fund purchase's window HUD takes every touch while it turns, and
// 转出 opens no page over itself; the unlock comes over either.
const ComingBack kComingBack[] = {
    {"WithdrawalForgottenPassword", withdrawAnswered, "请稍后", false, Way::push, forgotWithdrawPassword,
     withdrawtest::kWithdraw, ChargeReturnViewController::kWaitingText},
    {"WithdrawalUnlock", withdrawAnswered, "请稍后", false, Way::unlock, nullptr, withdrawtest::kWithdraw,
     ChargeReturnViewController::kWaitingText},
    {"PaymentForgottenPassword", payAnswered, "", false, Way::push, forgotPayPassword, kDeskPath, "转入成功"},
    {"PaymentUnlock", payAnswered, "", false, Way::unlock, nullptr, kDeskPath, "转入成功"},
    {"FundPurchaseUnlock", buyFundAnswered, "请稍后", true, Way::unlock, nullptr,
     FoundationBuyViewController::kConfirmPath, "后台处理中"},
    {"TransferOutUnlock", transferOutAnswered, "", false, Way::unlock, nullptr,
     JJBOutViewController::kRedeemPath, "转出申请提交成功"},
    {"TransferOutCheckUnlock", checkTransferOut, OutcomeCheckView::kCheckingStatus, false, Way::unlock,
     nullptr, JJBOutViewController::kRedeemPath, "转出申请提交成功"},
};

class SpinnerComesBackAppTest : public ::testing::TestWithParam<ComingBack>, protected SpinnerApp {};

TEST_P(SpinnerComesBackAppTest, BackOnTheScreenItsSpinnerTurnsAsItWasUntilTheAnswerShows) {
    const ComingBack& row = GetParam();
    const auto driver = start();
    App app{*driver, http(), nullptr};
    row.send(app);
    if (HasFatalFailure()) return;
    ASSERT_EQ(driver->spinners(), std::vector<std::string>{row.spinner}) << "the request is out";
    ASSERT_EQ(driver->textHUDs().size(), row.inWindow ? 1u : 0u);
    const std::string look = spinnerLook(*driver);

    if (row.way == Way::unlock) {
        awayFor(*driver, 11s);
        ASSERT_TRUE(driver->visible<GestureViewController>()) << "locked on return";
        EXPECT_EQ(driver->spinners(), std::vector<std::string>{}) << "over the unlock";
        gesturetest::drawOnShownGrid(*driver, kPattern);
    } else {
        ASSERT_NO_FATAL_FAILURE(row.cover(*driver));
        EXPECT_EQ(driver->spinners(), std::vector<std::string>{}) << "over the page";
        ASSERT_NO_FATAL_FAILURE(tapBarBack(*driver));
    }
    ASSERT_EQ(driver->visibleViewController(), app.screen) << "back on the screen";
    ASSERT_GT(http().pendingCount(), 0u) << "the answer came: the row looked too late";
    EXPECT_EQ(spinnerLook(*driver), look) << "the spinner as it was";

    driver->advance(kAnswerAfter);
    EXPECT_NE(driver->visibleViewController(), app.screen);
    EXPECT_TRUE(driver->shows(row.brought)) << ::testing::PrintToString(driver->visibleTexts());
    EXPECT_EQ(driver->spinners(), std::vector<std::string>{});
    EXPECT_EQ(http().requestsTo(row.path).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Screens, SpinnerComesBackAppTest, ::testing::ValuesIn(kComingBack),
                         [](const ::testing::TestParamInfo<ComingBack>& info) {
                             return std::string(info.param.name);
                         });

// --- Controls -------------------------------------------------------------------------------

class SpinnerStaysWithItsScreenAppTest : public ::testing::Test, protected SpinnerApp {};

// The user stays on the withdraw form while another request hears the end: the form stays above
// the login and its "请稍后" turns until the withdrawal's answer, which brings the result; then
// nothing turns.
TEST_F(SpinnerStaysWithItsScreenAppTest, TheFormTheUserStaysOnTurnsItsSpinnerUntilItsAnswer) {
    const auto driver = start();
    App app{*driver, http(), nullptr};
    http().respond(withdrawtest::kPoll,
                   shelltest::envelope(Value{{"success", 6}, {"msg", {{"logined", 1}}}}));
    withdraw(app, fundingtest::answer(withdrawtest::ok(Value{{"exchangeId", 1001}})).after(3s));
    if (HasFatalFailure()) return;

    ASSERT_NO_FATAL_FAILURE(endTheSession(*driver, false));
    EXPECT_TRUE(aboveTheLogin(*driver, app.screen));
    EXPECT_EQ(driver->spinners(), std::vector<std::string>{"请稍后"});
    driver->advance(1s);
    EXPECT_EQ(driver->spinners(), std::vector<std::string>{"请稍后"});

    driver->advance(2s);
    EXPECT_TRUE(aboveTheLogin(*driver, driver->visible<ChargeReturnViewController>()));
    EXPECT_EQ(driver->spinners(), std::vector<std::string>{});
    driver->advance(10s);
    EXPECT_EQ(driver->spinners(), std::vector<std::string>{});
}

// A form that pops itself once the server took it says so in a toast, which stays its time over
// the page beneath.
TEST_F(SpinnerStaysWithItsScreenAppTest, TheToastOfAFormThatPoppedItselfStaysItsTimeOnThePageBeneath) {
    http().respond("pay/changeTradePwd.htm", good(Value("ok")));
    const auto driver = start();
    ASSERT_NO_FATAL_FAILURE(openAccountCentre(*driver));
    const auto centre = driver->visibleViewController();
    ASSERT_TRUE(driver->tap("修改交易密码"));
    driver->advance(1s);
    ASSERT_TRUE(driver->visible<ModTradViewController>());
    driver->findTextField(TradePasswordForm::kCurrentPlaceholder)->setText("654321");
    driver->findTextField(TradePasswordForm::kCodePlaceholder)->setText("1234");
    driver->findTextField(TradePasswordForm::kNewPlaceholder)->setText("123456");
    driver->findTextField(TradePasswordForm::kConfirmPlaceholder)->setText("123456");
    ASSERT_TRUE(driver->tap("确定"));
    driver->advance(1s);

    EXPECT_EQ(driver->visibleViewController(), centre) << "the form popped";
    ASSERT_TRUE(driver->hud());
    EXPECT_EQ(driver->hud()->kind, platform::ProgressHUD::Kind::Success);
    EXPECT_EQ(driver->hud()->status, "设置成功");
}

}  // namespace spinnerleaves
