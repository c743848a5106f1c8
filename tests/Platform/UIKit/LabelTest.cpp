#include "Platform/UIKit/Label.h"

#include <gtest/gtest.h>

#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/LabelFitting.h"

using platform::testing::PlatformTestScope;

TEST(LabelTest, MeasuresWideCharactersAsOneEmAndOthersAsHalf) {
    PlatformTestScope scope;
    const auto& measurer = platform::TextMeasurer::current();
    struct Case {
        const char* text;
        double size;
        platform::Size expected;
    };
    const Case cases[] = {
        {"", 17, {0, 0}},           {"登录", 20, {40, 24}},
        {"8.5%", 10, {20, 12}},     {"￥100元", 10, {35, 12}},  // full-width yen sign and 元 are wide
        {"鲸鲸 &=+", 10, {40, 12}}, {"a\nbb", 10, {10, 24}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(measurer.measure(c.text, platform::Font::systemFont(c.size)), c.expected) << c.text;
    }
}

TEST(LabelTest, WrapsWordsAndCharactersAndLimitsLines) {
    PlatformTestScope scope;
    const auto& measurer = platform::TextMeasurer::current();
    const platform::Font font = platform::Font::systemFont(10);
    auto layout = measurer.layout("您的提现受理成功请注意查询", font, {.maxWidth = 55});
    EXPECT_EQ(layout.lines, (std::vector<std::string>{"您的提现受", "理成功请注", "意查询"}));
    EXPECT_EQ(layout.size, (platform::Size{50, 36}));

    layout = measurer.layout("hello world again", font, {.maxWidth = 60});
    EXPECT_EQ(layout.lines, (std::vector<std::string>{"hello world", "again"}));

    layout = measurer.layout("supercalifragilistic", font, {.maxWidth = 50});
    EXPECT_EQ(layout.lines.front(), "supercalif") << "a word longer than the line breaks between characters";

    layout = measurer.layout(
        "您的提现受理成功请注意查询", font,
        {.maxWidth = 55, .numberOfLines = 2, .lineBreakMode = platform::LineBreakMode::TruncatingTail});
    EXPECT_TRUE(layout.truncated);
    EXPECT_EQ(layout.lines.back(), "理成功请注…");
    EXPECT_EQ(layout.size.height, 24);
}

// Lines break where Chinese text may break: never before closing punctuation or after opening
// punctuation, and never inside a figure or a Latin word.
TEST(LabelTest, LinesBreakWhereChineseTextMayBreak) {
    PlatformTestScope scope;
    const auto& measurer = platform::TextMeasurer::current();
    struct Case {
        const char* text;
        double maxWidth;  // at 10 points: a Chinese character is 10 wide, a digit or letter 5
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"请于今日十五点前完成支付，逾期订单将自动取消。",
         120,
         {"请于今日十五点前完成支", "付，逾期订单将自动取消。"}},
        {"查看详情请阅读《鲸鲸理财注册协议》", 80, {"查看详情请阅读", "《鲸鲸理财注册协", "议》"}},
        {"年化收益12.00%，期限30天", 75, {"年化收益", "12.00%，期限30", "天"}},
        {"请稍候……", 35, {"请稍", "候……"}},
        {"转出（T+1到账）：", 40, {"转出", "（T+1到", "账）："}},
        {"hello world again", 60, {"hello world", "again"}},
        {"  缩进的段落", 40, {"  缩进的", "段落"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(measurer.layout(c.text, platform::Font::systemFont(10), {.maxWidth = c.maxWidth}).lines,
                  c.lines)
            << c.text << " at " << c.maxWidth;
    }
}

// A paragraph on a screen whose line would have started with "，" takes the character before it
// down with it.
TEST(LabelTest, AParagraphOnAScreenNeverStartsALineWithAComma) {
    PlatformTestScope scope;
    auto screen = std::make_shared<platform::ViewController>();
    auto label = std::make_shared<platform::Label>(platform::Rect{20, 100, 120, 60});
    label->setFont(platform::Font::systemFont(10));
    label->setNumberOfLines(0);
    label->setText("请于今日十五点前完成支付，逾期订单将自动取消。");
    screen->view()->addSubview(label);
    platform::testing::ScreenDriver app(scope, screen);

    const auto shown = std::dynamic_pointer_cast<platform::Label>(
        app.find("请于今日十五点前完成支付，逾期订单将自动取消。"));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->textLayout().lines,
              (std::vector<std::string>{"请于今日十五点前完成支", "付，逾期订单将自动取消。"}));
    EXPECT_TRUE(app.readingFaults(shown->text()).empty());
}

// A one-glyph text too wide for its box keeps its glyph, clipped, instead of a lone "…": a
// dialog's close button still shows its cross. A longer text with no room for a character
// beside the ellipsis shows the ellipsis: it is never cut without a mark.
TEST(LabelTest, TruncationKeepsAOneGlyphTextAndMarksEveryOtherCut) {
    PlatformTestScope scope;
    const auto& measurer = platform::TextMeasurer::current();
    struct Case {
        const char* text;
        double size;
        double maxWidth;
        const char* shown;
    };
    const Case cases[] = {
        {"×", 40, 25, "×"},
        {"×", 40, 12, "×"},
        {"鲸鲸理财", 20, 25, "…"},
        {"鲸鲸理财", 20, 30, "鲸…"},
        {"鲸鲸理财", 20, 65, "鲸鲸…"},  // room for some: the ellipsis as before
    };
    for (const auto& c : cases) {
        const auto layout = measurer.layout(c.text, platform::Font::boldSystemFont(c.size),
                                            {.maxWidth = c.maxWidth,
                                             .numberOfLines = 1,
                                             .lineBreakMode = platform::LineBreakMode::TruncatingTail});
        EXPECT_EQ(layout.lines, std::vector<std::string>{c.shown}) << c.text << " in " << c.maxWidth;
    }
}

// Spaces never take a character's place: those that end a line hang past its end, and a run
// that opens a text wider than its line leaves the characters after it whole, on the next line
// of a label that wraps, in the room the spaces give up on a label of one line.
TEST(LabelTest, SpacesWiderThanTheLineNeverCostACharacter) {
    PlatformTestScope scope;
    const std::string spaces(20, ' ');  // 170 points at 17: wider than the label
    struct Case {
        const char* what;
        std::string text;
        int numberOfLines;
        std::vector<std::string> lines;
        bool truncated = false;
    };
    const Case cases[] = {
        {"opening spaces, wrapping", spaces + "鲸鲸宝收益", 0, {"", "鲸鲸宝收益"}},
        {"opening spaces, two lines", spaces + "鲸鲸宝收益", 2, {"", "鲸鲸宝收益"}},
        {"opening spaces, one line", spaces + "鲸鲸宝收益", 1, {" 鲸鲸宝收益"}},
        {"opening spaces, one line, a longer text", spaces + "鲸鲸宝收益鲸鲸宝", 1, {"鲸鲸宝收益…"}, true},
        {"opening spaces, one line, a second paragraph", spaces + "鲸鲸宝收益\nx", 1, {"鲸鲸宝收益…"}, true},
        {"closing spaces, wrapping", "鲸鲸宝收益" + spaces, 0, {"鲸鲸宝收益"}},
        {"closing spaces, one line", "鲸鲸宝收益" + spaces, 1, {"鲸鲸宝收益"}},
        {"spaces between, wrapping", "鲸鲸" + spaces + "宝收益", 0, {"鲸鲸", "宝收益"}},
        // On one line the text after them is cut as any text too long: the ellipsis says so.
        {"spaces between, one line", "鲸鲸" + spaces + "宝收益", 1, {"鲸鲸…"}, true},
        {"an indent that leaves room stays", "  鲸鲸宝收益鲸", 0, {"  鲸鲸宝收", "益鲸"}},
        {"spaces only", spaces, 0, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::Label label({0, 0, 100, 60});
        label.setFont(platform::Font::systemFont(17));
        label.setNumberOfLines(c.numberOfLines);
        label.setText(c.text);
        const platform::TextLayout layout = label.textLayout();
        EXPECT_EQ(layout.lines, c.lines);
        EXPECT_EQ(layout.truncated, c.truncated);
        EXPECT_LE(layout.size.width, 100);
    }
}

TEST(LabelTest, SizeToFitKeepsOneLineUnlessToldOtherwise) {
    PlatformTestScope scope;
    auto label = std::make_shared<platform::Label>(platform::Rect{10, 10, 100, 20});
    label->setFont(platform::Font::systemFont(19));
    label->setText("登录");
    label->sizeToFit();
    EXPECT_EQ(label->frame(), (platform::Rect{10, 10, 38, 23}));  // 22.8 rounded up

    label->setText("");
    label->sizeToFit();
    EXPECT_EQ(label->frame().size, (platform::Size{0, 0})) << "an empty title is a label of zero size";

    label->setFont(platform::Font::systemFont(10));
    label->setText("您的提现受理成功请注意查询");
    label->setFrame({0, 0, 55, 0});
    label->setNumberOfLines(0);
    label->sizeToFit();
    EXPECT_EQ(label->frame().size, (platform::Size{50, 36})) << "a multi-line label wraps at its width";
    label->setNumberOfLines(1);
    EXPECT_EQ(label->intrinsicContentSize(), (platform::Size{130, 12}));
}

TEST(LabelTest, AttributedTextMeasuresPerRangeFontsAndLineSpacing) {
    PlatformTestScope scope;
    auto label = std::make_shared<platform::Label>(platform::Rect{0, 0, 100, 0});
    label->setNumberOfLines(0);
    platform::AttributedString detail("您当日取消支付订单次数超过3次后");
    ASSERT_TRUE(detail.addAttributes({13, 1}, {.foregroundColor = platform::Color::orange()}));
    EXPECT_FALSE(detail.addAttributes({13, 10}, {.foregroundColor = platform::Color::red()}))
        << "past the end is refused";
    detail.addAttributes({.lineSpacing = 5});
    label->setFont(platform::Font::systemFont(10));
    label->setAttributedText(detail);

    EXPECT_EQ(label->text(), detail.string());
    EXPECT_EQ(label->attributedText().attributesAt(13).foregroundColor, platform::Color::orange());
    // 15 wide characters and "3" at 10 points: 155 wide, wrapped at 100 into 2 lines of 12 plus 5 between.
    EXPECT_EQ(label->sizeThatFits({100, 0}), (platform::Size{100, 29}));

    label->setText("plain");
    EXPECT_FALSE(label->hasAttributedText());
}

// How a one-line label fits its text, among neighbours: a card behind it and a line below it are
// no neighbours; views left and right of it leave it the room from 92 to 168 (a 2-point gap). In
// the last cases the left neighbour is a "￥" whose frame reaches under the label's: the text
// stays clear of the sign (from 114), moved or shrunk only when it would reach it.
TEST(LabelTest, AFigureShrinksToItsFloorThenWidensAndOtherTextsEndWithAnEllipsis) {
    PlatformTestScope scope;
    struct Case {
        const char* name;
        const char* text;
        double width;
        double fontSize;
        bool adjusts;  // down to half the font
        bool widens;
        bool besideSign;
        std::vector<std::string> lines;
        double scale;
        double boxX, boxWidth;  // in the label's coordinates
    };
    const Case cases[] = {
        {"fits", "12.5", 50, 20, true, true, false, {"12.5"}, 1, 0, 50},
        {"shrinks", "123456", 50, 20, true, true, false, {"123456"}, 50.0 / 60, 0, 50},
        {"floor, then widens", "1234567890.0", 50, 20, true, true, false, {"1234567890.0"}, 0.5, -5, 60},
        {"the room, then …", "1234567890.00123", 50, 20, true, true, false, {"1234567890.001…"}, 0.5, -8, 76},
        {"floor without widening", "1234567890.0", 50, 20, true, false, false, {"123456789…"}, 0.5, 0, 50},
        {"widens at its font", "123456", 50, 20, false, true, false, {"123456"}, 1, -5, 60},
        {"a text that does not fit", "鲸鲸理财", 50, 20, false, false, false, {"鲸鲸…"}, 1, 0, 50},
        {"one glyph", "×", 15, 40, false, false, false, {"×"}, 1, 0, 15},
        {"clear of the sign", "12", 50, 20, true, true, true, {"12"}, 1, 0, 50},
        {"moved off the sign", "123", 50, 20, true, true, true, {"123"}, 1, 14, 36},
        {"shrunk beside the sign", "12345", 50, 20, true, true, true, {"12345"}, 36.0 / 50, 14, 36},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto container = std::make_shared<platform::View>(platform::Rect{0, 0, 300, 100});
        container->addSubview(std::make_shared<platform::View>(platform::Rect{0, 0, 300, 100}));
        if (c.besideSign) {
            auto sign = std::make_shared<platform::Label>(platform::Rect{84, 0, 36, 40});
            sign->setFont(platform::Font::boldSystemFont(20));
            sign->setTextAlignment(platform::TextAlignment::Center);
            sign->setText("￥");
            container->addSubview(sign);
        } else {
            container->addSubview(std::make_shared<platform::View>(platform::Rect{40, 0, 50, 40}));
        }
        container->addSubview(std::make_shared<platform::View>(platform::Rect{170, 0, 40, 40}));
        container->addSubview(std::make_shared<platform::View>(platform::Rect{0, 60, 300, 20}));
        auto label = std::make_shared<platform::Label>(platform::Rect{100, 0, c.width, 40});
        label->setFont(platform::Font::boldSystemFont(c.fontSize));
        label->setTextAlignment(platform::TextAlignment::Center);
        label->setAdjustsFontSizeToFitWidth(c.adjusts);
        label->setMinimumScaleFactor(0.5);
        label->setWidensIntoFreeSpace(c.widens);
        label->setText(c.text);
        container->addSubview(label);

        const platform::FittedText fitted = platform::fitText(*label);
        EXPECT_EQ(fitted.layout.lines, c.lines);
        EXPECT_DOUBLE_EQ(fitted.scale, c.scale);
        EXPECT_DOUBLE_EQ(fitted.box.x(), c.boxX);
        EXPECT_DOUBLE_EQ(fitted.box.width(), c.boxWidth);
        EXPECT_EQ(fitted.box.height(), 40);
        EXPECT_EQ(label->textLayout().lines, c.lines) << "the label shows what it fits";
    }
}

// Two figures side by side that both need the room between their labels take half of it each:
// neither widens over the other, and both still show whole.
TEST(LabelTest, TwoFiguresThatBothWidenShareTheRoomBetweenThem) {
    PlatformTestScope scope;
    auto row = std::make_shared<platform::View>(platform::Rect{0, 0, 375, 40});
    std::vector<std::shared_ptr<platform::Label>> figures;
    for (const double x : {60.0, 200.0}) {
        auto figure = std::make_shared<platform::Label>(platform::Rect{x, 0, 80, 30});
        figure->setFont(platform::Font::systemFont(20));
        figure->setTextAlignment(platform::TextAlignment::Center);
        figure->setAdjustsFontSizeToFitWidth(true);
        figure->setMinimumScaleFactor(0.5);
        figure->setWidensIntoFreeSpace(true);
        figure->setText("123456789012345678901234567890");  // 150 wide at half its font
        row->addSubview(figure);
        figures.push_back(figure);
    }
    const platform::FittedText left = platform::fitText(*figures[0]);
    const platform::FittedText right = platform::fitText(*figures[1]);
    EXPECT_EQ(left.layout.lines, std::vector<std::string>{"123456789012345678901234567890"});
    EXPECT_EQ(right.layout.lines, std::vector<std::string>{"123456789012345678901234567890"});
    EXPECT_DOUBLE_EQ(left.box.offsetBy(60, 0).maxX(), 169);
    EXPECT_DOUBLE_EQ(right.box.offsetBy(200, 0).minX(), 171);
}
