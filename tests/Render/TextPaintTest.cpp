#include <gtest/gtest.h>

#include "Platform/UIKit/Label.h"
#include "RenderTestSupport.h"

namespace {

using render::testing::RenderScope;

std::shared_ptr<platform::Label> addLabel(RenderScope& scope, platform::Rect frame) {
    auto label = std::make_shared<platform::Label>(frame);
    scope.window->addSubview(label);
    return label;
}

TEST(TextPaintTest, AttributedRunsKeepTheirOwnColoursInTextOrder) {
    RenderScope scope;
    auto label = addLabel(scope, {20, 100, 335, 30});
    platform::AttributedString text("年化收益率 8.50% 起投100元");
    text.addAttributes({6, 5}, {.font = platform::Font::boldSystemFont(22),
                                .foregroundColor = platform::Color::rgb255(230, 0, 0)});
    text.addAttributes({12, 6}, {.foregroundColor = platform::Color::rgb255(0, 0, 230)});
    label->setAttributedText(text);
    const QImage image = scope.paint();

    const auto red = render::testing::inkBox(image, render::testing::reddish);
    const auto blue = render::testing::inkBox(image, render::testing::bluish);
    const auto dark = render::testing::inkBox(image, render::testing::darkInk);
    ASSERT_TRUE(red && blue && dark);
    EXPECT_LT(dark->left(), red->left());      // "年化收益率" first
    EXPECT_LT(red->right(), blue->left());     // then the rate, then the minimum
    EXPECT_GT(red->height(), blue->height());  // the rate in its larger font
    EXPECT_TRUE(QRectF(20, 100, 335, 30).adjusted(-1, -2, 1, 2).contains(red->united(*blue)));
}

TEST(TextPaintTest, WrappedCentredLinesEachSitInTheMiddle) {
    RenderScope scope;
    auto label = addLabel(scope, {40, 100, 200, 120});
    label->setNumberOfLines(0);
    label->setTextAlignment(platform::TextAlignment::Center);
    label->setTextColor(platform::Color::rgb255(230, 0, 0));
    label->setText("资金由第三方支付机构托管安全有保障");  // wider than 200 points at 17 points
    const QImage image = scope.paint();

    const platform::TextLayout layout = label->textLayout();
    ASSERT_EQ(layout.lines.size(), 2u);
    const auto ink = render::testing::inkBox(image, render::testing::reddish);
    ASSERT_TRUE(ink.has_value());
    EXPECT_NEAR(ink->center().x(), 140, 3);
    EXPECT_NEAR(ink->center().y(), 160, 4);  // the two lines centred in the label's height
    EXPECT_GT(ink->height(), layout.lineHeights[0] * 1.2);
    // The shorter second line is centred too.
    const double secondTop = 160 - layout.size.height / 2 + layout.lineHeights[0];
    const auto second = render::testing::inkBox(image, render::testing::reddish,
                                                QRectF(40, secondTop, 200, layout.lineHeights[1]));
    ASSERT_TRUE(second.has_value());
    EXPECT_NEAR(second->center().x(), 140, 3);
}

TEST(TextPaintTest, LongTextsStayInsideTheirLabel) {
    RenderScope scope;
    const std::string longText = "鲸鲸理财 新手专享 年化收益率 12.80% 限时加息";
    auto truncated = addLabel(scope, {20, 100, 150, 24});
    truncated->setText(longText);
    truncated->setTextColor(platform::Color::rgb255(230, 0, 0));
    auto shrunk = addLabel(scope, {20, 200, 150, 24});
    shrunk->setText(longText);
    shrunk->setTextColor(platform::Color::rgb255(0, 0, 230));
    shrunk->setAdjustsFontSizeToFitWidth(true);
    shrunk->setMinimumScaleFactor(0.3);
    const QImage image = scope.paint();

    const auto cut = render::testing::inkBox(image, render::testing::reddish);
    ASSERT_TRUE(cut.has_value());
    EXPECT_LE(cut->right(), 171);
    EXPECT_GT(cut->width(), 120);
    // The shrunk text fills the width in smaller letters: lower than the truncated one.
    const auto small = render::testing::inkBox(image, render::testing::bluish);
    ASSERT_TRUE(small.has_value());
    EXPECT_LE(small->right(), 171);
    EXPECT_GT(small->width(), 130);
    EXPECT_LT(small->height(), cut->height() * 0.8);
}

// A figure too wide for its label: painted in a shrunk font inside the label while half its
// font is enough, else at half its font across the room beside the label, short of the
// neighbour on its right (at 200, kept 4 points off).
TEST(TextPaintTest, AFigureIsPaintedShrunkThenWidenedNeverCut) {
    RenderScope scope;
    auto row = std::make_shared<platform::View>(platform::Rect{0, 100, 375, 60});
    scope.window->addSubview(row);
    auto rule = std::make_shared<platform::Label>(platform::Rect{200, 10, 150, 40});
    rule->setText("使用规则");
    row->addSubview(rule);
    auto figure = std::make_shared<platform::Label>(platform::Rect{100, 10, 50, 40});
    figure->setFont(platform::Font::boldSystemFont(38));
    figure->setTextColor(platform::Color::rgb255(230, 0, 0));
    figure->setTextAlignment(platform::TextAlignment::Center);
    figure->setAdjustsFontSizeToFitWidth(true);
    figure->setMinimumScaleFactor(0.5);
    figure->setWidensIntoFreeSpace(true);
    row->addSubview(figure);

    figure->setText("1.5");
    auto ink = render::testing::inkBox(scope.paint(), render::testing::reddish);
    ASSERT_TRUE(ink.has_value());
    EXPECT_GT(ink->width(), 30) << "the whole of 1.5";
    EXPECT_TRUE(QRectF(100, 110, 50, 40).adjusted(-1, -1, 1, 1).contains(*ink));

    figure->setText("12345.67");
    ink = render::testing::inkBox(scope.paint(), render::testing::reddish);
    ASSERT_TRUE(ink.has_value());
    EXPECT_LT(ink->left(), 100);
    EXPECT_GT(ink->right(), 150);
    EXPECT_LE(ink->right(), 196);
    EXPECT_GT(ink->width(), 60) << "eight characters at 19 points";
}

}  // namespace

// Emoji come from the colour emoji font installed beside the CJK one: a grinning face paints
// in yellow, where a missing glyph would draw an empty box in the text's grey.
TEST(TextPaintTest, EmojiPaintInColour) {
    RenderScope scope;
    auto label = addLabel(scope, {20, 100, 335, 40});
    label->setFont(platform::Font::systemFont(24));
    label->setTextColor(platform::Color::rgb255(120, 120, 120));
    label->setText("好评 😀");
    const QImage image = scope.paint();
    const auto yellow = render::testing::inkBox(
        image, [](QColor c) { return c.red() > 200 && c.green() > 150 && c.blue() < 120; });
    ASSERT_TRUE(yellow.has_value()) << "no colour emoji font: apt-get install fonts-noto-color-emoji";
    EXPECT_TRUE(QRectF(20, 100, 335, 40).adjusted(-1, -2, 1, 2).contains(*yellow));
}
