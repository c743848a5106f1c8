/*
 * Tests the login screen, pushed onto a navigation stack above another controller through
 * PushedScreen, with each test's login answer set on a fake HTTP client. The tests cover the local
 * checks and their order, and the session keys a login writes, including null and missing fields.
 * They also cover how a gesture pattern is restored from the gesture file, and the tab shell
 * presented over the stack. Others cover refusals of every shape, one request at a time until the
 * answer or a transport failure, the bar's styling and its two links, and the keyboard lift on a
 * 320×480 screen.
 */
#include "Classes/login/LoginProViewController.h"

#include <gtest/gtest.h>

#include <chrono>

#include "Classes/login/FindPwdViewController.h"
#include "Classes/login/RegisterProViewController.h"
#include "Classes/session/GestureHash.h"
#include "Classes/session/GestureStore.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/shell/MainTabBarController.h"
#include "Platform/Foundation/Log.h"
#include "Platform/Foundation/PropertyList.h"
#include "Platform/UIKit/AnimationLog.h"
#include "Platform/UIKit/Screen.h"
#include "SessionTestSupport.h"

using namespace std::chrono_literals;
using platform::FakeHttpClient;
using platform::HttpError;
using platform::Value;
using sessiontest::hud;
using sessiontest::PushedScreen;

namespace {

constexpr const char* kMobile = "13800000001";

// Keeps the login controller beside the PushedScreen that pushed it, so tests reach both the
// controller and the stack below it.
struct LoginScreen {
    explicit LoginScreen(shelltest::ShellScope& scope)
        : screen(std::make_shared<LoginProViewController>()), pushed(scope, screen) {}

    platform::testing::ScreenDriver& app() { return pushed.app; }

    // Types both fields (an empty text leaves its field alone) and taps "登录".
    void logIn(const std::string& mobile, const std::string& password) {
        // An empty text skips typing, so a case with an empty field leaves that field untouched.
        if (!mobile.empty()) {
            EXPECT_TRUE(app().typeInto("手机号", mobile));
        }
        if (!password.empty()) {
            EXPECT_TRUE(app().typeInto("登录密码", password));
        }
        EXPECT_TRUE(app().tap(*loginButton()));
    }

    // Searched by current title so the tap reaches the button itself; returns null when no button
    // carries that title.
    std::shared_ptr<platform::Button> loginButton() {
        for (const auto& button : app().findAll<platform::Button>()) {
            if (button->currentTitle() == "登录") return button;
        }
        return nullptr;
    }

    std::shared_ptr<LoginProViewController> screen;
    PushedScreen pushed;
};

}  // namespace

// The number is checked first, and only for emptiness: "1" passes. The password is checked only
// for length, counted in characters. "登录密码六位" is six characters but 18 bytes in UTF-8, and it
// passes.
TEST(LoginProViewControllerTest, ChecksComeInOrderAndOnlyTheLengthOfThePasswordIsJudged) {
    const sessiontest::TwoFieldCheck cases[] = {
        {"", "", "error:用户名有误！/mask"},
        {"", "123456", "error:用户名有误！/mask"},
        {"1", "12345", "error:密码至少为6位！/mask"},
        {kMobile, "12345", "error:密码至少为6位！/mask"},
        {"1", "123456", ""},          // no format check of the number here
        {"abc", "登录密码六位", ""},  // six characters, whatever their bytes
    };
    for (const auto& [mobile, password, shown] : cases) {
        SCOPED_TRACE(std::string(mobile) + " / " + password);
        shelltest::ShellScope scope;
        // The login is left unanswered so the spinner stays up and the hud reads it for the
        // passing cases.
        sessiontest::answerLater(scope, "enter/login.htm");
        LoginScreen login(scope);
        login.logIn(mobile, password);
        const auto requests = scope.platform.http().requestsTo("enter/login.htm");
        if (*shown) {
            EXPECT_EQ(hud(), shown);
            EXPECT_TRUE(requests.empty());
        } else {
            // A passing form shows the masked spinner and sends both texts unchanged as account
            // and pwd.
            EXPECT_EQ(hud(), "spinner:登录中/mask");
            ASSERT_EQ(requests.size(), 1u);
            EXPECT_EQ(requests[0].field("account"), mobile);
            EXPECT_EQ(requests[0].field("pwd"), password);
        }
    }
}

TEST(LoginProViewControllerTest, ALoginWritesTheSessionAndPresentsANewTabShellOverThePushingStack) {
    shelltest::ShellScope scope;
    // With debug logging on, the log check below sees every request and answer written out.
    platform::Log::setDebugEnabled(true);  // requests and answers are written out too
    scope.platform.http().respond("enter/login.htm",
                                  shelltest::envelope(sessiontest::loginAnswer(kMobile, "L-1")));
    LoginScreen login(scope);
    login.logIn(kMobile, "jj123456");

    auto& defaults = scope.platform.defaults();
    EXPECT_EQ(defaults.stringForKey(SessionKey::loginToken), "L-1");
    EXPECT_EQ(defaults.stringForKey(SessionKey::kUserMobile), kMobile);
    EXPECT_EQ(defaults.stringForKey(SessionKey::loginName), "jingjing");
    EXPECT_EQ(defaults.stringForKey(SessionKey::realName), "王小鲸");
    EXPECT_EQ(defaults.objectForKey(SessionKey::TradePassword), Value(1));
    // The new shell's pages may post their own hud text, so only the spinner's absence is checked.
    EXPECT_FALSE(hud().starts_with("spinner"));  // the new shell's pages may say their own things

    // A new shell over everything, without flags; the pushing screen stays in its stack beneath.
    const auto shell = login.app().presentedControllers();
    ASSERT_EQ(shell.size(), 1u);
    const auto tabs = std::dynamic_pointer_cast<MainTabBarController>(shell[0]);
    ASSERT_TRUE(tabs);
    EXPECT_FALSE(tabs->isLogin());
    EXPECT_FALSE(tabs->isRegister());
    // The login stays on top of its stack beneath the shell, with the pusher still at the root.
    EXPECT_EQ(login.pushed.stack->viewControllers().size(), 2u);
    EXPECT_EQ(login.pushed.stack->viewControllers()[0], login.pushed.pusher);
    EXPECT_EQ(login.pushed.stack->topViewController(), login.screen);

    // The password and the token never reach the log, even with every request written out.
    bool loggedTheLogin = false;
    for (const auto& line : scope.platform.logLines()) {
        loggedTheLogin = loggedTheLogin || line.find("enter/login.htm") != std::string::npos;
        EXPECT_EQ(line.find("jj123456"), std::string::npos) << line;
        EXPECT_EQ(line.find("L-1"), std::string::npos) << line;
    }
    // Guards the scan above: the login request must have been logged, or the absence checks would
    // prove nothing.
    EXPECT_TRUE(loggedTheLogin);
}

TEST(LoginProViewControllerTest, NamesTheServerGivesAsNullKeepTheirKeysAndMissingFieldsRemoveTheirs) {
    shelltest::ShellScope scope;
    auto& defaults = scope.platform.defaults();
    defaults.setObject(Value("old-name"), SessionKey::loginName);
    defaults.setObject(Value("旧名"), SessionKey::realName);
    defaults.setObject(Value(1), SessionKey::TradePassword);
    // loginName is null, realName is given and isSetTradePassword is absent, one answer covering
    // all three rules.
    Value answer{
        {"success", 1},
        {"msg",
         {{"token", "L-2"}, {"mobilePhone", kMobile}, {"loginName", nullptr}, {"realName", "王小鲸"}}}};
    scope.platform.http().respond("enter/login.htm", shelltest::envelope(answer));
    LoginScreen login(scope);
    login.logIn(kMobile, "jj123456");

    // A null from the server keeps the stored name, a given value replaces it, and an absent field
    // removes its key.
    EXPECT_EQ(defaults.stringForKey(SessionKey::loginName), "old-name");
    EXPECT_EQ(defaults.stringForKey(SessionKey::realName), "王小鲸");
    EXPECT_FALSE(defaults.objectForKey(SessionKey::TradePassword));  // not in the answer
    EXPECT_EQ(defaults.stringForKey(SessionKey::loginToken), "L-2");
}

TEST(LoginProViewControllerTest, TheGestureOfTheNumberThatLoggedInComesBackFromTheFirstEntryWithAPattern) {
    shelltest::ShellScope scope;
    const std::string other = GestureHash::make("7412");
    const std::string first = GestureHash::make("1235");
    const std::string second = GestureHash::make("9876");
    // The file holds another number's entry, then an empty hash for this number, then two patterns
    // for it. The first non-empty one, from 1235, must win over the empty entry and the later
    // 9876.
    ASSERT_TRUE(platform::writePropertyListFile(
        GestureStore::filePath(), Value::array({Value{{"13900000009", other}}, Value{{kMobile, ""}},
                                                Value{{kMobile, first}}, Value{{kMobile, second}}})));
    scope.platform.http().respond("enter/login.htm",
                                  shelltest::envelope(sessiontest::loginAnswer(kMobile, "L-3")));
    LoginScreen login(scope);
    login.logIn(kMobile, "jj123456");

    auto& defaults = scope.platform.defaults();
    EXPECT_EQ(defaults.stringForKey(SessionKey::kGesturePwd), first);
    EXPECT_TRUE(defaults.boolForKey(SessionKey::setGesture));
    EXPECT_TRUE(GestureHash::matches("1235", defaults.stringForKey(SessionKey::kGesturePwd)));
}

TEST(LoginProViewControllerTest, WithoutAPatternForTheNumberTheGestureKeysKeepWhatTheyHeld) {
    shelltest::ShellScope scope;
    // Only another number has a pattern, so this login finds none for itself.
    ASSERT_TRUE(GestureStore::save("13900000009", GestureHash::make("7412")));
    auto& defaults = scope.platform.defaults();
    defaults.setObject(Value("earlier"), SessionKey::kGesturePwd);
    defaults.setObject(Value(0), SessionKey::setGesture);
    scope.platform.http().respond("enter/login.htm",
                                  shelltest::envelope(sessiontest::loginAnswer(kMobile, "L-4")));
    LoginScreen login(scope);
    login.logIn(kMobile, "jj123456");

    // Both gesture keys keep what they held, even the explicit 0 of setGesture.
    EXPECT_EQ(defaults.stringForKey(SessionKey::kGesturePwd), "earlier");
    EXPECT_EQ(defaults.objectForKey(SessionKey::setGesture), Value(0));
}

TEST(LoginProViewControllerTest, ARefusalShowsTheServersTextAndStoresNothing) {
    shelltest::ShellScope scope;
    scope.platform.http().respond("enter/login.htm",
                                  shelltest::envelope(sessiontest::refusal("用户名或密码错误")));
    LoginScreen login(scope);
    login.logIn(kMobile, "wrong-pw");

    EXPECT_EQ(hud(), "error:用户名或密码错误");
    EXPECT_FALSE(scope.platform.defaults().objectForKey(SessionKey::loginToken));
    EXPECT_TRUE(login.app().presentedControllers().empty());
    EXPECT_EQ(login.app().visibleViewController(), login.screen);
    EXPECT_TRUE(login.app().findTextField(kMobile));  // the fields keep their text
}

// A success of 1 with a text msg is treated as a refusal, and the text itself becomes the error
// shown.
TEST(LoginProViewControllerTest, AnAnswerWhoseMsgIsNoDictionaryIsARefusalNotALogin) {
    shelltest::ShellScope scope;
    scope.platform.http().respond("enter/login.htm",
                                  shelltest::envelope(Value{{"success", 1}, {"msg", "ok"}}));
    LoginScreen login(scope);
    login.logIn(kMobile, "jj123456");

    EXPECT_EQ(hud(), "error:ok");
    EXPECT_FALSE(scope.platform.defaults().objectForKey(SessionKey::loginToken));
    EXPECT_TRUE(login.app().presentedControllers().empty());
}

TEST(LoginProViewControllerTest, ALoginShapedAnswerWithoutASuccessOfOneIsARefusalTheUserSees) {
    for (const Value& success : {Value(2), Value(), Value("-1")}) {
        SCOPED_TRACE(success.dump());
        shelltest::ShellScope scope;
        Value answer{{"msg", Value{{"token", "t-1"}, {"loginName", "jj"}}}};
        // The success key is added only for non-null values, so the null case sends an answer
        // without one.
        if (!success.is_null()) answer["success"] = success;
        scope.platform.http().respond("enter/login.htm", shelltest::envelope(answer));
        LoginScreen login(scope);
        login.logIn(kMobile, "jj123456");

        EXPECT_EQ(hud(), "error:系统忙，请稍后再试");
        EXPECT_FALSE(scope.platform.defaults().objectForKey(SessionKey::loginToken));
        EXPECT_TRUE(login.app().presentedControllers().empty());
    }
}

TEST(LoginProViewControllerTest, OneLoginAtATimeUntilItsAnswerOrTheTransportsFailure) {
    shelltest::ShellScope scope;
    auto& http = scope.platform.http();
    // The first login fails on the connection after two seconds; every later one succeeds after
    // two seconds.
    http.respondOnce("enter/login.htm", FakeHttpClient::Answer::failure(HttpError::Connection).after(2s));
    http.respond("enter/login.htm", shelltest::envelope(sessiontest::loginAnswer(kMobile, "L-5")).after(2s));
    LoginScreen login(scope);
    login.logIn(kMobile, "jj123456");
    // The spinner's mask takes every tap; a second start in code is ignored as well.
    EXPECT_FALSE(login.app().tap(*login.loginButton()));
    // Called directly, the button's handler bypasses the mask, yet still sends no second request
    // while one is pending.
    login.screen->GoBtnClick();
    EXPECT_EQ(http.requestsTo("enter/login.htm").size(), 1u);

    // The transport drops the answer with its own toast, which replaces the spinner: no
    // callback comes, and the form takes the next tap.
    login.app().advance(2s);
    EXPECT_EQ(hud(), "error:系统忙，请稍后再试");
    // Once the failure toast replaces the spinner, a direct call sends again: the pending state
    // ended without any callback.
    login.screen->GoBtnClick();
    EXPECT_EQ(http.requestsTo("enter/login.htm").size(), 2u);
    login.app().advance(2s);
    EXPECT_EQ(scope.platform.defaults().stringForKey(SessionKey::loginToken), "L-5");
}

TEST(LoginProViewControllerTest, TheBarTurnsBlackWithWhiteItemsAndTheLinksOpenResetAndRegistration) {
    shelltest::ShellScope scope;
    LoginScreen login(scope);
    // The login screen restyles the navigation bar of the stack it was pushed on, not a bar of its
    // own.
    auto& bar = login.pushed.stack->navigationBar();
    EXPECT_EQ(bar.barTintColor(), platform::Color::black());
    EXPECT_EQ(bar.tintColor(), platform::Color::white());
    EXPECT_EQ(bar.titleTextAttributes().foregroundColor, platform::Color::white());
    ASSERT_TRUE(login.screen->navigationItem().backBarButtonItem());
    EXPECT_EQ(login.screen->navigationItem().backBarButtonItem()->title(), "");
    EXPECT_TRUE(login.screen->navigationItem().titleView());

    ASSERT_TRUE(login.app().tap("忘记密码？"));
    login.app().advance(1s);
    EXPECT_TRUE(login.app().visible<FindPwdViewController>());
    // Popping without animation returns to the login before the second link is tried.
    login.pushed.stack->popViewController(false);
    ASSERT_TRUE(login.app().tap("注册账户"));
    login.app().advance(1s);
    EXPECT_TRUE(login.app().visible<RegisterProViewController>());
}

TEST(LoginProViewControllerTest, AFieldTooCloseToTheKeyboardLiftsTheViewUntilItsEditingEnds) {
    shelltest::ShellScope scope;
    // A 320×480 screen fixes the field positions the lift figures below depend on.
    scope.platform.screen().setSize({320, 480});
    auto screen = std::make_shared<LoginProViewController>();
    auto pusher = std::make_shared<platform::ViewController>();
    auto stack = std::make_shared<platform::NavigationController>(pusher);
    platform::testing::ScreenDriver app(scope.platform, stack, {320, 480});
    stack->pushViewController(screen, false);
    app.runUntilIdle();
    const platform::Rect resting = screen->view()->frame();

    // The number field ends 285 points above the bottom: no move.
    ASSERT_TRUE(app.typeInto("手机号", kMobile));
    // prewTag -1 and an unchanged frame show that no lift was recorded.
    EXPECT_EQ(screen->keyboardLift().prewTag, -1);
    EXPECT_EQ(screen->view()->frame(), resting);

    // The password field ends 225 points above it: 25 points up, and 25 points taller.
    ASSERT_TRUE(app.typeInto("登录密码", "jj123456"));
    // The lift record names the field that moved the view and the 25 points it moved, which
    // putting the view back relies on.
    EXPECT_EQ(screen->keyboardLift().prewTag, 1);
    EXPECT_FLOAT_EQ(screen->keyboardLift().prewMoveY, 25);
    EXPECT_EQ(screen->view()->frame(),
              (platform::Rect{resting.x(), resting.y() - 25, 320, resting.height() + 25}));
    // The resize runs as an animation named ResizeView, lasting 0.3 seconds.
    ASSERT_FALSE(scope.platform.animations().named("ResizeView").empty());
    EXPECT_DOUBLE_EQ(scope.platform.animations().named("ResizeView").back().duration, 0.3);

    // A tap on the background puts the keyboard away and the view back.
    app.tapAt({300, 460});
    EXPECT_FALSE(app.window().firstResponder());
    EXPECT_EQ(screen->view()->frame(), resting);
}

TEST(LoginProViewControllerTest, AnAnswerEndingWithoutAToastFreesTheFormAtOnce) {
    shelltest::ShellScope scope;
    auto& http = scope.platform.http();
    // "Not logged in" with the session gone: the road clears it and takes the spinner down
    // without a word, and the login hears of it as a failure.
    http.respondOnce("enter/login.htm",
                     shelltest::envelope(Value{{"success", 6}, {"msg", {{"logined", 0}}}}));
    http.respond("enter/login.htm", shelltest::envelope(sessiontest::loginAnswer(kMobile, "L-6")));
    LoginScreen login(scope);
    login.logIn(kMobile, "jj123456");
    // Nothing shows: the spinner came down with no text of its own.
    EXPECT_EQ(hud(), "");
    EXPECT_EQ(http.requestsTo("enter/login.htm").size(), 1u);

    // No waiting for the transport's time-out: the next tap sends again.
    ASSERT_TRUE(login.app().tap(*login.loginButton()));
    login.app().advance(1s);
    EXPECT_EQ(http.requestsTo("enter/login.htm").size(), 2u);
    EXPECT_EQ(scope.platform.defaults().stringForKey(SessionKey::loginToken), "L-6");
}
