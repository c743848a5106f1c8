// The launch unlock in a real start against the local Sandbox: the real HTTP client over
// checked TLS fetches the default token while the unlock screen waits for the user.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <ostream>

#include "Classes/account/AccountViewController.h"
#include "Classes/lock/GestureGuideViewController.h"
#include "Classes/lock/GestureViewController.h"
#include "Classes/lock/LockRoutes.h"
#include "Classes/lock/SetGestureController.h"
#include "Classes/lock/TipsView.h"
#include "Classes/login/LoginProViewController.h"
#include "Classes/login/ModPwdViewController.h"
#include "Classes/login/RegisterProViewController.h"
#include "Classes/net/APISDK.h"
#include "Classes/promo/WapActiveViewController.h"
#include "Classes/session/GestureStore.h"
#include "Classes/session/Session.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/shell/AppDelegate.h"
#include "Classes/shell/MainTabBarController.h"
#include "Classes/shell/StoryboardScenes.h"
#include "GestureTestSupport.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/DayHeldClock.h"
#include "Platform/Foundation/PropertyList.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/CycleScrollView.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ReadingCheck.h"
#include "Platform/UIKit/Switch.h"
#include "Platform/UIKit/TableView.h"
#include "Platform/UIKit/TextField.h"
#include "support/AppStart.h"
#include "support/DemoLogin.h"
#include "support/LiveSandbox.h"

using namespace std::chrono_literals;
using platform::Value;
using platform::testing::ScreenDriver;

namespace {

class GestureSandboxTest : public ::testing::Test {
protected:
    GestureSandboxTest() { registerStoryboardScenes(); }

    // The login page showing: the number and the password typed, then 登录, until the tab shell
    // of the new session shows.
    void logIn(ScreenDriver& app, const std::string& mobile) {
        ASSERT_TRUE(app.visible<LoginProViewController>());
        ASSERT_TRUE(app.typeInto("手机号", mobile));
        ASSERT_TRUE(app.typeInto("登录密码", "jj123456"));
        ASSERT_TRUE(app.tap("登录"));
        ASSERT_TRUE(live.pumpUntil([&] { return Session::mobile() == mobile && app.shows("我的"); }));
    }

    // 我的, then the account centre behind the bar's left button, its account information come.
    std::shared_ptr<AccountViewController> openAccountCentre(ScreenDriver& app) {
        EXPECT_TRUE(app.tap("我的"));
        EXPECT_TRUE(live.pumpUntil([&] { return app.shows("我的"); }));
        app.tapAt({18, 42});
        EXPECT_TRUE(
            live.pumpUntil([&] { return app.visible<AccountViewController>() && app.shows("手势密码"); }));
        EXPECT_TRUE(live.settle());
        return app.visible<AccountViewController>();
    }

    // On the account centre: its switch, the guide, and the pattern drawn twice, until the
    // account centre shows again with the lock on.
    void setGestureFrom(ScreenDriver& app, const std::shared_ptr<AccountViewController>& centre,
                        const std::string& digits) {
        const auto table = app.findFirst<platform::TableView>();
        ASSERT_TRUE(table);
        app.scroll(*table, {0, 400});
        const auto lockSwitch = app.findFirst<platform::Switch>();
        ASSERT_TRUE(lockSwitch);
        ASSERT_TRUE(app.tap(*lockSwitch));
        ASSERT_TRUE(app.visible<GestureGuideViewController>());
        ASSERT_TRUE(app.tap("创建手势密码"));
        ASSERT_TRUE(live.pumpUntil([&] { return app.visible<SetGestureController>() != nullptr; }));
        for (int time = 0; time < 2; ++time)
            ASSERT_NO_FATAL_FAILURE(gesturetest::drawOnShownGrid(app, digits));
        ASSERT_TRUE(live.pumpUntil([&] { return app.visibleViewController() == centre; }));
        ASSERT_TRUE(GestureStore::isLockOn());
    }

    // Away for longer than the lock allows, on a clock the test moves from now on.
    void awayFor(ScreenDriver& app, std::chrono::seconds away) {
        auto clock = platform::ManualClock::continuing(platform::Clock::current());
        platform::Clock::install(clock);
        auto& application = platform::Application::shared();
        application.enterBackground();
        clock->advance(away);
        application.enterForeground();
        app.runUntilIdle();
    }

    platform::testing::PlatformTestScope scope;
    testsupport::LiveSandbox live;
};

}  // namespace

TEST_F(GestureSandboxTest, ALockedStartOpensOnTheUnlockScreenAndTheRightPatternShowsTheShell) {
    auto& defaults = scope.defaults();
    defaults.setObject(Value("13800000001"), SessionKey::kUserMobile);
    defaults.setObject(Value("login-token"), SessionKey::loginToken);
    ASSERT_TRUE(GestureStore::setCurrentPattern("74123"));
    defaults.setInteger(1, SessionKey::setGesture);

    const auto delegate = testsupport::startApp();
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
    ASSERT_NO_FATAL_FAILURE(testsupport::storeDemoLogin(live, kMobile));

    const auto delegate = testsupport::startApp();
    ScreenDriver app(scope, delegate->window());
    ASSERT_NO_FATAL_FAILURE(setGestureFrom(app, openAccountCentre(app), "25896"));
    ASSERT_TRUE(GestureStore::patternFor(kMobile).has_value());

    awayFor(app, 11s);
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

// A user whose run began at the launch unlock leaves it (to log in with the password, or
// saying they forgot the gesture, then setting a new one after the login), goes on in the
// account centre and is away longer than the lock allows. The right pattern takes the unlock
// away and the user is where they were: on the smallest phone in the login-password form with
// the text they typed, on the default one in the account centre itself.
namespace gesturewayout {

struct WayOutCase {
    const char* name;
    platform::Size screen;
    bool forgotten;  // else 其他账号登录
    bool intoForm;   // on to 修改登录密码, typing there
};

void PrintTo(const WayOutCase& c, std::ostream* out) {
    *out << c.name;
}

class GestureWayOutSandboxTest : public GestureSandboxTest,
                                 public ::testing::WithParamInterface<WayOutCase> {};

}  // namespace gesturewayout

using gesturewayout::GestureWayOutSandboxTest;
using gesturewayout::WayOutCase;

TEST_P(GestureWayOutSandboxTest, TheFirstUnlockOnReturnKeepsTheUsersPlace) {
    constexpr const char* kMobile = "13800000001";
    const WayOutCase& c = GetParam();
    scope.screen().setSize(c.screen);
    testsupport::logInDemoUser(live, kMobile);
    Session::setMobile(kMobile);
    ASSERT_TRUE(GestureStore::setCurrentPattern("1236"));  // set in an earlier run
    GestureStore::switchLockOn();

    auto delegate = testsupport::startApp();
    ScreenDriver app(scope, delegate->window());
    ASSERT_TRUE(app.visible<GestureViewController>()) << "the launch unlock";
    if (c.forgotten) {
        ASSERT_TRUE(app.tap("忘记手势密码"));
        ASSERT_TRUE(app.tap("重新登录"));
        app.runUntilIdle();
    } else {
        ASSERT_TRUE(app.tap("其他账号登录"));
    }
    logIn(app, kMobile);
    const std::string pattern = c.forgotten ? "14789" : "1236";

    const auto centre = openAccountCentre(app);
    if (c.forgotten) {
        ASSERT_FALSE(GestureStore::isLockOn());
        ASSERT_NO_FATAL_FAILURE(setGestureFrom(app, centre, pattern));
    }
    ASSERT_TRUE(GestureStore::isLockOn());

    std::shared_ptr<platform::TextField> field;
    if (c.intoForm) {
        ASSERT_TRUE(app.tap("修改登录密码"));
        ASSERT_TRUE(live.pumpUntil([&] { return app.visible<ModPwdViewController>() != nullptr; }));
        field = app.findTextField("请输入当前登录密码");
        ASSERT_TRUE(field);
        ASSERT_TRUE(app.type(*field, "jj123456"));
    }
    const auto screen = app.visibleViewController();
    const auto stack = app.navigationStack();
    const auto root = delegate->window()->rootViewController();

    awayFor(app, 11s);
    ASSERT_TRUE(app.visible<GestureViewController>()) << "locked on return";
    ASSERT_NO_FATAL_FAILURE(gesturetest::drawOnShownGrid(app, pattern));

    EXPECT_EQ(app.visibleViewController(), screen) << "where the user was, not a new 首页";
    EXPECT_EQ(app.navigationStack(), stack);
    EXPECT_EQ(delegate->window()->rootViewController(), root);
    if (field) {
        EXPECT_EQ(field->text(), "jj123456");
    }
    for (const auto& fault : platform::readingFaultsOnScreen(app.window())) ADD_FAILURE() << fault.message;
}

INSTANTIATE_TEST_SUITE_P(
    WaysOut, GestureWayOutSandboxTest,
    ::testing::Values(WayOutCase{"OtherAccountOnA320PointPhone", {320, 568}, false, true},
                      WayOutCase{"ForgottenGestureOnA375PointPhone", {375, 667}, true, false}),
    [](const ::testing::TestParamInfo<WayOutCase>& info) { return std::string(info.param.name); });

// The server ends the session (expired, or a login elsewhere) while the user is on the account
// centre's way to changing the login password. Back on the account centre, the login screen
// takes its place: no gesture can be set for no one. The next start shows no lock, and the next
// user to log in is never locked.
TEST_F(GestureSandboxTest, TheSessionEndedByTheServerLeadsTheAccountCentreToTheLoginAndLocksNoOne) {
    testsupport::logInDemoUser(live, "13800000001");
    Session::setMobile("13800000001");
    const auto fileBefore = platform::readPropertyListFile(GestureStore::filePath());

    auto delegate = testsupport::startApp();
    ScreenDriver app(scope, delegate->window());
    const auto centre = openAccountCentre(app);
    ASSERT_TRUE(centre);
    ASSERT_TRUE(app.tap("修改登录密码"));
    ASSERT_TRUE(live.pumpUntil([&] { return app.visible<ModPwdViewController>() != nullptr; }));

    live.server().setEnvelopeCode(6, 0, "account/userInfo.htm", 1);
    const auto back = centre->navigationController()->navigationBar().backButton();
    ASSERT_TRUE(back);
    ASSERT_TRUE(app.tap(*back));
    ASSERT_TRUE(live.pumpUntil([&] { return app.visible<LoginProViewController>() != nullptr; }))
        << "the login screen in the account centre's place";
    EXPECT_FALSE(Session::isLoggedIn());
    EXPECT_FALSE(app.findFirst<platform::Switch>()) << "no gesture switch left to turn on";
    EXPECT_FALSE(GestureStore::isLockOn());
    EXPECT_EQ(platform::readPropertyListFile(GestureStore::filePath()), fileBefore);

    logIn(app, "13800000003");
    EXPECT_FALSE(GestureStore::isLockOn());
    awayFor(app, 11s);
    EXPECT_FALSE(app.visible<GestureViewController>()) << "13800000003 is not locked";

    // The next start shows no lock either.
    platform::Application::install(nullptr);
    const auto next = testsupport::startApp();
    EXPECT_FALSE(isGestureViewController(next->window()->rootViewController()));
}

// A user with a lock, 13800000001, takes the 新手福利 banner's 立即注册 and, on the registration
// page, 登录 as 13800000003, without logging out. 13800000001's session ends there: the next
// user is not locked, neither after an absence nor at the next start. When 13800000001 logs in
// again, over 13800000003's session, their own pattern locks the app again.
TEST_F(GestureSandboxTest, ALoginOverALockedSessionLeavesTheLockToItsOwner) {
    scope.screen().setSize({375, 667});
    testsupport::logInDemoUser(live, "13800000001");
    Session::setMobile("13800000001");

    // From 首页 through the banner's page and the registration page to the login page, and in.
    const auto logInThroughTheBanner = [&](ScreenDriver& app, const std::string& mobile) {
        ASSERT_TRUE(app.tap("首页"));
        // The banners' answer, not the images kept from an earlier run, which open nothing.
        ASSERT_TRUE(live.settle());
        std::shared_ptr<platform::CycleScrollView> banner;
        ASSERT_TRUE(live.pumpUntil([&] {
            banner = app.findFirst<platform::CycleScrollView>();
            return banner && !banner->imageURLStringsGroup().empty() && banner->currentIndex() == 0;
        })) << "the 新手福利 banner first";
        ASSERT_TRUE(app.tap(*banner));
        ASSERT_TRUE(
            live.pumpUntil([&] { return app.visible<WapActiveViewController>() && app.shows("立即注册"); }));
        ASSERT_TRUE(app.tap("立即注册"));
        ASSERT_TRUE(live.pumpUntil([&] { return app.visible<RegisterProViewController>() != nullptr; }));
        ASSERT_TRUE(app.tap("登录"));
        ASSERT_TRUE(live.pumpUntil([&] { return app.visible<LoginProViewController>() != nullptr; }));
        logIn(app, mobile);
    };

    auto delegate = testsupport::startApp();
    ScreenDriver app(scope, delegate->window());
    const auto centre = openAccountCentre(app);
    ASSERT_NO_FATAL_FAILURE(setGestureFrom(app, centre, "1236"));
    ASSERT_TRUE(app.tap(*centre->navigationController()->navigationBar().backButton()));

    ASSERT_NO_FATAL_FAILURE(logInThroughTheBanner(app, "13800000003"));
    EXPECT_FALSE(GestureStore::isLockOn());
    awayFor(app, 11s);
    EXPECT_FALSE(app.visible<GestureViewController>()) << "13800000003 is not locked";

    // The next start, on a clock that runs on at the real pace from the hour the last run reached.
    platform::Clock::install(std::make_shared<platform::DayHeldClock>(platform::Clock::current().wallNow()));
    platform::Application::install(nullptr);
    const auto next = testsupport::startApp();
    EXPECT_FALSE(isGestureViewController(next->window()->rootViewController())) << "no launch unlock";

    ScreenDriver nextApp(scope, next->window());
    ASSERT_NO_FATAL_FAILURE(logInThroughTheBanner(nextApp, "13800000001"));
    EXPECT_TRUE(GestureStore::isLockOn());
    awayFor(nextApp, 11s);
    ASSERT_TRUE(nextApp.visible<GestureViewController>()) << "13800000001 is locked again";
    ASSERT_NO_FATAL_FAILURE(gesturetest::drawOnShownGrid(nextApp, "1236"));
    EXPECT_FALSE(nextApp.visible<GestureViewController>()) << "by their own pattern";
    EXPECT_EQ(Session::mobile(), "13800000001");
}
