// From the claim list to the claim detail page and through the purchase checks of the demo
// user, against the local Sandbox over HTTPS (the real libcurl client, certificate checks on).
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>

#include "Classes/claim/ClaimIntrdouceController.h"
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
#include "Platform/UIKit/NavigationBar.h"
#include "Platform/UIKit/Storyboard.h"
#include "Platform/UIKit/TableView.h"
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

// Claim JJ20261201003's income (12% a year over 6 months, a 1.0% reward) is worked out from the
// claim alone, whatever the day: 1000 earns 60.00 and a reward of 5.00. After 项目详情 and back
// the page loads the claim and the income again; the line the table shows holds the income of
// 1000, however the answers fall against the table's layout.
TEST_F(ProductDetailSandboxTest, AfterAReturnTheIncomeLineShowsTheIncomeOfTheAmountTyped) {
    constexpr const char* kIncomeOf1000 = "预计收益：60.00 元,奖励收益：5.00 元 (+1.0%)";
    constexpr const char* kIncomePath = "claim/getReceivableIncludeAct.htm";
    logIn();
    auto page = platform::Storyboard::named(kMainStoryboard)
                    ->instantiate<ProductDetailController>("ProductDetailController");
    page->Fid = "1003";
    page->fromPageVCName = ProductDetailController::kOldClaimPage;
    const auto navigation = std::make_shared<MainNavigationController>(page);
    platform::testing::ScreenDriver app(scope, navigation);
    ASSERT_TRUE(pumpUntil([&] { return app.shows("100.00 起投"); }));
    const auto shownLine = [&] {
        app.runUntilIdle();
        const auto header = page->tableView()->headerViewForSection(ProductDetailController::kBuy);
        const auto labels = header ? app.findAllIn<platform::Label>(*header)
                                   : std::vector<std::shared_ptr<platform::Label>>{};
        return labels.empty() ? std::string() : labels.front()->text();
    };

    const auto amount = detailtest::amountField(app);
    ASSERT_TRUE(amount && app.type(*amount, "1000"));
    amount->resignFirstResponder();
    ASSERT_TRUE(pumpUntil([&] { return shownLine() == kIncomeOf1000; })) << shownLine();
    ASSERT_TRUE(live.settle());
    const size_t asked = live.server().requests(kIncomePath).size();

    ASSERT_TRUE(app.tap("项目详情"));
    ASSERT_TRUE(pumpUntil([&] { return app.visible<ClaimIntrdouceController>() != nullptr; }));
    ASSERT_TRUE(app.tap(*navigation->navigationBar().backButton()));
    ASSERT_TRUE(pumpUntil([&] {
        return app.visibleViewController() == page && live.server().requests(kIncomePath).size() > asked;
    }));
    ASSERT_TRUE(live.settle());
    EXPECT_EQ(amount->text(), "1000");
    EXPECT_EQ(shownLine(), kIncomeOf1000);
}
