// The server ends the session (its code 6 with `logined` 0) just as a page says what became of
// the user's money: the withdrawal's poll, the fund purchase's or a 鲸鲸宝 transfer's result.
// The page stays above the login and says what the server took, in words that hold without an
// answer; the money action went out once; leaving the page leads to the login, never into a page
// of the ended session. Through the app delegate, on a fake server, each result reached through
// its form as the user reaches it.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Classes/claim/ProductDetailController.h"
#include "Classes/common/StoryboardNames.h"
#include "Classes/fund/BuySuccessController.h"
#include "Classes/fund/FoundationBuyViewController.h"
#include "Classes/fund/FundRoutes.h"
#include "Classes/fund/RansomSuccessController.h"
#include "Classes/funding/ChargeReturnViewController.h"
#include "Classes/funding/ChargeViewController.h"
#include "Classes/funding/TradePwdView.h"
#include "Classes/lock/GestureViewController.h"
#include "Classes/net/APISDK.h"
#include "Classes/purchase/BuyReturnController.h"
#include "Classes/purchase/PaymentControllerViewController.h"
#include "Classes/purchase/PurchaseRoutes.h"
#include "Classes/session/Session.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/wealth/JJBOutViewController.h"
#include "Classes/wealth/JJBRecordListController.h"
#include "Classes/wealth/JJBResultViewController.h"
#include "Classes/wealth/MyJjbRecordController.h"
#include "LockedAppTestSupport.h"
#include "MoneyFormsTestSupport.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/Storyboard.h"
#include "Platform/UIKit/TableView.h"
#include "Platform/UIKit/TextField.h"
#include "SessionEndTestSupport.h"
#include "tests/Classes/claim/DetailTestSupport.h"
#include "tests/Classes/funding/WithdrawTestSupport.h"
#include "tests/Classes/lock/GestureTestSupport.h"
#include "tests/Classes/purchase/PaymentTestSupport.h"

using namespace std::chrono_literals;
using platform::FakeHttpClient;
using platform::Value;
using platform::testing::ScreenDriver;

// A namespace of its own: the test files are compiled together.
namespace sessionendmoney {

using namespace sessionendtest;

constexpr const char* kMobile = "13800000001";
constexpr const char* kPattern = "1478";
constexpr const char* kTradePassword = "123456";

FakeHttpClient::Answer good(const Value& msg) {
    return shelltest::envelope(Value{{"success", 1}, {"msg", msg}});
}

using moneyformtest::push;

// A user of the lock, logged in, in the running app past the launch unlock.
class MoneyApp : protected shelltest::LockedAppFixture {
protected:
    MoneyApp() {
        storeSessionWithLock("login-1", kMobile, kPattern);
        scope.platform.defaults().setObject(Value(1), SessionKey::TradePassword);
    }

    std::unique_ptr<ScreenDriver> start() { return launchPastTheUnlock(kPattern); }

    FakeHttpClient& http() { return scope.platform.http(); }
    size_t sent(const char* path) { return http().requestsTo(path).size(); }
};

// --- The withdrawal -------------------------------------------------------------------------

struct Withdrawal {
    const char* name;
    // The app was away long enough to lock, and the unlock shows when the poll hears the end.
    bool unlockShows;
};

void PrintTo(const Withdrawal& row, std::ostream* out) {
    *out << row.name;
}

class WithdrawalEndTest : public ::testing::TestWithParam<Withdrawal>, protected MoneyApp {};

// 我的 → 提现: 100 to the card, the trade password; 确定 is left to the caller.
void fillWithdrawal(FakeHttpClient& http, ScreenDriver& app) {
    withdrawtest::configureHotline();
    withdrawtest::answerWithdrawals(http);
    http.respond("user/baseInfo.htm", good(Value{{"isBindCard", "1"}}));
    ASSERT_TRUE(app.tap("我的"));
    app.advance(1s);
    ASSERT_TRUE(app.tap("提现"));
    app.advance(1s);
    ASSERT_TRUE(app.visible<ChargeViewController>()) << ::testing::PrintToString(app.visibleTexts());
    app.findTextField(ChargeViewController::kBranchPlaceholder)->setText("招商银行杭州市滨江支行");
    ASSERT_TRUE(app.typeInto(ChargeViewController::kAmountPlaceholder, "100"));
    app.advance(ChargeViewController::kPreviewDelay);
    ASSERT_TRUE(app.tap(ChargeViewController::kSubmitTitle));
    ASSERT_TRUE(app.typeInto(TradePwdView::kPlaceholder, kTradePassword));
}

TEST_P(WithdrawalEndTest, TheResultSaysTheWithdrawalWasTakenAboveTheLoginWhichItsRecordsLeadTo) {
    const auto app = start();
    ASSERT_NO_FATAL_FAILURE(fillWithdrawal(http(), *app));
    if (!GetParam().unlockShows) http().respond(withdrawtest::kPoll, sessionGoneAnswer());
    ASSERT_TRUE(app->tap(TradePwdView::kConfirmTitle));
    app->advance(100ms);
    const auto result = app->visible<ChargeReturnViewController>();
    ASSERT_TRUE(result);

    if (GetParam().unlockShows) {
        awayFor(*app, 11s);
        ASSERT_TRUE(app->visible<GestureViewController>()) << "locked on return";
        http().respond(withdrawtest::kPoll, sessionGoneAnswer());
        app->advance(1s);
        ASSERT_TRUE(app->visible<GestureViewController>()) << "the unlock stays in front";
        gesturetest::drawOnShownGrid(*app, kPattern);
    } else {
        app->advance(1s);
    }

    EXPECT_TRUE(aboveTheLogin(*app, result));
    EXPECT_TRUE(app->shows(ChargeReturnViewController::kTakenText))
        << ::testing::PrintToString(app->visibleTexts());
    EXPECT_FALSE(result->isPolling());
    EXPECT_EQ(sent(withdrawtest::kWithdraw), 1u);

    ASSERT_TRUE(app->tap("查看交易记录"));
    app->advance(1s);
    EXPECT_TRUE(onTheLogin(*app));
    EXPECT_EQ(sent(withdrawtest::kWithdraw), 1u);
}

INSTANTIATE_TEST_SUITE_P(Moments, WithdrawalEndTest,
                         ::testing::Values(Withdrawal{"WhileTheResultShows", false},
                                           Withdrawal{"WhileTheUnlockShows", true}),
                         [](const ::testing::TestParamInfo<Withdrawal>& info) {
                             return std::string(info.param.name);
                         });

class WithdrawalLeftTest : public ::testing::Test, protected MoneyApp {};

// The withdrawal went through and its result shows; the server ended the session meanwhile (a
// login on another phone), which the app hears only when the records that 查看交易记录 opened
// load. The user left the result with that tap: the first tap leads to the login, and the result
// is not put back above it.
TEST_F(WithdrawalLeftTest, RecordsOpenedFromTheResultLeadToTheLoginAtTheFirstTapWhenTheirLoadHearsTheEnd) {
    const auto app = start();
    ASSERT_NO_FATAL_FAILURE(fillWithdrawal(http(), *app));
    http().respond(withdrawtest::kPoll, fundingtest::answer(withdrawtest::ok("ok")));
    ASSERT_TRUE(app->tap(TradePwdView::kConfirmTitle));
    app->advance(3s);
    const auto result = app->visible<ChargeReturnViewController>();
    ASSERT_TRUE(result);
    ASSERT_TRUE(app->shows("提现申请成功，请耐心等待银行卡资金到账"));

    http().respond("asset/tradeLogs.htm", sessionGoneAnswer());
    ASSERT_TRUE(app->tap("查看交易记录"));
    app->advance(1s);
    ASSERT_FALSE(Session::isLoggedIn()) << "the records did not hear the end";
    EXPECT_TRUE(onTheLogin(*app));
    for (const auto& entry : app->navigationStack()) EXPECT_NE(entry, result) << "the result was put back";
    EXPECT_EQ(sent(withdrawtest::kWithdraw), 1u);
}

// --- The results of a purchase or a transfer --------------------------------------------------

// How the form's money action and the result's own load are answered.
struct Answers {
    // The action's answer comes this long after it went out.
    std::chrono::milliseconds actionDelay{0};
    // The result's load: the end, by default.
    FakeHttpClient::Answer resultLoad = sessionGoneAnswer();
    bool late() const { return actionDelay > std::chrono::milliseconds(0); }
};

struct Result {
    const char* name;
    // Opens the form the way its opener does and sends it, answered as `answers` say; with the
    // action answered at once, the result shows when it returns.
    std::function<void(FakeHttpClient&, ScreenDriver&, const Answers&)> send;
    // The form's money action: sent once.
    const char* actionPath;
    // The page's words once the session ended, and the words it must not say then.
    std::vector<std::string> shown;
    std::vector<std::string> notShown;
};

void PrintTo(const Result& row, std::ostream* out) {
    *out << row.name;
}

// 1000 of a fund period paid from the balance, from the period's detail.
void buyFund(FakeHttpClient& http, ScreenDriver& app, const Answers& answers) {
    http.respond(FoundationBuyViewController::kConfirmPath,
                 good(Value{{"fpOrderId", 1001}, {"toLianLian", false}}).after(answers.actionDelay));
    http.respond(BuySuccessController::kPath, answers.resultLoad);
    ASSERT_NO_FATAL_FAILURE(moneyformtest::fillFundPurchase(http, app, kTradePassword));
    ASSERT_TRUE(app.tap("确定"));
    app.advance(1s);
    if (!answers.late()) {
        ASSERT_TRUE(app.visible<BuySuccessController>());
    }
}

// 100 out of 鲸鲸宝 to the balance.
void transferOut(FakeHttpClient& http, ScreenDriver& app, const Answers& answers) {
    http.respond(JJBOutViewController::kRedeemPath,
                 good(Value{{"recordId", "JO1"}}).after(answers.actionDelay));
    http.respond(JJBResultViewController::kOutPath, answers.resultLoad);
    ASSERT_NO_FATAL_FAILURE(moneyformtest::fillTransferOut(http, app, kTradePassword));
    ASSERT_TRUE(app.tap("确认转出"));
    app.advance(1s);
    if (!answers.late()) {
        ASSERT_TRUE(app.visible<JJBResultViewController>());
    }
}

// The payment of an order on the order page.
constexpr const char* kDeskPath = "claim/wapCashierDesk.htm";

// On the order page with its figures in: the order, the pay sheet, the trade password, paid from
// the balance; the page's loads and the order answered.
void payOnTheOrderPage(FakeHttpClient& http, ScreenDriver& app) {
    const auto pay = app.findByTag(PaymentControllerViewController::kPayBtnTag);
    ASSERT_TRUE(pay && app.tap(*pay));
    app.advance(1s);
    ASSERT_TRUE(app.tap("确认支付"));
    app.advance(1s);
    ASSERT_TRUE(app.typeInto("请输入密码", kTradePassword));
    ASSERT_TRUE(app.tap("确认"));
    app.advance(1s);
    ASSERT_EQ(http.requestsTo(kDeskPath).size(), 1u);
}

void answerTheOrderPage(FakeHttpClient& http, const Answers& answers) {
    paymenttest::answerTheLoads(http);
    http.respond(paymenttest::kBalancePath,
                 paymenttest::answer({{"success", 1}, {"msg", ""}, {"cashBalance", 52380.5}}));
    http.respond(paymenttest::kOrderPath, good(Value{{"orderId", 5001}}));
    http.respond(paymenttest::kJJBOrderPath, good(Value{{"orderId", 6001}}));
    http.respond(kDeskPath, good(Value{{"toLianLian", false}}).after(answers.actionDelay));
}

// 1000 of a claim, from its detail.
void buyClaim(FakeHttpClient& http, ScreenDriver& app, const Answers& answers) {
    answerTheOrderPage(http, answers);
    http.respond(detailtest::kDetailPath, FakeHttpClient::Answer::ok(detailtest::ok(detailtest::claimMsg())));
    http.respond(detailtest::kAccountPath,
                 FakeHttpClient::Answer::ok(detailtest::ok(detailtest::verifiedAccount())));
    http.respond("pay/return.htm", answers.resultLoad);
    auto detail = platform::Storyboard::named(kMainStoryboard)
                      ->instantiate<ProductDetailController>("ProductDetailController");
    detail->Fid = "1003";
    detail->fromPageVCName = "oldClaimVC";
    push(app, detail);
    platform::ProgressHUD::dismiss();
    detailtest::amountField(app)->setText("1000");
    ASSERT_TRUE(app.tap(*detailtest::buyButton(app)));
    app.advance(1s);
    ASSERT_TRUE(app.visible<PaymentControllerViewController>());
    payOnTheOrderPage(http, app);
    if (!answers.late()) {
        ASSERT_TRUE(app.visible<BuyReturnController>());
    }
}

// 500 into 鲸鲸宝 from the balance, on the order page its transfer-in opens.
void transferIn(FakeHttpClient& http, ScreenDriver& app, const Answers& answers) {
    answerTheOrderPage(http, answers);
    http.respond(JJBResultViewController::kInPath, answers.resultLoad);
    push(app, makeJJBPaymentControllerViewController("500", *platform::Decimal::parse("52380.50")));
    payOnTheOrderPage(http, app);
    if (!answers.late()) {
        ASSERT_TRUE(app.visible<JJBResultViewController>());
    }
}

const Result kResults[] = {
    {"ClaimPurchase", buyClaim, kDeskPath, {BuyReturnController::kCheckingText}, {"投标成功", "购买失败"}},
    {"FundPurchase",
     buyFund,
     FoundationBuyViewController::kConfirmPath,
     {"后台处理中"},
     {"购买成功", "购买失败"}},
    {"WealthToolTransferOut",
     transferOut,
     JJBOutViewController::kRedeemPath,
     {"转出申请提交成功"},
     {"转出申请提交失败"}},
    {"WealthToolTransferIn",
     transferIn,
     kDeskPath,
     {"转入结果确认中"},
     {"订单提交成功，等待付款", "转入失败"}},
};

class ResultEndTest : public ::testing::TestWithParam<Result>, protected MoneyApp {};

TEST_P(ResultEndTest, TheResultSaysWhatTheServerTookAboveTheLoginAndBackLeadsToTheLogin) {
    const Result& row = GetParam();
    const auto app = start();
    row.send(http(), *app, Answers{});
    if (HasFatalFailure()) return;
    const auto result = app->visibleViewController();
    app->advance(1s);

    EXPECT_TRUE(aboveTheLogin(*app, result));
    // What the server took is all the user reads there: whole.
    for (const auto& text : row.shown) {
        EXPECT_TRUE(app->shows(text)) << text;
        EXPECT_EQ(app->readingFaults(text), std::vector<std::string>{}) << text;
    }
    for (const auto& text : row.notShown) EXPECT_FALSE(app->shows(text)) << text;
    EXPECT_EQ(sent(row.actionPath), 1u);

    ASSERT_NO_FATAL_FAILURE(tapBarBack(*app));
    EXPECT_TRUE(onTheLogin(*app));
    EXPECT_EQ(sent(row.actionPath), 1u);
}

INSTANTIATE_TEST_SUITE_P(Results, ResultEndTest, ::testing::ValuesIn(kResults),
                         [](const ::testing::TestParamInfo<Result>& info) {
                             return std::string(info.param.name);
                         });

// --- A result that arrives after the end --------------------------------------------------------

// The server's word to a request without a login: code 6 with `logined` 1.
FakeHttpClient::Answer notLoggedIn() {
    return shelltest::envelope(Value{{"success", 6}, {"msg", {{"logined", 1}}}});
}

// 100 withdrawn to the card from 我的 → 提现.
void withdraw(FakeHttpClient& http, ScreenDriver& app, const Answers& answers) {
    ASSERT_NO_FATAL_FAILURE(fillWithdrawal(http, app));
    http.respond(
        withdrawtest::kWithdraw,
        fundingtest::answer(withdrawtest::ok(Value{{"exchangeId", 1001}})).after(answers.actionDelay));
    http.respond(withdrawtest::kPoll, answers.resultLoad);
    ASSERT_TRUE(app.tap(TradePwdView::kConfirmTitle));
    app.advance(1s);
}

struct LateResult {
    Result result;
    // The result's way out: its 查看交易记录, else the bar's back.
    bool leavesForTheRecords;
};

void PrintTo(const LateResult& row, std::ostream* out) {
    *out << row.result.name;
}

const LateResult kLateResults[] = {
    {{"Withdrawal",
      withdraw,
      withdrawtest::kWithdraw,
      {ChargeReturnViewController::kTakenText},
      {"提现申请成功，请耐心等待银行卡资金到账"}},
     true},
    {kResults[0], false},
    {kResults[1], false},
    {kResults[2], false},
    {kResults[3], false},
};

class LateResultEndTest : public ::testing::TestWithParam<LateResult>, protected MoneyApp {};

// The money action's answer comes 3 s after it went out; another request hears the end while it
// is on its way. The form the user is on stays above the login, and the result its answer brings
// takes the form's place there, saying what the server took in the words it has once no one is
// logged in; the action went out once, and leaving the result leads to the login.
TEST_P(LateResultEndTest, AResultThatArrivesAfterTheEndTakesTheFormsPlaceAboveTheLogin) {
    const Result& row = GetParam().result;
    const auto app = start();
    row.send(http(), *app, Answers{3s, notLoggedIn()});
    if (HasFatalFailure()) return;
    const auto form = app->visibleViewController();
    ASSERT_EQ(sent(row.actionPath), 1u);

    http().respond("account/userInfo.htm", sessionGoneAnswer());
    APISDK::accountUserInfoCallback([](const Reply&) {});
    app->advance(500ms);
    ASSERT_FALSE(Session::isLoggedIn());
    ASSERT_TRUE(aboveTheLogin(*app, form)) << "the form the user is on";

    app->advance(3s);
    const auto result = app->visibleViewController();
    ASSERT_NE(result, form) << "no result came";
    EXPECT_TRUE(aboveTheLogin(*app, result));
    for (const auto& text : row.shown) EXPECT_TRUE(app->shows(text)) << text;
    for (const auto& text : row.notShown) EXPECT_FALSE(app->shows(text)) << text;
    for (const auto& entry : app->navigationStack()) EXPECT_NE(entry, form) << "the form stayed beneath";
    EXPECT_EQ(sent(row.actionPath), 1u);

    if (GetParam().leavesForTheRecords) {
        ASSERT_TRUE(app->tap("查看交易记录"));
        app->advance(1s);
    } else {
        ASSERT_NO_FATAL_FAILURE(tapBarBack(*app));
    }
    EXPECT_TRUE(onTheLogin(*app));
    EXPECT_EQ(sent(row.actionPath), 1u);
}

INSTANTIATE_TEST_SUITE_P(Results, LateResultEndTest, ::testing::ValuesIn(kLateResults),
                         [](const ::testing::TestParamInfo<LateResult>& info) {
                             return std::string(info.param.result.name);
                         });

class LateResultLeftTest : public ::testing::Test, protected MoneyApp {};

// As above, but the user is away for longer than the lock allows, and back, before the answer
// comes: that left the form, the login stays, and the result the answer would have brought never
// shows.
TEST_F(LateResultLeftTest, AResultOfAFormTheUserLeftByALongAbsenceNeverShows) {
    const auto app = start();
    ASSERT_NO_FATAL_FAILURE(withdraw(http(), *app, Answers{15s, notLoggedIn()}));
    http().respond("account/userInfo.htm", sessionGoneAnswer());
    APISDK::accountUserInfoCallback([](const Reply&) {});
    app->advance(500ms);
    ASSERT_TRUE(aboveTheLogin(*app, app->visible<ChargeViewController>()));

    awayFor(*app, 11s);
    ASSERT_TRUE(onTheLogin(*app));
    app->advance(5s);
    EXPECT_TRUE(onTheLogin(*app));
    EXPECT_FALSE(app->visible<ChargeReturnViewController>());
    EXPECT_FALSE(holdsText(app->window(), ChargeReturnViewController::kTakenText));
    EXPECT_EQ(sent(withdrawtest::kWithdraw), 1u);
}

// --- A redemption's result ---------------------------------------------------------------------

class RedemptionEndTest : public ::testing::Test, protected MoneyApp {};

// A redemption the server accepted, over 基金账户; another request hears the end. The result stays
// above the login while the user reads it, and its 确定, which returned to the fund account the end
// took away, leads to the login.
TEST_F(RedemptionEndTest, TheAcceptedRedemptionStaysAboveTheLoginAndItsButtonLeadsThere) {
    const auto app = start();
    ASSERT_TRUE(app->tap("我的"));
    app->advance(1s);
    push(*app, makeFoundationAccountController("30,000.00", "22.39"));
    auto result = std::make_shared<RansomSuccessController>();
    result->accepted = true;
    push(*app, result);

    http().respond("account/userInfo.htm", sessionGoneAnswer());
    APISDK::accountUserInfoCallback([](const Reply&) {});
    app->advance(1s);
    EXPECT_TRUE(aboveTheLogin(*app, result));

    ASSERT_TRUE(app->tap("确定"));
    app->advance(1s);
    EXPECT_TRUE(onTheLogin(*app));
    EXPECT_EQ(app->navigationStack().size(), 1u);
}

// --- A past transfer opened from the records ----------------------------------------------------

struct Record {
    const char* name;
    int row;
    // What the result of a transfer just made says once the session ended: a past record's
    // result cannot know it.
    const char* takenWords;
};

void PrintTo(const Record& row, std::ostream* out) {
    *out << row.name;
}

class RecordEndTest : public ::testing::TestWithParam<Record>, protected MoneyApp {};

// 鲸鲸宝's records list a transfer in and a transfer out of other days; the user opens one and its
// load hears the end. Whatever became of that transfer is the ended session's to show: the login
// takes its place, and nothing says the transfer was taken.
TEST_P(RecordEndTest, ARecordsResultGivesWayToTheLoginWithoutSayingWhatItCannotKnow) {
    const Value list = Value::array({Value{{"type", 0}, {"amountCN", "1,000.00"}, {"recordId", "JI7"}},
                                     Value{{"type", 1}, {"amountCN", "200.00"}, {"recordId", 88}}});
    http().respond(JJBRecordListController::kPath,
                   good(Value{{"page", {{"totalPage", 0}}},
                              {"data", Value::array({Value{{"date", "12-12"}, {"list", list}}})}}));
    for (const char* path : {JJBResultViewController::kInPath, JJBResultViewController::kOutPath})
        http().respond(path, sessionGoneAnswer());
    const auto app = start();
    push(*app, std::make_shared<MyJjbRecordController>());
    const auto records = app->visible<MyJjbRecordController>();
    ASSERT_TRUE(records);
    ASSERT_TRUE(app->tapCell(*records->tableView(), {0, GetParam().row}));
    app->advance(1s);

    EXPECT_TRUE(onTheLogin(*app));
    EXPECT_FALSE(app->shows(GetParam().takenWords));
}

INSTANTIATE_TEST_SUITE_P(Records, RecordEndTest,
                         ::testing::Values(Record{"TransferIn", 0, "转入结果确认中"},
                                           Record{"TransferOut", 1, "转出申请提交成功"}),
                         [](const ::testing::TestParamInfo<Record>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace sessionendmoney
