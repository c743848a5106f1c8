// The demo user's 鲸鲸宝 assets against the local Sandbox over HTTPS (the real libcurl client,
// certificate checks on): the summary and the seven-day chart, the records page by page, and a
// record's result page.
#include <gtest/gtest.h>

#include <functional>

#include "Classes/shell/MainNavigationController.h"
#include "Classes/shell/StoryboardScenes.h"
#include "Classes/wealth/JJBResultViewController.h"
#include "Classes/wealth/MyJjbController.h"
#include "Classes/wealth/MyJjbRecordController.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/GraphicsContext.h"
#include "Platform/UIKit/LineChart.h"
#include "Platform/UIKit/TableView.h"
#include "support/DemoLogin.h"
#include "support/LiveSandbox.h"

namespace {

bool pumpUntil(const std::function<bool()>& done) {
    return testsupport::LiveSandbox::pumpUntil(done);
}

}  // namespace

TEST(WealthAccountSandboxTest, TheAssetsWithTheirChartThenTheRecordsAndATransfersResult) {
    registerStoryboardScenes();
    platform::testing::PlatformTestScope scope;
    testsupport::LiveSandbox live;
    testsupport::logInDemoUser(live);
    auto assets = std::make_shared<MyJjbController>();
    auto stack = std::make_shared<MainNavigationController>(assets);
    platform::testing::ScreenDriver app(scope, stack);

    ASSERT_TRUE(pumpUntil([&] { return !app.findAll<platform::LineChart>().empty(); }));
    EXPECT_TRUE(app.shows("5,039.09")) << "5,000.00 held and 39.09 earned";
    EXPECT_TRUE(app.shows("39.09"));
    EXPECT_TRUE(app.shows("0.66"));
    const auto& drawing = app.findFirst<platform::LineChart>()->drawing();
    size_t points = 0;
    for (const auto& c : drawing.commandsOfKind(platform::DrawCommand::Kind::Fill)) {
        if (c.path.elements().size() == 1 &&
            c.path.elements()[0].kind == platform::PathElement::Kind::Ellipse)
            ++points;
    }
    EXPECT_EQ(points, 7u) << "the last seven days, not today's entry";
    bool topIs13 = false;
    for (const auto& c : drawing.commandsOfKind(platform::DrawCommand::Kind::Text))
        topIs13 = topIs13 || c.text == "13.00";
    EXPECT_TRUE(topIs13) << "the day of 12.80 lies inside the chart";

    // The summary's upper part opens the records.
    const auto caption = app.find("昨日收益（元）");
    ASSERT_NE(caption, nullptr);
    app.tapAt(caption->convertRectToView(caption->bounds(), nullptr).center());
    const auto records = app.visible<MyJjbRecordController>();
    ASSERT_NE(records, nullptr);
    auto& table = *records->tableView();
    ASSERT_TRUE(pumpUntil([&] { return table.numberOfSections() == 10; }));
    EXPECT_TRUE(app.shows("收益"));
    EXPECT_TRUE(app.shows("余额5,039.09"));

    // Forty days of income and the transfer in that started them: the last page starts on the
    // date the page before ended on, and that section's header is hidden.
    for (int64_t expected : {20, 30, 40, 41}) {
        records->footerRereshing();
        ASSERT_TRUE(pumpUntil([&] { return table.numberOfSections() == expected; })) << expected;
    }
    EXPECT_EQ(table.rectForHeaderInSection(40).height(), 0);
    EXPECT_EQ(table.rectForHeaderInSection(39).height(), 40);
    ASSERT_TRUE(app.tapCell(table, {40, 0}));
    ASSERT_NE(app.visible<JJBResultViewController>(), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return app.shows("成功转入5,000.00元至鲸鲸宝账户"); }));
    EXPECT_TRUE(app.visible<JJBResultViewController>()->isRecord);
}
