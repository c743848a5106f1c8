// The launch unlock in a real start against the local Sandbox: the real HTTP client over
// checked TLS fetches the default token while the unlock screen waits for the user.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "Classes/account/AccountViewController.h"
#include "Classes/lock/GestureGuideViewController.h"
#include "Classes/lock/GestureViewController.h"
#include "Classes/lock/SetGestureController.h"
#include "Classes/lock/TipsView.h"
#include "Classes/login/LoginProViewController.h"
#include "Classes/net/APISDK.h"
#include "Classes/session/GestureStore.h"
#include "Classes/session/Session.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/shell/AppDelegate.h"
#include "Classes/shell/MainTabBarController.h"
#include "Classes/shell/StoryboardScenes.h"
#include "GestureTestSupport.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ReadingCheck.h"
#include "Platform/UIKit/Switch.h"
#include "Platform/UIKit/TableView.h"
#include "support/LiveSandbox.h"

using namespace std::chrono_literals;
using platform::Value;
using platform::testing::ScreenDriver;

namespace {

class GestureSandboxTest : public ::testing::Test {
protected:
    GestureSandboxTest() { registerStoryboardScenes(); }

    platform::testing::PlatformTestScope scope;
    testsupport::LiveSandbox live;
};

}  // namespace

TEST_F(GestureSandboxTest, ALockedStartOpensOnTheUnlockScreenAndTheRightPatternShowsTheShell) {
    auto& defaults = scope.defaults();
    defaults.setObject(Value("13800000001"), SessionKey::kUserMobile);
    defaults.setObject(Value("login-token"), SessionKey::loginToken);
    GestureStore::setCurrentPattern("74123");
    defaults.setInteger(1, SessionKey::setGesture);

    auto delegate = std::make_shared<AppDelegate>();
    auto& application = platform::Application::shared();
    application.setDelegate(delegate);
    application.launch();
    if (auto prompt = application.popups().current()) prompt->dismissWithClickedButtonIndex(0, false);

    const auto window = delegate->window();
    auto unlock = std::dynamic_pointer_cast<GestureViewController>(window->rootViewController());
    ASSERT_TRUE(unlock);
    ASSERT_TRUE(live.pumpUntil([&] { return defaults.objectForKey(SessionKey::defauleToken).has_value(); }));

    gesturetest::drawPattern(*window, "74123");
    platform::RunLoop::main().runUntilIdle();
    EXPECT_TRUE(std::dynamic_pointer_cast<MainTabBarController>(window->rootViewController()));
}

// On the smallest phone: a user sets a gesture in the account centre, leaves the app for longer
// than the lock allows, comes back to the unlock screen and says they forgot the gesture. They
// are logged out onto the login page, the lock is off and their pattern is gone from the file.
TEST_F(GestureSandboxTest, OnA320PointPhoneAForgottenGestureAfterAnAbsenceLogsOutAndForgetsThePattern) {
    constexpr const char* kMobile = "13800000001";
    scope.screen().setSize({320, 568});
    ASSERT_TRUE(live.fetchDefaultToken());
    std::optional<Reply> login;
    APISDK::loginWithMobile(kMobile, "jj123456", [&login](const Reply& result) { login = result; });
    ASSERT_TRUE(live.pumpUntil([&] { return login.has_value(); }));
    ASSERT_TRUE(login->isDictionary() && Session::storeLoginAnswer(login->dictionary()));

    auto delegate = std::make_shared<AppDelegate>();
    auto& application = platform::Application::shared();
    application.setDelegate(delegate);
    application.launch();
    if (auto prompt = application.popups().current()) prompt->dismissWithClickedButtonIndex(0, false);
    ScreenDriver app(scope, delegate->window());

    // 我的, then the account centre behind the bar's left button.
    ASSERT_TRUE(app.tap("我的"));
    ASSERT_TRUE(live.pumpUntil([&] { return app.shows("我的"); }));
    app.tapAt({18, 42});
    ASSERT_TRUE(
        live.pumpUntil([&] { return app.visible<AccountViewController>() && app.shows("手势密码"); }));
    const auto centre = app.visible<AccountViewController>();
    const auto table = app.findFirst<platform::TableView>();
    ASSERT_TRUE(table);
    app.scroll(*table, {0, 400});
    const auto lockSwitch = app.findFirst<platform::Switch>();
    ASSERT_TRUE(lockSwitch);
    ASSERT_TRUE(app.tap(*lockSwitch));
    ASSERT_TRUE(app.visible<GestureGuideViewController>());
    ASSERT_TRUE(app.tap("创建手势密码"));
    app.advance(1s);
    ASSERT_TRUE(app.visible<SetGestureController>());
    gesturetest::drawPattern(app, *gesturetest::shownLock(app), "25896");
    gesturetest::drawPattern(app, *gesturetest::shownLock(app), "25896");
    ASSERT_TRUE(live.pumpUntil([&] { return app.visibleViewController() == centre; }));
    ASSERT_TRUE(GestureStore::isLockOn());
    ASSERT_TRUE(GestureStore::patternFor(kMobile).has_value());

    // Away for longer than the lock allows, on a clock the test moves.
    auto clock = platform::ManualClock::continuing(platform::Clock::current());
    platform::Clock::install(clock);
    application.enterBackground();
    clock->advance(11s);
    application.enterForeground();
    app.runUntilIdle();
    ASSERT_TRUE(app.visible<GestureViewController>()) << "locked on return";
    for (const auto& fault : platform::readingFaultsOnScreen(app.window())) ADD_FAILURE() << fault.message;

    ASSERT_TRUE(app.tap("忘记手势密码"));
    ASSERT_TRUE(app.findFirst<TipsView>());
    ASSERT_TRUE(app.tap("重新登录"));
    app.runUntilIdle();

    EXPECT_TRUE(app.visible<LoginProViewController>()) << "the login page";
    EXPECT_FALSE(GestureStore::isLockOn());
    EXPECT_FALSE(Session::isLoggedIn());
    EXPECT_FALSE(GestureStore::patternFor(kMobile).has_value()) << "the user's entry in the gesture file";
}
