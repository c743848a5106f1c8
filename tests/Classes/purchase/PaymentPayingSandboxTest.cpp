// A user with 500.00 buys 1000 of a claim against the local Sandbox over HTTPS (the real
// libcurl client, certificate checks on): 500 from the balance, the rest on the Sandbox's web
// cashier, which the user leaves once for the pay-wait page and returns to, to reach 投标成功
// (once the order's state, lost the first time, is asked for again). When a second login takes
// the 500 out of the balance while the cashier is open, the card's payment ends in the failed
// view, never in one that waits for a payment.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "Classes/funding/WAPRechargeViewController.h"
#include "Classes/net/APISDK.h"
#include "Classes/purchase/BuyReturnController.h"
#include "Classes/purchase/CommitPayView.h"
#include "Classes/purchase/PayView.h"
#include "Classes/purchase/PayWaitController.h"
#include "Classes/purchase/PaymentControllerViewController.h"
#include "Classes/purchase/PurchaseRoutes.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/shell/MainNavigationController.h"
#include "Classes/shell/StoryboardScenes.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/Button.h"
#include "support/LiveSandbox.h"
#include "support/PaySheetReading.h"
#include "tests/Sandbox/SandboxClient.h"
#include "tests/Sandbox/SecondLogin.h"

using testsupport::LiveSandbox;

namespace {

constexpr const char* kPayingMobile = "13800000500";

class PaymentPayingSandboxTest : public ::testing::Test {
protected:
    PaymentPayingSandboxTest() { registerStoryboardScenes(); }

    void logIn() {
        ASSERT_TRUE(live.fetchDefaultToken());
        std::optional<Reply> login;
        APISDK::loginWithMobile(kPayingMobile, "jj123456", [&login](const Reply& result) { login = result; });
        ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return login.has_value(); }));
        ASSERT_TRUE(login->isDictionary());
        scope.defaults().setObject(login->dictionary()["msg"]["token"].copy(), SessionKey::loginToken);
    }

    // The payment page of 1000 of claim 1003, its pay button tapped once its title shows: the
    // order is placed and the pay sheet comes up, 500.00 from the balance and 500.00 by card.
    // The sheet, null on failure.
    std::shared_ptr<PayView> paySheet() {
        const auto detail = claim("1003");
        if (!detail) return nullptr;
        stack->pushViewController(makePaymentControllerViewController(detail, std::nullopt, "1000", ""),
                                  false);
        const auto payBtn = std::dynamic_pointer_cast<platform::Button>(
            app.findByTag(PaymentControllerViewController::kPayBtnTag));
        if (!app.visible<PaymentControllerViewController>() || !payBtn || !LiveSandbox::pumpUntil([&] {
                return payBtn->currentTitle() == "实付:1,000.00元" &&
                       !testsupport::payLimitsShown(app).empty();
            }))
            return nullptr;
        if (!app.tap(*payBtn) || !LiveSandbox::pumpUntil([&] { return !payBtn->isEnabled(); }))
            return nullptr;
        return app.findFirst<PayView>();
    }

    // The sheet's 确认支付 with the trade password, which sends the card part to the cashier.
    void payFromTheSheet() {
        ASSERT_TRUE(app.tap("确认支付"));
        ASSERT_TRUE(app.typeInto("请输入密码", "123456"));
        ASSERT_TRUE(app.tap("确认"));
    }

    // What the user looks at and what reached the server, for a wait that gave up.
    std::string whereTheUserIs() {
        std::string text = "shows:";
        for (const auto& shown : app.visibleTexts()) text += " [" + shown + "]";
        text += "; spinners:";
        for (const auto& spinner : app.spinners()) text += " [" + spinner + "]";
        text += "; the server heard:";
        for (const auto& request : live.server().requests())
            text += " " + request.method + " " + request.path;
        return text;
    }

    std::optional<ClaimDetail> claim(const std::string& id) {
        std::optional<Reply> detail;
        APISDK::getProductByPid(id, [&detail](const Reply& result) { detail = result; });
        if (!LiveSandbox::pumpUntil([&] { return detail.has_value(); }) || !detail->record<ClaimDetail>())
            return std::nullopt;
        return *detail->record<ClaimDetail>();
    }

    platform::testing::PlatformTestScope scope;
    LiveSandbox live;
    std::shared_ptr<MainNavigationController> stack =
        std::make_shared<MainNavigationController>(std::make_shared<platform::ViewController>());
    platform::testing::ScreenDriver app{scope, stack};
};

}  // namespace

TEST_F(PaymentPayingSandboxTest, HalfFromTheBalanceHalfOnTheCashierWithADetourToThePayWaitPage) {
    logIn();

    // The order, the sheet: 500.00 from the balance, 500.00 by card.
    const auto sheet = paySheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->accountLable()->text(), "支付：500.00元");
    EXPECT_EQ(sheet->cardLable()->text(), "支付：500.00元");
    ASSERT_NO_FATAL_FAILURE(payFromTheSheet());

    // The cashier for the card part; the user leaves it for the pay-wait page once.
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return app.shows("银行卡支付：500.00 元"); }))
        << whereTheUserIs();
    ASSERT_TRUE(app.tap("返回商户"));
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return app.visible<PayWaitController>() != nullptr; }));
    const auto countdown = app.findFirst<JYCountDownView>();
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return countdown->isCounting(); })) << "the order's time left";
    ASSERT_TRUE(app.tap("继续付款"));

    // Back on the cashier: the code the service sent pays the card part.
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] {
        return app.visible<WAPRechargeViewController>() != nullptr && app.shows("确认支付") &&
               app.findTextField("短信验证码") != nullptr;
    }));
    // The page may still show its loading spinner, which takes the taps until it goes.
    const auto code = live.server().lastSmsCode(kPayingMobile);
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return app.typeInto("短信验证码", code); }));
    // The paid order's first state request meets a gateway's error page: its payment is being
    // confirmed, never waiting, and the refresh finds it paid.
    live.server().setNextAnswer(BuyReturnController::kOrderStatePath,
                                sandbox::NextAnswer::withText("<html>502 Bad Gateway</html>", 502));
    ASSERT_TRUE(app.tap("确认支付"));
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return app.visible<BuyReturnController>() != nullptr; }));
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return app.shows(BuyReturnController::kCheckingText); }));
    EXPECT_FALSE(app.shows(BuyReturnController::kWaitingText));
    ASSERT_TRUE(app.tap("刷新订单状态"));
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return app.shows("投标成功"); }));
    EXPECT_TRUE(app.shows("马上查看")) << "the user's first bid";

    sandbox::testing::SandboxClient client{live.server()};
    client.token = scope.defaults().stringForKey(SessionKey::loginToken);
    const auto balance = client.post("claim/payDetail.htm", {{"claimsSn", "JJ20261201003"}});
    ASSERT_TRUE(balance);
    EXPECT_EQ((*balance)["cashBalanceF"], "0.00");
}

TEST_F(PaymentPayingSandboxTest, ABalanceWithdrawnWhileOnTheCashierEndsInTheFailedView) {
    logIn();
    ASSERT_NE(paySheet(), nullptr);
    ASSERT_NO_FATAL_FAILURE(payFromTheSheet());
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] {
        return app.visible<WAPRechargeViewController>() != nullptr && app.shows("银行卡支付：500.00 元") &&
               app.findTextField("短信验证码") != nullptr;
    })) << whereTheUserIs();

    // The same user, logged in elsewhere, withdraws the balance the order counts on.
    ASSERT_TRUE(sandbox::testing::withdrawnByASecondLogin(live.server(), kPayingMobile, "jj123456", "123456",
                                                          "500.00"));

    const auto code = live.server().lastSmsCode(kPayingMobile);
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return app.typeInto("短信验证码", code); }));
    ASSERT_TRUE(app.tap("确认支付"));
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return app.visible<BuyReturnController>() != nullptr; }));
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return app.shows("购买失败"); }));
    EXPECT_TRUE(app.shows("去看投标记录"));
    EXPECT_FALSE(app.shows(BuyReturnController::kWaitingText));
    EXPECT_FALSE(app.shows("刷新订单状态"));
}
