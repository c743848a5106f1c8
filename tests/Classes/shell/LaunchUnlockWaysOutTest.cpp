// A run that leaves the launch unlock by one of its ways out (logging in with the password, a
// forgotten gesture, five wrong drawings) still locks on return; the right pattern then takes
// only the unlock away: the user is where they were, with what they typed.
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string_view>

#include "Classes/account/AccountViewController.h"
#include "Classes/lock/GestureGuideViewController.h"
#include "Classes/lock/GestureViewController.h"
#include "Classes/lock/SetGestureController.h"
#include "Classes/lock/TipsView.h"
#include "Classes/login/LoginProViewController.h"
#include "Classes/login/ModPwdViewController.h"
#include "Classes/session/GestureStore.h"
#include "Classes/session/Session.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/shell/MainTabBarController.h"
#include "LockedAppTestSupport.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/Switch.h"
#include "Platform/UIKit/TableView.h"
#include "Platform/UIKit/TextField.h"
#include "tests/Classes/lock/GestureTestSupport.h"
#include "tests/Classes/login/SessionTestSupport.h"

using namespace std::chrono_literals;
using platform::Value;
using platform::testing::ScreenDriver;

// A namespace of its own: the test files are compiled together.
namespace launchunlockwaysout {

constexpr const char* kMobile = "13800000001";
constexpr const char* kFirstPattern = "1236";
constexpr const char* kNewPattern = "14789";

enum class WayOut { otherAccount, forgottenGesture, fiveWrongDrawings };

struct Case {
    const char* name;
    WayOut way;
    bool loggedInAtStart;
    // What the lock opens with on return: the pattern kept, or the one set after the login.
    const char* patternOnReturn;
};

const Case kCases[] = {
    {"OtherAccountThenALoginKeepsTheGesture", WayOut::otherAccount, true, kFirstPattern},
    {"ForgottenGestureThenALoginAndANewGesture", WayOut::forgottenGesture, true, kNewPattern},
    {"FiveWrongDrawingsThenALoginAndANewGesture", WayOut::fiveWrongDrawings, true, kNewPattern},
    // Without a login token nothing is cleared: the lock stays on and comes over the login page.
    {"FiveWrongDrawingsWithoutALoginLockTheLoginPage", WayOut::fiveWrongDrawings, false, kFirstPattern},
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class LaunchUnlockWaysOutTest : public ::testing::TestWithParam<Case>, protected shelltest::LockedAppFixture {
protected:
    LaunchUnlockWaysOutTest() {
        scope.platform.http().respond("enter/login.htm",
                                      shelltest::envelope(sessiontest::loginAnswer(kMobile, "login-2")));
        // The user set the lock in an earlier run; this run may hold their login or not.
        auto& defaults = scope.platform.defaults();
        defaults.setObject(Value("login-1"), SessionKey::loginToken);
        defaults.setObject(Value(kMobile), SessionKey::kUserMobile);
        EXPECT_TRUE(GestureStore::setCurrentPattern(kFirstPattern));
        defaults.setInteger(1, SessionKey::setGesture);
        if (!GetParam().loggedInAtStart) defaults.removeObjectForKey(SessionKey::loginToken);
    }

    // The account centre's switch, its guide, and the pattern drawn twice.
    void setGesture(ScreenDriver& app, const std::string& digits) {
        const auto lockSwitch = app.findFirst<platform::Switch>();
        ASSERT_TRUE(lockSwitch);
        ASSERT_TRUE(app.tap(*lockSwitch));
        ASSERT_TRUE(app.visible<GestureGuideViewController>());
        ASSERT_TRUE(app.tap("创建手势密码"));
        app.advance(1s);
        ASSERT_TRUE(app.visible<SetGestureController>());
        gesturetest::drawOnShownGrid(app, digits);
        gesturetest::drawOnShownGrid(app, digits);
        app.advance(1s);
        ASSERT_TRUE(app.visible<AccountViewController>());
        ASSERT_TRUE(GestureStore::isLockOn());
    }
};

TEST_P(LaunchUnlockWaysOutTest, TheRightPatternOnReturnKeepsTheScreenItsStackAndTheTypedText) {
    const Case& c = GetParam();
    scope.launch();
    ScreenDriver app(scope.platform, scope.delegate->window());
    ASSERT_TRUE(std::dynamic_pointer_cast<GestureViewController>(scope.root())) << "the launch unlock";

    switch (c.way) {
        case WayOut::otherAccount:
            ASSERT_TRUE(app.tap("其他账号登录"));
            break;
        case WayOut::forgottenGesture:
            ASSERT_TRUE(app.tap("忘记手势密码"));
            ASSERT_TRUE(app.findFirst<TipsView>());
            ASSERT_TRUE(app.tap("重新登录"));
            break;
        case WayOut::fiveWrongDrawings:
            for (int i = 0; i < 5; ++i) gesturetest::drawOnShownGrid(app, "1478");
            break;
    }
    app.runUntilIdle();
    ASSERT_TRUE(app.visible<LoginProViewController>());

    std::shared_ptr<platform::TextField> typed;
    std::string text;
    if (!c.loggedInAtStart) {
        ASSERT_TRUE(GestureStore::isLockOn());
        typed = app.findTextField("手机号");
        text = "1380000";
    } else {
        logIn(app, kMobile);
        openAccountCentre(app);
        if (std::string_view(c.patternOnReturn) == kNewPattern) setGesture(app, kNewPattern);
        ASSERT_TRUE(GestureStore::isLockOn());
        ASSERT_TRUE(app.tap("登录密码设置"));
        app.advance(1s);
        ASSERT_TRUE(app.visible<ModPwdViewController>());
        typed = app.findTextField("请输入当前登录密码");
        text = "jj123456";
    }
    ASSERT_TRUE(typed);
    ASSERT_TRUE(app.type(*typed, text));
    const auto screen = app.visibleViewController();
    const auto stack = app.navigationStack();
    const auto presented = app.presentedControllers();
    const auto root = scope.root();
    if (c.loggedInAtStart) {
        EXPECT_EQ(stack.size(), 3u) << "我的, 账户中心, 修改登录密码";
    }

    awayFor(app, 11s);
    ASSERT_TRUE(app.visible<GestureViewController>()) << "locked on return";
    gesturetest::drawOnShownGrid(app, c.patternOnReturn);

    EXPECT_EQ(app.visibleViewController(), screen);
    EXPECT_EQ(app.navigationStack(), stack);
    EXPECT_EQ(app.presentedControllers(), presented);
    EXPECT_EQ(scope.root(), root);
    EXPECT_EQ(typed->text(), text);
    EXPECT_FALSE(gesturetest::shownLock(app));

    // And once more: every return locks, and every right pattern keeps the place.
    awayFor(app, 11s);
    ASSERT_TRUE(app.visible<GestureViewController>());
    gesturetest::drawOnShownGrid(app, c.patternOnReturn);
    EXPECT_EQ(app.visibleViewController(), screen);
    EXPECT_EQ(typed->text(), text);
}

INSTANTIATE_TEST_SUITE_P(WaysOut, LaunchUnlockWaysOutTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace launchunlockwaysout
