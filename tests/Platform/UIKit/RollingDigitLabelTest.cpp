/*
 * Checks a label that shows each character of its text in a column subview of its own and sets its
 * width to the columns' total while keeping its origin and height. For each column whose character
 * changes it logs a named roll animation. The test scope's animation log is read to count those
 * rolls.
 */
#include "Platform/UIKit/RollingDigitLabel.h"

#include <gtest/gtest.h>

#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/UIKit/AnimationLog.h"

using platform::testing::PlatformTestScope;

namespace {

// The texts of the label's columns, in columns() order.
std::vector<std::string> columnTexts(const platform::RollingDigitLabel& label) {
    std::vector<std::string> texts;
    for (const auto& column : label.columns()) texts.push_back(column->text());
    return texts;
}

}  // namespace

TEST(RollingDigitLabelTest, OneColumnPerCharacterAndAsWideAsItsColumns) {
    PlatformTestScope scope;
    const platform::Font font = platform::Font::systemFont(50);
    // Width 0 to start; setText widens the label to 2 × 30 = 60, and the height stays the font's
    // line height.
    auto label = std::make_shared<platform::RollingDigitLabel>(platform::Rect{113, 53, 0, font.lineHeight()});
    label->setFont(font);
    label->setCharacterWidth(30);
    label->setAnimationDuration(0.8);
    label->setTextColor(platform::Color::rgb255(236, 106, 0));
    label->setText("12");
    label->layoutIfNeeded();

    EXPECT_EQ(label->text(), "12");
    EXPECT_EQ(columnTexts(*label), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(label->frame(), (platform::Rect{113, 53, 60, 60})) << "origin and height kept";
    ASSERT_EQ(label->columns().size(), 2u);
    // Column i starts at i × characterWidth, so the second one starts at x 30.
    EXPECT_EQ(label->columns()[1]->frame(), (platform::Rect{30, 0, 30, 60}));
    EXPECT_EQ(label->columns()[0]->font(), font);
    EXPECT_EQ(label->columns()[0]->textColor(), platform::Color::rgb255(236, 106, 0));

    // The first text rolls both new columns, each for the 0.8 s that was set.
    const auto rolls = scope.animations().named(platform::RollingDigitLabel::kRollAnimation);
    ASSERT_EQ(rolls.size(), 2u);
    EXPECT_DOUBLE_EQ(rolls[0].duration, 0.8);
}

TEST(RollingDigitLabelTest, OnlyChangedCharactersRollAndShorterTextsDropColumns) {
    PlatformTestScope scope;
    auto label = std::make_shared<platform::RollingDigitLabel>(platform::Rect{0, 0, 0, 40});
    label->setCharacterWidth(20);
    label->setText("12");
    // Clears the log so only the next change's rolls are counted.
    scope.animations().clear();

    label->setText("13");
    const auto rolls = scope.animations().named(platform::RollingDigitLabel::kRollAnimation);
    ASSERT_EQ(rolls.size(), 1u);
    EXPECT_TRUE(rolls[0].involves(*label->columns()[1])) << "the 1 stands still, the 2 rolls to 3";
    EXPECT_EQ(columnTexts(*label), (std::vector<std::string>{"1", "3"}));

    label->setText("8");
    // A shorter text drops the extra column, leaving one subview and a width of 1 × 20.
    EXPECT_EQ(columnTexts(*label), (std::vector<std::string>{"8"}));
    EXPECT_EQ(label->subviews().size(), 1u);
    EXPECT_EQ(label->frame().width(), 20);

    // The empty text leaves no columns and a width of 0.
    label->setText("");
    EXPECT_TRUE(label->columns().empty());
    EXPECT_EQ(label->frame().width(), 0);
}
