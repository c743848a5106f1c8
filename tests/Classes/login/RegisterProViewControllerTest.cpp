/*
 * Tests the newer registration screen through a RegisterScreen helper that creates it directly and
 * pushes it inside a ShellScope with fake HTTP, defaults and a manual run-loop clock. The tests
 * cover the code request and its one-minute resend countdown, the ordered local checks, the fields
 * of the registration request, the login sent after an accepted registration and the tab-bar shell
 * presented at the end. Time moves only when a test calls advance, so toasts, delayed answers and
 * countdown ticks land at exact moments. The HUD strings checked on this screen end in "/mask".
 */
#include "Classes/login/RegisterProViewController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <regex>

#include "Classes/login/LoginProViewController.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/shell/MainTabBarController.h"
#include "SessionTestSupport.h"

using namespace std::chrono_literals;
using platform::FakeHttpClient;
using platform::Value;
using sessiontest::accepted;
using sessiontest::hud;
using sessiontest::PushedScreen;

namespace {

constexpr const char* kRegisteringMobile = "13800000099";
constexpr const char* kRegisterCodePath = "mobileCode/ios/register.htm";
constexpr const char* kRegisterPath = "enter/register.htm";
constexpr const char* kLoginPath = "enter/login.htm";

struct RegisterScreen {
    explicit RegisterScreen(shelltest::ShellScope& scope)
        : screen(std::make_shared<RegisterProViewController>()), pushed(scope, screen) {}

    platform::testing::ScreenDriver& app() { return pushed.app; }

    // Lets a toast's mask go, so that the next taps reach the form.
    void settle() { app().advance(6s); }

    // The number is always kRegisteringMobile; an empty code, password or inviter is not typed,
    // which leaves that field as the screen created it.
    void fill(const std::string& code, const std::string& password, const std::string& inviter = "") {
        EXPECT_TRUE(app().typeInto("手机号", kRegisteringMobile));
        if (!code.empty()) {
            EXPECT_TRUE(app().typeInto("手机验证码", code));
        }
        if (!password.empty()) {
            EXPECT_TRUE(app().typeInto("设置登录密码", password));
        }
        if (!inviter.empty()) {
            EXPECT_TRUE(app().typeInto("邀请人手机号码／邀请码（选填）", inviter));
        }
    }

    // What stands in the code button's place: the button's title or the countdown's text.
    std::string codePlace() {
        if (app().shows("点击获取")) return "button";
        for (const auto& label : app().findAll<platform::Label>()) {
            // The countdown label is found by its fixed frame, and its text is appended as it
            // stands, so a label with no text yet gives "count:".
            if (label->frame() == platform::Rect{375 - 90, 75, 80, 30}) return "count:" + label->text();
        }
        // Neither the button title nor the label is on screen.
        return "nothing";
    }

    // Gives the last presented controller as a MainTabBarController, or null when nothing is
    // presented or the last one is of another type.
    std::shared_ptr<MainTabBarController> presentedShell() {
        const auto presented = app().presentedControllers();
        return presented.empty() ? nullptr
                                 : std::dynamic_pointer_cast<MainTabBarController>(presented.back());
    }

    std::shared_ptr<RegisterProViewController> screen;
    PushedScreen pushed;
};

}  // namespace

TEST(RegisterProViewControllerTest, ACodeGoesOnlyToAMobileNumberAndTheWaitStartsAtOnce) {
    shelltest::ShellScope scope;
    scope.platform.http().respond(kRegisterCodePath,
                                  shelltest::envelope(Value{{"success", 1}, {"msg", "已发送"}}).after(1s));
    RegisterScreen form(scope);

    // "12345678901" has eleven digits but is still refused, so no request goes out and the button
    // stays.
    ASSERT_TRUE(form.app().typeInto("手机号", "12345678901"));
    ASSERT_TRUE(form.app().tap("点击获取"));
    EXPECT_EQ(hud(), "error:手机号码有误/mask");
    EXPECT_TRUE(scope.platform.http().requestsTo(kRegisterCodePath).empty());
    EXPECT_EQ(form.codePlace(), "button");
    // Without this, the error toast's mask would still catch the next tap.
    form.settle();

    // The number field is looked up by the text typed into it earlier.
    form.app().findTextField("12345678901")->setText(kRegisteringMobile);
    ASSERT_TRUE(form.app().tap("点击获取"));
    EXPECT_EQ(hud(), "spinner:请稍后/mask");
    EXPECT_EQ(form.codePlace(), "count:");  // before any answer
    ASSERT_EQ(scope.platform.http().requestsTo(kRegisterCodePath).size(), 1u);
    EXPECT_EQ(scope.platform.http().requestsTo(kRegisterCodePath)[0].field("mobilePhone"),
              kRegisteringMobile);

    // The answer, delayed by one second, arrives together with the first tick, so the label reads
    // 59.
    form.app().advance(1s);
    EXPECT_EQ(hud(), "success:验证码已发，请注意查收！/mask");
    EXPECT_TRUE(form.app().findTextField("手机验证码")->isFirstResponder());
    EXPECT_EQ(form.codePlace(), "count:59");
}

TEST(RegisterProViewControllerTest, TheResendCountdownRunsOnTheManualClockAndGivesTheButtonBackAfterAMinute) {
    shelltest::ShellScope scope;
    scope.platform.http().respond(kRegisterCodePath,
                                  shelltest::envelope(Value{{"success", 1}, {"msg", "已发送"}}));
    RegisterScreen form(scope);
    ASSERT_TRUE(form.app().typeInto("手机号", kRegisteringMobile));
    ASSERT_TRUE(form.app().tap("点击获取"));

    // The first tick comes a full second after the tap: at 999 ms the label is still empty, at
    // 1000 ms it reads 59. Another 57 seconds bring it to 2, and the button returns at 60 seconds.
    form.app().advance(999ms);
    EXPECT_EQ(form.codePlace(), "count:");
    form.app().advance(1ms);
    EXPECT_EQ(form.codePlace(), "count:59");
    form.app().advance(57s);
    EXPECT_EQ(form.codePlace(), "count:2");
    form.app().advance(1s);
    EXPECT_EQ(form.codePlace(), "count:1");
    EXPECT_FALSE(form.app().tap("点击获取"));  // hidden: no second code within the minute
    form.app().advance(1s);
    EXPECT_EQ(form.codePlace(), "button");
    EXPECT_EQ(scope.platform.http().requestsTo(kRegisterCodePath).size(), 1u);
    EXPECT_FALSE(form.screen->resendCountdown().isRunning());
    // Once finished, count reads 60 and the timer is stopped.
    EXPECT_EQ(form.screen->resendCountdown().count(), 60);
}

TEST(RegisterProViewControllerTest, ARefusedCodeBringsTheButtonBackAtOnce) {
    shelltest::ShellScope scope;
    scope.platform.http().respond(kRegisterCodePath,
                                  shelltest::envelope(sessiontest::refusal("该手机号已注册")));
    RegisterScreen form(scope);
    ASSERT_TRUE(form.app().typeInto("手机号", kRegisteringMobile));
    ASSERT_TRUE(form.app().tap("点击获取"));
    // The refusal brings the button back at once, with no countdown running.
    EXPECT_EQ(hud(), "error:该手机号已注册/mask");
    EXPECT_EQ(form.codePlace(), "button");
    EXPECT_FALSE(form.screen->resendCountdown().isRunning());
}

TEST(RegisterProViewControllerTest, TheCountdownStopsWhenTheScreenGoesAway) {
    shelltest::ShellScope scope;
    scope.platform.http().respond(kRegisterCodePath,
                                  shelltest::envelope(Value{{"success", 1}, {"msg", "已发送"}}));
    RegisterScreen form(scope);
    // The timer count is taken before the tap, so the countdown's timer must be the only
    // difference to clear.
    const size_t timersBefore = scope.platform.runLoop().activeTimerCount();
    ASSERT_TRUE(form.app().typeInto("手机号", kRegisteringMobile));
    ASSERT_TRUE(form.app().tap("点击获取"));
    form.app().advance(3s);
    ASSERT_TRUE(form.screen->resendCountdown().isRunning());

    // The test drops its own reference and pops the screen. The weak pointer expiring shows
    // nothing else kept the controller, and the timer count returning to its start shows the
    // countdown's timer went with it.
    std::weak_ptr<RegisterProViewController> gone = form.screen;
    form.screen.reset();
    form.pushed.stack->popViewController(false);
    form.app().advance(6s);  // the toasts have hidden themselves too
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(scope.platform.runLoop().activeTimerCount(), timersBefore);
}

TEST(RegisterProViewControllerTest, ACoveredScreenKeepsItsWaitSoNoSecondCodeComesEarly) {
    shelltest::ShellScope scope;
    scope.platform.http().respond(kRegisterCodePath,
                                  shelltest::envelope(Value{{"success", 1}, {"msg", "已发送"}}));
    RegisterScreen form(scope);
    ASSERT_TRUE(form.app().typeInto("手机号", kRegisteringMobile));
    ASSERT_TRUE(form.app().tap("点击获取"));
    form.app().advance(3s);

    // The agreement or the login screen covers the form for a while, then the user is back.
    form.pushed.stack->pushViewController(std::make_shared<platform::ViewController>(), false);
    form.app().advance(20s);
    form.pushed.stack->popViewController(false);
    form.app().runUntilIdle();
    EXPECT_TRUE(form.screen->resendCountdown().isRunning());
    EXPECT_FALSE(form.app().shows("点击获取"));
    // The clock kept running while the form was covered: 3 + 20 = 23, and 37 more seconds bring it
    // to 60, when the button returns.
    EXPECT_EQ(form.screen->resendCountdown().count(), 23);

    form.app().advance(37s);
    EXPECT_TRUE(form.app().shows("点击获取"));
    // Only the one code request was sent over the whole minute.
    EXPECT_EQ(sessiontest::sent(scope, kRegisterCodePath).size(), 1u);
}

TEST(RegisterProViewControllerTest, ChecksOfTheCodeAndThePasswordComeInOrder) {
    // The code is checked before the password: two empty fields give the code error, a
    // three-character code fails, and a four-character code lets the six-character password rule
    // decide.
    const sessiontest::TwoFieldCheck cases[] = {
        {"", "", "error:验证码有误！/mask"},
        {"123", "123456", "error:验证码有误！/mask"},
        {"1234", "12345", "error:密码至少为6位！/mask"},
        {"1234", "123456", ""},
    };
    for (const auto& [code, password, shown] : cases) {
        SCOPED_TRACE(std::string(code) + " / " + password);
        shelltest::ShellScope scope;
        sessiontest::answerLater(scope, kRegisterPath);
        RegisterScreen form(scope);
        form.fill(code, password);
        ASSERT_TRUE(form.app().tap("同意协议并注册"));
        // A passing form shows the masked registration spinner, and answerLater keeps its answer
        // pending.
        EXPECT_EQ(hud(), *shown ? shown : "spinner:注册中/mask");
        EXPECT_EQ(scope.platform.http().requestsTo(kRegisterPath).size(), *shown ? 0u : 1u);
    }
}

TEST(RegisterProViewControllerTest, TheRegistrationSendsTheAgreementTheInviterAndTheAdvertisingIdentifier) {
    // An empty inviter is still sent, as an empty recMobilePhone field.
    for (const std::string inviter : {"", "13800000001"}) {
        SCOPED_TRACE(inviter);
        shelltest::ShellScope scope;
        sessiontest::answerLater(scope, kRegisterPath);
        RegisterScreen form(scope);
        form.fill("1234", "jj123456", inviter);
        ASSERT_TRUE(form.app().tap("同意协议并注册"));
        const auto requests = scope.platform.http().requestsTo(kRegisterPath);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].field("mobile"), kRegisteringMobile);
        EXPECT_EQ(requests[0].field("pwd"), "jj123456");
        EXPECT_EQ(requests[0].field("verfiyCode"), "1234");
        EXPECT_EQ(requests[0].field("isAgree"), "1");
        EXPECT_EQ(requests[0].field("recMobilePhone"), inviter);
        const std::string idfa = requests[0].field("idfa").value_or("");
        // The identifier must be an uppercase version-4 UUID: the third group starts with 4 and
        // the fourth with 8, 9, A or B.
        EXPECT_TRUE(std::regex_match(
            idfa, std::regex("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}")))
            << idfa;
    }
}

TEST(RegisterProViewControllerTest, ARegistrationLogsTheNewUserInAndPresentsTheShellWithTheGiftFlags) {
    const struct {
        Value msg;
        const char* eCouponId;
        const char* reason;
    } cases[] = {
        {Value{{"eCouponId", 123}, {"reason", "注册成功"}}, "123", "注册成功"},
        {Value{{"reason", "注册成功"}}, "", "注册成功"},  // no coupon: left unset
        {Value{{"eCouponId", nullptr}}, "<null>", ""},    // as the answer gave it
        {Value("注册成功"), "", ""},                      // a text, not a dictionary
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.msg.dump());
        shelltest::ShellScope scope;
        auto& http = scope.platform.http();
        // Both answers come one second after their request: the first advance delivers the
        // registration and sends the login, and the second delivers the login and presents the
        // shell.
        http.respond(kRegisterPath, shelltest::envelope(accepted(c.msg)).after(1s));
        http.respond(kLoginPath,
                     shelltest::envelope(sessiontest::loginAnswer(kRegisteringMobile, "L-new")).after(1s));
        RegisterScreen form(scope);
        form.fill("1234", "jj123456");
        ASSERT_TRUE(form.app().tap("同意协议并注册"));
        form.app().advance(1s);
        EXPECT_EQ(hud(), "success:注册成功/mask");
        const auto logins = http.requestsTo(kLoginPath);
        ASSERT_EQ(logins.size(), 1u);
        // The login reuses the number and the password from the form.
        EXPECT_EQ(logins[0].field("account"), kRegisteringMobile);
        EXPECT_EQ(logins[0].field("pwd"), "jj123456");
        form.app().advance(1s);

        EXPECT_EQ(scope.platform.defaults().stringForKey(SessionKey::loginToken), "L-new");
        EXPECT_EQ(scope.platform.defaults().stringForKey(SessionKey::kUserMobile), kRegisteringMobile);
        const auto shell = form.presentedShell();
        ASSERT_TRUE(shell);
        EXPECT_TRUE(shell->isLogin());
        EXPECT_TRUE(shell->isRegister());
        EXPECT_EQ(shell->eCouponId(), c.eCouponId);
        EXPECT_EQ(shell->reason(), c.reason);
        EXPECT_EQ(form.pushed.stack->viewControllers().size(), 2u);  // nothing popped beneath
    }
}

TEST(RegisterProViewControllerTest, RefusalsOfTheRegistrationAndOfItsLoginStoreNothing) {
    {
        shelltest::ShellScope scope;
        scope.platform.http().respond(kRegisterPath,
                                      shelltest::envelope(sessiontest::refusal("短信验证码错误或已失效")));
        RegisterScreen form(scope);
        form.fill("1234", "jj123456");
        ASSERT_TRUE(form.app().tap("同意协议并注册"));
        EXPECT_EQ(hud(), "error:短信验证码错误或已失效/mask");
        EXPECT_TRUE(scope.platform.http().requestsTo(kLoginPath).empty());
        EXPECT_FALSE(form.presentedShell());
    }
    {
        shelltest::ShellScope scope;
        // An accepted registration followed by a refused login stores no token and leaves the
        // registration screen visible.
        scope.platform.http().respond(kRegisterPath, shelltest::envelope(accepted(Value::object())));
        scope.platform.http().respond(kLoginPath,
                                      shelltest::envelope(sessiontest::refusal("用户名或密码错误")));
        RegisterScreen form(scope);
        form.fill("1234", "jj123456");
        ASSERT_TRUE(form.app().tap("同意协议并注册"));
        EXPECT_EQ(hud(), "error:用户名或密码错误/mask");
        EXPECT_FALSE(scope.platform.defaults().objectForKey(SessionKey::loginToken));
        EXPECT_FALSE(form.presentedShell());
        EXPECT_EQ(form.app().visibleViewController(), form.screen);
    }
}

TEST(RegisterProViewControllerTest, OneRegistrationAtATimeFromTheTapToTheEndOfItsLogin) {
    shelltest::ShellScope scope;
    auto& http = scope.platform.http();
    http.respond(kRegisterPath, shelltest::envelope(accepted(Value::object())).after(1s));
    http.respond(kLoginPath,
                 shelltest::envelope(sessiontest::loginAnswer(kRegisteringMobile, "L-7")).after(10s));
    RegisterScreen form(scope);
    form.fill("1234", "jj123456");
    ASSERT_TRUE(form.app().tap("同意协议并注册"));
    // The second attempt is made by calling GoBtnClick right after the tap, while the first is
    // pending.
    form.screen->GoBtnClick();
    form.app().advance(7s);  // registered; the success toast is gone, the login still on its way
    // By 7 s the registration has answered and its toast is gone, but the login sent at 1 s with a
    // 10 s delay answers only at 11 s; the tap at 7 s still adds no registration request.
    EXPECT_EQ(hud(), "");
    ASSERT_TRUE(form.app().tap("同意协议并注册"));
    EXPECT_EQ(http.requestsTo(kRegisterPath).size(), 1u);
    // At 12 s the login has answered and the shell is presented.
    form.app().advance(5s);
    EXPECT_TRUE(form.presentedShell());
}

TEST(RegisterProViewControllerTest, SkipPresentsAPlainShellAndStoresNothing) {
    shelltest::ShellScope scope;
    RegisterScreen form(scope);
    // The skip item is the right bar button, with a bordered style.
    const auto skip = form.screen->navigationItem().rightBarButtonItem();
    ASSERT_TRUE(skip);
    EXPECT_EQ(skip->title(), "跳过");
    EXPECT_EQ(skip->style(), platform::BarButtonItem::Style::Bordered);
    ASSERT_TRUE(form.app().tap("跳过"));
    const auto shell = form.presentedShell();
    ASSERT_TRUE(shell);
    EXPECT_FALSE(shell->isRegister());
    EXPECT_FALSE(shell->isLogin());
    // Skipping leaves all three session keys unset.
    for (auto key : {SessionKey::loginToken, SessionKey::kUserMobile, SessionKey::TradePassword}) {
        EXPECT_FALSE(scope.platform.defaults().objectForKey(key)) << key;
    }
}

TEST(RegisterProViewControllerTest, TheAgreementTheEyeAndTheLoginLink) {
    shelltest::ShellScope scope;
    RegisterScreen form(scope);
    // The overlay appears when the agreement link is tapped and stops the registration button from
    // taking taps until it is dismissed.
    EXPECT_FALSE(form.app().shows("知道了"));
    ASSERT_TRUE(form.app().tap("《注册协议》"));
    EXPECT_TRUE(form.app().shows("知道了"));
    EXPECT_FALSE(form.app().tap("同意协议并注册"));  // the overlay covers the form
    ASSERT_TRUE(form.app().tap("知道了"));
    EXPECT_FALSE(form.app().shows("知道了"));

    const auto password = form.app().findTextField("设置登录密码");
    ASSERT_TRUE(password);
    EXPECT_TRUE(password->isSecureTextEntry());
    // Each call of yanjingBtnClick flips secure entry on the password field.
    form.screen->yanjingBtnClick();
    EXPECT_FALSE(password->isSecureTextEntry());
    form.screen->yanjingBtnClick();
    EXPECT_TRUE(password->isSecureTextEntry());

    ASSERT_TRUE(form.app().tap("登录"));
    // One second lets the transition finish before the login screen is looked for.
    form.app().advance(1s);
    EXPECT_TRUE(form.app().visible<LoginProViewController>());
}
