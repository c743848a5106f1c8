// The three screens that replace a forgotten trade password, driven as a user drives them.
#include <gtest/gtest.h>

#include <chrono>

#include "Classes/funding/AuthenticationVC.h"
#include "Classes/funding/ForgottenTradePwdFlow.h"
#include "Classes/funding/MobileNumberVerificationVC.h"
#include "Classes/funding/TradePasswordFormViews.h"
#include "Classes/funding/newTradePwdVC.h"
#include "Classes/session/SessionKeys.h"
#include "FundingTestSupport.h"
#include "Platform/UIKit/NavigationItem.h"

using namespace std::chrono_literals;
using fundingtest::hud;
using platform::Value;
using platform::ViewController;
namespace Form = TradePasswordForm;

namespace {

// The five paths the flow asks the server on; acceptEverything gives each a lasting accepted
// answer, so a test only overrides the path it examines.
constexpr const char* kStartPath = "user/forgetTradePwd.htm";
constexpr const char* kForgottenCodePath = "user/getChangeTpwdPhoneCode.htm";
constexpr const char* kStep2Path = "user/forgetTradePwd/step2.htm";
constexpr const char* kStep3Path = "user/forgetTradePwd/step3.htm";
constexpr const char* kStep4Path = "user/forgetTradePwd/step4.htm";

template <class Screen>
std::shared_ptr<Screen> step() {
    // Builds the screen from the second storyboard under its own kIdentifier, so each step is
    // created the way the storyboard creates it.
    return fundingtest::scene<Screen>(kSecondStoryboard, Screen::kIdentifier);
}

// The flow opened from a page: the opener on a tab's stack, the first screen pushed over it.
struct Flow {
    // Pushed places the first screen over a fresh opener and runs the driver until idle, so by the
    // time the constructor returns the first screen has already sent its start request, which the
    // first test counts.
    explicit Flow(shelltest::ShellScope& scope)
        : first(step<MobileNumberVerificationVC>()), pushed(scope, first) {}

    platform::testing::ScreenDriver& app() { return pushed.app; }
    // Fills the first screen and goes on to the second.
    void passFirst() {
        app().findTextField(Form::kMobilePlaceholder)->setText("13800000001");
        app().findTextField(Form::kCodePlaceholder)->setText("1234");
        // Going on needs the step2 answer to be accepted; acceptEverything has set that up.
        ASSERT_TRUE(app().tap(Form::kNextTitle));
        ASSERT_TRUE(app().visible<AuthenticationVC>());
    }
    // Must be called after passFirst, since it fills fields that exist only on the second screen.
    void passSecond() {
        app().findTextField(Form::kNamePlaceholder)->setText("林海燕");
        app().findTextField(Form::kIdNumberPlaceholder)->setText("440301199203150021");
        ASSERT_TRUE(app().tap(Form::kNextTitle));
        ASSERT_TRUE(app().visible<newTradePwdVC>());
    }
    void cancel() {
        // The item is taken from whichever screen is on top, so cancel works the same on the
        // second and third screens; its title must match exactly, spaces included.
        const auto item = app().visibleViewController()->navigationItem().leftBarButtonItem();
        ASSERT_TRUE(item);
        EXPECT_EQ(item->title(), " 取消 ");
        ASSERT_TRUE(app().tap(*item->view()));
    }

    std::shared_ptr<MobileNumberVerificationVC> first;
    fundingtest::Pushed pushed;
};

void acceptEverything(shelltest::ShellScope& scope) {
    for (const char* path : {kStartPath, kForgottenCodePath, kStep2Path, kStep3Path, kStep4Path}) {
        // respond sets a lasting answer; the tests rely on a respondOnce being used before it and
        // on a later respond for the same path replacing it.
        scope.platform.http().respond(path, fundingtest::answer(fundingtest::kAccepted));
    }
}

}  // namespace

// The refused start request shows its msg as an error HUD but the first screen stays, and its code
// button still works: it sends the typed number, shows a success HUD and moves focus to the code
// field.
TEST(ForgottenTradePwdTest, TheFirstScreenStartsTheRecoveryAndStaysUsableWhenItIsRefused) {
    shelltest::ShellScope scope;
    acceptEverything(scope);
    // Only the first request to the start path is refused; any later one gets the lasting accepted
    // answer set just above.
    scope.platform.http().respondOnce(kStartPath, fundingtest::answer(fundingtest::refusal("请先实名认证")));
    Flow flow(scope);
    EXPECT_EQ(scope.platform.http().requestsTo(kStartPath).size(), 1u);
    EXPECT_EQ(hud(), "error:请先实名认证");
    EXPECT_TRUE(flow.app().shows("手机号验证"));

    flow.app().findTextField(Form::kMobilePlaceholder)->setText("13800000001");
    ASSERT_TRUE(flow.app().tap("获取验证码"));
    EXPECT_EQ(scope.platform.http().requestsTo(kForgottenCodePath).at(0).field("mobilePhone"), "13800000001");
    EXPECT_EQ(hud(), "success:验证码已发，请注意查收！");
    EXPECT_TRUE(flow.app().findTextField(Form::kCodePlaceholder)->isFirstResponder());
    // The code button counts down from 60: after 1 second its title reads 59, and after 60 seconds
    // in all it shows its original title again.
    flow.app().advance(1s);
    EXPECT_TRUE(flow.app().shows("59"));
    flow.app().advance(59s);
    EXPECT_TRUE(flow.app().shows("获取验证码"));
}

// A case with a non-empty shown text is stopped by the screen's own check, so nothing is sent. One
// with an empty text sends exactly one request, whose fields are then checked. Worked limits: a
// 10-digit mobile and a 3-digit code are refused. An ID of 13 characters is refused but one of 14
// goes out. Passwords of 5 or 7 characters, or ones containing a letter, are refused.
TEST(ForgottenTradePwdTest, EachStepChecksItsFieldsBeforeAskingTheServer) {
    const struct {
        const char* path;
        int screen;  // 1, 2 or 3
        const char* first;
        const char* second;
        const char* shown;  // "" when the request goes out
    } cases[] = {
        {kStep2Path, 1, "", "1234", "error:手机号码有误！"},
        {kStep2Path, 1, "1380000000", "1234", "error:手机号码有误！"},
        {kStep2Path, 1, "13800000001", "123", "error:验证码有误！"},
        {kStep2Path, 1, "13800000001", "1234", ""},
        {kStep3Path, 2, "", "440301199203150021", "error:请输入姓名！"},
        {kStep3Path, 2, "林海燕", "4403011992031", "error:身份证号码有误！"},
        {kStep3Path, 2, "林海燕", "44030119920315", ""},
        {kStep4Path, 3, "12345", "12345", "error:请输入六位纯数字密码"},
        {kStep4Path, 3, "1234567", "1234567", "error:请输入六位纯数字密码"},
        {kStep4Path, 3, "12345a", "123456", "error:请输入六位纯数字密码"},
        {kStep4Path, 3, "123456", "654321", ""},  // unlike entries are the server's to refuse
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " " + c.second);
        shelltest::ShellScope scope;
        acceptEverything(scope);
        // The accepted answer is delayed by 5 seconds and the clock is never advanced, so no
        // success HUD or screen change follows the tap; the HUD read right after it comes only
        // from the local check.
        scope.platform.http().respond(c.path, fundingtest::answer(fundingtest::kAccepted).after(5s));
        Flow flow(scope);
        if (c.screen >= 2) flow.passFirst();
        if (c.screen >= 3) flow.passSecond();
        // Clears the HUD left by the earlier steps, so hud() reads only what this tap shows.
        platform::ProgressHUD::dismiss();
        // Each row holds one screen's two field placeholders, picked with screen - 1.
        const char* fields[3][2] = {{Form::kMobilePlaceholder, Form::kCodePlaceholder},
                                    {Form::kNamePlaceholder, Form::kIdNumberPlaceholder},
                                    {Form::kNewPlaceholder, Form::kConfirmPlaceholder}};
        flow.app().findTextField(fields[c.screen - 1][0])->setText(c.first);
        flow.app().findTextField(fields[c.screen - 1][1])->setText(c.second);
        // The third screen's button is titled "确定" instead of the shared next title.
        ASSERT_TRUE(flow.app().tap(c.screen == 3 ? "确定" : Form::kNextTitle));
        EXPECT_EQ(hud(), c.shown);
        const auto sent = scope.platform.http().requestsTo(c.path);
        // A case that shows an error sends nothing; a case that shows nothing sends exactly one
        // request.
        ASSERT_EQ(sent.size(), *c.shown ? 0u : 1u);
        if (*c.shown) continue;
        if (c.screen == 1) {
            EXPECT_EQ(sent[0].field("phoneCode"), c.second);
            EXPECT_FALSE(sent[0].field("mobilePhone"));  // the number is not sent again
        } else if (c.screen == 2) {
            EXPECT_EQ(sent[0].field("name"), c.first);
            EXPECT_EQ(sent[0].field("idNumber"), c.second);
        } else {
            EXPECT_EQ(sent[0].field("newPassword"), c.first);
            EXPECT_EQ(sent[0].field("twicePassword"), c.second);
            // The new-password field must mask what is typed.
            EXPECT_TRUE(flow.app().findTextField(Form::kNewPlaceholder)->isSecureTextEntry());
        }
    }
}

// Only an answer with success set moves on. A refusal shows its msg. An answer without success
// shows its msg when it has one ("处理中"). One with neither success nor msg shows the fixed busy
// text.
TEST(ForgottenTradePwdTest, EachStepGoesOnOnlyWhenTheServerSaysItSucceeded) {
    const struct {
        const char* path;
        int screen;
        Value answer;
        const char* shown;
        bool advanced;
    } cases[] = {
        {kStep2Path, 1, fundingtest::kAccepted, "", true},
        {kStep2Path, 1, fundingtest::refusal("短信验证码错误或已失效"), "error:短信验证码错误或已失效",
         false},
        {kStep2Path, 1, fundingtest::kNoSuccess, "error:处理中", false},
        {kStep3Path, 2, fundingtest::refusal("姓名或身份证号与实名信息不符"),
         "error:姓名或身份证号与实名信息不符", false},
        {kStep3Path, 2, Value{{"data", 1}}, "error:系统忙，请稍后再试", false},
        {kStep4Path, 3, fundingtest::refusal("两次输入的交易密码不一致"), "error:两次输入的交易密码不一致",
         false},
        {kStep4Path, 3, fundingtest::kAccepted, "success:重置新密码成功！", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + (" " + c.answer.dump()));
        shelltest::ShellScope scope;
        // The session's trade-password flag starts at 1, so the last case can show that finishing
        // the flow leaves it unchanged.
        scope.platform.defaults().setObject(Value(1), SessionKey::TradePassword);
        acceptEverything(scope);
        scope.platform.http().respond(c.path, fundingtest::answer(c.answer));
        Flow flow(scope);
        auto& app = flow.app();
        if (c.screen >= 2) flow.passFirst();
        if (c.screen >= 3) flow.passSecond();
        platform::ProgressHUD::dismiss();
        // Whether the top screen differs one second after the tap tells whether the step went on.
        // On the third screen, going on means popping back to the opener.
        const auto before = app.visibleViewController();
        if (c.screen == 1) {
            flow.app().findTextField(Form::kMobilePlaceholder)->setText("13800000001");
            flow.app().findTextField(Form::kCodePlaceholder)->setText("1234");
        } else if (c.screen == 2) {
            flow.app().findTextField(Form::kNamePlaceholder)->setText("林海燕");
            flow.app().findTextField(Form::kIdNumberPlaceholder)->setText("440301199203150021");
        } else {
            flow.app().findTextField(Form::kNewPlaceholder)->setText("123456");
            flow.app().findTextField(Form::kConfirmPlaceholder)->setText("123456");
        }
        ASSERT_TRUE(app.tap(c.screen == 3 ? "确定" : Form::kNextTitle));
        EXPECT_EQ(hud(), c.shown);
        // Moves the driver's clock so that a screen change following the reply has happened before
        // the comparison.
        app.advance(1s);
        EXPECT_EQ(app.visibleViewController() != before, c.advanced);
        if (c.screen == 3 && c.advanced) {
            // Back on the opener, the flow's screens gone; the session's flag untouched.
            EXPECT_EQ(app.navigationStack(),
                      (std::vector<std::shared_ptr<ViewController>>{flow.pushed.opener}));
            EXPECT_EQ(scope.platform.defaults().objectForKey(SessionKey::TradePassword), Value(1));
        }
    }
}

TEST(ForgottenTradePwdTest, CancelOnTheLaterStepsGoesStraightBackToTheOpener) {
    // Cancel on either later screen pops every screen of the flow at once, not just the one before
    // it.
    for (const int screen : {2, 3}) {
        SCOPED_TRACE(screen);
        shelltest::ShellScope scope;
        acceptEverything(scope);
        Flow flow(scope);
        flow.passFirst();
        if (screen == 3) flow.passSecond();
        flow.cancel();
        EXPECT_EQ(flow.app().navigationStack(),
                  (std::vector<std::shared_ptr<ViewController>>{flow.pushed.opener}));
    }
}

// openerIndex finds the entry directly beneath the first step. With the first step at index 0, or
// not on the stack at all, there is no opener. Example: {other, opener, first, second, third}
// gives 1.
TEST(ForgottenTradePwdTest, TheOpenerIsTheScreenBeneathTheFirstStepAndTheRootWithoutOne) {
    const auto opener = std::make_shared<ViewController>();
    const auto other = std::make_shared<ViewController>();
    const auto first = std::make_shared<MobileNumberVerificationVC>();
    const auto second = std::make_shared<AuthenticationVC>();
    const auto third = std::make_shared<newTradePwdVC>();
    using Stack = std::vector<std::shared_ptr<ViewController>>;
    const struct {
        Stack stack;
        std::optional<size_t> opener;
    } cases[] = {
        {{opener, first, second}, 0},           {{other, opener, first, second, third}, 1},
        {{first, second, third}, std::nullopt},  // a short stack: nothing beneath
        {{second, third}, std::nullopt},        {{}, std::nullopt},
    };
    for (const auto& c : cases) {
        // The stack size is streamed only as a failure label; two cases share size 3, so it does
        // not always single one out.
        EXPECT_EQ(ForgottenTradePwdFlow::openerIndex(c.stack), c.opener) << c.stack.size();
    }
}

// With the first step as the stack's root there is no opener, so cancel on the third screen pops
// to the root and leaves the first step alone.
TEST(ForgottenTradePwdTest, OnAShortStackCancelGoesToTheRoot) {
    shelltest::ShellScope scope;
    acceptEverything(scope);
    const auto first = step<MobileNumberVerificationVC>();
    const auto stack = std::make_shared<MainNavigationController>(first);
    platform::testing::ScreenDriver app(scope.platform, stack);
    app.findTextField(Form::kMobilePlaceholder)->setText("13800000001");
    app.findTextField(Form::kCodePlaceholder)->setText("1234");
    ASSERT_TRUE(app.tap(Form::kNextTitle));
    app.findTextField(Form::kNamePlaceholder)->setText("林海燕");
    app.findTextField(Form::kIdNumberPlaceholder)->setText("440301199203150021");
    ASSERT_TRUE(app.tap(Form::kNextTitle));
    ASSERT_TRUE(app.visible<newTradePwdVC>());
    const auto item = app.visibleViewController()->navigationItem().leftBarButtonItem();
    ASSERT_TRUE(app.tap(*item->view()));
    EXPECT_EQ(app.navigationStack(), (std::vector<std::shared_ptr<ViewController>>{first}));
}
