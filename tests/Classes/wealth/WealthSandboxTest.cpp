// 鲸鲸宝 as a new user tries it, against the local Sandbox over HTTPS (the real libcurl client,
// certificate checks on): from the home page's 鲸鲸宝 row through the gate to transfer in up to
// the order page, then a transfer out to its result.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "Classes/home/HomeListController.h"
#include "Classes/net/APISDK.h"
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
#include "Platform/UIKit/Label.h"
#include "support/DemoLogin.h"
#include "support/LiveSandbox.h"

using namespace platform;

namespace {

class WealthSandboxTest : public ::testing::Test {
protected:
    WealthSandboxTest() { registerStoryboardScenes(); }

    static bool pumpUntil(const std::function<bool()>& done) {
        return testsupport::LiveSandbox::pumpUntil(done);
    }

    void logIn() {
        testsupport::logInDemoUser(live);
    }

    platform::testing::PlatformTestScope scope;
    testsupport::LiveSandbox live;
};

}  // namespace

TEST_F(WealthSandboxTest, FromTheHomeRowTransferInToTheOrderPageThenTransferOut) {
    logIn();
    auto home = std::make_shared<HomeListController>();
    auto stack = std::make_shared<MainNavigationController>(home);
    platform::testing::ScreenDriver app(scope, stack);
    ASSERT_TRUE(pumpUntil([&] { return !home->_arrayModels.empty(); }));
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
        for (const auto& label : app.findAll<Label>()) {
            if (label->text().starts_with("每日收益0.13元，")) return true;
        }
        return false;
    }));
    ASSERT_TRUE(app.tap("立即转入"));
    ASSERT_TRUE(pumpUntil([&] { return app.visible<PaymentControllerViewController>() != nullptr; }));
    const auto payment = app.visible<PaymentControllerViewController>();
    EXPECT_TRUE(payment->isJJB);
    EXPECT_EQ(payment->amount, "1000");
    EXPECT_FALSE(payment->cashBalance.isZero()) << "the demo user's balance";

    // Transfer out of what the demo user already holds.
    stack->popToViewController(*detail, false);
    app.runUntilIdle();
    ASSERT_TRUE(app.tap("转出"));
    ASSERT_TRUE(pumpUntil([&] { return app.shows("可转出金额：5,000.00元（总额5,000.00元）"); }));
    ASSERT_TRUE(app.typeInto("请输入转出金额", "500"));
    ASSERT_TRUE(app.typeInto("请输入交易密码", "123456"));
    ASSERT_TRUE(app.tap("确认转出"));
    ASSERT_TRUE(pumpUntil([&] { return app.visible<JJBResultViewController>() && app.shows("转出成功"); }));
    EXPECT_TRUE(app.shows("本次转出金额500.00元"));
    EXPECT_EQ(live.server().requests("jjb/product/redeem.htm").size(), 1u);

    // Back leads to the product page, which now offers 4,500.00.
    app.visible<JJBResultViewController>()->doClickBackAction();
    app.runUntilIdle();
    EXPECT_EQ(stack->topViewController(), detail);
    ASSERT_TRUE(app.tap("转出"));
    ASSERT_TRUE(pumpUntil([&] { return app.shows("可转出金额：4,500.00元（总额4,500.00元）"); }));
}
