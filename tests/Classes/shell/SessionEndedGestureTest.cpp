// The server ends the session (its code 6, `logined` 0: expired, or a login elsewhere) while
// the account centre or a gesture screen over it shows. The login screen takes their place at
// once (or at the next action, for the account centre's own answers), and no lock is set,
// changed or switched off: a lock set then would belong to no one, lock a logged-out app and
// meet the next user who logs in on this phone.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <ostream>

#include "Classes/account/AccountViewController.h"
#include "Classes/account/ModfiyNameView.h"
#include "Classes/lock/GestureGuideViewController.h"
#include "Classes/lock/GestureViewController.h"
#include "Classes/lock/SetGestureController.h"
#include "Classes/lock/TipsView.h"
#include "Classes/lock/VerfiyGestureController.h"
#include "Classes/login/LoginProViewController.h"
#include "Classes/login/ModPwdViewController.h"
#include "Classes/net/APISDK.h"
#include "Classes/session/GestureHash.h"
#include "Classes/session/GestureStore.h"
#include "Classes/session/Session.h"
#include "Classes/session/SessionKeys.h"
#include "LockedAppTestSupport.h"
#include "Platform/Foundation/PropertyList.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/Switch.h"
#include "tests/Classes/lock/GestureTestSupport.h"
#include "tests/Classes/login/SessionTestSupport.h"

using namespace std::chrono_literals;
using platform::Value;
using platform::testing::ScreenDriver;

// A namespace of its own: the test files are compiled together.
namespace sessionendedgesture {

constexpr const char* kMobile = "13800000001";
constexpr const char* kNextMobile = "13800000003";
constexpr const char* kPattern = "1236";
constexpr const char* kForgotQuestion = "忘记手势密码需重新登录，是否继续？";

const Value kSessionEnded{{"success", 6}, {"msg", {{"logined", 0}, {"info", "登录已失效，请重新登录"}}}};

enum class Action {
    // The account centre's own load hears it, once back from 修改登录密码.
    loadOnReturn,
    switchOn,
    switchOff,
    changeRow,
    // A gesture screen already open when the session ended, then a drawing (on the set screen,
    // the confirming one).
    setScreenOpen,
    verifyScreenOpen,
    // The verify screen's question about a forgotten gesture, open and unanswered.
    forgotQuestionOpen,
    // The account centre's other actions, and answers of its own that say the session ended.
    nickname,
    nicknameAnswer,
    logOut,
    logOutAnswer,
};

struct Case {
    const char* name;
    Action action;
    bool lockOn;  // a gesture set before
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

const Case kCases[] = {
    {"TheLoadOnReturn", Action::loadOnReturn, false},
    {"TheSwitchOn", Action::switchOn, false},
    {"TheSwitchOff", Action::switchOff, true},
    {"TheChangeGestureRow", Action::changeRow, true},
    {"ASetScreenAlreadyOpen", Action::setScreenOpen, false},
    {"AVerifyScreenAlreadyOpen", Action::verifyScreenOpen, true},
    {"TheForgotGestureQuestionOpen", Action::forgotQuestionOpen, true},
    {"TheNickname", Action::nickname, true},
    {"TheNicknamesOwnAnswer", Action::nicknameAnswer, false},
    {"TheLogOutQuestionAnswered", Action::logOut, false},
    {"TheLogOutsOwnAnswer", Action::logOutAnswer, false},
};

// What the lock keeps: the current pattern, the flag and the gesture file.
struct LockState {
    std::optional<Value> current, flag, file;
    bool operator==(const LockState&) const = default;

    static LockState now() {
        auto& defaults = platform::UserDefaults::standard();
        return {defaults.objectForKey(SessionKey::kGesturePwd), defaults.objectForKey(SessionKey::setGesture),
                platform::readPropertyListFile(GestureStore::filePath())};
    }
};

class SessionEndedGestureTest : public ::testing::TestWithParam<Case>, protected shelltest::LockedAppFixture {
protected:
    SessionEndedGestureTest() {
        scope.platform.http().respond("enter/login.htm",
                                      shelltest::envelope(sessiontest::loginAnswer(kNextMobile, "login-3")));
        auto& defaults = scope.platform.defaults();
        defaults.setObject(Value("login-1"), SessionKey::loginToken);
        defaults.setObject(Value(kMobile), SessionKey::kUserMobile);
        if (GetParam().lockOn) {
            EXPECT_TRUE(GestureStore::setCurrentPattern(kPattern));
            defaults.setInteger(1, SessionKey::setGesture);
        }
    }

    // Another screen's request hears the server end the session; the road clears it.
    void sessionEndsElsewhere(ScreenDriver& app) {
        scope.platform.http().respondOnce("account/userInfo.htm", shelltest::envelope(kSessionEnded));
        bool ended = false;
        APISDK::accountUserInfoCallback([&ended](const Reply&) { ended = true; });
        app.advance(1s);
        ASSERT_TRUE(ended);
        ASSERT_FALSE(Session::isLoggedIn());
    }
};

TEST_P(SessionEndedGestureTest, TheNextActionLeadsToTheLoginAndTheNextUserIsNotLocked) {
    const Case& c = GetParam();
    scope.launch();
    ScreenDriver app(scope.platform, scope.delegate->window());
    if (c.lockOn) gesturetest::drawOnShownGrid(app, kPattern);  // the launch unlock

    openAccountCentre(app);
    const auto lockSwitch = app.findFirst<platform::Switch>();
    ASSERT_TRUE(lockSwitch);
    ASSERT_EQ(lockSwitch->isOn(), c.lockOn);

    LockState before;
    switch (c.action) {
        case Action::loadOnReturn:
            ASSERT_TRUE(app.tap("登录密码设置"));
            app.advance(1s);
            ASSERT_TRUE(app.visible<ModPwdViewController>());
            scope.platform.http().respondOnce("account/userInfo.htm", shelltest::envelope(kSessionEnded));
            before = LockState::now();
            ASSERT_TRUE(
                app.tap(*app.visibleViewController()->navigationController()->navigationBar().backButton()));
            app.advance(1s);
            break;
        case Action::switchOn:
        case Action::switchOff:
        case Action::changeRow:
        case Action::nickname:
            // The account centre gives its place to the login at once: nothing of it is left to
            // tap.
            sessionEndsElsewhere(app);
            before = LockState::now();
            EXPECT_FALSE(app.visible<AccountViewController>());
            break;
        case Action::setScreenOpen:
            ASSERT_TRUE(app.tap(*lockSwitch));
            ASSERT_TRUE(app.tap("创建手势密码"));
            app.advance(1s);
            ASSERT_TRUE(app.visible<SetGestureController>());
            // The first drawing while logged in; the second, which would store the pattern,
            // once the session has ended.
            gesturetest::drawOnShownGrid(app, "14789");
            ASSERT_TRUE(app.shows("再次绘制解锁图案"));
            sessionEndsElsewhere(app);
            before = LockState::now();
            EXPECT_FALSE(app.visible<SetGestureController>()) << "a second drawing could store the pattern";
            break;
        case Action::verifyScreenOpen:
            ASSERT_TRUE(app.tap("修改手势密码"));
            app.advance(1s);
            ASSERT_TRUE(app.visible<VerfiyGestureController>());
            sessionEndsElsewhere(app);
            before = LockState::now();
            EXPECT_FALSE(app.visible<VerfiyGestureController>()) << "a drawing could switch the lock off";
            break;
        case Action::forgotQuestionOpen:
            ASSERT_TRUE(app.tap("修改手势密码"));
            app.advance(1s);
            ASSERT_TRUE(app.tap("忘记手势密码"));
            ASSERT_TRUE(app.shows(kForgotQuestion));
            sessionEndsElsewhere(app);
            before = LockState::now();
            // The question goes with the screen it was asked on: the login beneath takes the taps.
            EXPECT_FALSE(app.shows(kForgotQuestion));
            EXPECT_FALSE(app.findFirst<TipsView>());
            break;
        case Action::nicknameAnswer:
            ASSERT_TRUE(app.tap("设置昵称"));
            ASSERT_TRUE(app.findFirst<ModfiyNameView>());
            scope.platform.http().respondOnce("account/setLoginName.htm", shelltest::envelope(kSessionEnded));
            before = LockState::now();
            ASSERT_TRUE(app.typeInto("请输入4-16位昵称", "鲸鱼小白"));
            ASSERT_TRUE(app.tap("确定"));
            break;
        case Action::logOut:
            ASSERT_TRUE(app.tap("安全退出"));
            ASSERT_TRUE(app.alert());
            sessionEndsElsewhere(app);
            before = LockState::now();
            // The question goes with the account centre: nothing is left to answer.
            EXPECT_FALSE(app.alert());
            break;
        case Action::logOutAnswer:
            scope.platform.http().respondOnce("enter/logout.htm", shelltest::envelope(kSessionEnded));
            ASSERT_TRUE(app.tap("安全退出"));
            before = LockState::now();
            ASSERT_TRUE(app.tapAlertButton("确定"));
            break;
    }
    app.advance(1s);

    EXPECT_TRUE(app.visible<LoginProViewController>()) << "the login screen";
    EXPECT_FALSE(app.alert());
    EXPECT_FALSE(app.findFirst<ModfiyNameView>());
    // Going back from the login never returns to the account centre or its gesture screens.
    for (const auto& screen : app.navigationStack()) {
        EXPECT_FALSE(std::dynamic_pointer_cast<AccountViewController>(screen));
        EXPECT_FALSE(std::dynamic_pointer_cast<GestureGuideViewController>(screen));
        EXPECT_FALSE(std::dynamic_pointer_cast<GestureLockScreen>(screen));
    }
    EXPECT_EQ(LockState::now(), before) << "nothing stored, cleared or switched";
    EXPECT_FALSE(GestureStore::isLockOn());
    if (c.lockOn) {
        // The owner's pattern waits in the file for their next login.
        const auto kept = GestureStore::patternFor(kMobile);
        ASSERT_TRUE(kept);
        EXPECT_TRUE(GestureHash::matches(kPattern, *kept));
    }

    // Another user logs in on this phone and is never locked.
    logIn(app, kNextMobile);
    awayFor(app, 11s);
    EXPECT_FALSE(app.visible<GestureViewController>());
    EXPECT_FALSE(GestureStore::isLockOn());
}

INSTANTIATE_TEST_SUITE_P(SessionEnded, SessionEndedGestureTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace sessionendedgesture
