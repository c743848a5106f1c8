// The web cashier end to end: the query built by the client, the Sandbox's cashier pages over
// HTTPS through the real HTTP client, the payment service's code form, and the screen each flow
// ends on.
#include <gtest/gtest.h>

#include <memory>

#include "Classes/account/AccountViewController.h"
#include "Classes/account/TradRecordController.h"
#include "Classes/common/BaseViewController.h"
#include "Classes/funding/CashierCheckController.h"
#include "Classes/funding/CashierQuery.h"
#include "Classes/funding/WAPRechargeViewController.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/shell/MainNavigationController.h"
#include "Classes/shell/MainTabBarController.h"
#include "Classes/shell/StoryboardScenes.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/TextHUD.h"
#include "support/LiveSandbox.h"
#include "tests/Sandbox/SandboxClient.h"

using testsupport::LiveSandbox;

namespace {

class CashierSandboxTest : public ::testing::Test {
protected:
    CashierSandboxTest() { registerStoryboardScenes(); }

    // Logs the demo user in as the app would keep the session.
    void logIn(const std::string& mobile) {
        client.fetchDefaultToken();
        ASSERT_EQ(client.login(mobile, "jj123456")["success"], 1);
        scope.defaults().setObject(client.token, SessionKey::loginToken);
    }
    std::string balance() {
        return (*client.post("claim/payDetail.htm", {{"claimsSn", "JJ20261201003"}}))["cashBalanceF"]
            .get<std::string>();
    }
    // Types the code the service sent and confirms.
    void confirmWithCode(platform::testing::ScreenDriver& app, const std::string& mobile,
                         const std::string& button) {
        ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return app.shows(button); }));
        ASSERT_TRUE(app.typeInto("短信验证码", live.server().lastSmsCode(mobile)));
        ASSERT_TRUE(app.tap(button));
    }

    platform::testing::PlatformTestScope scope;
    LiveSandbox live;
    sandbox::testing::SandboxClient client{live.server()};
    std::shared_ptr<AccountViewController> account = std::make_shared<AccountViewController>();
    std::shared_ptr<platform::NavigationController> navigation =
        std::make_shared<MainNavigationController>(account);
};

}  // namespace

TEST_F(CashierSandboxTest, ARechargeEndsOnTheTradeRecordsWithTheBalanceRaised) {
    logIn("13800000001");
    ASSERT_EQ(balance(), "52,380.50");
    platform::testing::ScreenDriver app(scope, navigation);
    navigation->pushViewController(
        WAPRechargeViewController::withQuery(CashierQuery::recharge("6203080000001234", "88.00")), false);
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return app.shows("充值金额：88.00 元"); }));
    confirmWithCode(app, "13800000001", "确认支付");

    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return app.visible<TradRecordController>() != nullptr; }));
    EXPECT_TRUE(app.visible<TradRecordController>()->isBind);
    EXPECT_EQ(balance(), "52,468.50");
}

TEST_F(CashierSandboxTest, ABindingCarriesATypedNameIntactAndEndsOnANewTabShellOnMine) {
    logIn("13800000002");
    platform::testing::ScreenDriver app(scope, navigation);
    const std::string name = "测 试&名";
    navigation->pushViewController(WAPRechargeViewController::withQuery(CashierQuery::realNameBinding(
                                       "11010519491231002X", name, "6203080000005678")),
                                   false);
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return app.shows("姓名：" + name); }));
    confirmWithCode(app, "13800000002", "确认绑卡");

    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return !app.presentedControllers().empty(); }));
    const auto shell = std::dynamic_pointer_cast<MainTabBarController>(app.presentedControllers().back());
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(shell->selectedIndex(), 2);
}

// Opened from a page that is not the account centre, a binding whose confirm the service took
// but whose answer was lost: back leads to the page that checks it, in place of the cashier and
// the form, and on to the account centre, which shows the binding done; no second ticket.
TEST_F(CashierSandboxTest, ABindingWhoseAnswerWasLostEndsOnItsCheckWhichLeadsToTheAccountCentre) {
    logIn("13800000002");
    scope.images().registerImage("backImage", {12, 20});
    const auto opener = std::make_shared<BaseViewController>();
    const auto stack = std::make_shared<MainNavigationController>(opener);
    platform::testing::ScreenDriver app(scope, stack);
    stack->pushViewController(std::make_shared<BaseViewController>(), false);
    stack->pushViewController(WAPRechargeViewController::withQuery(CashierQuery::realNameBinding(
                                  "11010519491231002X", "王小明", "6203080000005678")),
                              false);
    live.server().setNextAnswer("llpay/confirm.htm", sandbox::NextAnswer::actedThenDropped());
    confirmWithCode(app, "13800000002", "确认绑卡");
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return app.textHUDs().size() == 1; }));
    EXPECT_EQ(app.textHUDs()[0]->labelText(), "请稍后重试");
    EXPECT_TRUE(app.shows("确认绑卡")) << "the page as it was";

    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return app.textHUDs().empty(); }));
    const auto back = stack->topViewController()->navigationItem().leftBarButtonItem();
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(app.tap(*back->view()));
    app.runUntilIdle();
    const auto check = app.visible<CashierCheckController>();
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(app.shows(CashierCheckController::kBindingTitle));
    EXPECT_EQ(stack->viewControllers(),
              (std::vector<std::shared_ptr<platform::ViewController>>{opener, check}));

    ASSERT_TRUE(app.tap(CashierCheckController::kAccountCentreTitle));
    EXPECT_TRUE(
        LiveSandbox::pumpUntil([&] { return app.visible<AccountViewController>() && app.shows("已认证"); }));
    EXPECT_EQ(live.server().requests("pay/recharge/bindcard.htm").size(), 1u);
    EXPECT_EQ(live.server().requests("llpay/confirm.htm").size(), 1u);
}
