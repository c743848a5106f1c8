// The P2P assets pages against the local Sandbox over HTTPS, with the demo user.
#include <gtest/gtest.h>

#include <set>

#include "Classes/account/MyP2pAmountCell.h"
#include "Classes/account/MyP2pListController.h"
#include "Classes/account/MyP2pRecordDetailController.h"
#include "MyP2pTestSupport.h"
#include "support/DemoLogin.h"
#include "support/LiveSandbox.h"

// Runs against the live sandbox as the demo user. Every wait below also stops once any HUD text
// appears, and the assertion then prints that text.
TEST(MyP2pSandboxTest, TheDemoUsersTotalsHoldingsPagesAndAHoldingsPlan) {
    shelltest::ShellScope scope;
    testsupport::LiveSandbox live;
    testsupport::logInDemoUser(live);
    p2ptest::AssetsPage p2p(scope);
    auto& app = p2p.app();
    const auto failed = [] { return !accounttest::hud().empty(); };
    // The page first loads the user's totals, which must show 69,000.00.
    ASSERT_TRUE(live.pumpUntil([&] { return app.shows("69,000.00") || failed(); })) << accounttest::hud();
    EXPECT_NE(p2ptest::labelWithText(*p2p.screen->view(), "2,504.13"), nullptr);
    EXPECT_NE(p2ptest::labelWithText(*p2p.screen->view(), "86.00"), nullptr);

    const auto table = p2p.table(0);
    const auto sections = [&] { return table->numberOfSections(); };
    ASSERT_TRUE(live.pumpUntil([&] { return sections() > 0 || failed(); })) << accounttest::hud();
    // The first receivable page holds 10 holdings.
    EXPECT_EQ(sections(), 10);
    // Loading more brings the 11th holding, which takes the receivable requests to 2.
    std::dynamic_pointer_cast<MyP2pListController>(p2p.screen->pageAt(0))->footerRereshing();
    ASSERT_TRUE(live.pumpUntil([&] { return sections() == 11 || failed(); })) << accounttest::hud();
    EXPECT_EQ(live.server().requests("user/claims/receivable.htm").size(), 2u);

    // The repaid holdings and the order records, each in its tab.
    ASSERT_TRUE(app.tap("已收完"));
    ASSERT_TRUE(live.pumpUntil([&] { return app.shows("JJ20251210100") || failed(); })) << accounttest::hud();
    EXPECT_EQ(p2p.table(1)->numberOfSections(), 10);
    ASSERT_TRUE(app.tap("订单记录"));
    // The order tab must show both a failed-tender row and a repaying one.
    ASSERT_TRUE(live.pumpUntil([&] { return app.shows("已流标") || failed(); })) << accounttest::hud();
    EXPECT_TRUE(app.shows("还款中"));
    // The later steps use tab 0's table again, so its tab is brought back first.
    ASSERT_TRUE(app.tap("收款中"));

    // The oldest holding, on the second page: twelve monthly periods, some in, one late, one
    // overdue.
    table->scrollToRowAtIndexPath({10, 0}, platform::TableViewScrollPosition::Top, false);
    app.runUntilIdle();
    const auto oldest = std::dynamic_pointer_cast<MyP2pAmountCell>(table->cellForRowAtIndexPath({10, 0}));
    ASSERT_NE(oldest, nullptr);
    EXPECT_NE(p2ptest::labelWithText(*oldest, "JJ20251130201"), nullptr);
    ASSERT_TRUE(app.tap(*oldest->rightBtn()));
    app.runUntilIdle();
    const auto detail = app.visible<MyP2pRecordDetailController>();
    ASSERT_NE(detail, nullptr);
    const auto plan = app.findFirst<platform::TableView>();
    ASSERT_TRUE(live.pumpUntil([&] { return plan->numberOfRowsInSection(0) > 0 || failed(); }))
        << accounttest::hud();
    // The plan's first page shows 10 of the holding's periods.
    EXPECT_EQ(plan->numberOfRowsInSection(0), 10);
    // Read from its top to its end.
    std::set<std::string> seen;
    for (const auto& text : app.visibleTexts()) seen.insert(text);
    // The texts seen at the top and at the bottom are pooled before the period statuses are
    // checked.
    plan->setContentOffset(plan->maximumContentOffset());
    app.runUntilIdle();
    for (const auto& text : app.visibleTexts()) seen.insert(text);
    for (const char* text : {"第1期", "90.00", "实收", "正常已收", "逾期已收", "逾期待收", "正常待收"})
        EXPECT_TRUE(seen.count(text)) << text;
    const auto asked = live.server().requests("user/receipt/detail.htm");
    ASSERT_EQ(asked.size(), 1u);
    // The plan is asked for once, with the tapped holding's detailId.
    EXPECT_EQ(asked[0].param("detailId"), "5010");
}
