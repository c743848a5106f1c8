// The investment tab against the local Sandbox: the real HTTP client over checked TLS.
#include <gtest/gtest.h>

#include <string>

#include "Classes/products/MasterViewController.h"
#include "Classes/products/ProductListController.h"
#include "Classes/shell/MainNavigationController.h"
#include "Classes/shell/StoryboardScenes.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/Storyboard.h"
#include "support/LiveSandbox.h"

namespace {

// Each test gets its own platform scope and live sandbox connection; the constructor body
// registers the storyboard scenes after both members are built.
class ProductListSandboxTest : public ::testing::Test {
protected:
    ProductListSandboxTest() { registerStoryboardScenes(); }

    platform::testing::PlatformTestScope scope;
    testsupport::LiveSandbox live;
};

}  // namespace

// Needs a default token from the sandbox first. The test then opens the master screen and waits
// until oldProductCount is set, after which segment 1's title carries the count of 8 and segment
// 0's carries newProductCount.
TEST_F(ProductListSandboxTest, TheTabCountsTheProductsAndTheClaimListFillsOverHttps) {
    ASSERT_TRUE(live.fetchDefaultToken());

    auto master = platform::Storyboard::named(kMainStoryboard)
                      ->instantiate<MasterViewController>("MasterViewController");
    platform::testing::ScreenDriver app(scope, std::make_shared<MainNavigationController>(master));
    // pumpUntil returns false when the condition has not become true, and ASSERT ends the test
    // there rather than reading an empty optional.
    ASSERT_TRUE(live.pumpUntil([&] { return master->oldProductCount.has_value(); }));
    EXPECT_EQ(master->segmentedControl()->titleForSegment(1), "债权产品(8)");
    EXPECT_EQ(master->segmentedControl()->titleForSegment(0),
              "热门推荐(" + std::to_string(*master->newProductCount) + ")");
    // The hot list's signed request was accepted.
    ASSERT_TRUE(live.pumpUntil([&] { return app.shows("鲸鲸宝"); }));

    // Selecting segment 1 shows the claim list, which must fill from a single page of 8 rows with
    // totalPage 1.
    master->setSelectedViewControllerIndex(1);
    auto claims = std::dynamic_pointer_cast<ProductListController>(master->selectedViewController());
    ASSERT_TRUE(claims);
    ASSERT_TRUE(live.pumpUntil([&] { return !claims->productList.empty(); }));
    EXPECT_EQ(claims->productList.size(), 8u);
    EXPECT_EQ(claims->totalPage, 1);
    EXPECT_EQ(claims->productList.front().titleDisName, "招财鲸·新手体验");
    app.runUntilIdle();
    EXPECT_TRUE(app.shows("招财鲸·新手体验"));
    EXPECT_TRUE(app.shows("投资 1 元享 2000 元收益 (限购一次)"));
    // The first claims request the sandbox server received asked for page "0".
    EXPECT_EQ(live.server().requests("claims/info/investment.htm").front().param("pageNum"), "0");
}
