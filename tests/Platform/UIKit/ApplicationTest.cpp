/*
 * Tests the shared Application that PlatformTestScope resets for each test. Lifecycle transitions
 * reach an ApplicationRecorder delegate in a fixed order, and incoming URLs and remote
 * notifications go to that delegate. Outgoing URLs are recorded and also passed to a handler once
 * one is set. The recorder logs each callback by name and creates its own key window during
 * launch.
 */
#include <gtest/gtest.h>

#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/UIKit/Application.h"
#include "Platform/UIKit/Window.h"

using platform::testing::PlatformTestScope;

namespace {

// Appends one string per callback; launch makes a window key and visible so the test can compare
// keyWindow and firstWindow against it.
struct ApplicationRecorder : platform::ApplicationDelegate {
    std::vector<std::string> calls;
    std::shared_ptr<platform::Window> mainWindow;

    bool didFinishLaunchingWithOptions(platform::Application&, const platform::Value&) override {
        calls.push_back("launch");
        mainWindow = std::make_shared<platform::Window>();
        mainWindow->makeKeyAndVisible();
        return true;
    }
    void applicationWillResignActive(platform::Application&) override { calls.push_back("resign"); }
    void applicationDidEnterBackground(platform::Application&) override { calls.push_back("background"); }
    void applicationWillEnterForeground(platform::Application&) override { calls.push_back("foreground"); }
    void applicationDidBecomeActive(platform::Application&) override { calls.push_back("active"); }
    void applicationWillTerminate(platform::Application&) override { calls.push_back("terminate"); }
    bool handleOpenURL(platform::Application&, const std::string& url) override {
        calls.push_back("url " + url);
        return true;
    }
    void didReceiveRemoteNotification(platform::Application&, const platform::Value& userInfo) override {
        // Reads evtType from the notification payload; the integer 3 comes back from stringValue
        // as "3".
        calls.push_back("push " + platform::ValueRef(userInfo)["evtType"].stringValue());
    }
};

}  // namespace

TEST(ApplicationTest, TheLifeCycleReachesTheDelegateInThePlatformsOrder) {
    PlatformTestScope scope;
    auto recorder = std::make_shared<ApplicationRecorder>();
    auto& application = platform::Application::shared();
    application.setDelegate(recorder);
    // launch() returns the delegate's true and is followed by an active call, as the expected log
    // shows.
    EXPECT_TRUE(application.launch());
    EXPECT_EQ(application.keyWindow(), recorder->mainWindow);
    EXPECT_EQ(application.firstWindow(), recorder->mainWindow);

    application.resignActive();  // a system panel pulled down
    application.becomeActive();
    // Going to the background from active sends resign before background; the repeated
    // enterBackground adds nothing.
    application.enterBackground();
    application.enterBackground();  // already there: nothing more
    // Returning to the foreground is followed by active.
    application.enterForeground();
    application.terminate();
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"launch", "active", "resign", "active", "resign",
                                                         "background", "foreground", "active", "terminate"}));
}

TEST(ApplicationTest, IncomingURLsGoToTheDelegateAndOutgoingOnesToTheHost) {
    PlatformTestScope scope;
    auto recorder = std::make_shared<ApplicationRecorder>();
    auto& application = platform::Application::shared();
    application.setDelegate(recorder);
    // Only the URL reaches the delegate; the second argument does not appear in the log.
    EXPECT_TRUE(application.deliverIncomingURL("wx1234://pay", "com.tencent.xin"));
    EXPECT_EQ(recorder->calls.back(), "url wx1234://pay");

    EXPECT_TRUE(application.openURL("tel://4008888888"));  // no host: recorded only
    std::vector<std::string> handed;
    application.setOpenURLHandler([&](const std::string& url) {
        handed.push_back(url);
        return false;
    });
    // With a handler set, openURL returns the handler's false, and the URL is still recorded, so
    // openedURLs holds both URLs.
    EXPECT_FALSE(application.openURL("itms-apps://itunes.apple.com/app/id1"));
    EXPECT_EQ(handed, (std::vector<std::string>{"itms-apps://itunes.apple.com/app/id1"}));
    EXPECT_EQ(application.openedURLs().size(), 2u);

    application.deliverRemoteNotification(platform::Value{{"evtType", 3}});
    EXPECT_EQ(recorder->calls.back(), "push 3");
    // A negative badge number reads back as 0.
    application.setApplicationIconBadgeNumber(-1);
    EXPECT_EQ(application.applicationIconBadgeNumber(), 0);
}

// The URL recorded and the delegate set in the inner scope are gone in the next scope, and no key
// window remains.
TEST(ApplicationTest, EveryTestGetsAFreshApplication) {
    {
        PlatformTestScope scope;
        platform::Application::shared().openURL("https://example.com");
        platform::Application::shared().setDelegate(std::make_shared<ApplicationRecorder>());
    }
    PlatformTestScope scope;
    EXPECT_TRUE(platform::Application::shared().openedURLs().empty());
    EXPECT_EQ(platform::Application::shared().delegate(), nullptr);
    EXPECT_EQ(platform::Application::shared().keyWindow(), nullptr);
}
