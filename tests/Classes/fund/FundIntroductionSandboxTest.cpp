// A fund plan's introduction against the local Sandbox over HTTPS: the period stored by the
// plan detail gives its dates, and its buyers page in.
#include <gtest/gtest.h>

#include "Classes/fund/FoundationintrodouceController.h"
#include "Classes/fund/RecordViewController.h"
#include "Classes/fund/introduceDetailViewController.h"
#include "IntroductionTestSupport.h"
#include "support/LiveSandbox.h"

TEST(FundIntroductionSandboxTest, ThePeriodsDatesShowAndItsBuyersPageIn) {
    shelltest::ShellScope scope;
    testsupport::LiveSandbox live;
    // The demo plan 101, period 002: raised from 2026-12-08 for three days, 13% sold.
    introtest::storePeriod(scope, "101", "002");
    introtest::Opened opened(scope);
    auto& page = *opened.container->introduceVC;
    ASSERT_TRUE(live.pumpUntil([&] {
        return page.fields.mjStart.has_value() || !fundingtest::hud().empty();
    })) << fundingtest::hud();
    const auto term = introtest::rowLabels(opened.app, *page.tableView(), 3);
    ASSERT_EQ(term.size(), 1u);
    EXPECT_EQ(term[0]->text().rfind(
                  "募集期+7天封闭期\n募集期：2026-12-08-2026-12-10\n封闭期：2026-12-11-2026-12-17\n", 0),
              0u)
        << term[0]->text();
    EXPECT_EQ(introtest::rowLabels(opened.app, *page.tableView(), 4).at(0)->text(),
              "1000元起购，投资无上限。");

    ASSERT_TRUE(opened.app.tap("投资记录"));
    const auto records = opened.container->recordVC;
    ASSERT_NE(records, nullptr);
    const auto rows = [&] { return records->tableView()->numberOfSections(); };
    ASSERT_TRUE(live.pumpUntil([&] { return rows() > 0; }));
    EXPECT_EQ(rows(), 10);
    EXPECT_TRUE(opened.app.shows("138****0013"));
    EXPECT_TRUE(opened.app.shows("2026-12-08"));
    // Pulled up past the last row: the second page.
    opened.app.scroll(*records->tableView(), {0, 1200});
    ASSERT_TRUE(live.pumpUntil([&] { return rows() == 13; }));
    EXPECT_EQ(introtest::rowLabels(opened.app, *records->tableView(), 12).at(0)->text(), "138****0001");
    EXPECT_EQ(live.server().requests(RecordViewController::kPath).size(), 2u);
    EXPECT_EQ(fundingtest::hud(), "");
}
