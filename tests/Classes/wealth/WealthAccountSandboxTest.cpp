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
    EXPECT_TRUE(app.shows("5,038.78")) << "5,000.00 held and 38.78 earned";
    EXPECT_TRUE(app.shows("38.78"));
    EXPECT_TRUE(app.shows("0.67")) << "yesterday's: about 5,038 at 4.85% for a day";
    const auto& drawing = app.findFirst<platform::LineChart>()->drawing();
    size_t points = 0;
    for (const auto& c : drawing.commandsOfKind(platform::DrawCommand::Kind::Fill)) {
        if (c.path.elements().size() == 1 &&
            c.path.elements()[0].kind == platform::PathElement::Kind::Ellipse)
            ++points;
    }
    EXPECT_EQ(points, 7u) << "the last seven days, not today's entry";
    bool topIs1 = false;
    for (const auto& c : drawing.commandsOfKind(platform::DrawCommand::Kind::Text))
        topIs1 = topIs1 || c.text == "1.00";
    EXPECT_TRUE(topIs1) << "a week of 0.67 a day lies inside a chart topped at 1.00";

    // The summary's upper part opens the records.
    const auto caption = app.find("昨日收益（元）");
    ASSERT_NE(caption, nullptr);
    app.tapAt(caption->convertRectToView(caption->bounds(), nullptr).center());
    const auto records = app.visible<MyJjbRecordController>();
    ASSERT_NE(records, nullptr);
    auto& table = *records->tableView();
    ASSERT_TRUE(pumpUntil([&] { return table.numberOfSections() == 10; }));
    EXPECT_TRUE(app.shows("收益"));
    EXPECT_TRUE(app.shows("余额5,038.78"));

    // Fifty-eight days of income and, on a date of its own, the transfer in that started them
    // the day after it (a date the page before ended on hides its header again: the list's own
    // test shows that).
    for (int64_t expected : {20, 30, 40, 50, 59}) {
        records->footerRereshing();
        ASSERT_TRUE(pumpUntil([&] { return table.numberOfSections() == expected; })) << expected;
    }
    EXPECT_EQ(table.rectForHeaderInSection(58).height(), 40);
    ASSERT_TRUE(app.tapCell(table, {58, 0}));
    ASSERT_NE(app.visible<JJBResultViewController>(), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return app.shows("成功转入5,000.00元至鲸鲸宝账户"); }));
    EXPECT_TRUE(app.visible<JJBResultViewController>()->isRecord);
}
