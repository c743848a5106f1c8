/*
 * Drives the gesture-lock screens through a ScreenDriver on a shell platform scope and checks what
 * they leave in the user defaults and in the gesture property-list file. Before any test body
 * runs, the fixture's constructor seeds a login token and the user's number. openAccountCentre
 * stubs the account request and shows the account centre in a navigation stack, and givenPattern
 * stores a pattern beforehand. The first tests cover switching the lock on, a failed write,
 * redrawing, changing the pattern and switching it off. UnlockScreenTest puts the unlock screen at
 * the window's root and covers its try count, the forgotten gesture and the other-account path.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include <chrono>

#include "Classes/account/AccountViewController.h"
#include "Classes/common/AppNotifications.h"
#include "Classes/lock/GestureGuideViewController.h"
#include "Classes/lock/GestureViewController.h"
#include "Classes/lock/SetGestureController.h"
#include "Classes/lock/TipsView.h"
#include "Classes/lock/VerfiyGestureController.h"
#include "Classes/login/LoginProViewController.h"
#include "Classes/session/GestureStore.h"
#include "Classes/session/SessionKeys.h"
#include "GestureTestSupport.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/PropertyList.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/Switch.h"
#include "Platform/UIKit/ViewSearch.h"
#include "support/ShellTestSupport.h"

using namespace std::chrono_literals;
using gesturetest::drawPattern;
using gesturetest::tapBetweenPoints;
using platform::Color;
using platform::NavigationController;
using platform::Value;
using platform::testing::ScreenDriver;

namespace {

// The user's number. The gesture file's entry is keyed by it, as the first test's file check
// shows, and the unlock screen is expected to show it masked.
constexpr const char* kGestureMobile = "13800000001";

class GestureScreensTest : public ::testing::Test {
protected:
    // Runs before any SetUp, so UnlockScreenTest::SetUp and givenPattern already find a logged-in
    // user with this number in the defaults.
    GestureScreensTest() {
        defaults().setObject(Value("login-1"), SessionKey::loginToken);
        defaults().setObject(Value(kGestureMobile), SessionKey::kUserMobile);
    }

    platform::UserDefaults& defaults() { return scope.platform.defaults(); }

    // The app showing the account centre in a navigation stack, its rows choosable once the
    // account information came.
    std::unique_ptr<ScreenDriver> openAccountCentre() {
        // Registered before the controller is made, so the request it sends on loading finds this
        // answer. runUntilIdle below lets the answer arrive, after which the rows can be chosen.
        scope.platform.http().respond("account/userInfo.htm",
                                      shelltest::envelope(Value{{"success", 1}, {"msg", {{"isCert", 1}}}}));
        account = std::make_shared<AccountViewController>();
        auto app =
            std::make_unique<ScreenDriver>(scope.platform, std::make_shared<NavigationController>(account));
        app->runUntilIdle();
        return app;
    }

    // The gesture file's entries.
    Value file() { return platform::readPropertyListFile(GestureStore::filePath()).value_or(Value::array()); }

    // A pattern set before the test begins (as the set screen leaves it, lock on).
    void givenPattern(const std::string& digits) {
        // An ASSERT in a void helper returns from the helper only: the calling test keeps running
        // after a failure here, with the failure recorded.
        ASSERT_TRUE(GestureStore::setCurrentPattern(digits));
        defaults().setInteger(1, SessionKey::setGesture);
    }

    // The account centre's gesture switch, wherever its screen is on the stack.
    platform::Switch& lockSwitch() {
        // Searches the account centre's own view rather than the window, so the switch is found
        // while another screen covers it. The first Switch found is taken.
        for (const auto& view : platform::showingViews(*account->view())) {
            if (auto found = std::dynamic_pointer_cast<platform::Switch>(view)) return *found;
        }
        // GoogleTest reports the thrown exception as a test failure, instead of the code going on
        // with no switch.
        throw std::logic_error("no gesture switch");
    }

    std::string titleLine(ScreenDriver& app) {
        const auto title = gesturetest::lockTitle(app);
        // A placeholder instead of a null dereference, so a missing gesture screen shows up as an
        // unequal string in the failure message.
        return title ? title->text() : "(no gesture screen)";
    }
    // Has no null check: call it only while a grid shows, since lockTitle returns null otherwise.
    Color titleColour(ScreenDriver& app) { return gesturetest::lockTitle(app)->textColor(); }
    bool titleShakes(ScreenDriver& app) {
        const auto keys = gesturetest::lockTitle(app)->animationKeys();
        // Reads shaking from the title's running animation keys; the tests expect the key gone
        // 600ms after the hint.
        return std::find(keys.begin(), keys.end(), "shake") != keys.end();
    }
    LockView& lockOf(ScreenDriver& app) {
        const auto lock = gesturetest::shownLock(app);
        // Throws so that a missing grid fails the test rather than dereferencing null.
        if (!lock) throw std::logic_error("no gesture grid shows");
        return *lock;
    }

    // The login screen on the launch pages' stack, as the window's root.
    bool showsLoginOnLaunchStack(ScreenDriver& app) {
        auto stack = std::dynamic_pointer_cast<NavigationController>(app.window().rootViewController());
        // Two controllers, the login on top and the launch pages' bar image together tell this
        // stack apart from the account centre's navigation stack.
        return stack && stack->viewControllers().size() == 2 &&
               std::dynamic_pointer_cast<LoginProViewController>(stack->topViewController()) &&
               stack->navigationBar().backgroundImage().name() == "nav_bar.png";
    }

    // Owns the test platform. Its defaults, HTTP responses and notifications are what the tests
    // here stub and read.
    shelltest::ShellScope scope;
    // Set by openAccountCentre and kept so the tests can reach the account centre after other
    // screens are pushed over it. lockSwitch needs it set.
    std::shared_ptr<AccountViewController> account;
};

TEST_F(GestureScreensTest, SwitchingTheLockOnDrawsThePatternTwiceAndComesBackToTheAccountCentre) {
    auto app = openAccountCentre();
    // The tap opens the guide page instead of turning the switch on.
    EXPECT_TRUE(app->tap(lockSwitch()));
    EXPECT_FALSE(lockSwitch().isOn());  // on only once a pattern is stored
    ASSERT_TRUE(app->visible<GestureGuideViewController>());
    EXPECT_TRUE(app->shows("手势密码锁定"));

    ASSERT_TRUE(app->tap("创建手势密码"));
    // Waits out the push, so the set screen is on top and its grid takes touches.
    app->advance(1s);
    ASSERT_TRUE(app->visible<SetGestureController>());
    EXPECT_TRUE(app->shows("设置手势密码"));
    auto& lock = lockOf(*app);
    // The set screen has no forgotten-gesture link, unlike the unlock screen.
    EXPECT_FALSE(app->shows("忘记手势密码"));

    // Too short: a red, shaken hint that does not count as the first drawing.
    drawPattern(*app, lock, "123");
    EXPECT_EQ(titleLine(*app), "至少连续四个点，请重新输入");
    EXPECT_EQ(titleColour(*app), Color::red());
    EXPECT_TRUE(titleShakes(*app));
    app->advance(600ms);
    EXPECT_FALSE(titleShakes(*app));
    tapBetweenPoints(*app, lock);  // an empty drawing changes nothing
    EXPECT_EQ(titleLine(*app), "至少连续四个点，请重新输入");

    // Four points are enough for a first drawing; the title turns white and asks for the second.
    drawPattern(*app, lock, "1236");
    EXPECT_EQ(titleLine(*app), "再次绘制解锁图案");
    EXPECT_EQ(titleColour(*app), Color::white());

    // Two wrong second drawings are both compared with the first.
    for (const char* wrong : {"1239", "14789"}) {
        drawPattern(*app, lock, wrong);
        EXPECT_EQ(titleLine(*app), "与上一次不一致，请重新绘制");
        EXPECT_EQ(titleColour(*app), Color::red());
        EXPECT_TRUE(app->shows("重新绘制"));
    }
    // Nothing is stored while the drawings disagree.
    EXPECT_FALSE(defaults().objectForKey(SessionKey::kGesturePwd));

    drawPattern(*app, lock, "1236");
    // Stored hashed, in the key and as the user's one entry; the account centre switched the
    // lock on when "setGesture" came.
    EXPECT_TRUE(GestureStore::matchesCurrentPattern("1236"));
    // One dictionary in the file maps the number to the same hashed string that is kept under
    // kGesturePwd.
    EXPECT_EQ(file(),
              Value::array({Value{{kGestureMobile, defaults().stringForKey(SessionKey::kGesturePwd)}}}));
    EXPECT_EQ(defaults().objectForKey(SessionKey::setGesture), Value(1));
    EXPECT_TRUE(lockSwitch().isOn());
    EXPECT_TRUE(app->visible<SetGestureController>());

    // The page waits with its success, then animates back. After 1.5s in all, the account centre
    // is on top.
    app->advance(500ms);
    app->advance(1s);
    EXPECT_EQ(app->visibleViewController(), account);
    EXPECT_TRUE(app->shows("修改手势密码"));
    // Said as the page closed: it stays its time over the account centre.
    ASSERT_TRUE(app->hud());
    EXPECT_EQ(app->hud()->kind, platform::ProgressHUD::Kind::Success);
    EXPECT_EQ(app->hud()->status, "设置成功");
}

TEST_F(GestureScreensTest, APatternThatCannotBeStoredIsNotReportedAsSet) {
    auto app = openAccountCentre();
    EXPECT_TRUE(app->tap(lockSwitch()));
    ASSERT_TRUE(app->tap("创建手势密码"));
    app->advance(1s);
    auto& lock = lockOf(*app);
    // A folder where the gesture file belongs: the file cannot be written.
    std::filesystem::create_directories(GestureStore::filePath());

    // Both drawings match, so storing is tried, and it fails on the folder.
    drawPattern(*app, lock, "1236");
    drawPattern(*app, lock, "1236");
    EXPECT_EQ(titleLine(*app), "设置失败，请重新绘制");
    // Passes with no HUD, or with one that is not a success.
    EXPECT_FALSE(app->hud() && app->hud()->kind == platform::ProgressHUD::Kind::Success);
    EXPECT_FALSE(defaults().objectForKey(SessionKey::kGesturePwd));
    // The switch follows the storing, not the match.
    EXPECT_FALSE(lockSwitch().isOn());
    // The next drawing is a first drawing again.
    app->advance(600ms);
    drawPattern(*app, lock, "1236");
    EXPECT_EQ(titleLine(*app), "再次绘制解锁图案");
    // Two seconds pass and the screen does not close, unlike after a pattern that was stored.
    app->advance(2s);
    EXPECT_TRUE(app->visible<SetGestureController>());
}

TEST_F(GestureScreensTest, AfterTheRedrawButtonTheNextDrawingIsANewFirstDrawing) {
    // The set screen alone at a navigation root, without the account centre, so its grid shows at
    // once.
    auto set = std::make_shared<SetGestureController>();
    ScreenDriver app(scope.platform, std::make_shared<NavigationController>(set));
    auto& lock = lockOf(app);
    drawPattern(app, lock, "1478");
    // A second drawing that disagrees brings up the redraw button.
    drawPattern(app, lock, "3698");
    ASSERT_TRUE(app.tap("重新绘制"));
    EXPECT_FALSE(app.shows("重新绘制"));
    // The title is left as two spaces, as LockViewTest also expects after the redraw button.
    EXPECT_EQ(lock.titleLB()->text(), "  ");

    // Counts as a first drawing again: the earlier "1478" is dropped.
    drawPattern(app, lock, "3698");
    EXPECT_EQ(lock.titleLB()->text(), "再次绘制解锁图案");
    drawPattern(app, lock, "3698");
    EXPECT_TRUE(GestureStore::matchesCurrentPattern("3698"));
}

TEST_F(GestureScreensTest, ChangingThePatternVerifiesTheOldOneAndLeavesOneEntryForTheNumber) {
    givenPattern("1478");
    auto app = openAccountCentre();
    // A snapshot of the file holding the old pattern, compared after verification.
    const Value before = file();
    ASSERT_TRUE(app->tap("修改手势密码"));
    app->advance(1s);
    auto verify = app->visible<VerfiyGestureController>();
    ASSERT_TRUE(verify);
    // The change path opens the verify screen with type 1; switching off opens it with 0.
    EXPECT_EQ(verify->type, 1);
    EXPECT_TRUE(app->shows("验证手势密码"));
    EXPECT_EQ(titleLine(*app), "绘制原手势密码");

    // The old pattern passes, and the set screen is pushed after it.
    drawPattern(*app, lockOf(*app), "1478");
    app->advance(1s);
    ASSERT_TRUE(app->visible<SetGestureController>());
    // Nothing changes until the new pattern is stored.
    EXPECT_EQ(file(), before);
    EXPECT_EQ(defaults().objectForKey(SessionKey::setGesture), Value(1));

    auto& lock = lockOf(*app);
    drawPattern(*app, lock, "2589");
    drawPattern(*app, lock, "2589");
    app->advance(2s);
    EXPECT_EQ(app->visibleViewController(), account);
    // The number's entry is replaced, not added to: the file still holds one entry.
    EXPECT_EQ(file().size(), 1u);
    EXPECT_EQ(GestureStore::patternFor(kGestureMobile), defaults().stringForKey(SessionKey::kGesturePwd));
    EXPECT_TRUE(GestureStore::matchesCurrentPattern("2589"));
    EXPECT_FALSE(GestureStore::matchesCurrentPattern("1478"));
}

TEST_F(GestureScreensTest, SwitchingTheLockOffNeedsTheStoredPatternWithoutATryLimit) {
    givenPattern("1478");
    auto app = openAccountCentre();
    // The tap alone leaves the switch on; the verify screen has to be passed first.
    app->tap(lockSwitch());
    EXPECT_TRUE(lockSwitch().isOn());  // off only once the pattern is drawn
    app->advance(1s);
    auto verify = app->visible<VerfiyGestureController>();
    ASSERT_TRUE(verify);
    EXPECT_EQ(verify->type, 0);
    EXPECT_EQ(verify->preferredStatusBarStyle(), platform::StatusBarStyle::Default);

    // Six failures, one more than the unlock screen allows, leave the verify screen up.
    for (int i = 0; i < 6; ++i) {
        drawPattern(*app, lockOf(*app), "1475");
        EXPECT_EQ(titleLine(*app), "密码不正确请重新输入");
        EXPECT_EQ(titleColour(*app), Color::red());
    }
    EXPECT_EQ(app->visibleViewController(), verify);

    drawPattern(*app, lockOf(*app), "1478");
    app->advance(1s);
    EXPECT_EQ(app->visibleViewController(), account);
    EXPECT_FALSE(lockSwitch().isOn());
    EXPECT_EQ(defaults().objectForKey(SessionKey::setGesture), Value(0));
    // The key stays in the defaults, holding an empty string.
    EXPECT_EQ(defaults().objectForKey(SessionKey::kGesturePwd), Value(""));
    // No entries remain. file() also reads a missing file as an empty array.
    EXPECT_EQ(file(), Value::array());
    EXPECT_FALSE(GestureStore::matchesCurrentPattern("1478"));
}

// Starts each test with the unlock screen as the window's root, with no navigation stack, and with
// "14789" stored and the lock on. The base constructor has already put the login and the number in
// the defaults.
class UnlockScreenTest : public GestureScreensTest {
protected:
    void SetUp() override {
        givenPattern("14789");
        unlock = std::make_shared<GestureViewController>();
        app = std::make_unique<ScreenDriver>(scope.platform, unlock);
        app->runUntilIdle();
        // Taken once here and reused by each test.
        lock = gesturetest::shownLock(*app);
        ASSERT_TRUE(lock);
    }

    std::shared_ptr<GestureViewController> unlock;
    std::unique_ptr<ScreenDriver> app;
    // The grid, as it showed on the screen.
    std::shared_ptr<LockView> lock;
};

TEST_F(UnlockScreenTest, ShowsTheMaskedNumberAndCountsDownFourTriesThenSendsToTheLogin) {
    // The number 13800000001 shows with its first three and last four digits kept around the mask.
    EXPECT_TRUE(app->shows("138 **** 0001"));
    EXPECT_TRUE(app->shows("忘记手势密码"));
    EXPECT_TRUE(app->shows("其他账号登录"));
    // No trace and no title show before the first drawing.
    EXPECT_TRUE(lock->traceView()->isHidden());
    EXPECT_EQ(lock->titleLB()->text(), "");

    tapBetweenPoints(*app, *lock);  // not a try
    // count starts at 5; a tap between the points leaves it there.
    EXPECT_EQ(unlock->count, 5);
    // A single point counts as a failed try: five tries become four left.
    drawPattern(*app, *lock, "5");  // one point is a try
    EXPECT_EQ(lock->titleLB()->text(), "验证失败，还可以尝试4次");
    EXPECT_EQ(lock->titleLB()->textColor(), Color::red());
    // Three more wrong patterns count the tries left down through 3, 2 and 1.
    for (const char* left : {"3", "2", "1"}) {
        drawPattern(*app, *lock, "1478");
        EXPECT_EQ(lock->titleLB()->text(), std::string("验证失败，还可以尝试") + left + "次");
    }

    // The fifth failure opens the login and does not update the title.
    drawPattern(*app, *lock, "1478");
    EXPECT_TRUE(showsLoginOnLaunchStack(*app));
    EXPECT_EQ(lock->titleLB()->text(), "验证失败，还可以尝试1次");  // no fifth text
    // Logged in: the gesture is forgotten and the session ended.
    EXPECT_FALSE(defaults().objectForKey(SessionKey::loginToken));
    EXPECT_FALSE(defaults().objectForKey(SessionKey::setGesture));
    EXPECT_EQ(defaults().objectForKey(SessionKey::kGesturePwd), Value(""));
    EXPECT_EQ(file(), Value::array());
}

TEST_F(UnlockScreenTest, TheFifthFailureWithoutALoginClearsNothing) {
    // Without a login token, the fifth failure only moves to the login screen.
    defaults().removeObjectForKey(SessionKey::loginToken);
    for (int i = 0; i < 5; ++i) drawPattern(*app, *lock, "1478");

    EXPECT_TRUE(showsLoginOnLaunchStack(*app));
    EXPECT_EQ(defaults().objectForKey(SessionKey::setGesture), Value(1));  // locked at the next start
    EXPECT_TRUE(GestureStore::matchesCurrentPattern("14789"));
    EXPECT_EQ(file().size(), 1u);
}

TEST_F(UnlockScreenTest, TheRightPatternPostsFirstLaunch) {
    int posts = 0;
    // Counts each first-launch notification posted during the test.
    auto token = scope.platform.notifications().addObserver(std::string(AppNotification::firstLaunch),
                                                            [&](const auto&) { ++posts; });
    drawPattern(*app, *lock, "1478");
    // A wrong pattern posts nothing.
    EXPECT_EQ(posts, 0);
    drawPattern(*app, *lock, "14789");
    EXPECT_EQ(posts, 1);
    // The one earlier failure still counts after the success: 5 became 4.
    EXPECT_EQ(unlock->count, 4);
}

TEST_F(UnlockScreenTest, AForgottenGestureIsConfirmedInAnOverlayFirst) {
    ASSERT_TRUE(app->tap("忘记手势密码"));
    // The overlay is a TipsView added on the window itself, over the full 375 by 667 frame.
    auto tips = app->findFirst<TipsView>();
    ASSERT_TRUE(tips);
    EXPECT_EQ(tips->superview(), app->windowPtr());
    EXPECT_EQ(tips->frame(), (platform::Rect{0, 0, 375, 667}));

    // Cancel only removes the overlay: the unlock screen stays the root and the login token stays.
    ASSERT_TRUE(app->tap("取消"));
    EXPECT_FALSE(app->findFirst<TipsView>());
    EXPECT_EQ(app->window().rootViewController(), unlock);
    EXPECT_TRUE(defaults().objectForKey(SessionKey::loginToken));

    ASSERT_TRUE(app->tap("忘记手势密码"));
    // Confirming ends the session. The overlay goes, the login stack becomes the root and the
    // gesture file empties.
    ASSERT_TRUE(app->tap("重新登录"));
    EXPECT_FALSE(app->findFirst<TipsView>());
    EXPECT_TRUE(showsLoginOnLaunchStack(*app));
    EXPECT_FALSE(defaults().objectForKey(SessionKey::loginToken));
    EXPECT_EQ(file(), Value::array());
}

TEST_F(UnlockScreenTest, AnotherAccountKeepsTheUsersPatternForTheirNextLogin) {
    // The stored hash, compared after the other-account path.
    const std::string stored = defaults().stringForKey(SessionKey::kGesturePwd);
    ASSERT_TRUE(app->tap("其他账号登录"));

    EXPECT_TRUE(showsLoginOnLaunchStack(*app));
    // These three keys are removed; on a failure the stream output names the key.
    for (auto gone : {SessionKey::setGesture, SessionKey::loginToken, SessionKey::kUserMobile}) {
        EXPECT_FALSE(defaults().objectForKey(gone)) << gone;
    }
    // The pattern key and the number's file entry survive, so the same user can get the lock back.
    EXPECT_EQ(defaults().stringForKey(SessionKey::kGesturePwd), stored);
    EXPECT_EQ(GestureStore::patternFor(kGestureMobile), stored);

    // The same user logs in again: the login restores the lock from the file.
    ASSERT_TRUE(GestureStore::restoreForLogin(kGestureMobile));
    EXPECT_EQ(defaults().objectForKey(SessionKey::setGesture), Value(1));
    EXPECT_TRUE(GestureStore::matchesCurrentPattern("14789"));
}

}  // namespace
