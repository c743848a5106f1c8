// The launch unlock in a real start against the local Sandbox: the real HTTP client over
// checked TLS fetches the default token while the unlock screen waits for the user.
#include <gtest/gtest.h>

#include "Classes/lock/GestureViewController.h"
#include "Classes/session/GestureStore.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/shell/AppDelegate.h"
#include "Classes/shell/MainTabBarController.h"
#include "Classes/shell/StoryboardScenes.h"
#include "GestureTestSupport.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "support/LiveSandbox.h"

using platform::Value;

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
