// End to end on the smallest phone, through the real HTTP client against the local Sandbox and
// the app started as the system starts it: the server takes a withdrawal at once and holds its
// answer, and ends the session meanwhile (a login on another phone), which another request hears.
// While the answer is held the form stays above the login; once the test lets the answer go, the
// result it brings takes the form's place saying the withdrawal was taken, its 查看交易记录 leads
// to the login, and the Sandbox holds one withdrawal.
#include <gtest/gtest.h>

#include <optional>

#include "Classes/funding/ChargeReturnViewController.h"
#include "Classes/funding/ChargeViewController.h"
#include "Classes/funding/TradePwdView.h"
#include "Classes/net/APISDK.h"
#include "Classes/net/Reply.h"
#include "Classes/session/Session.h"
#include "Classes/shell/MainTabBarController.h"
#include "Classes/shell/StoryboardScenes.h"
#include "Platform/Foundation/Decimal.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/TableView.h"
#include "SessionEndTestSupport.h"
#include "support/AppStart.h"
#include "support/DemoLogin.h"
#include "support/LiveSandbox.h"

using platform::testing::ScreenDriver;
using testsupport::LiveSandbox;

// A namespace of its own: the test files are compiled together.
namespace lateresultsandbox {

constexpr const char* kMobile = "13800000001";
constexpr const char* kWithdrawPath = "pay/withdrawToLianLian.htm";

class LateResultSandboxTest : public ::testing::Test {
protected:
    LateResultSandboxTest() { registerStoryboardScenes(); }

    platform::testing::PlatformTestScope scope;
    LiveSandbox live;
};

TEST_F(LateResultSandboxTest, OnA320PointPhoneAWithdrawalAnsweredAfterTheEndShowsAboveTheLoginOnce) {
    using namespace sessionendtest;
    scope.screen().setSize({320, 568});
    ASSERT_NO_FATAL_FAILURE(testsupport::storeDemoLogin(live, kMobile));
    const auto delegate = testsupport::startApp();
    ScreenDriver app(scope, delegate->window());
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] {
        return std::dynamic_pointer_cast<MainTabBarController>(delegate->window()->rootViewController()) !=
               nullptr;
    }));

    // 我的 → 提现: 100 to the card on record, the trade password.
    ASSERT_TRUE(app.tap("我的"));
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return app.shows("提现"); }));
    ASSERT_TRUE(live.settle());
    ASSERT_TRUE(app.tap("提现"));
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return app.shows("广东省 深圳市"); }))
        << ::testing::PrintToString(app.visibleTexts());
    ASSERT_TRUE(live.settle());
    const auto form = app.visible<ChargeViewController>();
    ASSERT_TRUE(form);
    ASSERT_TRUE(app.typeInto(ChargeViewController::kAmountPlaceholder, "100"));
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return app.shows("98.00元"); }));
    // The smaller phone shows the button once the form is scrolled up.
    app.window().forceResignFirstResponder();
    const auto table = app.findFirst<platform::TableView>();
    ASSERT_TRUE(table);
    app.scroll(*table, {0, 300});
    ASSERT_TRUE(app.tap(ChargeViewController::kSubmitTitle)) << ::testing::PrintToString(app.visibleTexts());
    ASSERT_TRUE(app.typeInto(TradePwdView::kPlaceholder, "123456"));

    // The server takes the withdrawal at once and holds its answer; meanwhile it ends the
    // session, and the account's figures hear it.
    live.server().setNextAnswer(kWithdrawPath, sandbox::NextAnswer::actedThenHeld());
    ASSERT_TRUE(app.tap(TradePwdView::kConfirmTitle));
    // Held once the withdrawal is made, so the session ends after it was taken.
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return live.server().heldAnswers() == 1; }));
    ASSERT_GE(live.server().expireSessionsOf(kMobile), 1);
    std::optional<Reply> figures;
    APISDK::accountUserInfoCallback([&figures](const Reply& reply) { figures = reply; });
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return figures.has_value(); }));
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return !Session::isLoggedIn(); }));
    app.runUntilIdle();
    ASSERT_EQ(live.server().heldAnswers(), 1) << "the withdrawal's answer is still on its way";
    EXPECT_FALSE(app.visible<ChargeReturnViewController>());
    EXPECT_TRUE(aboveTheLogin(app, form)) << "the form the user is on";

    ASSERT_EQ(live.server().releaseHeld(), 1);
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return app.visible<ChargeReturnViewController>() != nullptr; }))
        << ::testing::PrintToString(app.visibleTexts());
    const auto result = app.visible<ChargeReturnViewController>();
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return app.shows(ChargeReturnViewController::kTakenText); }))
        << ::testing::PrintToString(app.visibleTexts());
    EXPECT_TRUE(aboveTheLogin(app, result));
    EXPECT_TRUE(app.readingFaults(ChargeReturnViewController::kTakenText).empty());

    ASSERT_TRUE(app.tap("查看交易记录"));
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return onTheLogin(app); }));
    ASSERT_TRUE(live.settle());
    EXPECT_TRUE(onTheLogin(app));
    EXPECT_EQ(live.server().requests(kWithdrawPath).size(), 1u);
}

}  // namespace lateresultsandbox
