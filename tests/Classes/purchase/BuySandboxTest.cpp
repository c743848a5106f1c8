// The older one-step purchase page against the local Sandbox over HTTPS: the real libcurl
// client with certificate checks on, the SMS code read from the Sandbox.
#include <gtest/gtest.h>

#include <optional>

#include "BuyPageTestSupport.h"
#include "Classes/net/APISDK.h"
#include "Classes/purchase/BuyReturnController.h"
#include "support/LiveSandbox.h"

using platform::Value;

namespace {

// SetUp logs the demo user in against the Sandbox, stores the session values the purchase page
// reads, and loads claim 1003; an ASSERT that fails in SetUp skips the test body.
class BuySandboxTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(live.fetchDefaultToken());
        std::optional<Reply> login;
        // The callback writes into a local captured by reference, and pumpUntil drives the event
        // loop until it has been called, so the local is still alive when it is filled.
        APISDK::loginWithMobile("13800000001", "jj123456", [&login](const Reply& result) { login = result; });
        ASSERT_TRUE(live.pumpUntil([&] { return login.has_value(); }));
        ASSERT_TRUE(login->isDictionary());
        auto& defaults = scope.platform.defaults();
        defaults.setObject(login->dictionary()["msg"]["token"].copy(), SessionKey::loginToken);
        defaults.setObject(Value("13800000001"), SessionKey::kUserMobile);
        defaults.setObject(Value(1), SessionKey::TradePassword);
        std::optional<Reply> detail;
        APISDK::getProductByPid("1003", [&detail](const Reply& result) { detail = result; });
        ASSERT_TRUE(live.pumpUntil([&] { return detail.has_value(); }));
        ASSERT_TRUE(detail->record<ClaimDetail>());
        claim = *detail->record<ClaimDetail>();
    }

    // The page from its scene for 1000 of the claim, shown once its balance arrived.
    std::shared_ptr<BuyViewController> open() {
        auto page = platform::Storyboard::named("Main")->instantiate<BuyViewController>(
            BuyViewController::kIdentifier);
        page->claimInfo = claim;
        page->amount = "1000";
        // Each open gets a new stack, and the optional driver is re-created with emplace because a
        // ScreenDriver needs its stack when it is built.
        stack = std::make_shared<MainNavigationController>(std::make_shared<platform::ViewController>());
        app.emplace(scope.platform, stack);
        stack->pushViewController(page, false);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
        // that return void.
        EXPECT_TRUE(live.pumpUntil([&] { return app->shows("1000元"); }));
        return page;
    }

    // Types the password (and the code) into the pop-up, confirms and waits for the answer.
    void confirm(const std::string& password, const std::string& code = "") {
        // Clears any earlier HUD so that the wait below sees only an error raised by this confirm.
        platform::ProgressHUD::dismiss();
        if (code.empty()) {
            app->findTextField("请输入交易密码")->setText(password);
        } else {
            app->findTextField("请输入短信验证码")->setText(code);
            app->findTextField("请输入交易密码")->setText(password);
        }
        // Counting the requests first makes the wait require a new payCommit, followed by either
        // the result page or an error toast.
        const size_t before = live.server().requests("claim/payCommit.htm").size();
        ASSERT_TRUE(app->tap("确定"));
        ASSERT_TRUE(live.pumpUntil([&] {
            return live.server().requests("claim/payCommit.htm").size() > before &&
                   (app->visible<BuyReturnController>() || sessiontest::hud().rfind("error:", 0) == 0);
        }));
    }

    shelltest::ShellScope scope;
    testsupport::LiveSandbox live;
    ClaimDetail claim;
    std::shared_ptr<MainNavigationController> stack;
    std::optional<platform::testing::ScreenDriver> app;
};

}  // namespace

TEST_F(BuySandboxTest, TheDemoUserPaysFromTheBalanceThroughThePopUp) {
    open();
    ASSERT_TRUE(app->tap("确认投资"));
    confirm("123456");
    ASSERT_TRUE(app->visible<BuyReturnController>());
    const auto sent = live.server().requests("claim/payCommit.htm").at(0);
    // All 1000 comes from the balance and none from the card.
    EXPECT_EQ(sent.param("bidAmount"), "1000");
    EXPECT_EQ(sent.param("accountValue"), "1000");
    EXPECT_EQ(sent.param("bankcardValue"), "0");
    EXPECT_FALSE(app->visible<BuyReturnController>()->orderId.empty());
}

TEST_F(BuySandboxTest, TwoWrongPasswordsAskForTheSmsCodeAndThePaymentGoesWithIt) {
    open();
    ASSERT_TRUE(app->tap("确认投资"));
    confirm("111111");
    EXPECT_EQ(sessiontest::hud(), "error:交易密码错误");
    ASSERT_TRUE(app->shows("忘记密码？"));  // a text refusal keeps the pop-up
    confirm("222222");
    EXPECT_EQ(sessiontest::hud(), "error:交易密码错误，请获取短信验证码后重试");
    ASSERT_TRUE(app->findTextField("请输入短信验证码"));

    platform::ProgressHUD::dismiss();
    ASSERT_TRUE(app->tap("获取验证码"));
    ASSERT_TRUE(live.pumpUntil([&] { return !app->shows("获取验证码"); }));
    // The six-digit code is read from the Sandbox's record of SMS sent to this mobile, not from
    // the phone.
    const std::string code = live.server().lastSmsCode("13800000001");
    ASSERT_EQ(code.size(), 6u);
    confirm("123456", code);
    ASSERT_TRUE(app->visible<BuyReturnController>());
    EXPECT_EQ(live.server().requests("claim/payCommit.htm").back().param("mobileVerifyCode"), code);
}
