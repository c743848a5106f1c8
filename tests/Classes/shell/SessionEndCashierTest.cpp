// The server ends the session (its code 6 with `logined` 0) while the web cashier of a flow
// shows a payment that may have gone through, or has: the cashier stays above the login with the
// page the user was reading, never loads a new ticket, and once the user leaves it (back, or a
// long absence) the login shows, with nothing of the ended session behind it. Through the app
// delegate, on a fake payment service.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "CashierLockTestSupport.h"
#include "Classes/account/TradRecordController.h"
#include "Classes/common/StoryboardNames.h"
#include "Classes/fund/BuySuccessController.h"
#include "Classes/funding/CashierRoutes.h"
#include "Classes/lock/GestureViewController.h"
#include "Classes/net/APISDK.h"
#include "Classes/net/Reply.h"
#include "Classes/purchase/PayWaitController.h"
#include "Classes/session/Session.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/Storyboard.h"
#include "Platform/UIKit/TableView.h"
#include "SessionEndTestSupport.h"
#include "tests/Classes/account/AccountTestSupport.h"

using namespace std::chrono_literals;
using platform::FakeHttpClient;
using platform::testing::ScreenDriver;

// A namespace of its own: the test files are compiled together.
namespace sessionendcashier {

using namespace cashierlocktest;
using namespace sessionendtest;

class SessionEndCashier : protected CashierLock {
protected:
    // A request of another screen (the account's figures, say) hears that the session ended.
    void sessionEndsElsewhere(ScreenDriver& app) {
        scope.platform.http().respond("account/userInfo.htm", sessionGoneAnswer());
        APISDK::accountUserInfoCallback([](const Reply&) {});
        app.runUntilIdle();
        ASSERT_FALSE(Session::isLoggedIn());
    }

    // Whether the cashier is anywhere on the stack the user looks at.
    bool cashierOnTheStack(ScreenDriver& app) {
        for (const auto& entry : app.navigationStack())
            if (entry == cashier) return true;
        return false;
    }

    // The main storyboard's `scene` makes a `Screen` as the app's does, and notes it in `made`.
    template <class Screen>
    static void noteMade(const char* scene, std::vector<std::string>& made) {
        platform::Storyboard::registerScene(kMainStoryboard, scene, [&made, scene] {
            made.emplace_back(scene);
            return std::make_shared<Screen>();
        });
    }

    // The code typed and 确认支付 tapped; the confirm is answered `answer`.
    void confirm(ScreenDriver& app, FakeHttpClient::Answer answer) {
        scope.platform.http().respond(kConfirmPath, std::move(answer));
        ASSERT_TRUE(app.typeInto(kCodeField, kCode));
        ASSERT_TRUE(app.tap(kConfirm));
        app.advance(1s);
        ASSERT_EQ(confirms(), 1u);
    }
};

class SessionEndCashierTest : public ::testing::TestWithParam<Flow>, protected SessionEndCashier {};

TEST_P(SessionEndCashierTest, AConfirmWhoseAnswerWasLostStaysAboveTheLoginAndLeavingEndsOnTheLogin) {
    const auto app = openCashier(GetParam().query());
    ASSERT_NO_FATAL_FAILURE(confirm(*app, FakeHttpClient::Answer::failure(platform::HttpError::Timeout)));
    ASSERT_TRUE(cashier->mayHaveActed());

    ASSERT_NO_FATAL_FAILURE(sessionEndsElsewhere(*app));
    EXPECT_TRUE(aboveTheLogin(*app, cashier));
    EXPECT_TRUE(app->shows(kConfirm)) << "the page the user was reading";

    // Back: the flow's own end screen, which gives way to the login at once.
    ASSERT_NO_FATAL_FAILURE(tapBack(*app));
    EXPECT_TRUE(onTheLogin(*app));
    EXPECT_EQ(tickets(), 1);
    EXPECT_EQ(confirms(), 1u);
}

TEST_P(SessionEndCashierTest, AConfirmOnItsWayStaysAboveTheLoginUntilALongAbsence) {
    const auto app = openCashier(GetParam().query());
    ASSERT_NO_FATAL_FAILURE(
        confirm(*app, FakeHttpClient::Answer::failure(platform::HttpError::Timeout).after(60s)));
    ASSERT_TRUE(cashier->mayHaveActed());

    ASSERT_NO_FATAL_FAILURE(sessionEndsElsewhere(*app));
    EXPECT_TRUE(aboveTheLogin(*app, cashier));

    // Nothing locks after the end: the login shows on return.
    awayFor(*app, 11s);
    EXPECT_FALSE(app->visible<GestureViewController>());
    EXPECT_TRUE(onTheLogin(*app));
    EXPECT_EQ(tickets(), 1);
    EXPECT_EQ(confirms(), 1u);
}

// The same back, the session having ended: the login at once, and none of the flow's end pages
// is made. The fund's result page in particular: over the kept cashier it would stand above the
// login as if the lost confirm's answer had brought it, and it would ask the server about an
// order of the ended session.
TEST_P(SessionEndCashierTest, TheBackAfterTheEndOpensNoPageOfTheFlowsEnd) {
    const auto app = openCashier(GetParam().query());
    std::vector<std::string> made;
    noteMade<TradRecordController>(kTradRecordScene, made);
    noteMade<PayWaitController>(kPayWaitScene, made);
    noteMade<BuySuccessController>(kBuySuccessScene, made);
    ASSERT_NO_FATAL_FAILURE(confirm(*app, FakeHttpClient::Answer::failure(platform::HttpError::Timeout)));
    ASSERT_NO_FATAL_FAILURE(sessionEndsElsewhere(*app));
    ASSERT_TRUE(aboveTheLogin(*app, cashier));

    ASSERT_NO_FATAL_FAILURE(tapBack(*app));
    EXPECT_TRUE(onTheLogin(*app));
    EXPECT_FALSE(cashierOnTheStack(*app));
    EXPECT_TRUE(made.empty()) << ::testing::PrintToString(made);
    auto& http = scope.platform.http();
    for (const char* path :
         {BuySuccessController::kPath, PayWaitController::kRemainPayTimePath, "asset/tradeLogs.htm"})
        EXPECT_TRUE(http.requestsTo(path).empty()) << path;
    EXPECT_EQ(confirms(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Flows, SessionEndCashierTest, ::testing::ValuesIn(kFlows),
                         [](const ::testing::TestParamInfo<Flow>& info) {
                             return std::string(info.param.name);
                         });

class SessionEndPaidCashierTest : public ::testing::Test, protected SessionEndCashier {};

// The recharge went through and its return address opened the trade records, whose load hears
// the end. The cashier's own page of success stays above the login and is never loaded again.
TEST_F(SessionEndPaidCashierTest, ThePaidRechargesPageStaysAboveTheLoginAndNeverLoadsAgain) {
    auto& http = scope.platform.http();
    http.respond("pay/return_url.htm",
                 FakeHttpClient::Answer::ok("<html><head><title>充值成功</title></head><body>"
                                            "<h2>充值成功</h2><p>100.00 元已到账</p></body></html>"));
    http.respond("asset/tradeLogs.htm", sessionGoneAnswer());
    const auto app = openCashier(kFlows[0].query());
    ASSERT_NO_FATAL_FAILURE(confirm(
        *app, FakeHttpClient::Answer::ok("<html><head><title>连连支付</title></head><body><h2>支付成功</h2>"
                                         "<a href=\"/pay/return_url.htm?ticket=1\">完成</a></body></html>")));
    ASSERT_TRUE(app->tap("完成"));
    app->advance(1s);
    ASSERT_FALSE(Session::isLoggedIn()) << "the records did not hear the end";

    EXPECT_TRUE(aboveTheLogin(*app, cashier));
    EXPECT_TRUE(app->shows("100.00 元已到账")) << "the cashier's page of success";
    EXPECT_EQ(http.requestsTo(CashierQuery::kRechargePath).size(), 1u);

    ASSERT_NO_FATAL_FAILURE(tapBack(*app));
    EXPECT_TRUE(onTheLogin(*app));
    EXPECT_EQ(http.requestsTo(CashierQuery::kRechargePath).size(), 1u) << "the paid cashier loaded again";
    EXPECT_EQ(confirms(), 1u);
}

// The server ended the session (a login on another phone) while the user read a cashier whose
// confirm answer was lost; the app only hears it on the way back, which passes through the trade
// records. The user left the cashier with that tap: it is never put back above the login, so no
// second confirm of the ticket is one tap away.
TEST_F(SessionEndPaidCashierTest, ACashierLeftThroughItsRecordsIsNotPutBackWhenTheirLoadHearsTheEnd) {
    scope.platform.http().respond("asset/tradeLogs.htm", sessionGoneAnswer());
    const auto app = openCashier(kFlows[0].query());
    ASSERT_NO_FATAL_FAILURE(confirm(*app, FakeHttpClient::Answer::failure(platform::HttpError::Timeout)));
    ASSERT_TRUE(cashier->mayHaveActed());

    ASSERT_NO_FATAL_FAILURE(tapBack(*app));
    ASSERT_FALSE(Session::isLoggedIn()) << "the records did not hear the end";
    EXPECT_TRUE(onTheLogin(*app));
    EXPECT_FALSE(cashierOnTheStack(*app));
    EXPECT_FALSE(app->shows(kConfirm));
    EXPECT_EQ(confirms(), 1u);
    EXPECT_EQ(tickets(), 1);
}

// How the first load of the trade records that a paid recharge's hand-off opened ended, and what
// the records page showed of it.
struct FirstRecords {
    const char* name;
    std::function<FakeHttpClient::Answer()> answer;
    std::function<bool(ScreenDriver&)> shown;
};

void PrintTo(const FirstRecords& first, std::ostream* out) {
    *out << first.name;
}

const FirstRecords kFirstRecords[] = {
    {"Answered", [] { return accounttest::answer(accounttest::listPage(1, 3, accounttest::tradeLog)); },
     [](ScreenDriver& app) { return app.shows("充值:第1笔"); }},
    // The road's toast over the empty list.
    {"FailedWithHttp500",
     [] { return FakeHttpClient::Answer::ok("<html><body>Internal Error</body></html>", 500); },
     [](ScreenDriver& app) { return app.hud() && app.hud()->status == "系统忙，请稍后再试"; }},
};

class SessionEndPaidCashierRecordsTest : public ::testing::TestWithParam<FirstRecords>,
                                         protected SessionEndCashier {};

// The recharge went through and its return address opened the trade records, which showed how
// their first load ended, rows or the road's toast: the user has read past the cashier's page of
// success. A pull on the records that hears the end gives the login alone.
TEST_P(SessionEndPaidCashierRecordsTest, APaidCashierWhoseRecordsShowedTheirFirstLoadIsNotPutBack) {
    auto& http = scope.platform.http();
    http.respond("pay/return_url.htm",
                 FakeHttpClient::Answer::ok("<html><head><title>充值成功</title></head><body>"
                                            "<h2>充值成功</h2><p>100.00 元已到账</p></body></html>"));
    http.respond("asset/tradeLogs.htm", GetParam().answer());
    const auto app = openCashier(kFlows[0].query());
    ASSERT_NO_FATAL_FAILURE(confirm(
        *app, FakeHttpClient::Answer::ok("<html><head><title>连连支付</title></head><body><h2>支付成功</h2>"
                                         "<a href=\"/pay/return_url.htm?ticket=1\">完成</a></body></html>")));
    ASSERT_TRUE(app->tap("完成"));
    app->advance(1s);
    const auto records = app->visible<TradRecordController>();
    ASSERT_TRUE(records);
    ASSERT_TRUE(GetParam().shown(*app)) << ::testing::PrintToString(app->visibleTexts());
    ASSERT_TRUE(Session::isLoggedIn());

    http.respond("asset/tradeLogs.htm", sessionGoneAnswer());
    const auto table = app->findFirst<platform::TableView>();
    ASSERT_TRUE(table);
    app->scroll(*table, {0, -120});
    app->advance(3s);
    ASSERT_FALSE(Session::isLoggedIn()) << "the pull did not hear the end";

    EXPECT_TRUE(onTheLogin(*app));
    EXPECT_FALSE(cashierOnTheStack(*app));
    EXPECT_FALSE(app->shows("100.00 元已到账"));
    EXPECT_EQ(http.requestsTo(CashierQuery::kRechargePath).size(), 1u);
    EXPECT_EQ(confirms(), 1u);
}

INSTANTIATE_TEST_SUITE_P(FirstLoads, SessionEndPaidCashierRecordsTest, ::testing::ValuesIn(kFirstRecords),
                         [](const ::testing::TestParamInfo<FirstRecords>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace sessionendcashier
