/*
 * Checks the delegate's start-up. It covers which root the first screen gets from the lock flag,
 * the login token and the day last left, and the look of the launch pages. It checks the order in
 * which services register, the root is chosen and the anonymous token is requested without
 * blocking. It covers the once-per-version notification prompt and its buttons, and shows that a
 * task throwing after launch brings up the standard busy toast while the run loop goes on. Each
 * test or case builds its own AppScope before launching.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

#include "AppDelegateTestSupport.h"
#include "Classes/lock/GestureViewController.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/shell/LaunchProViewController.h"
#include "Classes/shell/MainTabBarController.h"
#include "Platform/Foundation/Config.h"
#include "Platform/Services/ServiceClients.h"
#include "Platform/UIKit/AlertView.h"
#include "Platform/UIKit/NavigationController.h"

using namespace std::chrono_literals;
using platform::Value;
using platform::services::ServiceClients;

namespace {

enum class Root { Gesture, Shell, Launch };

// Maps a root to one of three kinds; anything that is neither lock nor shell must be a navigation
// stack whose first page is the launch guide, otherwise the EXPECT fails while Launch is still
// returned.
Root rootKind(const std::shared_ptr<platform::ViewController>& root) {
    if (std::dynamic_pointer_cast<GestureViewController>(root)) return Root::Gesture;
    if (std::dynamic_pointer_cast<MainTabBarController>(root)) return Root::Shell;
    auto stack = std::dynamic_pointer_cast<platform::NavigationController>(root);
    EXPECT_TRUE(stack &&
                std::dynamic_pointer_cast<LaunchProViewController>(stack->viewControllers().front()));
    return Root::Launch;
}

}  // namespace

TEST(AppDelegateStartTest, TheFirstScreenFollowsTheLockTheLoginAndTheDayLastLeft) {
    struct Case {
        const char* name;
        bool gesture;
        bool loginToken;
        const char* endTime;  // nullptr: never left; "today": earlier the same day
        Root root;
    };
    // The lock wins over everything, even without a login; next, a login token gives the shell;
    // with neither, only a last-left day equal to today skips the launch pages.
    const Case cases[] = {
        {"gesture set", true, true, nullptr, Root::Gesture},
        {"gesture set without a login", true, false, nullptr, Root::Gesture},
        {"login token", false, true, nullptr, Root::Shell},
        {"left earlier today", false, false, "today", Root::Shell},
        {"left on an earlier day", false, false, "20261130", Root::Launch},
        {"none", false, false, nullptr, Root::Launch},
    };
    for (const auto& c : cases) {
        shelltest::AppScope scope;
        auto& defaults = scope.platform.defaults();
        if (c.gesture) defaults.setInteger(1, SessionKey::setGesture);
        if (c.loginToken) defaults.setObject(Value("login-1"), SessionKey::loginToken);
        if (c.endTime) {
            // "today" is swapped for the scope's current day, so the case does not depend on when
            // it runs.
            const std::string day =
                std::string(c.endTime) == "today" ? shelltest::AppScope::today() : c.endTime;
            defaults.setObject(Value(day), SessionKey::endTime);
        }
        scope.launch();
        EXPECT_EQ(rootKind(scope.root()), c.root) << c.name;
        // Whichever root is chosen, the window ends as the key window.
        EXPECT_TRUE(scope.delegate->window()->isKeyWindow()) << c.name;
    }
}

TEST(AppDelegateStartTest, AStoredFalseOrZeroGestureFlagMeansNoLock) {
    // The flag reads as off whether it is stored as the number 0, the boolean false or the text
    // "0".
    for (const Value& off : {Value(0), Value(false), Value("0")}) {
        shelltest::AppScope scope;
        scope.platform.defaults().setObject(off, SessionKey::setGesture);
        scope.launch();
        EXPECT_EQ(rootKind(scope.root()), Root::Launch) << off.dump();
    }
}

TEST(AppDelegateStartTest, TheLaunchPagesStandOnAnOpaqueBarWithTheAppsImage) {
    shelltest::AppScope scope;
    scope.launch();
    auto stack = std::dynamic_pointer_cast<platform::NavigationController>(scope.root());
    ASSERT_TRUE(stack);
    EXPECT_FALSE(stack->navigationBar().isTranslucent());
    EXPECT_EQ(stack->navigationBar().backgroundImage().name(), "nav_bar.png");
}

TEST(AppDelegateStartTest, ServicesRegisterBeforeTheRootIsChosenAndTheTokenIsAskedWithoutWaiting) {
    shelltest::AppScope scope;
    auto& clients = ServiceClients::current();
    bool checkedAtRequest = false;
    // The handler runs as the token request goes out, so its checks see the state at that moment;
    // its answer is delayed by two seconds.
    scope.platform.http().respond("token/get.htm", [&](const platform::HttpRequest&) {
        // The request goes out after every registration and after the root was chosen, before
        // the window shows.
        EXPECT_TRUE(clients.weChat.isRegistered());
        EXPECT_TRUE(clients.weibo.isRegistered());
        EXPECT_TRUE(clients.qq.isRegistered());
        EXPECT_TRUE(clients.analytics.isStarted());
        EXPECT_TRUE(clients.push.isStarted());
        EXPECT_EQ(clients.updateChecker.checks().size(), 1u);
        EXPECT_TRUE(platform::Application::shared().popups().current());  // the prompt came first
        EXPECT_TRUE(scope.delegate->window()->rootViewController());
        EXPECT_FALSE(scope.delegate->window()->isKeyWindow());
        checkedAtRequest = true;
        // The answer's msg is the anonymous token to store.
        return shelltest::envelope(Value{{"success", true}, {"msg", "anon-1"}}).after(2s);
    });

    scope.launch();
    // The flag shows the request went out during launch itself.
    EXPECT_TRUE(checkedAtRequest);
    // Start-up returned before the answer: the window shows, the token is not there yet.
    EXPECT_TRUE(scope.delegate->window()->isKeyWindow());
    // Nothing is stored until the simulated clock passes the answer's delay.
    EXPECT_FALSE(scope.platform.defaults().objectForKey(SessionKey::defauleToken));
    scope.platform.advance(2s);
    EXPECT_EQ(scope.platform.defaults().stringForKey(SessionKey::defauleToken), "anon-1");

    const auto& config = platform::Config::current();
    EXPECT_EQ(clients.weChat.appId(), config.string("wechatAppId"));
    EXPECT_EQ(clients.weibo.appId(), config.string("weiboAppKey"));
    EXPECT_EQ(clients.qq.appId(), config.string("qqAppId"));
    EXPECT_FALSE(clients.weibo.isDebugMode());
    EXPECT_EQ(clients.analytics.appKey(), config.string("analyticsAppKey"));
    EXPECT_EQ(clients.analytics.appVersion(), AppDelegate::shortVersionString());
    EXPECT_EQ(clients.analytics.reportPolicy(), 0);
    EXPECT_EQ(clients.analytics.onlineConfigUpdateCount(), 1);
    EXPECT_EQ(clients.push.appKey(), config.string("pushAppKey"));
    // 7 is also the set of types the application registers when the prompt is accepted.
    EXPECT_EQ(clients.push.notificationTypes(), 7);
    ASSERT_EQ(clients.push.categories().size(), 1u);
    EXPECT_EQ(clients.push.categories()[0].identifier, "category1");
    ASSERT_EQ(clients.push.categories()[0].actions.size(), 2u);
    EXPECT_EQ(clients.push.categories()[0].actions[1].title, "Reject");
    EXPECT_TRUE(clients.push.categories()[0].actions[1].destructive);
    EXPECT_FALSE(clients.push.isLogEnabled());  // its log would print the device token
    EXPECT_EQ(clients.updateChecker.channel(), "AppStore");
    EXPECT_EQ(clients.updateChecker.checks()[0].texts.title, "有新版本更新");
    EXPECT_EQ(clients.updateChecker.checks()[0].texts.cancelButtonTitle, "残忍拒绝");
    EXPECT_EQ(clients.updateChecker.checks()[0].texts.otherButtonTitle, "马上更新");
}

TEST(AppDelegateStartTest, AFailedTokenRequestLeavesTheStoredTokenAndTheAppStartsAnyway) {
    shelltest::AppScope scope;
    scope.platform.defaults().setObject(Value("older"), SessionKey::defauleToken);
    // A timed-out request must neither overwrite nor clear the older token, even after 15
    // simulated seconds.
    scope.platform.http().respond("token/get.htm",
                                  platform::FakeHttpClient::Answer::failure(platform::HttpError::Timeout));
    scope.launch();
    scope.platform.advance(15s);
    EXPECT_EQ(scope.platform.defaults().stringForKey(SessionKey::defauleToken), "older");
    EXPECT_TRUE(scope.delegate->window()->isKeyWindow());
}

TEST(AppDelegateStartTest, TheNotificationPromptShowsOncePerAppVersion) {
    shelltest::AppScope scope;
    scope.launch();
    auto alert = std::dynamic_pointer_cast<platform::AlertView>(scope.application().popups().current());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->tag(), AppDelegate::kNoticeAlertTag);
    EXPECT_EQ(alert->title(), "\"鲸鲸客\"想给您发送推送通知");
    EXPECT_EQ(alert->message(), "\"通知\"可能包括提醒、声音和图标。这些可在\"设置\"中配置。");
    EXPECT_EQ(alert->buttonTitleAtIndex(0), "不允许");
    EXPECT_EQ(alert->buttonTitleAtIndex(1), "好");
    // Only the first caller of a version is told it is the first start.
    EXPECT_FALSE(scope.delegate->checkFirstLanch());

    alert->dismissWithClickedButtonIndex(0, false);
    // Relaunching the same version shows no prompt, because the version stored at the first start
    // still matches.
    scope.relaunch();
    EXPECT_FALSE(scope.application().popups().current());

    auto json = platform::Config::current().json();
    json["appVersion"] = "9.9.9";
    // Installing a config with a new version makes the next launch count as a first start again,
    // and the new version is stored.
    platform::Config::install(std::make_shared<platform::Config>(platform::Config::fromJson(json)));
    scope.relaunch();
    EXPECT_TRUE(scope.application().popups().current());
    EXPECT_EQ(scope.platform.defaults().stringForKey(SessionKey::k_version), "9.9.9");
}

TEST(AppDelegateStartTest, AcceptingNotificationsRegistersForThemRefusingDoesNot) {
    for (const bool accept : {true, false}) {
        shelltest::AppScope scope;
        scope.launch();
        auto alert = std::dynamic_pointer_cast<platform::AlertView>(scope.application().popups().current());
        ASSERT_TRUE(alert);
        // Calls the alert's delegate directly with the button index: 1 accepts and 0 refuses.
        alert->delegate()->clickedButtonAtIndex(*alert, accept ? 1 : 0);
        scope.platform.runUntilIdle();
        // Accepting registers types 7 and remote notifications; refusing registers neither.
        EXPECT_EQ(scope.application().registeredNotificationTypes(), accept ? 7 : 0);
        EXPECT_EQ(scope.application().isRegisteredForRemoteNotifications(), accept);
        // The push client registered at start-up either way.
        EXPECT_TRUE(ServiceClients::current().push.isRegisteredForNotifications());
    }
}

TEST(AppDelegateStartTest, AfterLaunchAnExceptionOfATaskIsTheStandardToastAndTheAppGoesOn) {
    shelltest::AppScope scope;
    scope.launch();
    scope.platform.runUntilIdle();
    int later = 0;
    // The throwing task and a later task are queued in order; the later one must still run after
    // the exception.
    platform::RunLoop::main().post([] { throw std::overflow_error("decimal arithmetic overflow"); });
    platform::RunLoop::main().post([&] { ++later; });
    scope.platform.runUntilIdle();
    EXPECT_EQ(later, 1);
    const auto* hud = platform::ProgressHUD::current();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->status, "系统忙，请稍后再试");
}
