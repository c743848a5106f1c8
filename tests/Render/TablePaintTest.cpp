#include <gtest/gtest.h>

#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/ScrollView.h"
#include "RenderTestSupport.h"

namespace {

using namespace platform;
using render::testing::RenderScope;

constexpr double kBarHeight = 64;
constexpr double kRowHeight = 44;
constexpr int kRows = 100;
constexpr int kMarkedRow = 12;

// A list screen: a coloured bar with a title over a scrolled list of rows with separators.
class TablePaintTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto bar = std::make_shared<View>(Rect{0, 0, 375, kBarHeight});
        bar->setBackgroundColor(Color::rgba(0.19, 0.49, 0.79));
        title = std::make_shared<Label>(Rect{100, 20, 175, 44});
        title->setText("产品列表");
        title->setFont(Font::boldSystemFont(17));
        title->setTextColor(Color::white());
        title->setTextAlignment(TextAlignment::Center);
        bar->addSubview(title);

        list = std::make_shared<ScrollView>(Rect{0, kBarHeight, 375, 667 - kBarHeight});
        list->setBackgroundColor(Color::white());
        list->setContentSize({375, kRows * kRowHeight});
        for (int i = 0; i < kRows; ++i) {
            auto row = std::make_shared<View>(Rect{0, i * kRowHeight, 375, kRowHeight});
            auto label = std::make_shared<Label>(Rect{15, 0, 345, kRowHeight - 1});
            label->setText("鲸鲸债权 " + std::to_string(i) + " 期  年化 8.50%");
            label->setTextColor(i == kMarkedRow ? Color::rgb255(220, 0, 0) : Color::darkGray());
            row->addSubview(label);
            auto separator = std::make_shared<View>(Rect{15, kRowHeight - 0.5, 360, 0.5});
            separator->setBackgroundColor(Color::rgb255(200, 199, 204));
            row->addSubview(separator);
            list->addSubview(row);
            if (i == kMarkedRow) marked = label;
        }
        scope.window->addSubview(list);
        scope.window->addSubview(bar);
    }

    RenderScope scope;
    std::shared_ptr<Label> title, marked;
    std::shared_ptr<ScrollView> list;
};

TEST_F(TablePaintTest, RowsMoveWithTheScrollOffsetAndStayUnderTheBar) {
    list->setContentOffset({0, 10 * kRowHeight + 20});
    const QImage image = scope.paint();
    EXPECT_GT(render::testing::distinctColors(image), 20u);

    // The marked row is where its frame is after the offset: 64 + 12 × 44 − 460 = 132.
    const QRectF rowFrame = RenderScope::frameOf(*marked);
    ASSERT_DOUBLE_EQ(rowFrame.top(), kBarHeight + kMarkedRow * kRowHeight - (10 * kRowHeight + 20));
    const auto ink = render::testing::inkBox(image, render::testing::reddish);
    ASSERT_TRUE(ink.has_value());
    EXPECT_TRUE(rowFrame.adjusted(-1, -1, 1, 1).contains(*ink)) << ink->top() << " " << ink->bottom();
    EXPECT_GT(ink->width(), 150);

    // The bar holds only its white title: no row text shows through above the list.
    const auto rowTextInBar =
        render::testing::inkBox(image, render::testing::darkInk, QRectF(0, 0, 375, kBarHeight));
    EXPECT_FALSE(rowTextInBar.has_value());
    const auto titleInk = render::testing::inkBox(
        image, [](QColor c) { return c.red() > 220 && c.green() > 220 && c.blue() > 220; },
        QRectF(0, 0, 375, kBarHeight));
    ASSERT_TRUE(titleInk.has_value());
    EXPECT_TRUE(RenderScope::frameOf(*title).adjusted(-1, -1, 1, 1).contains(*titleInk));

    // The separators: a light grey line at the bottom of each visible row.
    const double separatorY = rowFrame.top() + kRowHeight - 0.25;
    const QColor line = image.pixelColor(200 * 2, int(separatorY * 2));
    EXPECT_LT(line.red(), 235);
    EXPECT_GT(line.red(), 150);
}

TEST_F(TablePaintTest, ScrolledPastTheMarkedRowItIsGone) {
    list->setContentOffset({0, 40 * kRowHeight});
    const QImage image = scope.paint();
    EXPECT_FALSE(render::testing::inkBox(image, render::testing::reddish).has_value());
}

}  // namespace
