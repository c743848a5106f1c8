// Binding a first card and recharging, end to end as a user goes: the screens on the real HTTP
// client against the local Sandbox over HTTPS, through the Sandbox's web cashier.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "Classes/account/TradRecordController.h"
#include "Classes/claim/ProductDetailController.h"
#include "Classes/common/StoryboardNames.h"
#include "Classes/funding/FundingRoutes.h"
#include "Classes/funding/TiXianViewController.h"
#include "Classes/funding/WAPRechargeViewController.h"
#include "Classes/funding/cardListTableViewController.h"
#include "Classes/funding/realBindCardViewController.h"
#include "Classes/net/APISDK.h"
#include "Classes/products/ProductListController.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/shell/MainNavigationController.h"
#include "Classes/shell/MainTabBarController.h"
#include "Classes/shell/StoryboardScenes.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/Storyboard.h"
#include "support/LiveSandbox.h"
#include "tests/Classes/claim/DetailTestSupport.h"
#include "tests/Sandbox/SandboxClient.h"

using testsupport::LiveSandbox;

namespace {

// Each test gets a fresh PlatformTestScope and LiveSandbox. The storyboard scenes are registered
// in the constructor, before any test instantiates screens by identifier.
class FundingSandboxTest : public ::testing::Test {
protected:
    FundingSandboxTest() { registerStoryboardScenes(); }

    // The demo user logs in; the session keeps the login token and the mobile number.
    void logIn(const std::string& mobile) {
        // A default token is fetched before logging in. An ASSERT failing here only leaves logIn,
        // and the test goes on without a session.
        ASSERT_TRUE(live.fetchDefaultToken());
        std::optional<Reply> login;
        // The callback stores the reply and pumpUntil runs the loop until it has arrived. Then
        // msg.token from the reply is copied into the session's defaults, together with the mobile
        // number.
        APISDK::loginWithMobile(mobile, "jj123456", [&login](const Reply& result) { login = result; });
        ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return login.has_value(); }));
        ASSERT_TRUE(login->isDictionary());
        scope.defaults().setObject(login->dictionary()["msg"]["token"].copy(), SessionKey::loginToken);
        scope.defaults().setObject(platform::Value(mobile), SessionKey::kUserMobile);
    }
    // Types the code the payment service sent and confirms.
    void confirmWithCode(platform::testing::ScreenDriver& app, const std::string& mobile,
                         const std::string& button) {
        // Waits for the confirm button, then types the last SMS code the sandbox server recorded
        // for this mobile.
        ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return app.shows(button); }));
        ASSERT_TRUE(app.typeInto("短信验证码", live.server().lastSmsCode(mobile)));
        ASSERT_TRUE(app.tap(button));
    }

    platform::testing::PlatformTestScope scope;
    LiveSandbox live;
};

}  // namespace

TEST_F(FundingSandboxTest, ANewUserFollowsBindCardFromAClaimAndLandsOnMine) {
    logIn("13800000002");
    auto list = platform::Storyboard::named(kMainStoryboard)
                    ->instantiate<ProductListController>("ProductListController");
    platform::testing::ScreenDriver app(scope, std::make_shared<MainNavigationController>(list));
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return !list->productList.empty(); }));
    size_t row = 0;
    while (row < list->productList.size() && list->productList[row].claimSn != "JJ20261201003") ++row;
    ASSERT_LT(row, list->productList.size());
    ASSERT_TRUE(app.tapCell(*app.findFirstIn<platform::TableView>(*list->view()),
                            platform::IndexPath{int64_t(row), 0}));
    const auto detail = app.visible<ProductDetailController>();
    ASSERT_NE(detail, nullptr);
    // The claim is shown once its minimum stands in the amount field.
    const auto amount = [&] { return detailtest::amountField(app); };
    // Also waits for no HUD, so the amount is typed only after the detail screen's loading has
    // finished.
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] {
        return amount() && !amount()->placeholder().empty() && platform::ProgressHUD::current() == nullptr;
    }));
    app.type(*amount(), "100");
    // Ending the edit lets the screen act on the amount; the buy button is then awaited until it
    // is enabled and no HUD is up.
    amount()->resignFirstResponder();
    const auto buy = [&] { return detailtest::buyButton(app); };
    ASSERT_TRUE(LiveSandbox::pumpUntil(
        [&] { return buy()->isEnabled() && platform::ProgressHUD::current() == nullptr; }));
    // Brings the buy row into view without animation, then settles layout so the button can be
    // tapped on screen.
    detail->tableView()->scrollToRowAtIndexPath(platform::IndexPath{ProductDetailController::kBuy, 0},
                                                platform::TableViewScrollPosition::Bottom, false);
    app.runUntilIdle();
    ASSERT_TRUE(app.tap(*buy()));
    // For a user with no bound card, buying leads to a "去绑卡" prompt instead of a purchase.
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return app.shows("去绑卡"); }));
    ASSERT_TRUE(app.tap("去绑卡"));

    ASSERT_NE(app.visible<realBindCardViewController>(), nullptr);
    app.typeInto("请输入姓名", "王小明");
    app.typeInto("请输入身份证号", "11010519491231002X");
    ASSERT_TRUE(app.tap("选择银行卡"));
    const auto picker = app.visible<cardListTableViewController>();
    ASSERT_NE(picker, nullptr);
    // Takes the first bank in the picker; back on the form, that bank's name must be shown.
    ASSERT_TRUE(app.tapCell(*picker->tableView(), {0, 0}));
    app.runUntilIdle();
    ASSERT_TRUE(app.shows("中国工商银行"));
    app.typeInto("请输入银行卡号", "6201020000005678");
    ASSERT_TRUE(app.tap(realBindCardViewController::kGoTitle));

    // The confirmation page shows the entered name before the code is asked for.
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return app.shows("姓名：王小明"); }));
    confirmWithCode(app, "13800000002", "确认绑卡");
    // After the card is bound, a MainTabBarController is presented with tab index 2 selected, and
    // the sandbox must have received the bind request.
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return !app.presentedControllers().empty(); }));
    const auto shell = std::dynamic_pointer_cast<MainTabBarController>(app.presentedControllers().back());
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(shell->selectedIndex(), 2);
    const auto bound = live.server().requests("pay/recharge/bindcard.htm");
    ASSERT_FALSE(bound.empty());
}

TEST_F(FundingSandboxTest, TheDemoUserRechargesFromTheRechargePageToTheTradeRecords) {
    logIn("13800000001");
    platform::testing::ScreenDriver app(
        scope, std::make_shared<MainNavigationController>(makeTiXianViewController()));
    // The bound card and its limits come from the sandbox and are awaited before the amount is
    // typed.
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return app.shows("尾号1234储蓄卡"); }));
    EXPECT_TRUE(app.shows("招商银行"));
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return app.shows("单笔限额50000元，单日限额500000元。"); }));
    ASSERT_TRUE(app.typeInto("请输入充值金额", "88.5"));
    ASSERT_TRUE(app.tap(TiXianViewController::kDoneTitle));
    ASSERT_NE(app.visible<WAPRechargeViewController>(), nullptr);
    // The cashier shows the typed 88.5 with two decimals, as 88.50.
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return app.shows("充值金额：88.50 元"); }));
    confirmWithCode(app, "13800000001", "确认支付");
    ASSERT_TRUE(LiveSandbox::pumpUntil([&] { return app.visible<TradRecordController>() != nullptr; }));
    // The trade records screen the flow ends on has isBind set.
    EXPECT_TRUE(app.visible<TradRecordController>()->isBind);
}
