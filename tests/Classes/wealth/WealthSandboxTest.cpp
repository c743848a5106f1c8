// 鲸鲸宝 as a new user tries it, against the local Sandbox over HTTPS (the real libcurl client,
// certificate checks on): from the home page's 鲸鲸宝 row through the gate, 1000 transferred in
// from the balance through the order page to its result, then 500 transferred out to its result.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "Classes/home/HomeListController.h"
#include "Classes/net/APISDK.h"
#include "Classes/purchase/PayView.h"
#include "Classes/purchase/PaymentControllerViewController.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/shell/MainNavigationController.h"
#include "Classes/shell/StoryboardScenes.h"
#include "Classes/wealth/JJBDetailViewController.h"
#include "Classes/wealth/JJBInViewController.h"
#include "Classes/wealth/JJBOutViewController.h"
#include "Classes/wealth/JJBResultViewController.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Label.h"
#include "support/DemoLogin.h"
#include "support/LiveSandbox.h"
#include "support/PaySheetReading.h"
#include "tests/Classes/home/HomeTestSupport.h"

namespace {

class WealthSandboxTest : public ::testing::Test {
protected:
    WealthSandboxTest() { registerStoryboardScenes(); }

    static bool pumpUntil(const std::function<bool()>& done) {
        return testsupport::LiveSandbox::pumpUntil(done);
    }

    void logIn() { testsupport::logInDemoUser(live); }

    platform::testing::PlatformTestScope scope;
    testsupport::LiveSandbox live;
};

}  // namespace

TEST_F(WealthSandboxTest, FromTheHomeRowTransferInFromTheBalanceToItsResultThenTransferOut) {
    logIn();
    auto home = std::make_shared<HomeListController>();
    auto stack = std::make_shared<MainNavigationController>(home);
    platform::testing::ScreenDriver app(scope, stack);
    ASSERT_TRUE(pumpUntil([&] { return hometest::floorCount(app) > 0; }));
    app.runUntilIdle();

    ASSERT_TRUE(app.tap("鲸鲸宝"));
    const auto detail = app.visible<JJBDetailViewController>();
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(
        pumpUntil([&] { return app.shows("随存随取的活期理财，100 元起购，按日计息，收益每日到账。"); }));
    EXPECT_TRUE(app.textHUDs().empty()) << "the loading indicator went with the load";

    // Transfer in: the gate lets the user in, the product and the preview come from the server.
    ASSERT_TRUE(app.tap("转入"));
    ASSERT_TRUE(pumpUntil([&] { return app.visible<JJBInViewController>() && app.shows("4.85％"); }));
    EXPECT_TRUE(app.shows("起购金额100.00元"));
    ASSERT_TRUE(app.typeInto("建议转入100元以上", "1000"));
    // 1000 at 4.85% a year, for one day.
    ASSERT_TRUE(pumpUntil([&] {
        for (const auto& label : app.findAll<platform::Label>()) {
            if (label->text().starts_with("每日收益0.13元，")) return true;
        }
        return false;
    }));
    ASSERT_TRUE(app.tap("立即转入"));
    ASSERT_TRUE(pumpUntil([&] { return app.visible<PaymentControllerViewController>() != nullptr; }));
    const auto payment = app.visible<PaymentControllerViewController>();
    EXPECT_TRUE(payment->isJJB);
    EXPECT_EQ(payment->amount, "1000");
    EXPECT_EQ(payment->cashBalance, *platform::Decimal::parse("52380.50")) << "the demo user's balance";

    // The order page pays it all from the balance with the trade password.
    const auto payBtn = std::dynamic_pointer_cast<platform::Button>(
        app.findByTag(PaymentControllerViewController::kPayBtnTag));
    ASSERT_NE(payBtn, nullptr);
    ASSERT_TRUE(pumpUntil([&] {
        return payBtn->currentTitle() == "实付:1,000.00元" && !testsupport::payLimitsShown(app).empty();
    })) << payBtn->currentTitle();
    ASSERT_TRUE(app.tap(*payBtn));
    const auto sheet = app.findFirst<PayView>();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !payBtn->isEnabled(); })) << "the order is made";
    EXPECT_EQ(sheet->accountLable()->text(), "支付：1000.00元");
    ASSERT_TRUE(app.tap("确认支付"));
    ASSERT_TRUE(app.typeInto("请输入密码", "123456"));
    ASSERT_TRUE(app.tap("确认"));
    ASSERT_TRUE(pumpUntil([&] { return app.visible<JJBResultViewController>() && app.shows("转入成功"); }));
    EXPECT_TRUE(app.shows("成功转入1,000.00元至鲸鲸宝账户"));
    EXPECT_FALSE(app.shows("马上查看")) << "not the demo user's first transfer in";
    EXPECT_EQ(live.server().requests("jjb/orderConfirm.htm").size(), 1u);

    // Back leads to the transfer-in page, past the order page; then to the product page.
    app.visible<JJBResultViewController>()->doClickBackAction();
    app.runUntilIdle();
    EXPECT_NE(std::dynamic_pointer_cast<JJBInViewController>(stack->topViewController()), nullptr);
    stack->popToViewController(*detail, false);
    app.runUntilIdle();

    // Transfer out of what the demo user now holds.
    ASSERT_TRUE(app.tap("转出"));
    ASSERT_TRUE(pumpUntil([&] { return app.shows("可转出金额：6,038.78元（总额6,038.78元）"); }));
    ASSERT_TRUE(app.typeInto("请输入转出金额", "500"));
    ASSERT_TRUE(app.typeInto("请输入交易密码", "123456"));
    ASSERT_TRUE(app.tap("确认转出"));
    ASSERT_TRUE(pumpUntil([&] { return app.visible<JJBResultViewController>() && app.shows("转出成功"); }));
    EXPECT_TRUE(app.shows("本次转出金额500.00元"));
    EXPECT_EQ(live.server().requests("jjb/product/redeem.htm").size(), 1u);

    // Back leads to the product page, which now offers 5,538.78.
    app.visible<JJBResultViewController>()->doClickBackAction();
    app.runUntilIdle();
    EXPECT_EQ(stack->topViewController(), detail);
    ASSERT_TRUE(app.tap("转出"));
    ASSERT_TRUE(pumpUntil([&] { return app.shows("可转出金额：5,538.78元（总额5,538.78元）"); }));
}
