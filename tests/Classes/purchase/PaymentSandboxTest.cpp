// The demo user confirms an order against the local Sandbox over HTTPS (the real libcurl
// client, certificate checks on): the page loads what it shows and creates the order.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "Classes/net/APISDK.h"
#include "Classes/purchase/PayModel.h"
#include "Classes/purchase/PaymentControllerViewController.h"
#include "Classes/purchase/PurchaseRoutes.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/shell/MainNavigationController.h"
#include "Classes/shell/StoryboardScenes.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/Button.h"
#include "support/DemoLogin.h"
#include "support/LiveSandbox.h"
#include "support/PaySheetReading.h"

namespace {

class PaymentSandboxTest : public ::testing::Test {
protected:
    PaymentSandboxTest() { registerStoryboardScenes(); }

    static bool pumpUntil(const std::function<bool()>& done) {
        return testsupport::LiveSandbox::pumpUntil(done);
    }

    void logIn() { testsupport::logInDemoUser(live); }

    std::optional<ClaimDetail> claim(const std::string& id) {
        std::optional<Reply> detail;
        APISDK::getProductByPid(id, [&detail](const Reply& result) { detail = result; });
        if (!pumpUntil([&] { return detail.has_value(); }) || !detail->record<ClaimDetail>())
            return std::nullopt;
        return *detail->record<ClaimDetail>();
    }

    // The orders the Sandbox keeps.
    platform::Value orders() {
        std::ifstream file(live.server().stateDir() / "state.json");
        std::stringstream text;
        text << file.rdbuf();
        return platform::Value::parse(text.str())["orders"];
    }

    platform::testing::PlatformTestScope scope;
    testsupport::LiveSandbox live;
};

TEST_F(PaymentSandboxTest, TheDemoUserConfirmsAClaimOrderWithItsBestRedPacket) {
    logIn();
    const auto detail = claim("1003");
    ASSERT_TRUE(detail);
    auto opener = std::make_shared<platform::ViewController>();
    auto stack = std::make_shared<MainNavigationController>(opener);
    platform::testing::ScreenDriver app(scope, stack);
    stack->pushViewController(makePaymentControllerViewController(detail, std::nullopt, "1000", ""), false);
    const auto order = app.visible<PaymentControllerViewController>();
    ASSERT_NE(order, nullptr);
    const auto payBtn = std::dynamic_pointer_cast<platform::Button>(
        app.findByTag(PaymentControllerViewController::kPayBtnTag));

    // The best packet for 1000 is the one of 5; the balance and the card's limits arrive (each
    // with an answer of its own, in any order).
    ASSERT_TRUE(pumpUntil([&] {
        return payBtn->currentTitle() == "实付:995.00元" && !testsupport::payLimitsShown(app).empty() &&
               PayModel::sharedPayModel()->balance != platform::Decimal();
    })) << payBtn->currentTitle();
    ASSERT_TRUE(pumpUntil([&] { return app.shows("预计收益：60.00 元,奖励收益：5.00 元 (+1.0%)"); }));
    EXPECT_TRUE(app.shows("5元"));
    EXPECT_EQ(PayModel::sharedPayModel()->balance, *platform::Decimal::parse("52380.50"));
    EXPECT_EQ(testsupport::payBankShown(app), "招商银行");

    ASSERT_TRUE(app.tap(*payBtn));
    ASSERT_TRUE(pumpUntil([&] { return !PayModel::sharedPayModel()->orderId.empty(); }))
        << (app.hud() ? app.hud()->status : "");
    const auto model = PayModel::sharedPayModel();
    EXPECT_EQ(model->orderType, "1");
    EXPECT_EQ(model->payMoney, platform::Decimal(995));
    EXPECT_EQ(app.hud(), nullptr);

    // The best packet goes with the order the page sends.
    EXPECT_EQ(live.server().requests("claim/bidCommit.htm").at(0).param("cashRedId"), "8001");
    const platform::Value kept = orders();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0]["id"], model->orderId);
    EXPECT_EQ(kept[0]["status"], "unpaid");
    EXPECT_EQ(kept[0]["orderType"], "1");
    EXPECT_EQ(kept[0]["productId"], "JJ20261201003");
    EXPECT_EQ(kept[0]["cashRedId"], "8001");
    EXPECT_EQ(kept[0]["amount"], 100000);
    EXPECT_EQ(kept[0]["payAmount"], 99500);
}

}  // namespace
