// A fund plan's introduction against the local Sandbox over HTTPS, opened the way a user opens
// it: 产品详情 on the plan period's detail stores the period, the introduction shows the dates of
// its calendar, and its bids page in as its buyers, the user's own at their amounts.
#include <gtest/gtest.h>

#include "Classes/fund/FoundationDetailController.h"
#include "Classes/fund/FoundationintrodouceController.h"
#include "Classes/fund/RecordViewController.h"
#include "Classes/fund/introduceDetailViewController.h"
#include "IntroductionTestSupport.h"
#include "Sandbox/src/ChinaTime.h"
#include "support/LiveSandbox.h"

TEST(FundIntroductionSandboxTest, FromThePlanDetailThePeriodsDatesShowAndItsBuyersPageIn) {
    shelltest::ShellScope scope;
    testsupport::LiveSandbox live;
    // Another period stored earlier: the detail's row overwrites it.
    introtest::storePeriod(scope, "102", "001");
    // The demo plan 101, period 004: raised from seven days ago for three days, filled, and in its
    // seven-day closed term since; 13800000001 bought 2,000 and 3,000 of it in its raise.
    const int64_t today = sandbox::chinaMidnight(live.server().nowMs());
    const auto day = [&](int64_t offset) { return sandbox::formatDate(today + offset * sandbox::kDayMs); };
    const auto detail = std::make_shared<FoundationDetailController>();
    detail->productId = "101";
    detail->periodNo = "004";
    fundtest::Pushed pushed(scope, detail);
    auto& app = pushed.app;
    ASSERT_TRUE(live.pumpUntil([&] { return app.shows("鲸鲸七日盈第004期") || !fundingtest::hud().empty(); }))
        << fundingtest::hud();
    ASSERT_TRUE(app.tap("产品详情"));
    app.runUntilIdle();
    const auto container = app.visible<FoundationintrodouceController>();
    ASSERT_NE(container, nullptr);
    const auto introduction = std::dynamic_pointer_cast<introduceDetailViewController>(container->pageAt(0));
    ASSERT_NE(introduction, nullptr);
    auto& page = *introduction;
    ASSERT_TRUE(live.pumpUntil([&] {
        return page.fields.mjStart.has_value() || !fundingtest::hud().empty();
    })) << fundingtest::hud();
    EXPECT_EQ(page.productId, "101");
    EXPECT_EQ(page.periodNo, "004");
    const auto term = introtest::rowLabels(app, *page.tableView(), 3);
    ASSERT_EQ(term.size(), 1u);
    EXPECT_EQ(term[0]->text().rfind("募集期+7天封闭期\n募集期：" + day(-7) + "-" + day(-5) + "\n封闭期：" +
                                        day(-4) + "-" + day(2) + "\n",
                                    0),
              0u)
        << term[0]->text();
    EXPECT_EQ(introtest::rowLabels(app, *page.tableView(), 4).at(0)->text(), "1000元起购，投资无上限。");

    // Its bids, newest first: thirteen of other buyers and the user's two at their amounts.
    ASSERT_TRUE(app.tap("投资记录"));
    const auto records = std::dynamic_pointer_cast<RecordViewController>(container->pageAt(1));
    ASSERT_NE(records, nullptr);
    const auto rows = [&] { return records->tableView()->numberOfSections(); };
    ASSERT_TRUE(live.pumpUntil([&] { return rows() > 0; }));
    EXPECT_EQ(rows(), 10);
    EXPECT_TRUE(app.shows(day(-5)));
    // Pulled up past the last row: the second page.
    app.scroll(*records->tableView(), {0, 1200});
    ASSERT_TRUE(live.pumpUntil([&] { return rows() == 15; }));
    std::vector<std::pair<std::string, std::string>> own;
    for (int64_t row = 0; row < rows(); ++row) {
        const auto labels = introtest::rowLabels(app, *records->tableView(), row);
        ASSERT_EQ(labels.size(), 4u);
        if (labels[0]->text() == "138****0001") own.emplace_back(labels[2]->text(), labels[3]->text());
    }
    EXPECT_EQ(own, (std::vector<std::pair<std::string, std::string>>{{day(-6), "3,000.00"},
                                                                     {day(-7), "2,000.00"}}));
    EXPECT_EQ(live.server().requests(RecordViewController::kPath).size(), 2u);
    EXPECT_EQ(fundingtest::hud(), "");
}
