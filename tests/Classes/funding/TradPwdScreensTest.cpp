// The set and change screens of the trade password, driven as a user drives them.
#include <gtest/gtest.h>

#include <chrono>

#include "Classes/funding/ModTradViewController.h"
#include "Classes/funding/SetTradViewController.h"
#include "Classes/funding/TradePasswordFormViews.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/shell/StoryboardScenes.h"
#include "FundingTestSupport.h"
#include "Platform/Foundation/Log.h"
#include "Platform/Foundation/UserDefaults.h"

using namespace std::chrono_literals;
using fundingtest::hud;
using platform::Value;
namespace Form = TradePasswordForm;

namespace {

// Path of the code request. Both screens use it.
constexpr const char* kChangeTpwdCodePath = "mobileCode/ios/changeTPwd.htm";
// Path both screens send the new password to.
constexpr const char* kTradePwdChangePath = "pay/changeTradePwd.htm";

// Chooses the set screen or the change screen.
enum class Kind { Set, Change };

// The screen as its openers make it, for a user whose number the session holds ("" for none).
std::shared_ptr<platform::ViewController> makeScreen(shelltest::ShellScope& scope, Kind kind,
                                                     const std::string& storedMobile) {
    // An empty number writes nothing, so the session holds no mobile at all.
    if (!storedMobile.empty()) {
        scope.platform.defaults().setObject(Value(storedMobile), SessionKey::kUserMobile);
    }
    if (kind == Kind::Set) {
        return fundingtest::scene<SetTradViewController>(kMainStoryboard, SetTradViewController::kIdentifier);
    }
    return fundingtest::scene<ModTradViewController>(kMainStoryboard, ModTradViewController::kIdentifier);
}

// Makes the screen of the chosen kind and pushes it. screen is declared before pushed because
// pushed takes it.
struct TradePwdScreen {
    TradePwdScreen(shelltest::ShellScope& scope, Kind kind, const std::string& storedMobile = "13800000001")
        : screen(makeScreen(scope, kind, storedMobile)), pushed(scope, screen) {}

    // Only the change screen has a current-password field. On the set screen the lookup finds none
    // and the current value is skipped.
    void fill(const std::string& code, const std::string& newPwd, const std::string& confirm,
              const std::string& current = "") {
        app().findTextField(Form::kCodePlaceholder)->setText(code);
        app().findTextField(Form::kNewPlaceholder)->setText(newPwd);
        app().findTextField(Form::kConfirmPlaceholder)->setText(confirm);
        if (const auto field = app().findTextField(Form::kCurrentPlaceholder)) field->setText(current);
    }
    platform::testing::ScreenDriver& app() { return pushed.app; }
    // The get-code title is replaced while the wait counts down, so its absence means a countdown
    // is running.
    bool counting() { return !app().shows("获取验证码"); }

    std::shared_ptr<platform::ViewController> screen;
    fundingtest::Pushed pushed;
};

}  // namespace

// Runs for both kinds. The password answer is held for five seconds so the screen is still up when
// its fields are inspected afterwards.
TEST(TradPwdScreensTest, TheNumberIsShownMaskedAndSentAsShownInBothRequests) {
    for (const Kind kind : {Kind::Set, Kind::Change}) {
        shelltest::ShellScope scope;
        auto& http = scope.platform.http();
        http.respond(kChangeTpwdCodePath, fundingtest::answer(fundingtest::kAccepted));
        http.respond(kTradePwdChangePath, fundingtest::answer(fundingtest::kAccepted).after(5s));
        platform::Log::setDebugEnabled(true);  // requests are logged, their secrets masked
        TradePwdScreen screen(scope, kind);
        EXPECT_TRUE(screen.app().shows(kind == Kind::Set ? "交易密码设置" : "修改交易密码"));
        EXPECT_TRUE(screen.app().shows("138****0001"));
        ASSERT_TRUE(screen.app().tap("获取验证码"));
        // The code request carries the number exactly as shown, masked.
        EXPECT_EQ(http.requestsTo(kChangeTpwdCodePath).at(0).field("mobilePhone"), "138****0001");
        screen.fill("1234", "123456", "123456", "");
        ASSERT_TRUE(screen.app().tap("确定"));
        const auto sent = http.requestsTo(kTradePwdChangePath).at(0);
        EXPECT_EQ(sent.field("oldMobile"), "138****0001");
        EXPECT_EQ(sent.field("mobileVerfiyCode"), "1234");
        EXPECT_EQ(sent.field("newTradePwd"), "123456");
        EXPECT_EQ(sent.field("renewTradePwd"), "123456");
        // The set screen has no current password to send; the change screen sends it as typed,
        // empty included.
        if (kind == Kind::Change) {
            // The current-password field is left empty by fill here, and the change screen still
            // sends the key, with an empty value.
            EXPECT_EQ(sent.field("nowTradePwd"), "");
        } else {
            // On the set screen the key is absent from the request entirely.
            EXPECT_FALSE(sent.field("nowTradePwd"));
        }
        // The new and confirmation fields both use secure entry.
        for (const char* placeholder : {Form::kNewPlaceholder, Form::kConfirmPlaceholder}) {
            EXPECT_TRUE(screen.app().findTextField(placeholder)->isSecureTextEntry());
        }
        // No log line may contain the typed password.
        bool logged = false;
        for (const auto& line : scope.platform.logLines()) logged |= line.find("123456") != std::string::npos;
        EXPECT_FALSE(logged);
    }
}

// With no stored number, a tap on get-code shows the mobile error, sends nothing and starts no
// countdown.
TEST(TradPwdScreensTest, WithoutAStoredNumberTheLabelIsEmptyAndNoCodeIsAskedFor) {
    shelltest::ShellScope scope;
    TradePwdScreen screen(scope, Kind::Set, "");
    ASSERT_TRUE(screen.app().tap("获取验证码"));
    EXPECT_EQ(hud(), "error:手机号码有误");
    EXPECT_TRUE(scope.platform.http().requestsTo(kChangeTpwdCodePath).empty());
    EXPECT_FALSE(screen.counting());
}

// Any failing check shows its toast and sends nothing. The confirmation "12345" gets the six-digit
// message on the set screen but the mismatch message on the change screen.
TEST(TradPwdScreensTest, EachScreenChecksItsFormBeforeSending) {
    const struct {
        Kind kind;
        const char* code;
        const char* newPwd;
        const char* confirm;
        const char* shown;
    } cases[] = {
        {Kind::Set, "123", "123456", "123456", "error:验证码有误！"},
        {Kind::Set, "12345", "12345", "12345", "error:请输入六位纯数字密码"},
        {Kind::Set, "1234", "1234567", "1234567", "error:请输入六位纯数字密码"},
        {Kind::Set, "1234", "12a456", "12a456", "error:请输入六位纯数字密码"},
        {Kind::Set, "1234", "123456", "12345", "error:请输入六位纯数字密码"},
        {Kind::Change, "1234", "123456", "12345", "error:两次密码不一致！"},
        {Kind::Change, "1234", "123456", "123457", "error:两次密码不一致！"},
        {Kind::Set, "1234", "123456", "123456", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.newPwd + " " + c.confirm);
        shelltest::ShellScope scope;
        scope.platform.http().respond(kTradePwdChangePath,
                                      fundingtest::answer(fundingtest::kAccepted).after(5s));
        TradePwdScreen screen(scope, c.kind);
        screen.fill(c.code, c.newPwd, c.confirm, "654321");
        ASSERT_TRUE(screen.app().tap("确定"));
        EXPECT_EQ(hud(), c.shown);
        // *c.shown is the first character of the message. An empty message means the form passed
        // and exactly one request went out.
        EXPECT_EQ(scope.platform.http().requestsTo(kTradePwdChangePath).size(), *c.shown ? 0u : 1u);
    }
}

// Only the accepted answer pops the screen. Only the set screen turns TradePassword from 0 to 1.
// Every other answer keeps the screen and what was typed. An answer with neither success nor msg
// shows the generic busy message.
TEST(TradPwdScreensTest, OnlyAnAcceptedAnswerSetsThePasswordAndPopsTheScreen) {
    const struct {
        Kind kind;
        Value answer;
        const char* shown;
        bool popped;
        Value flag;  // TradePassword afterwards; it reads 0 before
    } cases[] = {
        {Kind::Set, fundingtest::kAccepted, "success:设置成功", true, Value(1)},
        {Kind::Set, fundingtest::refusal("短信验证码错误或已失效"), "error:短信验证码错误或已失效", false,
         Value(0)},
        {Kind::Set, fundingtest::kNoSuccess, "error:处理中", false, Value(0)},
        {Kind::Set, Value{{"data", 1}}, "error:系统忙，请稍后再试", false, Value(0)},
        {Kind::Change, fundingtest::kAccepted, "success:设置成功", true, Value(0)},
        {Kind::Change, fundingtest::refusal("原交易密码错误"), "error:原交易密码错误", false, Value(0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer.dump());
        shelltest::ShellScope scope;
        auto& defaults = scope.platform.defaults();
        // The flag starts at 0 so any change made by the screen can be seen.
        defaults.setObject(Value(0), SessionKey::TradePassword);
        scope.platform.http().respond(kTradePwdChangePath, fundingtest::answer(c.answer));
        TradePwdScreen screen(scope, c.kind);
        screen.fill("1234", "123456", "123456", "654321");
        ASSERT_TRUE(screen.app().tap("确定"));
        EXPECT_EQ(hud(), c.shown);
        // One second passes before the pop is checked, so a pop that follows the toast has had
        // time to happen.
        screen.app().advance(1s);
        EXPECT_EQ(screen.app().visibleViewController() == screen.pushed.opener, c.popped);
        EXPECT_EQ(defaults.objectForKey(SessionKey::TradePassword), c.flag);
        if (!c.popped) {
            EXPECT_EQ(screen.app().findTextField(Form::kNewPlaceholder)->text(), "123456");
        }
    }
}

// The first code request is refused and no wait starts. The second is accepted: the code field
// gets focus and the countdown begins. The screen is then released mid-wait, and it must be freed.
TEST(TradPwdScreensTest, ASentCodeStartsTheSixtySecondWaitWhichEndsWithTheScreen) {
    shelltest::ShellScope scope;
    auto& http = scope.platform.http();
    http.respondOnce(kChangeTpwdCodePath, fundingtest::answer(fundingtest::refusal("发送过于频繁")));
    http.respond(kChangeTpwdCodePath, fundingtest::answer(fundingtest::kAccepted));
    std::weak_ptr<platform::ViewController> gone;
    {
        TradePwdScreen screen(scope, Kind::Set);
        auto& app = screen.app();
        ASSERT_TRUE(app.tap("获取验证码"));
        EXPECT_EQ(hud(), "error:发送过于频繁");
        EXPECT_FALSE(screen.counting());

        ASSERT_TRUE(app.tap("获取验证码"));
        EXPECT_EQ(hud(), "success:验证码已发，请注意查收！");
        EXPECT_TRUE(app.findTextField(Form::kCodePlaceholder)->isFirstResponder());
        EXPECT_TRUE(screen.counting());
        EXPECT_FALSE(app.shows("59"));  // nothing in the first second
        // Each further second shows one less, from 59 down to 1.
        for (int left = 59; left >= 1; --left) {
            app.advance(1s);
            ASSERT_TRUE(app.shows(std::to_string(left))) << left;
        }
        // At sixty seconds the wait ends and the get-code title is back.
        app.advance(1s);
        EXPECT_FALSE(screen.counting());

        // A new wait, then the screen goes while it runs.
        ASSERT_TRUE(app.tap("获取验证码"));
        ASSERT_TRUE(screen.counting());
        screen.pushed.stack->popViewController(false);
        app.runUntilIdle();
        // gone observes the screen before the test's own reference is dropped. After the block
        // ends it must have expired.
        gone = screen.screen;
        screen.screen.reset();
    }
    EXPECT_TRUE(gone.expired());  // no timer keeps it
    // Time runs past where the second wait would have ended, with the screen already gone.
    scope.platform.advance(60s);
}

// On the change screen an accepted code starts the countdown but does not move focus to the code
// field.
TEST(TradPwdScreensTest, TheChangeScreenLeavesTheCursorWhereItWas) {
    shelltest::ShellScope scope;
    scope.platform.http().respond(kChangeTpwdCodePath, fundingtest::answer(fundingtest::kAccepted));
    TradePwdScreen screen(scope, Kind::Change);
    ASSERT_TRUE(screen.app().tap("获取验证码"));
    EXPECT_TRUE(screen.counting());
    EXPECT_FALSE(screen.app().findTextField(Form::kCodePlaceholder)->isFirstResponder());
}

// Checked on two screen heights. At 667 there is room and nothing moves. At 480 the form moves up,
// but by at most 80 points. Moving to the new-password field restores the resting frame and keeps
// the code already typed.
TEST(TradPwdScreensTest, EditingTheCodeLiftsTheFormOnlyAsFarAsTheKeyboardNeedsAndEndingItPutsItBack) {
    // The keyboard takes the screen's lower 250 points.
    const auto windowRect = [](const platform::View& view) {
        return view.convertRectToView(view.bounds(), nullptr);
    };
    for (const platform::Size size : {platform::Size{375, 667}, platform::Size{320, 480}}) {
        SCOPED_TRACE(size.height);
        shelltest::ShellScope scope;
        auto screen = makeScreen(scope, Kind::Set, "13800000001");
        // The driver is built by hand, rather than through TradePwdScreen, so the screen size can
        // be chosen. A plain root controller sits under the screen.
        auto stack = std::make_shared<MainNavigationController>(std::make_shared<platform::ViewController>());
        platform::testing::ScreenDriver app(scope.platform, stack, size);
        stack->pushViewController(screen, false);
        app.runUntilIdle();
        const platform::Rect resting = screen->view()->frame();
        ASSERT_TRUE(app.typeInto(Form::kCodePlaceholder, "1"));
        const auto code = app.findTextField(Form::kCodePlaceholder);
        const platform::Rect lifted = screen->view()->frame();
        // The code field's bottom must lie above the 250-point keyboard.
        EXPECT_LE(windowRect(*code).maxY(), size.height - 250) << "the code field above the keyboard";
        // The lifted form must still reach the bottom of the screen.
        EXPECT_GE(lifted.maxY(), size.height) << "no band under the form";
        if (size.height == 667) {
            EXPECT_EQ(lifted, resting) << "room enough: nothing moves";
            // The number's row must stay at least 64 points from the top.
            EXPECT_GE(windowRect(*app.find("手机号")).minY(), 64) << "the number's row under the bar";
        } else {
            EXPECT_LT(lifted.y(), resting.y());
            EXPECT_GE(lifted.y(), -80);
        }
        ASSERT_TRUE(app.typeInto(Form::kNewPlaceholder, "1"));  // the code field ends editing
        EXPECT_EQ(screen->view()->frame(), resting);
        EXPECT_EQ(code->text(), "1");
    }
}

// The second tap comes while the first request is pending and sends nothing. The screen is then
// popped.
TEST(TradPwdScreensTest, ASecondTapWhileThePasswordIsOnItsWaySendsNothingAndALateAnswerFindsNoScreen) {
    shelltest::ShellScope scope;
    scope.platform.http().respond(kTradePwdChangePath, fundingtest::answer(fundingtest::kAccepted).after(5s));
    {
        TradePwdScreen screen(scope, Kind::Set);
        screen.fill("1234", "123456", "123456");
        ASSERT_TRUE(screen.app().tap("确定"));
        ASSERT_TRUE(screen.app().tap("确定"));
        EXPECT_EQ(scope.platform.http().requestsTo(kTradePwdChangePath).size(), 1u);
        screen.pushed.stack->popViewController(false);
    }
    scope.platform.advance(6s);  // the answer arrives after the screen went
    EXPECT_EQ(hud(), "");
    // The late answer neither shows a toast nor writes the TradePassword flag.
    EXPECT_FALSE(scope.platform.defaults().objectForKey(SessionKey::TradePassword));
}
