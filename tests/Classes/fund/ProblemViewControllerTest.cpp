// 常见问题 of a fund plan's introduction: the designed rows, grown where an answer needs the room.
#include "Classes/fund/ProblemViewController.h"

#include <gtest/gtest.h>

#include "IntroductionTestSupport.h"

using platform::Rect;

TEST(ProblemViewControllerTest, FourQuestionsInTheirDesignedRowsGrownWhereAnAnswerNeedsMoreLines) {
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
            const auto labels = introtest::rowLabels(opened.app, table, section);
            ASSERT_EQ(labels.size(), 2u);
            const Rect question = labels[0]->frame();
            const Rect answer = labels[1]->frame();
            const double rowHeight = *page->heightForRowAtIndexPath(table, {section, 0});
            EXPECT_EQ(labels[0]->text().rfind(row.question, 0), 0u) << labels[0]->text();
            EXPECT_EQ(labels[1]->text().rfind("A：", 0), 0u);
            EXPECT_EQ(labels[0]->font(), platform::Font::boldSystemFont(18));
            EXPECT_EQ(labels[1]->font(), platform::Font::systemFont(13));

            // The designed frames, or taller: each label holds its whole text.
            EXPECT_EQ(question.origin, (platform::Point{10, row.questionY}));
            EXPECT_EQ(question.width(), width - 20);
            EXPECT_GE(question.height(), row.questionHeight);
            EXPECT_EQ(answer.x(), 10);
            EXPECT_EQ(answer.width(), width - 20);
            EXPECT_GE(answer.height(), row.answerHeight);
            EXPECT_GE(answer.height(), labels[1]->sizeThatFits({width - 20, 0}).height);
            if (labels[0]->numberOfLines() == 0) {
                EXPECT_GE(question.height(), labels[0]->sizeThatFits({width - 20, 0}).height);
            }
            // Nothing overlaps: the gap under the question and the row's bottom margin stay.
            EXPECT_EQ(answer.y() - question.maxY(), row.answerY - row.questionY - row.questionHeight);
            EXPECT_EQ(rowHeight - answer.maxY(), row.height - row.answerY - row.answerHeight);
            if (answer.height() == row.answerHeight && question.height() == row.questionHeight) {
                EXPECT_EQ(rowHeight, row.height);
            }
        }
        EXPECT_EQ(scope.platform.http().requestCount(), 0u) << "the questions ask nothing";
    }
}

TEST(ProblemViewControllerTest, TheLongAnswerGrowsItsRowAndAShortOneKeepsTheDesignedFrames) {
    const auto& questions = ProblemViewController::questions();
    // The first answer runs to many lines on any phone: far more than the designed 100 points.
    const auto income = ProblemViewController::rowLayout(questions[0], 320);
    EXPECT_GT(income.answer.height(), 150);
    EXPECT_EQ(income.rowHeight, 160 + income.answer.height() - 100);
    // The last one fits in its designed frames on a wide phone.
    const auto redemption = ProblemViewController::rowLayout(questions[3], 414);
    EXPECT_EQ(redemption.question, (Rect{10, 10, 394, 30}));
    EXPECT_EQ(redemption.answer, (Rect{10, 50, 394, 80}));
    EXPECT_EQ(redemption.rowHeight, 140);
}
