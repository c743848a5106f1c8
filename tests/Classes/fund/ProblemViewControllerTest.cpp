// 常见问题 of a fund plan's introduction: fixed rows on every screen width.
#include "Classes/fund/ProblemViewController.h"

#include <gtest/gtest.h>

#include "IntroductionTestSupport.h"

using platform::Rect;

TEST(ProblemViewControllerTest, FourQuestionsInFixedRowsAndLabelFramesAt320And414PointsWide) {
    struct Row {
        double height;
        double questionY, questionHeight, answerY, answerHeight;
        const char* question;  // the start of it
    };
    const Row rows[] = {
        {160, 10, 30, 50, 100, "Q：如何计算收益？"},
        {200, 10, 50, 70, 120, "Q：汐岸基金日日丰理财计划"},
        {140, 10, 50, 70, 60, "Q：汐岸基金日日丰理财计划"},
        {140, 10, 30, 50, 80, "Q：在资金募集期可以申请赎回吗？"},
    };
    for (const double width : {320.0, 414.0}) {
        SCOPED_TRACE(width);
        shelltest::ShellScope scope;
        const auto page = std::make_shared<ProblemViewController>();
        introtest::Opened opened(scope, {width, 736}, page);
        auto& table = *page->tableView();
        ASSERT_EQ(table.numberOfSections(), 4);
        for (int64_t section = 0; section < 4; ++section) {
            SCOPED_TRACE(section);
            const Row& row = rows[section];
            EXPECT_EQ(page->heightForRowAtIndexPath(table, {section, 0}), row.height);
            const auto labels = introtest::rowLabels(opened.app, table, section);
            ASSERT_EQ(labels.size(), 2u);
            // Set once and never sized to the text: the frames are as given after layout.
            EXPECT_EQ(labels[0]->frame(), (Rect{10, row.questionY, width - 20, row.questionHeight}));
            EXPECT_EQ(labels[1]->frame(), (Rect{10, row.answerY, width - 20, row.answerHeight}));
            EXPECT_EQ(labels[0]->text().rfind(row.question, 0), 0u) << labels[0]->text();
            EXPECT_EQ(labels[1]->text().rfind("A：", 0), 0u);
            EXPECT_EQ(labels[0]->font(), platform::Font::boldSystemFont(18));
            EXPECT_EQ(labels[1]->font(), platform::Font::systemFont(13));
        }
        EXPECT_EQ(scope.platform.http().requestCount(), 0u) << "the questions ask nothing";
    }
}
