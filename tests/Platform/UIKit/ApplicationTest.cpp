#include <gtest/gtest.h>

#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/UIKit/Application.h"
#include "Platform/UIKit/Window.h"

using namespace platform;
using platform::testing::PlatformTestScope;

namespace {

struct Recorder : ApplicationDelegate {
    std::vector<std::string> calls;
    std::shared_ptr<Window> mainWindow;

    bool didFinishLaunchingWithOptions(Application&, const Value&) override {
        calls.push_back("launch");
        mainWindow = std::make_shared<Window>();
        mainWindow->makeKeyAndVisible();
        return true;
    }
    void applicationWillResignActive(Application&) override { calls.push_back("resign"); }
    void applicationDidEnterBackground(Application&) override { calls.push_back("background"); }
    void applicationWillEnterForeground(Application&) override { calls.push_back("foreground"); }
    void applicationDidBecomeActive(Application&) override { calls.push_back("active"); }
    void applicationWillTerminate(Application&) override { calls.push_back("terminate"); }
    bool handleOpenURL(Application&, const std::string& url) override {
        calls.push_back("url " + url);
        return true;
    }
    void didReceiveRemoteNotification(Application&, const Value& userInfo) override {
        calls.push_back("push " + ValueRef(userInfo)["evtType"].stringValue());
    }
};

}  // namespace

TEST(ApplicationTest, TheLifeCycleReachesTheDelegateInThePlatformsOrder) {
    PlatformTestScope scope;
    auto recorder = std::make_shared<Recorder>();
    auto& application = Application::shared();
    application.setDelegate(recorder);
    EXPECT_TRUE(application.launch());
    EXPECT_EQ(application.keyWindow(), recorder->mainWindow);
    EXPECT_EQ(application.firstWindow(), recorder->mainWindow);

    application.resignActive();  // a system panel pulled down
    application.becomeActive();
    application.enterBackground();
    application.enterBackground();  // already there: nothing more
    application.enterForeground();
    application.terminate();
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"launch", "active", "resign", "active", "resign",
                                                         "background", "foreground", "active", "terminate"}));
}

TEST(ApplicationTest, IncomingURLsGoToTheDelegateAndOutgoingOnesToTheHost) {
    PlatformTestScope scope;
    auto recorder = std::make_shared<Recorder>();
    auto& application = Application::shared();
    application.setDelegate(recorder);
    EXPECT_TRUE(application.deliverIncomingURL("wx1234://pay", "com.tencent.xin"));
    EXPECT_EQ(recorder->calls.back(), "url wx1234://pay");

    EXPECT_TRUE(application.openURL("tel://4008888888"));  // no host: recorded only
    std::vector<std::string> handed;
    application.setOpenURLHandler([&](const std::string& url) {
        handed.push_back(url);
        return false;
    });
    EXPECT_FALSE(application.openURL("itms-apps://itunes.apple.com/app/id1"));
    EXPECT_EQ(handed, (std::vector<std::string>{"itms-apps://itunes.apple.com/app/id1"}));
    EXPECT_EQ(application.openedURLs().size(), 2u);

    application.deliverRemoteNotification(Value{{"evtType", 3}});
    EXPECT_EQ(recorder->calls.back(), "push 3");
    application.setApplicationIconBadgeNumber(-1);
    EXPECT_EQ(application.applicationIconBadgeNumber(), 0);
}

TEST(ApplicationTest, EveryTestGetsAFreshApplication) {
    {
        PlatformTestScope scope;
        Application::shared().openURL("https://example.com");
        Application::shared().setDelegate(std::make_shared<Recorder>());
    }
    PlatformTestScope scope;
    EXPECT_TRUE(Application::shared().openedURLs().empty());
    EXPECT_EQ(Application::shared().delegate(), nullptr);
    EXPECT_EQ(Application::shared().keyWindow(), nullptr);
}
