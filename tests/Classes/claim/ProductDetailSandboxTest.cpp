// From the claim list to the claim detail page and through the purchase checks of the demo
// user, against the local Sandbox over HTTPS (the real libcurl client, certificate checks on).
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>

#include "Classes/claim/ProductDetailController.h"
#include "Classes/net/APISDK.h"
#include "Classes/net/NetConnection.h"
#include "Classes/products/ProductListController.h"
#include "Classes/purchase/PaymentControllerViewController.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/shell/MainNavigationController.h"
#include "Classes/shell/StoryboardScenes.h"
#include "DetailTestSupport.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/Storyboard.h"
#include "support/DemoLogin.h"
#include "support/LiveSandbox.h"

using namespace std::chrono_literals;

namespace {

class ProductDetailSandboxTest : public ::testing::Test {
protected:
    ProductDetailSandboxTest() { registerStoryboardScenes(); }

    static bool pumpUntil(const std::function<bool()>& done) {
        return testsupport::LiveSandbox::pumpUntil(done);
    }

    // The demo user 13800000001 logs in; the session keeps the login token.
    void logIn() { testsupport::logInDemoUser(live); }

    platform::testing::PlatformTestScope scope;
    testsupport::LiveSandbox live;
};

}  // namespace

TEST_F(ProductDetailSandboxTest, FromTheClaimListThroughTheChecksToTheOrderPage) {
    logIn();
    auto list = platform::Storyboard::named(kMainStoryboard)
                    ->instantiate<ProductListController>("ProductListController");
    platform::testing::ScreenDriver app(scope, std::make_shared<MainNavigationController>(list));
    ASSERT_TRUE(pumpUntil([&] { return !list->productList.empty(); }));

    // The claim that needs an invitation code (its minimum 1000, steps of 500).
    size_t row = 0;
    while (row < list->productList.size() && list->productList[row].claimSn != "JJ20261201004") ++row;
    ASSERT_LT(row, list->productList.size());
    ASSERT_TRUE(app.tapCell(*app.findFirstIn<platform::TableView>(*list->view()),
                            platform::IndexPath{int64_t(row), 0}));
    const auto detail = app.visible<ProductDetailController>();
    ASSERT_NE(detail, nullptr);
    // The claim's answer shows; the account's is in once the server has answered its request.
    ASSERT_TRUE(pumpUntil([&] {
        return app.shows("1,000.00 起投") && !live.server().requests("account/userInfo.htm").empty();
    }));
    app.runUntilIdle();
    EXPECT_NE(detailtest::labelShowing(app, "13.20%"), nullptr);
    const auto amount = detailtest::amountField(app);
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->placeholder(), "1,000.00 起投");
    EXPECT_TRUE(app.shows("递增金额  500.00"));

    // An amount off the steps is refused as editing ends.
    app.type(*amount, "1200");
    amount->resignFirstResponder();
    app.runUntilIdle();
    ASSERT_NE(app.hud(), nullptr);
    EXPECT_EQ(app.hud()->status, ProductDetailController::kStepMessage);
    EXPECT_FALSE(detailtest::buyButton(app)->isEnabled());

    // A step amount: its expected income comes from the server.
    amount->setText("");
    app.type(*amount, "1500");
    amount->resignFirstResponder();
    const auto income = [&] {
        const auto label = detailtest::incomeLabel(app);
        return label ? label->text() : std::string();
    };
    ASSERT_TRUE(pumpUntil([&] { return !income().empty() && income() != "预计收益：0 元"; }));
    EXPECT_EQ(income().rfind("预计收益：", 0), 0u) << income();
    EXPECT_TRUE(detailtest::buyButton(app)->isEnabled());

    // The code is asked for first, checked by the server (signed over the common fields), and
    // the remaining checks of a verified user with a card and a trade password follow.
    ASSERT_TRUE(pumpUntil([&] { return platform::ProgressHUD::current() == nullptr; }));
    detail->tableView()->scrollToRowAtIndexPath(platform::IndexPath{ProductDetailController::kBuy, 0},
                                                platform::TableViewScrollPosition::Bottom, false);
    app.runUntilIdle();
    ASSERT_TRUE(app.tap(*detailtest::buyButton(app)));
    ASSERT_TRUE(pumpUntil([&] { return app.shows("请输入产品的抢购邀请码"); }));
    app.typeInto("请输入产品的抢购邀请码", "JJ2026");
    ASSERT_TRUE(app.tap("确认"));
    ASSERT_TRUE(pumpUntil([&] { return app.visible<PaymentControllerViewController>() != nullptr; }))
        << (app.hud() ? app.hud()->status : "");
    const auto order = app.visible<PaymentControllerViewController>();
    EXPECT_EQ(order->amount, "1500");
    ASSERT_TRUE(order->claimInfo);
    EXPECT_EQ(order->claimInfo->claimSn, "JJ20261201004");
    EXPECT_EQ(order->invitationCode, "JJ2026");
    EXPECT_EQ(live.server().requests("claim/checkInvitationCode.htm").size(), 1u);
}
