// The trade password set, changed and recovered against the local Sandbox over HTTPS: the
// real libcurl client with certificate checks on, the SMS codes read from the Sandbox.
#include <gtest/gtest.h>

#include <optional>

#include "Classes/funding/AuthenticationVC.h"
#include "Classes/funding/MobileNumberVerificationVC.h"
#include "Classes/funding/ModTradViewController.h"
#include "Classes/funding/SetTradViewController.h"
#include "Classes/funding/TradePasswordFormViews.h"
#include "Classes/funding/newTradePwdVC.h"
#include "Classes/net/APISDK.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/shell/StoryboardScenes.h"
#include "FundingTestSupport.h"
#include "support/LiveSandbox.h"

using platform::Value;
using platform::ViewController;
namespace Form = TradePasswordForm;

namespace {

class TradePasswordSandboxTest : public ::testing::Test {
protected:
    // The user logs in; the session keeps the token and the number, as the login screen does.
    void logIn(const std::string& mobile) {
        // The login callback fills this optional, and pumping until it holds a value is how the
        // asynchronous reply is awaited. The lambda captures by reference, so the optional has to
        // outlive the pump, which it does because pumpUntil returns before logIn does.
        std::optional<Reply> login;
        APISDK::loginWithMobile(mobile, "jj123456", [&login](const Reply& result) { login = result; });
        ASSERT_TRUE(live.pumpUntil([&] { return login.has_value(); }));
        ASSERT_TRUE(login->isDictionary());
        auto& defaults = scope.platform.defaults();
        // The token and the trade-password flag are copied out of msg so the session keeps them
        // after the reply is gone. The tests read that flag back: it is Value(0) for a user
        // without a trade password and Value(1) once one is set.
        defaults.setObject(login->dictionary()["msg"]["token"].copy(), SessionKey::loginToken);
        defaults.setObject(Value(mobile), SessionKey::kUserMobile);
        defaults.setObject(login->dictionary()["msg"]["isSetTradePassword"].copy(),
                           SessionKey::TradePassword);
    }

    // Until a toast replaced what showed, or the screen changed.
    bool pumpUntilAnswered(platform::testing::ScreenDriver& app) {
        // The screen is taken before the tap, so a navigation away counts as an answer even if no
        // toast appears.
        const auto before = app.visibleViewController();
        return live.pumpUntil([&] { return hudShown() || app.visibleViewController() != before; });
    }
    // A toast counts as shown whenever fundingtest::hud() returns a non-empty string.
    static bool hudShown() { return !fundingtest::hud().empty(); }

    // Asks for a code on the screen showing the code button, waits for it, and types it.
    void typeSentCode(platform::testing::ScreenDriver& app, const std::string& mobile) {
        // Clears any earlier toast so the wait below sees only the toast from this code request; a
        // leftover toast would otherwise end the wait at once.
        platform::ProgressHUD::dismiss();
        ASSERT_TRUE(app.tap("获取验证码"));
        ASSERT_TRUE(live.pumpUntil(hudShown));
        ASSERT_EQ(fundingtest::hud(), "success:验证码已发，请注意查收！");
        // The code comes from what the Sandbox recorded for this number rather than from a
        // message, and any length other than six fails the test here.
        const std::string code = live.server().lastSmsCode(mobile);
        ASSERT_EQ(code.size(), 6u);
        app.findTextField(Form::kCodePlaceholder)->setText(code);
        // Dismissed again so the caller's next pumpUntilAnswered is not ended by the code-sent
        // toast.
        platform::ProgressHUD::dismiss();
    }

    shelltest::ShellScope scope;
    testsupport::LiveSandbox live;
};

}  // namespace

// Starts from a user whose flag reads 0, and ends with the flag at 1 and the screen closed back to
// its opener.
TEST_F(TradePasswordSandboxTest, ANewUserSetsTheTradePassword) {
    ASSERT_TRUE(live.fetchDefaultToken());
    logIn("13800000002");
    ASSERT_EQ(scope.platform.defaults().objectForKey(SessionKey::TradePassword), Value(0));
    fundingtest::Pushed set(scope, fundingtest::scene<SetTradViewController>(
                                       kMainStoryboard, SetTradViewController::kIdentifier));
    // The number is shown masked, with the first three and last four digits kept.
    ASSERT_TRUE(set.app.shows("138****0002"));
    typeSentCode(set.app, "13800000002");
    set.app.findTextField(Form::kNewPlaceholder)->setText("246810");
    set.app.findTextField(Form::kConfirmPlaceholder)->setText("246810");
    ASSERT_TRUE(set.app.tap("确定"));
    ASSERT_TRUE(pumpUntilAnswered(set.app));
    EXPECT_EQ(fundingtest::hud(), "success:设置成功");
    ASSERT_TRUE(live.pumpUntil([&] { return set.app.visibleViewController() == set.opener; }));
    EXPECT_EQ(scope.platform.defaults().objectForKey(SessionKey::TradePassword), Value(1));
    // Setting a password goes through the change endpoint, and oldMobile carries the masked number
    // exactly as the screen shows it, not the full one.
    EXPECT_EQ(live.server().requests("pay/changeTradePwd.htm").at(0).param("oldMobile"), "138****0002");
}

TEST_F(TradePasswordSandboxTest, TheDemoUserChangesTheTradePasswordThenRecoversIt) {
    ASSERT_TRUE(live.fetchDefaultToken());
    logIn("13800000001");
    {
        // Kept in its own block so this Pushed is destroyed, and its screen gone, before the
        // recovery flow is pushed.
        fundingtest::Pushed change(scope, fundingtest::scene<ModTradViewController>(
                                              kMainStoryboard, ModTradViewController::kIdentifier));
        typeSentCode(change.app, "13800000001");
        // The expected success shows the Sandbox accepts this as the demo user's current trade
        // password.
        change.app.findTextField(Form::kCurrentPlaceholder)->setText("123456");
        change.app.findTextField(Form::kNewPlaceholder)->setText("135790");
        change.app.findTextField(Form::kConfirmPlaceholder)->setText("135790");
        ASSERT_TRUE(change.app.tap("确定"));
        ASSERT_TRUE(pumpUntilAnswered(change.app));
        EXPECT_EQ(fundingtest::hud(), "success:设置成功");
        ASSERT_TRUE(live.pumpUntil([&] { return change.app.visibleViewController() == change.opener; }));
    }

    // Forgotten: number and code, identity, a new password; then back on the opener.
    platform::ProgressHUD::dismiss();
    // The verification screen posts to forgetTradePwd on its own as it opens. Waiting for exactly
    // one such request lets that call finish before the number is typed.
    fundingtest::Pushed flow(scope, fundingtest::scene<MobileNumberVerificationVC>(
                                        kSecondStoryboard, MobileNumberVerificationVC::kIdentifier));
    auto& app = flow.app;
    ASSERT_TRUE(
        live.pumpUntil([&] { return live.server().requests("user/forgetTradePwd.htm").size() == 1; }));
    app.findTextField(Form::kMobilePlaceholder)->setText("13800000001");
    typeSentCode(app, "13800000001");
    ASSERT_TRUE(app.tap(Form::kNextTitle));
    // Ends on either the next screen or a toast, so a refusal stops the wait at once and the
    // assert that follows prints the toast's text.
    ASSERT_TRUE(live.pumpUntil([&] { return app.visible<AuthenticationVC>() != nullptr || hudShown(); }))
        << fundingtest::hud();
    ASSERT_TRUE(app.visible<AuthenticationVC>()) << fundingtest::hud();

    // The name and ID number must match what the Sandbox holds for the demo user, or no
    // newTradePwdVC appears.
    app.findTextField(Form::kNamePlaceholder)->setText("林海燕");
    app.findTextField(Form::kIdNumberPlaceholder)->setText("440301199203150021");
    ASSERT_TRUE(app.tap(Form::kNextTitle));
    ASSERT_TRUE(live.pumpUntil([&] { return app.visible<newTradePwdVC>() != nullptr || hudShown(); }))
        << fundingtest::hud();
    ASSERT_TRUE(app.visible<newTradePwdVC>()) << fundingtest::hud();

    app.findTextField(Form::kNewPlaceholder)->setText("112233");
    app.findTextField(Form::kConfirmPlaceholder)->setText("112233");
    ASSERT_TRUE(app.tap("确定"));
    ASSERT_TRUE(pumpUntilAnswered(app));
    EXPECT_EQ(fundingtest::hud(), "success:重置新密码成功！");
    // After the reset, the verification, identity and new-password screens are all popped, leaving
    // only the opener.
    EXPECT_EQ(app.navigationStack(), (std::vector<std::shared_ptr<ViewController>>{flow.opener}));
    // Step four is the request that carries the new password; exactly one must have been sent.
    const auto reset = live.server().requests("user/forgetTradePwd/step4.htm");
    ASSERT_EQ(reset.size(), 1u);
    EXPECT_EQ(reset[0].param("newPassword"), "112233");
}
