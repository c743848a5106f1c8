// The launch unlock in a real start against the local Sandbox: the real HTTP client over
// checked TLS fetches the default token while the unlock screen waits for the user.
#include <gtest/gtest.h>

#include <chrono>

#include "Classes/shell/AppDelegate.h"
#include "Classes/shell/GestureStore.h"
#include "Classes/shell/GestureViewController.h"
#include "Classes/shell/MainTabBarController.h"
#include "Classes/shell/SessionKeys.h"
#include "Classes/shell/StoryboardScenes.h"
#include "GestureTestSupport.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Net/CurlHttpClient.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Sandbox/src/TestServer.h"

using namespace std::chrono_literals;
using platform::Value;

namespace {

class GestureSandboxTest : public ::testing::Test {
protected:
    // Set-up order matters: the server has to exist before its config and CA file are read, and
    // the HTTP client checks TLS against that CA.
    GestureSandboxTest() {
        platform::Clock::install(std::make_shared<platform::RealClock>());
        server = std::make_unique<sandbox::TestServer>();
        platform::Config::install(std::make_shared<platform::Config>(server->config()));
        platform::HttpClient::install(std::make_shared<platform::CurlHttpClient>(
            platform::CurlHttpClient::Options{server->caFile(), {}}));
        registerStoryboardScenes();
    }

    // Tear-down runs in the reverse order of set-up.
    ~GestureSandboxTest() override {
        platform::HttpClient::install(nullptr);  // its connections close before the server stops
        server.reset();
    }

    // Runs the main run loop in 10 ms slices until `done` holds, and returns false after 20 s of
    // wall-clock time, so a stalled request fails the assertion instead of hanging.
    template <class Done>
    bool pumpUntil(Done done) {
        const auto end = std::chrono::steady_clock::now() + 20s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            platform::RunLoop::main().runFor(10ms);
        }
        return true;
    }

    platform::testing::PlatformTestScope scope;
    std::unique_ptr<sandbox::TestServer> server;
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
    // Dismisses a prompt that the launch may put up, since this fixture stores no k_version, so it
    // does not cover the window.
    if (auto prompt = application.popups().current()) prompt->dismissWithClickedButtonIndex(0, false);

    const auto window = delegate->window();
    auto unlock = std::dynamic_pointer_cast<GestureViewController>(window->rootViewController());
    ASSERT_TRUE(unlock);
    // The real request for the default token finishes while the unlock screen stays the root.
    ASSERT_TRUE(pumpUntil([&] { return defaults.objectForKey(SessionKey::defauleToken).has_value(); }));

    // Draws the stored pattern on the unlock screen's own lockView; after the run loop goes idle,
    // the root becomes the tab bar.
    gesturetest::drawPattern(*window, *unlock->lockView, "74123");
    platform::RunLoop::main().runUntilIdle();
    EXPECT_TRUE(std::dynamic_pointer_cast<MainTabBarController>(window->rootViewController()));
}
