// End to end against the local Sandbox (the real HTTP client over checked TLS, the app started
// through its delegate, on a 375-point phone), for a new user with the gesture lock on: a pull on
// 我的 that starts on a row loads the page again, and the account centre's card-binding hint
// waits beneath the unlock on return and is back over the account centre after one right
// pattern.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "Classes/account/AccountViewController.h"
#include "Classes/lock/GestureViewController.h"
#include "Classes/session/GestureStore.h"
#include "Classes/session/Session.h"
#include "Classes/shell/MainTabBarController.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/Application.h"
#include "Platform/UIKit/ViewSearch.h"
#include "support/AppStart.h"
#include "support/DemoLogin.h"
#include "support/LiveSandbox.h"
#include "support/ShellTestSupport.h"
#include "support/StoppableClock.h"
#include "tests/Classes/lock/GestureTestSupport.h"

using namespace std::chrono_literals;
using platform::testing::ScreenDriver;
using testsupport::LiveSandbox;

// A namespace of its own: the test files are compiled together.
namespace laidviewssandbox {

constexpr const char* kMobile = "13800000002";  // no card, no verified identity
constexpr const char* kPattern = "1475369";
constexpr const char* kHint = "请通过绑定银行卡来完成实名认证操作";

TEST(LaidViewsUnderUnlockSandboxTest, APullFromARowReloadsMyTabAndTheAccountHintIsBackAfterOnePattern) {
    shelltest::ShellScope scope;
    scope.platform.screen().setSize({375, 667});
    LiveSandbox live;
    // The clock the Sandbox runs on stays alive while its threads may read it.
    const std::shared_ptr<platform::Clock> dayClock = platform::Clock::currentShared();
    const auto clock = std::make_shared<testsupport::StoppableClock>(*dayClock);
    testsupport::logInDemoUser(live, kMobile);
    Session::setMobile(kMobile);
    ASSERT_TRUE(GestureStore::setCurrentPattern(kPattern));
    GestureStore::switchLockOn();
    platform::Clock::install(clock);

    const auto delegate = testsupport::startApp();
    ScreenDriver app(scope.platform, delegate->window());
    ASSERT_NO_FATAL_FAILURE(gesturetest::drawOnShownGrid(app, kPattern));
    ASSERT_TRUE(app.tap("我的"));
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return app.shows("138****0002") && app.shows("总资产"); }));
    ASSERT_TRUE(LiveSandbox::settle());

    // A pull that starts on the 总资产 row.
    const size_t loads = live.server().requests("user/baseInfo.htm").size();
    const auto row = app.find("总资产");
    const platform::Point start =
        row->convertPointToView({row->bounds().midX(), row->bounds().midY()}, nullptr);
    app.drag(start, {start.x, start.y + 300}, 10);
    EXPECT_TRUE(LiveSandbox::pumpUntil([&] {
        return live.server().requests("user/baseInfo.htm").size() > loads;
    })) << "the pull loads 我的 again";
    ASSERT_TRUE(LiveSandbox::settle());

    // 账户中心 → 实名认证: the hint over the bars.
    app.tapAt({18, 42});
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return app.visible<AccountViewController>() != nullptr; }));
    ASSERT_TRUE(LiveSandbox::settle());
    app.runUntilIdle();
    ASSERT_TRUE(app.tap("实名认证"));
    ASSERT_TRUE(app.shows(kHint));
    const auto account = app.visible<AccountViewController>();

    // Away for 11 s: the unlock, with nothing over it.
    testsupport::awayWithTheClockStopped(*clock, app, 11s);
    const auto unlock = std::dynamic_pointer_cast<GestureViewController>(app.window().frontViewController());
    ASSERT_TRUE(unlock) << "locked on return";
    for (const auto& view : platform::showingViews(app.window())) {
        EXPECT_TRUE(view.get() == &app.window() || view->isDescendantOf(*unlock->view()))
            << "nothing shows over the unlock";
    }

    // One right pattern: the account centre with its hint, in front.
    gesturetest::drawOnShownGrid(app, kPattern);
    clock->start();
    ASSERT_FALSE(app.visible<GestureViewController>()) << "no second pattern needed";
    EXPECT_EQ(app.visible<AccountViewController>(), account);
    ASSERT_TRUE(app.shows(kHint));
    const auto go = app.find("去绑卡");
    ASSERT_TRUE(go);
    EXPECT_EQ(
        app.window().hitTest(go->convertPointToView({go->bounds().midX(), go->bounds().midY()}, nullptr)), go)
        << "the hint's button is the front-most";
}

}  // namespace laidviewssandbox
