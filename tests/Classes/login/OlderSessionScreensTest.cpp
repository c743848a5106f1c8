// The older login and registration screens of the storyboard: no masks, no navigation bar,
// and the older home container after the login.
#include <gtest/gtest.h>

#include <chrono>

#include "Classes/home/HomeViewController.h"
#include "Classes/login/LoginViewController.h"
#include "Classes/login/RegisterViewController.h"
#include "Classes/session/GestureHash.h"
#include "Classes/session/GestureStore.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/shell/StoryboardScenes.h"
#include "Platform/UIKit/Storyboard.h"
#include "SessionTestSupport.h"

using namespace std::chrono_literals;
using platform::FakeHttpClient;
using platform::Value;
using sessiontest::hud;

namespace {

constexpr const char* kOlderScreensMobile = "13800000001";

// Builds the older login screen from the main storyboard scene, so it carries the scene's layout
// and placeholders.
std::shared_ptr<LoginViewController> olderLogin() {
    return platform::Storyboard::named(kMainStoryboard)
        ->instantiate<LoginViewController>(LoginViewController::kIdentifier);
}

}  // namespace

TEST(LoginViewControllerTest, TheSameChecksWithoutAMaskAndTheBarHiddenWhileItShows) {
    const struct {
        const char* mobile;
        const char* password;
        const char* shown;
    } cases[] = {
        {"", "123456", "error:用户名有误！"},
        {"1", "12345", "error:密码至少为6位！"},
        {"1", "123456", "spinner:登录中"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        shelltest::ShellScope scope;
        // The five-second delay keeps the login unanswered, so the spinner is still up when it is
        // read.
        scope.platform.http().respond("enter/login.htm", FakeHttpClient::Answer::ok("").after(5s));
        sessiontest::PushedScreen pushed(scope, olderLogin());
        EXPECT_TRUE(pushed.stack->isNavigationBarHidden());
        // An empty number is not typed at all, leaving the field as the screen created it.
        if (*c.mobile) {
            ASSERT_TRUE(pushed.app.typeInto("手机号", c.mobile));
        }
        ASSERT_TRUE(pushed.app.typeInto("登录密码", c.password));
        ASSERT_TRUE(pushed.app.tap("登录"));
        EXPECT_EQ(hud(), c.shown);
    }
}

TEST(LoginViewControllerTest, ALoginOpensTheOlderHomeContainerOrGoesBackWhenCustom) {
    // With custom false the login opens the home container; with custom true it goes back to the
    // pushing screen.
    for (const bool custom : {false, true}) {
        SCOPED_TRACE(custom);
        shelltest::ShellScope scope;
        const std::string pattern = GestureHash::make("1235");
        // The gesture saved for this number before the login must be restored into the session
        // keys, with setGesture turned on.
        ASSERT_TRUE(GestureStore::save(kOlderScreensMobile, pattern));
        scope.platform.http().respond(
            "enter/login.htm", shelltest::envelope(sessiontest::loginAnswer(kOlderScreensMobile, "L-old")));
        auto screen = olderLogin();
        screen->setIsCustom(custom);
        sessiontest::PushedScreen pushed(scope, screen);
        ASSERT_TRUE(pushed.app.typeInto("手机号", kOlderScreensMobile));
        ASSERT_TRUE(pushed.app.typeInto("登录密码", "jj123456"));
        ASSERT_TRUE(pushed.app.tap("登录"));
        // One second lets the immediate login answer arrive and the screen act on it.
        pushed.app.advance(1s);

        auto& defaults = scope.platform.defaults();
        EXPECT_EQ(defaults.stringForKey(SessionKey::loginToken), "L-old");
        EXPECT_EQ(defaults.stringForKey(SessionKey::kGesturePwd), pattern);
        EXPECT_TRUE(defaults.boolForKey(SessionKey::setGesture));
        if (custom) {
            EXPECT_EQ(pushed.app.visibleViewController(), pushed.pusher);
            // The bar was hidden while the login screen showed and is visible again once it is
            // gone.
            EXPECT_FALSE(pushed.stack->isNavigationBarHidden());  // shown again as it left
        } else {
            const auto home = pushed.app.visible<HomeViewController>();
            ASSERT_TRUE(home);
            // The home container gets the login flag but not the register flag.
            EXPECT_TRUE(home->isLogin);
            EXPECT_FALSE(home->isRegister);
            EXPECT_EQ(pushed.stack->viewControllers().size(), 3u);
        }
    }
}

TEST(RegisterViewControllerTest, TheAgreementBoxIsSentAsTheFlagAndTheRegistrationGoesOutEitherWay) {
    // The agreement box is either left as the screen sets it or unticked, and one registration
    // request goes out in both cases.
    for (const bool untick : {false, true}) {
        SCOPED_TRACE(untick);
        shelltest::ShellScope scope;
        scope.platform.http().respond("enter/register.htm", FakeHttpClient::Answer::ok("").after(5s));
        auto screen = std::make_shared<RegisterViewController>();
        sessiontest::PushedScreen pushed(scope, screen);
        auto& app = pushed.app;
        EXPECT_TRUE(pushed.stack->isNavigationBarHidden());
        ASSERT_TRUE(app.typeInto("请输入手机号", kOlderScreensMobile));
        ASSERT_TRUE(app.typeInto("请输入验证码", "1234"));
        ASSERT_TRUE(app.typeInto("请输入登陆密码", "jj123456"));
        app.pressReturn();
        if (untick) {
            app.drag({187, 600}, {187, 300});  // the box sits below the first screenful
            std::shared_ptr<platform::Button> box;
            for (const auto& button : app.findAll<platform::Button>()) {
                // The box is found among all buttons by its frame after the drag.
                if (button->frame() == platform::Rect{20, 680, 20, 20}) box = button;
            }
            ASSERT_TRUE(box);
            ASSERT_TRUE(app.tap(*box));
        }
        // The box starts ticked, so isAgree reads "1" until the tap turns it to "0".
        EXPECT_EQ(screen->isAgree(), untick ? "0" : "1");
        if (untick) {
            // With the box unticked, the registration is started by calling registerAction on the
            // controller rather than by tapping the button.
            screen->registerAction();
        } else {
            ASSERT_TRUE(app.tap("立即注册"));
        }
        EXPECT_EQ(hud(), "");  // no spinner on this screen
        const auto requests = scope.platform.http().requestsTo("enter/register.htm");
        ASSERT_EQ(requests.size(), 1u);
        // The flag sent is the same text isAgree returned.
        EXPECT_EQ(requests[0].field("isAgree"), untick ? "0" : "1");
    }
}

TEST(RegisterViewControllerTest, CodeAndRegistrationWithoutMasksThenTheOlderHomeContainerWithTheGiftFlags) {
    shelltest::ShellScope scope;
    auto& http = scope.platform.http();
    // All three paths answer at once, so one advance covers the registration and the login that
    // follows it.
    http.respond("mobileCode/ios/register.htm",
                 shelltest::envelope(Value{{"success", 1}, {"msg", "已发送"}}));
    http.respond(
        "enter/register.htm",
        shelltest::envelope(Value{{"success", 1}, {"msg", {{"eCouponId", 88}, {"reason", "新手礼"}}}}));
    http.respond("enter/login.htm",
                 shelltest::envelope(sessiontest::loginAnswer(kOlderScreensMobile, "L-reg")));
    sessiontest::PushedScreen pushed(scope, std::make_shared<RegisterViewController>());
    auto& app = pushed.app;
    ASSERT_TRUE(app.typeInto("请输入手机号", kOlderScreensMobile));
    // A successful code request shows the success HUD, moves focus to the code field and hides the
    // button's title.
    ASSERT_TRUE(app.tap("点击获取"));
    EXPECT_EQ(hud(), "success:验证码已发，请注意查收！");
    EXPECT_TRUE(app.findTextField("请输入验证码")->isFirstResponder());
    EXPECT_FALSE(app.shows("点击获取"));

    ASSERT_TRUE(app.type(*app.findTextField("请输入验证码"), "1234"));
    ASSERT_TRUE(app.typeInto("请输入登陆密码", "jj123456"));
    ASSERT_TRUE(app.tap("立即注册"));
    // One second lets the registration answer, the login that follows it and the push of the home
    // container all finish.
    app.advance(1s);

    EXPECT_EQ(scope.platform.defaults().stringForKey(SessionKey::loginToken), "L-reg");
    const auto home = app.visible<HomeViewController>();
    ASSERT_TRUE(home);
    EXPECT_TRUE(home->isLogin);
    EXPECT_TRUE(home->isRegister);
    // The numeric coupon id 88 reaches the home container as the text "88".
    EXPECT_EQ(home->eCouponId, "88");
    EXPECT_EQ(home->reason, "新手礼");
}
