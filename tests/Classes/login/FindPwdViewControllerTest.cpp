/*
 * Tests the password-reset screen through a fake HTTP client and a screen driver. Each test builds
 * a fresh shell scope and registers canned answers for the number check, the code request and the
 * reset. ResetScreen then pushes the storyboard scene over a login screen, and the test drives it
 * by placeholder and button text. The tests check which numbers reach the server, that the
 * countdown waits for an accepted code request, and the order of the four field checks. They also
 * check where an accepted or refused reset leaves the stack, and how Return moves between the
 * password fields.
 */
#include "Classes/login/FindPwdViewController.h"

#include <gtest/gtest.h>

#include <chrono>

#include "Classes/login/LoginProViewController.h"
#include "SessionTestSupport.h"

using namespace std::chrono_literals;
using platform::Value;
using sessiontest::hud;

namespace {

// The number every passing case uses; the code request and the reset request must carry it back
// unchanged.
constexpr const char* kForgotMobile = "13800000001";
constexpr const char* kVerifyPath = "enter/verfiyMobile.htm";
constexpr const char* kForgotCodePath = "mobileCode/ios/forgot.htm";
constexpr const char* kResetPath = "enter/resetPwd.htm";

// One success answer, reused for the number check, the code request and the reset alike.
const Value kResetAccepted = sessiontest::accepted("ok");

// The reset screen as the login screen opens it: the storyboard scene pushed over the login.
struct ResetScreen {
    // The login controller is the stack's root so that an accepted reset has a screen to return
    // to; runUntilIdle lets the push settle before a test reads the screen.
    explicit ResetScreen(shelltest::ShellScope& scope)
        : login(std::make_shared<LoginProViewController>()),
          stack(std::make_shared<platform::NavigationController>(login)),
          app(scope.platform, stack) {
        screen = sessiontest::scene<FindPwdViewController>(FindPwdViewController::kIdentifier);
        stack->pushViewController(screen, false);
        app.runUntilIdle();
    }

    void fill(const std::string& mobile, const std::string& code, const std::string& pwd,
              const std::string& again) {
        // Fields are found by placeholder, so renaming a placeholder breaks every test that fills
        // the form.
        sessiontest::fill(app, {{"请输入手机号", mobile},
                                {"请输入验证码", code},
                                {"请输入新密码", pwd},
                                {"请再次输入新密码", again}});
    }

    // The button loses its idle title while the countdown runs, so the title's absence means a
    // count is shown.
    bool counting() { return !app.shows("获取验证码"); }

    std::shared_ptr<LoginProViewController> login;
    std::shared_ptr<platform::NavigationController> stack;
    platform::testing::ScreenDriver app;
    std::shared_ptr<FindPwdViewController> screen;
};

}  // namespace

// Only the length is judged before the server is asked: ten, twelve and zero characters are
// refused on the screen with no request, while eleven letters pass and are sent as they are.
TEST(FindPwdViewControllerTest, TheCodeIsAskedForOnlyForElevenCharactersAndOnlyForARegisteredNumber) {
    const struct {
        const char* mobile;
        bool sent;
    } cases[] = {{"1380000000", false},
                 {"138000000012", false},
                 {"", false},
                 {"abcdefghijk", true},
                 {kForgotMobile, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mobile);
        shelltest::ShellScope scope;
        // The number check always refuses here, so a case that passes the length check ends on the
        // server's text and never reaches the code request.
        scope.platform.http().respond(kVerifyPath,
                                      shelltest::envelope(sessiontest::refusal("该手机号尚未注册")));
        ResetScreen reset(scope);
        reset.app.findTextField("请输入手机号")->setText(c.mobile);
        ASSERT_TRUE(reset.app.tap("获取验证码"));
        const auto checks = scope.platform.http().requestsTo(kVerifyPath);
        EXPECT_EQ(checks.size(), c.sent ? 1u : 0u);
        EXPECT_EQ(hud(), c.sent ? "error:该手机号尚未注册" : "error:手机号码有误");
        if (c.sent) {
            EXPECT_EQ(checks[0].field("mobile"), c.mobile);
        }
        EXPECT_TRUE(
            scope.platform.http().requestsTo(kForgotCodePath).empty());  // a refused number gets no code
        EXPECT_FALSE(reset.counting());
    }
}

TEST(FindPwdViewControllerTest, TheCountdownStartsOnlyOnceTheCodeWasSent) {
    {
        shelltest::ShellScope scope;
        scope.platform.http().respond(kVerifyPath, shelltest::envelope(kResetAccepted));
        // First block: the number is accepted but the code request is refused, so no countdown may
        // start.
        scope.platform.http().respond(kForgotCodePath,
                                      shelltest::envelope(sessiontest::refusal("发送过于频繁")));
        ResetScreen reset(scope);
        reset.app.findTextField("请输入手机号")->setText(kForgotMobile);
        ASSERT_TRUE(reset.app.tap("获取验证码"));
        EXPECT_EQ(hud(), "error:发送过于频繁");
        EXPECT_FALSE(reset.counting());
    }
    {
        shelltest::ShellScope scope;
        scope.platform.http().respond(kVerifyPath, shelltest::envelope(kResetAccepted));
        scope.platform.http().respond(kForgotCodePath, shelltest::envelope(kResetAccepted));
        ResetScreen reset(scope);
        reset.app.findTextField("请输入手机号")->setText(kForgotMobile);
        ASSERT_TRUE(reset.app.tap("获取验证码"));
        EXPECT_EQ(scope.platform.http().requestsTo(kForgotCodePath).at(0).field("mobilePhone"),
                  kForgotMobile);
        EXPECT_EQ(hud(), "success:验证码已发，请注意查收！");
        // After a sent code the focus moves to the code field, ready for the text message.
        EXPECT_TRUE(reset.app.findTextField("请输入验证码")->isFirstResponder());
        EXPECT_TRUE(reset.counting());
        // One second in, the title reads 59; after 60 seconds in all, the idle title is back.
        reset.app.advance(1s);
        EXPECT_TRUE(reset.app.shows("59"));
        reset.app.advance(59s);
        EXPECT_FALSE(reset.counting());
    }
}

TEST(FindPwdViewControllerTest, TheFieldsAreCheckedInOrderBeforeTheNewPasswordIsSent) {
    // Each case breaks just one rule, and every field before it is valid, so the expected text
    // shows which check runs at that point: a 3-digit code fails where 1234 passes, and 5 password
    // characters fail where 6 pass.
    const sessiontest::FourFieldCheck cases[] = {
        {"1380000000", "1234", "abc123", "abc123", "error:手机号码有误！"},
        {kForgotMobile, "123", "abc123", "abc123", "error:验证码有误！"},
        {kForgotMobile, "1234", "abc12", "abc12", "error:密码至少为6位！"},
        {kForgotMobile, "1234", "abc123", "abc124", "error:两次密码不一致！"},
        {kForgotMobile, "1234", "abc123", "abc123", ""},
    };
    for (const auto& [mobile, code, pwd, again, shown] : cases) {
        SCOPED_TRACE(shown);
        shelltest::ShellScope scope;
        // The reset request is recorded but left unanswered, so the hud still holds what the local
        // checks left.
        sessiontest::answerLater(scope, kResetPath);
        ResetScreen reset(scope);
        reset.fill(mobile, code, pwd, again);
        ASSERT_TRUE(reset.app.tap("确定"));
        EXPECT_EQ(hud(), shown);
        const auto requests = scope.platform.http().requestsTo(kResetPath);
        // An empty expected text marks the one case that must send; every other case must send
        // nothing.
        ASSERT_EQ(requests.size(), *shown ? 0u : 1u);
        if (!*shown) {
            EXPECT_EQ(requests[0].field("newPwd"), "abc123");
            EXPECT_EQ(requests[0].field("renewPwd"), "abc123");
            EXPECT_EQ(requests[0].field("mobile"), kForgotMobile);
            EXPECT_EQ(requests[0].field("verfiyCode"), "1234");
        }
    }
}

TEST(FindPwdViewControllerTest, AnAcceptedResetGoesBackToTheLoginAndARefusedOneStays) {
    shelltest::ShellScope scope;
    auto& http = scope.platform.http();
    // respondOnce serves the first reset a refusal and the standing respond serves every later one
    // success, so one filled form sees both outcomes.
    http.respondOnce(kResetPath, shelltest::envelope(sessiontest::refusal("短信验证码错误或已失效")));
    http.respond(kResetPath, shelltest::envelope(kResetAccepted));
    ResetScreen reset(scope);
    reset.fill(kForgotMobile, "1234", "abc123", "abc123");
    ASSERT_TRUE(reset.app.tap("确定"));
    EXPECT_EQ(hud(), "error:短信验证码错误或已失效");
    // A refusal keeps the reset screen on top with its fields intact, which is what lets the same
    // tap be repeated.
    EXPECT_EQ(reset.app.visibleViewController(), reset.screen);

    ASSERT_TRUE(reset.app.tap("确定"));
    EXPECT_EQ(hud(), "success:重置成功！");
    // The login becomes visible only after the driver's clock moves a second past the success
    // toast.
    reset.app.advance(1s);
    EXPECT_EQ(reset.app.visibleViewController(), reset.login);
}

TEST(FindPwdViewControllerTest, ReturnOnTheNewPasswordGoesToItsRepetitionAndReturnThereSubmits) {
    shelltest::ShellScope scope;
    sessiontest::answerLater(scope, kResetPath);
    ResetScreen reset(scope);
    // The password fields start empty so that typing into them drives the Return chain below.
    reset.fill(kForgotMobile, "1234", "", "");
    EXPECT_TRUE(reset.screen->navigationItem().titleView());
    ASSERT_TRUE(reset.app.typeInto("请输入新密码", "abc123"));
    EXPECT_TRUE(reset.app.findTextField("请输入新密码")->isSecureTextEntry());
    EXPECT_TRUE(reset.app.pressReturn());
    EXPECT_TRUE(reset.app.findTextField("请再次输入新密码")->isFirstResponder());
    ASSERT_TRUE(reset.app.type(*reset.app.findTextField("请再次输入新密码"), "abc123"));
    EXPECT_TRUE(reset.app.pressReturn());
    // Exactly one reset request proves that Return in the repetition field submitted the form.
    EXPECT_EQ(scope.platform.http().requestsTo(kResetPath).size(), 1u);
}
