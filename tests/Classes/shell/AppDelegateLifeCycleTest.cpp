#include <gtest/gtest.h>

#include <chrono>

#include "AppDelegateTestSupport.h"
#include "Classes/common/AppNotifications.h"
#include "Classes/lock/GestureViewController.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/shell/MainTabBarController.h"
#include "Classes/ui/BlurView.h"
#include "Platform/Foundation/NotificationCenter.h"

using namespace std::chrono_literals;
using platform::Value;

namespace {

class AppDelegateLifeCycleTest : public ::testing::Test {
protected:
    // A run that starts logged in, without the lock.
    void startLoggedIn() {
        scope.platform.defaults().setObject(Value("login-1"), SessionKey::loginToken);
        scope.launch();
    }

    // The user leaves the app, stays away `away`, and comes back.
    void leaveFor(std::chrono::seconds away) {
        scope.application().enterBackground();
        scope.platform.advance(away);
        scope.application().enterForeground();
    }

    bool locked() { return std::dynamic_pointer_cast<GestureViewController>(scope.top()) != nullptr; }

    size_t covers() {
        size_t count = 0;
        for (const auto& view : scope.delegate->window()->subviews()) {
            if (view->tag() == AppDelegate::kCoverTag) ++count;
        }
        return count;
    }

    shelltest::AppScope scope;
};

}  // namespace

TEST_F(AppDelegateLifeCycleTest, TheBackgroundCoverHidesTheWindowAndGoesWhenTheAppIsBack) {
    startLoggedIn();
    scope.application().enterBackground();
    EXPECT_EQ(covers(), 1u);
    const auto cover = scope.delegate->window()->viewWithTag(AppDelegate::kCoverTag);
    EXPECT_TRUE(std::dynamic_pointer_cast<BlurView>(cover));
    EXPECT_EQ(cover->frame(), scope.delegate->window()->frame());
    EXPECT_EQ(scope.platform.defaults().stringForKey(SessionKey::endTime), shelltest::AppScope::today());

    // A second trip to the background before coming back leaves two covers; both go.
    scope.application().delegate()->applicationDidEnterBackground(scope.application());
    EXPECT_EQ(covers(), 2u);
    scope.application().enterForeground();
    EXPECT_EQ(covers(), 0u);
}

TEST_F(AppDelegateLifeCycleTest, ALockSwitchedOnDuringTheRunLocksOnlyAfterMoreThanTenSeconds) {
    startLoggedIn();
    leaveFor(11s);
    EXPECT_FALSE(locked());  // no gesture set

    // The account centre switches the lock on during the run.
    scope.platform.defaults().setInteger(1, SessionKey::setGesture);
    leaveFor(10s);
    EXPECT_FALSE(locked());  // exactly ten whole seconds: not more
    leaveFor(11s);
    EXPECT_TRUE(locked());
    EXPECT_TRUE(std::dynamic_pointer_cast<MainTabBarController>(scope.root()));

    // Coming back again while the lock still shows does not stack a second one.
    leaveFor(30s);
    EXPECT_EQ(scope.delegate->window()->rootViewController()->presentedViewController(), scope.top());

    // A correct pattern dismisses the lock and posts "firstLaunch": the root stays as it is.
    const auto root = scope.root();
    scope.top()->dismissViewController(false);
    scope.platform.notifications().post(AppNotification::firstLaunch);
    EXPECT_EQ(scope.root(), root);
    EXPECT_FALSE(locked());
}

TEST_F(AppDelegateLifeCycleTest, TheLockComesOverTheTopMostPresentedScreen) {
    startLoggedIn();
    scope.platform.defaults().setInteger(1, SessionKey::setGesture);
    auto over = std::make_shared<MainTabBarController>();
    over->setIsPushThird(true);
    scope.root()->presentViewController(over, false);
    leaveFor(20s);
    ASSERT_TRUE(locked());
    EXPECT_EQ(over->presentedViewController(), scope.top());
}

TEST_F(AppDelegateLifeCycleTest, ASystemPanelOverTheAppAlsoCountsAsAbsence) {
    startLoggedIn();
    scope.platform.defaults().setInteger(1, SessionKey::setGesture);
    scope.application().resignActive();
    scope.platform.advance(12s);
    scope.application().becomeActive();
    EXPECT_TRUE(locked());
}

TEST_F(AppDelegateLifeCycleTest, TheLaunchUnlockChoosesTheRootOnceAndTheRunLocksAgainOnReturn) {
    scope.platform.defaults().setInteger(1, SessionKey::setGesture);
    scope.platform.defaults().setObject(Value("login-1"), SessionKey::loginToken);
    scope.launch();
    ASSERT_TRUE(std::dynamic_pointer_cast<GestureViewController>(scope.root()));
    EXPECT_TRUE(scope.delegate->isFirst());
    // The start itself counts as coming back from long ago, but the unlock already shows.
    EXPECT_EQ(scope.root()->presentedViewController(), nullptr);

    scope.platform.notifications().post(AppNotification::firstLaunch);
    const auto shell = std::dynamic_pointer_cast<MainTabBarController>(scope.root());
    ASSERT_TRUE(shell);
    EXPECT_FALSE(scope.delegate->isFirst());

    leaveFor(11s);
    ASSERT_TRUE(locked());
    scope.top()->dismissViewController(false);
    scope.platform.notifications().post(AppNotification::firstLaunch);
    EXPECT_EQ(scope.root(), shell);
}

TEST_F(AppDelegateLifeCycleTest, TheLaunchUnlockWithoutALoginGoesToTheLaunchPagesOrTheShellByTheDay) {
    scope.platform.defaults().setInteger(1, SessionKey::setGesture);
    scope.platform.defaults().setObject(Value(shelltest::AppScope::today()), SessionKey::endTime);
    scope.launch();
    scope.platform.notifications().post(AppNotification::firstLaunch);
    EXPECT_TRUE(std::dynamic_pointer_cast<MainTabBarController>(scope.root()));
}
