// The older invest-amount page, opened from its scene with its inputs set.
#include <gtest/gtest.h>

#include "BuyPageTestSupport.h"
#include "Classes/purchase/BuyTableViewController.h"

using sessiontest::hud;

namespace {

// Builds the amount page with a standing, empty accepted pay-detail answer and a claim that has
// the given remaining amount.
struct AmountPage {
    AmountPage(const char* amount, const char* remaining) {
        scope.platform.http().respond(buytest::kPayDetail, shelltest::envelope(sessiontest::accepted("")));
        page = platform::Storyboard::named("Main")->instantiate<BuyTableViewController>(
            BuyTableViewController::kIdentifier);
        page->claimInfo = buytest::claim("", "100", "100", remaining);
        page->amount = amount;
        stack = std::make_shared<MainNavigationController>(std::make_shared<platform::ViewController>());
        app.emplace(scope.platform, stack);
        stack->pushViewController(page, false);
        // Runs until idle so that the pay-detail request is answered before any check.
        app->runUntilIdle();
    }

    shelltest::ShellScope scope;
    std::shared_ptr<BuyTableViewController> page;
    std::shared_ptr<MainNavigationController> stack;
    std::optional<platform::testing::ScreenDriver> app;
};

}  // namespace

TEST(BuyTableViewControllerTest, TheAmountStepsUpToTheRemainingAmount) {
    AmountPage page("900", "1000");
    auto& app = *page.app;
    EXPECT_TRUE(app.shows("投资"));
    // The opener's text until the first step, two decimals afterwards.
    EXPECT_TRUE(app.shows("900"));
    EXPECT_TRUE(app.shows("剩余可投  1000 元"));
    EXPECT_TRUE(app.shows("递增金额  100 元"));
    EXPECT_TRUE(app.shows(BuyTableViewController::kNotice));
    EXPECT_EQ(page.scope.platform.http().requestsTo(buytest::kPayDetail).at(0).field("claimsSn"),
              "JJ20261201003");

    // 900 plus the 100 step gives 1000, shown with two decimals as 1000.00.
    ASSERT_TRUE(app.tap("＋"));
    EXPECT_TRUE(app.shows("1000.00"));
    EXPECT_EQ(hud(), "");
    // 1000 plus 100 would be over the 1000 remaining, so the step is refused and the amount stays.
    ASSERT_TRUE(app.tap("＋"));
    EXPECT_EQ(hud(), "error:不能超过剩余可投金额！");
    EXPECT_TRUE(app.shows("1000.00"));
}

TEST(BuyTableViewControllerTest, TheAmountStaysAboveZero) {
    AmountPage low("100", "1000");
    // 100 minus the 100 step would give 0, so the step is refused and 100 stays.
    ASSERT_TRUE(low.app->tap("－"));
    EXPECT_EQ(hud(), "error:投资金额必须大于0 ！");
    EXPECT_TRUE(low.app->shows("100"));
}
