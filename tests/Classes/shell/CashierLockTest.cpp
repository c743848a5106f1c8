// The web cashier of each flow while the lock comes and goes: a user who leaves the app with the
// cashier open (to read the SMS code in another app, or while a confirm is on its way) and comes
// back after more than ten seconds draws the right pattern and finds the page as they left it.
// No new ticket is loaded (a new SMS code, and after a confirm whose answer was lost, a second
// charge one tap away), and leaving after that lost answer still ends on the flow's own screen.
// Through the app delegate, on a fake server.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "CashierLockTestSupport.h"
#include "Classes/lock/GestureViewController.h"
#include "Classes/purchase/PayWaitController.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/TextField.h"
#include "tests/Classes/lock/GestureTestSupport.h"

using namespace std::chrono_literals;
using platform::FakeHttpClient;
using platform::testing::ScreenDriver;

// A namespace of its own: the test files are compiled together.
namespace cashierlock {

using namespace cashierlocktest;

class CashierLockTest : public ::testing::TestWithParam<Flow>, protected CashierLock {};

TEST_P(CashierLockTest, ACodeTypedBeforeAnAbsenceIsStillThereAfterTheUnlockAndPaysThatTicketOnce) {
    const auto app = openCashier(GetParam().query());
    ASSERT_TRUE(app->shows(kConfirm)) << ::testing::PrintToString(app->visibleTexts());
    ASSERT_TRUE(app->typeInto(kCodeField, kCode));
    const int count = cashier->count(), count1 = cashier->count1();

    // Too short to lock: nothing happens to the page.
    awayAndBack(*app, 5s);
    EXPECT_FALSE(app->visible<GestureViewController>());
    EXPECT_EQ(app->findTextField(kCodeField)->text(), kCode);

    awayFor(*app, 11s);
    ASSERT_TRUE(app->visible<GestureViewController>()) << "locked on return";
    gesturetest::drawOnShownGrid(*app, kPattern);
    ASSERT_EQ(app->visibleViewController(), cashier);

    EXPECT_EQ(tickets(), 1) << "a new ticket, with a new SMS code, was loaded";
    const auto field = app->findTextField(kCodeField);
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), kCode) << "the code the user read is gone";
    EXPECT_EQ(cashier->count(), count);
    EXPECT_EQ(cashier->count1(), count1);
    EXPECT_EQ(app->hud(), nullptr);

    ASSERT_TRUE(app->tap(kConfirm));
    app->advance(1s);
    const auto sent = scope.platform.http().requestsTo(kConfirmPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].field("ticket"), "1");
    EXPECT_EQ(sent[0].field("smsCode"), kCode);
}

TEST_P(CashierLockTest, AfterAConfirmWhoseAnswerWasLostTheUnlockLoadsNoTicketAndLeavingEndsTheFlow) {
    const Flow& flow = GetParam();
    const auto app = openCashier(flow.query());
    ASSERT_TRUE(app->typeInto(kCodeField, kCode));
    scope.platform.http().respond(kConfirmPath,
                                  FakeHttpClient::Answer::failure(platform::HttpError::Timeout));
    ASSERT_TRUE(app->tap(kConfirm));
    app->advance(1s);
    ASSERT_EQ(confirms(), 1u);
    ASSERT_TRUE(cashier->mayHaveActed());

    awayAndBack(*app, 11s);
    ASSERT_EQ(app->visibleViewController(), cashier);
    EXPECT_EQ(tickets(), 1) << "a new ticket after a payment that may have gone through";
    EXPECT_TRUE(app->shows(kConfirm)) << "the old page";

    if (flow.payWait) {
        // The pay-wait page's 继续付款 leads back to the old page, not to a new ticket.
        ASSERT_NO_FATAL_FAILURE(tapBack(*app));
        ASSERT_TRUE(flow.endsOn(*app)) << ::testing::PrintToString(app->visibleTexts());
        ASSERT_TRUE(app->tap("继续付款"));
        app->advance(1s);
        ASSERT_EQ(app->visibleViewController(), cashier);
        EXPECT_EQ(tickets(), 1) << "继续付款 loaded a new ticket";
        EXPECT_TRUE(app->shows(kConfirm));
    }
    ASSERT_NO_FATAL_FAILURE(tapBack(*app));
    EXPECT_TRUE(flow.endsOn(*app)) << ::testing::PrintToString(app->visibleTexts());
    EXPECT_EQ(tickets(), 1);
    EXPECT_EQ(confirms(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Flows, CashierLockTest, ::testing::ValuesIn(kFlows),
                         [](const ::testing::TestParamInfo<Flow>& info) {
                             return std::string(info.param.name);
                         });

class CashierLockControlTest : public ::testing::Test, protected CashierLock {};

// Coming back by 继续付款 when no payment can have happened (the service refused the code) starts
// the cashier afresh, as it always did.
TEST_F(CashierLockControlTest, ContinuingToPayAfterARefusedCodeLoadsANewTicket) {
    const auto app = openCashier(kFlows[2].query());
    scope.platform.http().respond(
        kConfirmPath, FakeHttpClient::Answer::ok("<html><head><title>连连支付</title></head><body>"
                                                 "<p>短信验证码错误</p></body></html>"));
    ASSERT_TRUE(app->typeInto(kCodeField, "000000"));
    ASSERT_TRUE(app->tap(kConfirm));
    app->advance(1s);
    ASSERT_TRUE(app->shows("短信验证码错误"));
    ASSERT_FALSE(cashier->mayHaveActed());

    ASSERT_NO_FATAL_FAILURE(tapBack(*app));
    ASSERT_TRUE(app->visible<PayWaitController>());
    ASSERT_TRUE(app->tap("继续付款"));
    app->advance(1s);
    ASSERT_EQ(app->visibleViewController(), cashier);
    EXPECT_EQ(tickets(), 2);
    EXPECT_TRUE(app->shows(kConfirm));
    EXPECT_TRUE(app->findTextField(kCodeField)->text().empty()) << "a new ticket's page";
}

}  // namespace cashierlock
