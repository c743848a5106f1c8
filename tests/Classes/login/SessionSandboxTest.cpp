// Registration, logout and login against the local Sandbox over HTTPS: the real libcurl client
// with certificate checks on, trusting the Sandbox's CA.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "Classes/login/LoginProViewController.h"
#include "Classes/login/RegisterProViewController.h"
#include "Classes/net/APISDK.h"
#include "Classes/session/Session.h"
#include "Classes/session/SessionKeys.h"
#include "Platform/Foundation/RunLoop.h"
#include "Sandbox/src/TestServer.h"
#include "SessionTestSupport.h"
#include "support/LiveSandbox.h"

using platform::Value;

namespace {

constexpr const char* kNewMobile = "13800000123";
constexpr const char* kNewPassword = "jj-new-123";

class SessionSandboxTest : public ::testing::Test {
protected:
    // Until the screen's spinner is gone (a toast replaced it, or nothing shows).
    bool pumpUntilToast() { return live.pumpUntil(sessiontest::hudIdle); }

    shelltest::ShellScope scope;
    testsupport::LiveSandbox live;
    sandbox::TestServer& server = live.server();
};

}  // namespace

TEST_F(SessionSandboxTest, RegisterWithTheSmsCodeLogOutAndLogInAgain) {
    auto& defaults = scope.platform.defaults();
    // The anonymous token the app asks for at start, which requests before a login carry.
    ASSERT_TRUE(live.fetchDefaultToken());
    ASSERT_TRUE(defaults.objectForKey(SessionKey::defauleToken));

    std::string firstToken;
    {
        sessiontest::PushedScreen registration(scope, std::make_shared<RegisterProViewController>());
        auto& app = registration.app;
        ASSERT_TRUE(app.typeInto("手机号", kNewMobile));
        ASSERT_TRUE(app.tap("点击获取"));
        ASSERT_TRUE(pumpUntilToast());
        ASSERT_EQ(sessiontest::hud(), "success:验证码已发，请注意查收！/mask");
        const std::string code = server.lastSmsCode(kNewMobile);
        ASSERT_FALSE(code.empty());

        platform::ProgressHUD::dismiss();  // the toast's time, without waiting for it
        ASSERT_TRUE(app.type(*app.findTextField("手机验证码"), code));
        ASSERT_TRUE(app.typeInto("设置登录密码", kNewPassword));
        ASSERT_TRUE(app.tap("同意协议并注册"));
        ASSERT_TRUE(live.pumpUntil([&] {
            return !app.presentedControllers().empty() || sessiontest::hud().starts_with("error");
        })) << sessiontest::hud();
        ASSERT_EQ(app.presentedControllers().size(), 1u) << sessiontest::hud();

        firstToken = defaults.stringForKey(SessionKey::loginToken);
        EXPECT_FALSE(firstToken.empty());
        EXPECT_EQ(defaults.stringForKey(SessionKey::kUserMobile), kNewMobile);
        EXPECT_EQ(defaults.objectForKey(SessionKey::TradePassword), Value(0));
        const auto registrations = server.requests("enter/register.htm");
        ASSERT_EQ(registrations.size(), 1u);
        EXPECT_EQ(registrations[0].param("isAgree"), "1");
        EXPECT_EQ(registrations[0].param("idfa").size(), 36u);
    }

    // Logging out as the account page does: the server ends the session, the keys go.
    bool loggedOut = false;
    APISDK::logoutCallback([&](const Reply& result) { loggedOut = !result.isError(); });
    ASSERT_TRUE(live.pumpUntil([&] { return loggedOut; }));
    Session::clearData();
    ASSERT_FALSE(defaults.objectForKey(SessionKey::loginToken));
    platform::ProgressHUD::dismiss();  // the registration's toast, without waiting for it

    {
        sessiontest::PushedScreen login(scope, std::make_shared<LoginProViewController>());
        auto& app = login.app;
        ASSERT_TRUE(app.typeInto("手机号", kNewMobile));
        ASSERT_TRUE(app.typeInto("登录密码", kNewPassword));
        ASSERT_TRUE(app.tap("登录"));
        ASSERT_TRUE(live.pumpUntil([&] {
            return !app.presentedControllers().empty() || sessiontest::hud().starts_with("error");
        })) << sessiontest::hud();
        ASSERT_EQ(app.presentedControllers().size(), 1u) << sessiontest::hud();
    }
    const std::string secondToken = defaults.stringForKey(SessionKey::loginToken);
    EXPECT_FALSE(secondToken.empty());
    EXPECT_NE(secondToken, firstToken);
    EXPECT_EQ(defaults.stringForKey(SessionKey::kUserMobile), kNewMobile);
    EXPECT_EQ(defaults.objectForKey(SessionKey::TradePassword), Value(0));
    EXPECT_FALSE(defaults.objectForKey(SessionKey::loginName));  // the server has none to give
}
