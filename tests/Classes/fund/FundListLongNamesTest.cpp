// The fund plan list with the server's names and codes longer than a row: each ends in "…" on
// the screen, and the figures and captions of the row show whole beside them.
#include <gtest/gtest.h>

#include "Classes/fund/FoundationCell.h"
#include "Classes/fund/FoundationViewController.h"
#include "Classes/shell/MainNavigationController.h"
#include "FundTestSupport.h"
#include "Platform/UIKit/ReadingCheck.h"
#include "Platform/UIKit/TableView.h"

using platform::Value;

TEST(FundListLongNamesTest, ALongPlanNameEndsInAnEllipsisOnTheScreen) {
    struct Case {
        const char* what;
        std::string name, code;
    };
    const Case cases[] = {
        {"a name of 19 characters, which reached past the screen's edge",
         "鲸鲸七日盈稳健精选计划第二零二六一二期", "JJ7D007"},
        {"a name and a code far longer",
         std::string(5, ' ') + "鲸鲸七日盈·稳健精选计划第二零二六一二零三期专享",
         "JJ7D2026120300000000000000"},
    };
    for (const platform::Size screen : {platform::Size{375, 667}, platform::Size{320, 568}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(int(screen.width)));
            shelltest::ShellScope scope;
            Value first = fundtest::page(0, 0, 1);
            Value plan = fundtest::plan("1");
            plan["productName"] = c.name;
            plan["productCode"] = c.code;
            first["msg"]["data"].push_back(plan);
            scope.platform.http().respond(FoundationViewController::kPath, fundtest::answer(first));
            const auto list = std::make_shared<FoundationViewController>();
            const auto stack = std::make_shared<MainNavigationController>(list);
            platform::testing::ScreenDriver app(scope.platform, stack, screen);
            app.runUntilIdle();

            const auto cell = std::dynamic_pointer_cast<FoundationCell>(
                app.findFirstIn<platform::TableView>(*list->view())->cellForRowAtIndexPath({0, 0}));
            ASSERT_NE(cell, nullptr);
            const auto title = cell->titleLabel->textLayout();
            ASSERT_EQ(title.lines.size(), 1u);
            EXPECT_TRUE(title.truncated);
            EXPECT_TRUE(title.lines.front().ends_with("…")) << title.lines.front();
            // Only the name and the code are cut, each in its own room; nothing else on the
            // screen is cut, covered or off its edge.
            for (const auto& fault : platform::readingFaultsOnScreen(app.window())) {
                const bool cut = fault.message.find("is cut to its label's width") != std::string::npos;
                EXPECT_TRUE(cut && (fault.text == c.name || fault.text == c.code)) << fault.message;
            }
        }
    }
}
