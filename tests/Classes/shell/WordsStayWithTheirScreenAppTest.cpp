// What a request says when it fails or is refused is its screen's: it shows only while that screen
// is in front. A screen the user has left (a page pushed over it, another tab) says nothing over
// the page in front, least of all in the place of a money request's spinner, where it would read
// as that request's outcome; a money form's refusal heard meanwhile is said once when the user is
// back on the form. Through the app delegate, on a fake server that holds answers back, each
// screen reached as the user reaches it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Classes/account/MyTableController.h"
#include "Classes/funding/ChargeFormat.h"
#include "Classes/funding/ChargeReturnViewController.h"
#include "Classes/funding/ChargeViewController.h"
#include "Classes/funding/MobileNumberVerificationVC.h"
#include "Classes/home/HomeListController.h"
#include "Classes/purchase/PaymentControllerViewController.h"
#include "Classes/wealth/JJBInViewController.h"
#include "HeldAnswerAppTestSupport.h"
#include "LockedAppTestSupport.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Net/FakeHttpClient.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "tests/Classes/funding/FundingTestSupport.h"
#include "tests/Classes/funding/WithdrawTestSupport.h"
#include "tests/Classes/home/HomeTestSupport.h"
#include "tests/Classes/wealth/WealthTestSupport.h"

// A namespace of its own: the test files are compiled together.
namespace wordsstay {

using namespace std::chrono_literals;
// Declared one by one: another file of the unity build has names of its own for some of them.
using heldanswerapp::App;
using heldanswerapp::forgotWithdrawPassword;
using heldanswerapp::held;
using heldanswerapp::HeldAnswerApp;
using heldanswerapp::openCityList;
using heldanswerapp::openWithdrawForm;
using heldanswerapp::withdraw;
using platform::Duration;
using platform::FakeHttpClient;
using platform::ProgressHUD;
using platform::Value;
using platform::testing::ScreenDriver;
using shelltest::tapBarBack;

constexpr const char* kBaseInfo = "user/baseInfo.htm";
constexpr const char* kBusy = "系统忙，请稍后再试";
constexpr const char* kWrongPassword = "交易密码错误";
// How long the server takes over 我的's load that fails, and over the withdrawal.
constexpr Duration kLoadTime = 4s;
constexpr Duration kWithdrawalTime = 6s;

Duration now() {
    return platform::Clock::current().monotonicNow();
}

// Lets time pass until `moment` (on the manual clock).
void advanceTo(ScreenDriver& app, Duration moment) {
    ASSERT_LT(now(), moment) << "the row took longer than the answer it waits for";
    app.advance(moment - now());
}

// How many times a failure or refusal toast showed `text`.
size_t timesSaid(const std::string& text) {
    const auto& shown = ProgressHUD::history();
    return size_t(std::count_if(shown.begin(), shown.end(), [&](const ProgressHUD::Item& item) {
        return (item.kind == ProgressHUD::Kind::Error || item.kind == ProgressHUD::Kind::Info) &&
               item.status == text;
    }));
}

FakeHttpClient::Answer accepted() {
    return fundingtest::answer(withdrawtest::ok(Value{{"exchangeId", 1001}}));
}

// --- 我的 and its load that fails ----------------------------------------------------------

// How 我的's load fails, and what 我的 says of it.
struct Failure {
    const char* name;
    FakeHttpClient::Answer answer;
    const char* text;
};

void PrintTo(const Failure& failure, std::ostream* out) {
    *out << failure.name;
}

const Failure kServerError{"ServerError", FakeHttpClient::Answer::ok("", 500), kBusy};
const Failure kRefusal{"Refusal", shelltest::envelope(Value{{"success", 0}, {"msg", "账户信息暂时无法查询"}}),
                       "账户信息暂时无法查询"};

// 我的's page in front: the tab's table of the account.
std::shared_ptr<MyTableController> myTable(ScreenDriver& app) {
    for (const auto& child : app.visibleViewController()->childViewControllers()) {
        if (auto table = std::dynamic_pointer_cast<MyTableController>(child)) return table;
    }
    return nullptr;
}

// The user pulls 我的's list down: its load goes out again, and fails by `failure` kLoadTime
// later, at `failsAt`.
void pullToRefresh(App& app, const Failure& failure, Duration& failsAt) {
    const auto table = myTable(app.driver);
    ASSERT_TRUE(table) << "not on 我的";
    app.http.respondOnce(kBaseInfo, failure.answer.after(kLoadTime));
    const size_t before = app.http.requestsTo(kBaseInfo).size();
    app.driver.scroll(*table->tableView(), {0, -120});
    failsAt = now() + kLoadTime;
    ASSERT_EQ(app.http.requestsTo(kBaseInfo).size(), before + 1) << "the pull loaded nothing";
}

// Where the user is when 我的's load fails: each way of leaving 我的 just after its load went out,
// with what turns there meanwhile.
struct Away {
    const char* name;
    std::function<void(App&, const Failure&, Duration& failsAt)> leave;
    std::vector<std::string> spinners;
    // The way back to 我的, for the places it is one step away.
    std::function<void(App&)> back = nullptr;
};

// The refresh, then 提现 → 100 → 确认提现 → the trade password → 确定: "请稍后" turns while the
// withdrawal's answer is on its way.
void underTheWithdrawal(App& app, const Failure& failure, Duration& failsAt) {
    app.onMine = [&](App& mine) { pullToRefresh(mine, failure, failsAt); };
    ASSERT_NO_FATAL_FAILURE(withdraw(app, accepted().after(kWithdrawalTime)));
    ASSERT_TRUE(app.driver.visible<ChargeViewController>());
}

// The same withdrawal answered at once: its result page shows.
void underTheResult(App& app, const Failure& failure, Duration& failsAt) {
    app.onMine = [&](App& mine) { pullToRefresh(mine, failure, failsAt); };
    ASSERT_NO_FATAL_FAILURE(withdraw(app, accepted()));
    app.driver.advance(500ms);
    ASSERT_TRUE(app.driver.visible<ChargeReturnViewController>());
}

// The refresh, then 提现: the form loaded, nothing typed.
void underTheForm(App& app, const Failure& failure, Duration& failsAt) {
    app.onMine = [&](App& mine) { pullToRefresh(mine, failure, failsAt); };
    ASSERT_NO_FATAL_FAILURE(
        openWithdrawForm(app, fundingtest::answer(withdrawtest::ok(Value::array({withdrawtest::card()})))));
    app.driver.advance(500ms);
}

// 我的 tapped, whose appearance loads it, and 首页 tapped before the load ends.
void onTheHomeTab(App& app, const Failure& failure, Duration& failsAt) {
    app.http.respondOnce(kBaseInfo, failure.answer.after(kLoadTime));
    ASSERT_TRUE(app.driver.tap("我的"));
    failsAt = now() + kLoadTime;
    app.driver.advance(500ms);
    ASSERT_TRUE(myTable(app.driver)) << "not on 我的";
    ASSERT_TRUE(app.driver.tap("首页"));
    app.driver.advance(500ms);
    ASSERT_TRUE(app.driver.visible<HomeListController>());
}

const Away kWithdrawal{"UnderTheWithdrawal", underTheWithdrawal, {"请稍后"}};
const Away kResult{"UnderTheResult", underTheResult, {}};
const Away kForm{"UnderTheForm", underTheForm, {}, [](App& app) { tapBarBack(app.driver); }};
const Away kHomeTab{"OnTheHomeTab", onTheHomeTab, {}, [](App& app) {
                        ASSERT_TRUE(app.driver.tap("我的"));
                        app.driver.advance(1s);
                    }};

struct MineRow {
    Away away;
    Failure failure;
};

void PrintTo(const MineRow& row, std::ostream* out) {
    *out << row.away.name << row.failure.name;
}

std::string nameOf(const ::testing::TestParamInfo<MineRow>& info) {
    return std::string(info.param.away.name) + info.param.failure.name;
}

class WordsApp : protected HeldAnswerApp {
protected:
    WordsApp() {
        // 首页 loads at every appearance; its own loads go through.
        http().respond("cmsbanner/getSiteBanners.htm",
                       FakeHttpClient::Answer::ok(hometest::bannerAnswer({})));
        http().respond("appFloor/list.htm", FakeHttpClient::Answer::ok(hometest::floorAnswer({})));
    }

    // How many of 我的's loads have ended (its log says each one).
    size_t endingsOfMine() const {
        const auto lines = scope.platform.logLines();
        return size_t(std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find(std::string(kBaseInfo) + " success") != std::string::npos;
        }));
    }
};

// --- 我的's failure while the user is elsewhere ---------------------------------------------

class WordsOfMineAwayAppTest : public ::testing::TestWithParam<MineRow>, protected WordsApp {};

// 我的's load fails while the user is on a page opened from it, or on another tab: nothing of it
// shows there. The withdrawal's "请稍后" turns on until its answer, which brings its result.
TEST_P(WordsOfMineAwayAppTest, ItsFailureShowsNothingWhereTheUserIs) {
    const MineRow& row = GetParam();
    const auto driver = start();
    App app{*driver, http()};
    Duration failsAt{};
    row.away.leave(app, row.failure, failsAt);
    if (HasFatalFailure()) return;
    const auto front = driver->visibleViewController();
    ASSERT_EQ(driver->spinners(), row.away.spinners);
    const size_t endings = endingsOfMine();

    ASSERT_NO_FATAL_FAILURE(advanceTo(*driver, failsAt + 100ms));
    ASSERT_EQ(endingsOfMine(), endings + 1) << "我的's load has not failed yet";
    EXPECT_EQ(driver->visibleViewController(), front);
    EXPECT_EQ(driver->spinners(), row.away.spinners);
    EXPECT_EQ(timesSaid(row.failure.text), 0u) << "over " << ::testing::PrintToString(driver->visibleTexts());

    driver->advance(kWithdrawalTime);
    if (!row.away.spinners.empty()) {
        EXPECT_TRUE(driver->visible<ChargeReturnViewController>()) << "the withdrawal's result";
    } else {
        EXPECT_EQ(driver->visibleViewController(), front);
    }
    EXPECT_EQ(driver->spinners(), std::vector<std::string>{});
    EXPECT_EQ(timesSaid(row.failure.text), 0u);
}

INSTANTIATE_TEST_SUITE_P(Places, WordsOfMineAwayAppTest,
                         ::testing::Values(MineRow{kWithdrawal, kServerError}, MineRow{kWithdrawal, kRefusal},
                                           MineRow{kResult, kServerError}, MineRow{kResult, kRefusal},
                                           MineRow{kForm, kServerError}, MineRow{kHomeTab, kServerError}),
                         nameOf);

// Control: back on 我的 after its load failed elsewhere, nothing of that failure is said, and
// 我的 loads once, as at every appearance.
class BackOnMineAppTest : public ::testing::TestWithParam<MineRow>, protected WordsApp {};

TEST_P(BackOnMineAppTest, NothingIsSaidAndItLoadsOnce) {
    const MineRow& row = GetParam();
    const auto driver = start();
    App app{*driver, http()};
    Duration failsAt{};
    row.away.leave(app, row.failure, failsAt);
    if (HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(advanceTo(*driver, failsAt + 5s));
    const size_t said = timesSaid(row.failure.text);
    const size_t loads = http().requestsTo(kBaseInfo).size();

    ASSERT_NO_FATAL_FAILURE(row.away.back(app));
    ASSERT_TRUE(myTable(*driver)) << "not on 我的";
    EXPECT_EQ(http().requestsTo(kBaseInfo).size(), loads + 1);
    EXPECT_EQ(driver->hud(), nullptr);
    driver->advance(5s);
    EXPECT_EQ(timesSaid(row.failure.text), said);
    EXPECT_EQ(http().requestsTo(kBaseInfo).size(), loads + 1);
}

INSTANTIATE_TEST_SUITE_P(Places, BackOnMineAppTest,
                         ::testing::Values(MineRow{kForm, kServerError}, MineRow{kHomeTab, kServerError}),
                         nameOf);

// Control: 我的's own refresh, failing while 我的 is in front, says so there.
class FailureInFrontAppTest : public ::testing::TestWithParam<Failure>, protected WordsApp {};

TEST_P(FailureInFrontAppTest, MyOwnFailedRefreshIsSaidOnMine) {
    const auto driver = start();
    App app{*driver, http()};
    ASSERT_NO_FATAL_FAILURE(app.openMine());
    Duration failsAt{};
    ASSERT_NO_FATAL_FAILURE(pullToRefresh(app, GetParam(), failsAt));
    ASSERT_NO_FATAL_FAILURE(advanceTo(*driver, failsAt + 100ms));
    ASSERT_TRUE(driver->hud());
    EXPECT_EQ(driver->hud()->kind, ProgressHUD::Kind::Error);
    EXPECT_EQ(driver->hud()->status, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Failures, FailureInFrontAppTest, ::testing::Values(kServerError, kRefusal),
                         [](const ::testing::TestParamInfo<Failure>& info) { return info.param.name; });

// --- A page's words under the payment ------------------------------------------------------

class WordsUnderAPaymentAppTest : public ::testing::Test, protected WordsApp {};

// 转入's income preview is still on its way when 立即转入 opens the order page and the user pays:
// the preview's failure is 转入's, and the payment's spinner turns on.
TEST_F(WordsUnderAPaymentAppTest, TheIncomePreviewFailingUnderThePaySheetLeavesThePaymentSpinner) {
    const auto driver = start();
    App app{*driver, http()};
    heldanswerapp::answerTheOrder(app);
    http().respond(JJBInViewController::kProductPath, wealthtest::answer(wealthtest::product()));
    http().respond(JJBInViewController::kPayPath, wealthtest::answer(wealthtest::prepay()));
    http().respond(JJBInViewController::kInterestPath, FakeHttpClient::Answer::ok("", 500).after(kLoadTime));
    ASSERT_NO_FATAL_FAILURE(app.openMine());
    app.push(std::make_shared<JJBInViewController>());
    ASSERT_TRUE(driver->typeInto("建议转入100元以上", "500"));
    const Duration failsAt = now() + kLoadTime;
    ASSERT_TRUE(driver->tap("立即转入"));
    driver->advance(1s);
    ASSERT_NO_FATAL_FAILURE(heldanswerapp::payOnTheOrderPage(app, held()));
    ASSERT_EQ(driver->spinners(), std::vector<std::string>{""}) << "the payment is on its way";

    ASSERT_NO_FATAL_FAILURE(advanceTo(*driver, failsAt + 100ms));
    ASSERT_EQ(http().pendingCount(), 1u) << "only the payment is still on its way";
    EXPECT_TRUE(driver->visible<PaymentControllerViewController>());
    EXPECT_EQ(driver->spinners(), std::vector<std::string>{""});
    EXPECT_EQ(timesSaid(kBusy), 0u);
}

// --- A money form's refusal heard while it is covered --------------------------------------

class CoveredRefusalAppTest : public ::testing::Test, protected WordsApp {};

// The withdrawal is refused late, while the user is on 手机号验证 opened from the trade-password
// pop-up: nothing over that page; back on the form, the refusal is said, once.
TEST_F(CoveredRefusalAppTest, IsSaidOnceBackOnTheFormAndNeverOverThePageOverIt) {
    const auto driver = start();
    App app{*driver, http()};
    ASSERT_NO_FATAL_FAILURE(
        withdraw(app, fundingtest::answer(fundingtest::refusal(kWrongPassword)).after(3s)));
    ASSERT_NO_FATAL_FAILURE(forgotWithdrawPassword(*driver));
    driver->advance(3s);
    ASSERT_EQ(http().pendingCount(), 0u) << "the refusal has not come";
    EXPECT_TRUE(driver->visible<MobileNumberVerificationVC>());
    EXPECT_EQ(timesSaid(kWrongPassword), 0u) << "over " << ::testing::PrintToString(driver->visibleTexts());

    ASSERT_NO_FATAL_FAILURE(tapBarBack(*driver));
    ASSERT_EQ(driver->visibleViewController(), app.screen);
    ASSERT_TRUE(driver->hud());
    EXPECT_EQ(driver->hud()->kind, ProgressHUD::Kind::Error);
    EXPECT_EQ(driver->hud()->status, kWrongPassword);
    EXPECT_EQ(driver->spinners(), std::vector<std::string>{});

    // A second return says nothing again.
    driver->advance(5s);
    ASSERT_NO_FATAL_FAILURE(openCityList(*driver));
    ASSERT_NO_FATAL_FAILURE(tapBarBack(*driver));
    ASSERT_EQ(driver->visibleViewController(), app.screen);
    EXPECT_EQ(driver->hud(), nullptr);
    EXPECT_EQ(timesSaid(kWrongPassword), 1u);
}

// --- Controls: a screen's words in front ---------------------------------------------------

// A request that fails before anything of it went out (the connection refused after a while)
// takes down its own spinner with the standard toast.
struct Unsent {
    const char* name;
    std::function<void(App&, FakeHttpClient::Answer)> send;
    const char* spinner;
};

const Unsent kUnsent[] = {
    {"CardList", [](App& app, FakeHttpClient::Answer answer) { openWithdrawForm(app, std::move(answer)); },
     "请稍后..."},
    {"Withdrawal", [](App& app, FakeHttpClient::Answer answer) { withdraw(app, std::move(answer)); },
     "请稍后"},
};

void PrintTo(const Unsent& row, std::ostream* out) {
    *out << row.name;
}

class FailureBeforeSendingAppTest : public ::testing::TestWithParam<Unsent>, protected WordsApp {};

TEST_P(FailureBeforeSendingAppTest, ReplacesItsOwnSpinnerWithTheToast) {
    const Unsent& row = GetParam();
    const auto driver = start();
    App app{*driver, http()};
    row.send(app, FakeHttpClient::Answer::unsent(platform::HttpError::Connection).after(2s));
    if (HasFatalFailure()) return;
    ASSERT_EQ(driver->spinners(), std::vector<std::string>{row.spinner});

    driver->advance(2s);
    EXPECT_EQ(driver->visibleViewController(), app.screen);
    ASSERT_TRUE(driver->hud());
    EXPECT_EQ(driver->hud()->kind, ProgressHUD::Kind::Error);
    EXPECT_EQ(driver->hud()->status, kBusy);
    EXPECT_EQ(driver->spinners(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Requests, FailureBeforeSendingAppTest, ::testing::ValuesIn(kUnsent),
                         [](const ::testing::TestParamInfo<Unsent>& info) { return info.param.name; });

class TypingOverASpinnerAppTest : public ::testing::Test, protected WordsApp {};

// The user types an amount below the minimum while the form's card list is on its way: the
// refusal shows at once over the list's spinner, which turns again once it has had its time.
TEST_F(TypingOverASpinnerAppTest, TheTypedAmountsRefusalShowsAtOnceAndTheSpinnerTurnsAgainAfter) {
    const auto driver = start();
    App app{*driver, http()};
    ASSERT_NO_FATAL_FAILURE(openWithdrawForm(app, held()));
    ASSERT_EQ(driver->spinners(), std::vector<std::string>{"请稍后..."});

    ASSERT_TRUE(driver->typeInto(ChargeViewController::kAmountPlaceholder, "1"));
    driver->advance(ChargeViewController::kPreviewDelay);
    ASSERT_TRUE(driver->hud());
    EXPECT_EQ(driver->hud()->kind, ProgressHUD::Kind::Error);
    EXPECT_EQ(driver->hud()->status, ChargeFormat::kMinimumMessage);

    driver->advance(ProgressHUD::toastDuration(ChargeFormat::kMinimumMessage));
    EXPECT_EQ(driver->spinners(), std::vector<std::string>{"请稍后..."})
        << "the card list is still on its way";
    ASSERT_GT(http().pendingCount(), 0u);
}

}  // namespace wordsstay
