// The unlock screen in the app's runs: at start-up as the window's root, and over everything
// when the user comes back after more than ten seconds.
#include <gtest/gtest.h>

#include <chrono>

#include "AppDelegateTestSupport.h"
#include "Classes/account/AccountViewController.h"
#include "Classes/lock/GestureViewController.h"
#include "Classes/lock/SetGestureController.h"
#include "Classes/login/LoginProViewController.h"
#include "Classes/session/GestureStore.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/shell/LaunchProViewController.h"
#include "Classes/shell/MainTabBarController.h"
#include "Platform/UIKit/NavigationController.h"
#include "tests/Classes/lock/GestureTestSupport.h"

using namespace std::chrono_literals;
using platform::Value;

namespace {

class GestureRelockTest : public ::testing::Test {
protected:
    // A user who already answered this version's notification prompt.
    GestureRelockTest() {
        // Storing the running app's short version under k_version before any test launches the app
        // is what marks the prompt as already answered.
        defaults().setObject(Value(AppDelegate::shortVersionString()), SessionKey::k_version);
    }

    // Gives the store a login token and a mobile number; call it before lockOn when the lock
    // should belong to a logged-in user, because lockOn checks for the token.
    void loggedIn() {
        defaults().setObject(Value("login-1"), SessionKey::loginToken);
        defaults().setObject(Value("13800000001"), SessionKey::kUserMobile);
    }
    // A lock set by the user logged in now (or, with loggedIn() not called, by the one whose
    // number the store still holds, from a run when they were logged in).
    void lockOn(const std::string& digits) {
        // GestureStore::setCurrentPattern is only called here with a login token in the store, so
        // a run that starts logged out gets a temporary token that is removed again right after.
        const bool loggedIn = defaults().objectForKey(SessionKey::loginToken).has_value();
        if (!loggedIn) defaults().setObject(Value("login-earlier"), SessionKey::loginToken);
        ASSERT_TRUE(GestureStore::setCurrentPattern(digits));
        if (!loggedIn) defaults().removeObjectForKey(SessionKey::loginToken);
        // The setGesture flag is set as well as the stored pattern; together they make the launch
        // show the unlock screen.
        defaults().setInteger(1, SessionKey::setGesture);
    }
    platform::UserDefaults& defaults() { return scope.platform.defaults(); }

    // Null when the top controller is anything other than a GestureViewController, which the tests
    // use to check that the lock has gone.
    std::shared_ptr<GestureViewController> unlockScreen() {
        return std::dynamic_pointer_cast<GestureViewController>(scope.top());
    }
    // Draws on the grid the window shows.
    void draw(const std::string& digits) {
        gesturetest::drawPattern(*scope.delegate->window(), digits);
        // Lets the unlock screen react to the drawing, by updating its title or swapping the root,
        // before the caller asserts.
        scope.platform.runUntilIdle();
    }
    std::string titleLine() {
        const auto lock = gesturetest::shownLock(*scope.delegate->window());
        // The fallback text makes a failed expectation say that no grid was shown, instead of
        // dereferencing null.
        return lock ? lock->titleLB()->text() : "(no gesture grid)";
    }
    // Moves the platform clock only while the app is in the background, so the app measures
    // exactly `away`; the tests show that 11 s relocks and 10 s does not, so only more than ten
    // seconds locks.
    void leaveFor(std::chrono::seconds away) {
        scope.application().enterBackground();
        scope.platform.advance(away);
        scope.application().enterForeground();
        scope.platform.runUntilIdle();
    }

    shelltest::AppScope scope;
};

TEST_F(GestureRelockTest, TheLaunchUnlockOpensTheAppAndEveryLongerAbsenceLocksItAgain) {
    loggedIn();
    lockOn("1235789");
    scope.launch();
    auto first = unlockScreen();
    ASSERT_TRUE(first);
    EXPECT_EQ(scope.root(), first);

    draw("123");
    // One wrong drawing out of five tries leaves 4.
    EXPECT_EQ(titleLine(), "验证失败，还可以尝试4次");
    draw("1235789");
    ASSERT_TRUE(std::dynamic_pointer_cast<MainTabBarController>(scope.root()));
    EXPECT_FALSE(unlockScreen());

    leaveFor(11s);
    // A new GestureViewController is put over the shell after the absence, not the launch one
    // brought back.
    auto again = unlockScreen();
    ASSERT_TRUE(again);
    EXPECT_NE(again, first);
    EXPECT_EQ(again->count, 5);  // five tries per screen
    const auto shell = scope.root();
    draw("1235789");
    EXPECT_FALSE(unlockScreen());
    EXPECT_EQ(scope.root(), shell);  // the root stays: the second "firstLaunch" changes nothing

    leaveFor(10s);
    EXPECT_FALSE(unlockScreen());
}

TEST_F(GestureRelockTest, TheLaunchUnlockWithoutALoginLeadsToTheLaunchPagesOnANewDay) {
    defaults().setObject(Value("13800000001"), SessionKey::kUserMobile);
    lockOn("14789");
    // With an endTime stored and no login token, the right pattern leads to the launch pages
    // instead of the tab bar.
    defaults().setObject(Value("20261130"), SessionKey::endTime);
    scope.launch();
    auto unlock = unlockScreen();
    ASSERT_TRUE(unlock);
    draw("14789");

    auto launch = std::dynamic_pointer_cast<platform::NavigationController>(scope.root());
    ASSERT_TRUE(launch);
    EXPECT_TRUE(std::dynamic_pointer_cast<LaunchProViewController>(launch->viewControllers().front()));
}

TEST_F(GestureRelockTest, FiveWrongDrawingsAtStartEndTheSessionOnTheAppsWindow) {
    loggedIn();
    lockOn("14789");
    scope.launch();
    auto unlock = unlockScreen();
    ASSERT_TRUE(unlock);
    // Five wrong drawings use up all five tries, which ends the session: the token, the setGesture
    // flag and the stored pattern for the mobile number are all cleared.
    for (int i = 0; i < 5; ++i) draw("1478");

    auto launch = std::dynamic_pointer_cast<platform::NavigationController>(scope.root());
    ASSERT_TRUE(launch);
    EXPECT_TRUE(std::dynamic_pointer_cast<LoginProViewController>(launch->topViewController()));
    EXPECT_FALSE(defaults().objectForKey(SessionKey::loginToken));
    EXPECT_FALSE(defaults().boolForKey(SessionKey::setGesture));
    EXPECT_EQ(GestureStore::patternFor("13800000001"), std::nullopt);

    // Logged out and without the lock, coming back later shows no lock.
    leaveFor(60s);
    EXPECT_FALSE(unlockScreen());
}

// The run starts without a lock; drawing the new pattern twice on SetGestureController, once to
// set it and once to confirm it, turns the lock on.
TEST_F(GestureRelockTest, AGestureSetDuringARunThatStartedUnlockedArmsTheReLock) {
    loggedIn();
    scope.launch();
    auto shell = std::dynamic_pointer_cast<MainTabBarController>(scope.root());
    ASSERT_TRUE(shell);
    shell->setSelectedIndex(2);
    auto stack = std::dynamic_pointer_cast<platform::NavigationController>(shell->selectedViewController());
    ASSERT_TRUE(stack);
    auto account = std::make_shared<AccountViewController>();
    stack->pushViewController(account, false);
    auto set = std::make_shared<SetGestureController>();
    stack->pushViewController(set, false);
    // The pushed set screen must be showing before drawing, since draw uses the grid the window
    // shows.
    scope.platform.runUntilIdle();

    draw("3578");
    draw("3578");
    // Gives the set screen time to pop back to the account screen.
    scope.platform.advance(1s);
    EXPECT_EQ(stack->topViewController(), account);
    EXPECT_TRUE(defaults().boolForKey(SessionKey::setGesture));

    leaveFor(11s);
    auto unlock = unlockScreen();
    ASSERT_TRUE(unlock);
    draw("3578");
    EXPECT_FALSE(unlockScreen());
    EXPECT_EQ(stack->topViewController(), account);
}

}  // namespace
