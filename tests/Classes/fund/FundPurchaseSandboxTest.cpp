// A user with 500.00 buys 1000 of a fund plan period in its raise against the local Sandbox over
// HTTPS (the real libcurl client, certificate checks on): 500 from the balance, the rest on the
// web cashier, whose fund return opens the result, whose 募集期满 is the last day of the raise the
// period's introduction names; 确定 goes back to the period's detail. When a second login takes
// the 500 out of the balance while the cashier is open, the card's payment ends in 购买失败, and
// the purchase records show the order 失败.
#include <gtest/gtest.h>

#include <memory>

#include "Classes/fund/BuySuccessController.h"
#include "Classes/fund/FoundationAccountController.h"
#include "Classes/fund/FoundationBuyViewController.h"
#include "Classes/fund/FoundationDetailController.h"
#include "Classes/fund/FundRoutes.h"
#include "Classes/funding/WAPRechargeViewController.h"
#include "Classes/purchase/BuyTradePwdView.h"
#include "Classes/session/SessionKeys.h"
#include "FundTestSupport.h"
#include "support/DemoLogin.h"
#include "support/LiveSandbox.h"
#include "tests/Sandbox/SandboxClient.h"
#include "tests/Sandbox/SecondLogin.h"

using testsupport::LiveSandbox;

namespace {

constexpr const char* kPurchaseMobile = "13800000500";

// The demo user with 500.00 in the balance, logged in, on the detail of period 006, whose
// raise is on.
class FundPurchaseSandboxTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::logInDemoUser(live, kPurchaseMobile);
        detail->productId = "101";
        detail->periodNo = "006";
        pushed = std::make_unique<fundtest::Pushed>(scope, detail);
    }

    std::shared_ptr<platform::ViewController> top() const { return pushed->stack->topViewController(); }

    // From the period's detail to its cashier: 1000 typed, 500.00 from the balance and 500.00 by
    // the bound card, the trade password given.
    void toTheCashier() {
        auto& app = pushed->app;
        ASSERT_TRUE(LiveSandbox::pumpUntil([&] {
            return app.shows("鲸鲸七日盈第006期") && app.findTextField("￥1,000起投") &&
                   !platform::ValueRef(detail->dicInfo)["isCert"].isNil();
        })) << fundingtest::hud();
        ASSERT_TRUE(app.typeInto("￥1,000起投", "1000"));
        ASSERT_TRUE(app.tap(FoundationDetailController::kInvestTitle));
        const auto buy = std::dynamic_pointer_cast<FoundationBuyViewController>(top());
        ASSERT_TRUE(buy) << fundingtest::hud();
        ASSERT_TRUE(LiveSandbox::pumpUntil([&] {
            return buy->split().balancePart() == platform::Decimal(500) && buy->_cardNo.has_value();
        })) << fundingtest::hud();
        EXPECT_TRUE(app.shows("1000.00"));
        EXPECT_EQ(app.findAllWithText("500.00元").size(), 2u);
        ASSERT_TRUE(app.tap(FoundationBuyViewController::kPayTitle));
        ASSERT_TRUE(app.typeInto(BuyTradePwdView::kPasswordPlaceholder, "123456"));
        ASSERT_TRUE(app.tap("确定"));
        ASSERT_TRUE(LiveSandbox::pumpUntil([&] {
            return std::dynamic_pointer_cast<WAPRechargeViewController>(top()) &&
                   app.shows("银行卡支付：500.00 元") && app.findTextField("短信验证码");
        })) << fundingtest::hud();
    }

    // The code the payment service sent, typed on the cashier, and 确认支付.
    void payOnTheCashier() {
        auto& app = pushed->app;
        ASSERT_TRUE(app.typeInto("短信验证码", live.server().lastSmsCode(kPurchaseMobile)));
        ASSERT_TRUE(app.tap("确认支付"));
    }

    shelltest::ShellScope scope;
    LiveSandbox live;
    std::shared_ptr<FoundationDetailController> detail = std::make_shared<FoundationDetailController>();
    std::unique_ptr<fundtest::Pushed> pushed;
};

}  // namespace

TEST_F(FundPurchaseSandboxTest, HalfFromTheBalanceHalfOnTheCashierThenBackToTheDetail) {
    auto& app = pushed->app;
    ASSERT_NO_FATAL_FAILURE(toTheCashier());

    // The card part on the cashier, paid with the code the service sent.
    ASSERT_NO_FATAL_FAILURE(payOnTheCashier());
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] {
        return std::dynamic_pointer_cast<BuySuccessController>(top()) && app.shows("购买成功");
    })) << fundingtest::hud();
    EXPECT_TRUE(app.shows("开始享受活期收益"));
    sandbox::testing::SandboxClient client{live.server()};
    client.token = scope.platform.defaults().stringForKey(SessionKey::loginToken);
    const auto introduction =
        client.post("fp/info/introduction.htm", {{"productId", "101"}, {"periodNo", "006"}});
    ASSERT_TRUE(introduction);
    const std::string raiseEnds = (*introduction)["msg"]["mjEnd"].get<std::string>();
    EXPECT_TRUE(app.shows(raiseEnds)) << "募集期满 " << raiseEnds;

    ASSERT_TRUE(app.tap("确定"));
    app.runUntilIdle();
    EXPECT_EQ(top(), detail);

    const auto info = client.post("fp/bid/orderInfo.htm", {{"productId", "101"}, {"periodNo", "006"}});
    ASSERT_TRUE(info);
    EXPECT_EQ((*info)["msg"]["cashBalance"], 0);
}

TEST_F(FundPurchaseSandboxTest, ABalanceWithdrawnWhileOnTheCashierFailsThePurchaseOnTheResultAndTheRecords) {
    auto& app = pushed->app;
    ASSERT_NO_FATAL_FAILURE(toTheCashier());

    // The same user, logged in elsewhere, withdraws the balance the purchase counts on.
    ASSERT_TRUE(sandbox::testing::withdrawnByASecondLogin(live.server(), kPurchaseMobile, "jj123456",
                                                          "123456", "500.00"));
    ASSERT_NO_FATAL_FAILURE(payOnTheCashier());
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] {
        return std::dynamic_pointer_cast<BuySuccessController>(top()) && app.shows("购买失败");
    })) << fundingtest::hud();
    EXPECT_FALSE(app.shows("后台处理中"));

    // The fund account's purchase records: the order of 1,000.00, 失败.
    const auto account = std::dynamic_pointer_cast<FoundationAccountController>(
        makeFoundationAccountController("0.00", "0.00"));
    pushed->stack->pushViewController(account, false);
    app.runUntilIdle();
    ASSERT_TRUE(app.tap("申购纪录"));
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return app.shows("1,000.00"); })) << fundingtest::hud();
    EXPECT_TRUE(app.shows("失败"));
    EXPECT_FALSE(app.shows("募集中"));
}
