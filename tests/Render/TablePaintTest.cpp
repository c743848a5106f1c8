/*
 * Paints a coloured bar with a white title over a table fed by Products, scrolls the table by
 * content offset or by simulated touches, and checks the rows, the held section header, the
 * separator and the scroll indicator in the image. SetUp adds the table before the bar, so the bar
 * paints over rows that scroll under it. SetUp also calls layoutAndDisplayIfNeeded so that cells
 * exist before any test reads them. frameOf gives rectangles in points, while pixelColor takes
 * pixels at twice that scale, which is why coordinates are doubled before sampling.
 */
#include <gtest/gtest.h>

#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TableView.h"
#include "Platform/UIKit/TableViewCell.h"
#include "RenderTestSupport.h"

namespace {

using render::testing::RenderScope;

// The bar spans the 20-point status strip plus the 44-point title band, matching the title label's
// frame at y 20 with height 44.
constexpr double kBarHeight = 64;
// There are 50 rows in each of the two sections, 100 in all; the scroll-indicator test relies on
// that length for a short bar.
constexpr int64_t kRows = 50;
// Only row 12 of section 0 paints in red, so any reddish ink in the image belongs to it.
constexpr int64_t kMarkedRow = 12;

// Two sections of product rows under section titles; one row is written in red.
class Products : public platform::TableViewDataSource {
public:
    int64_t numberOfSectionsInTableView(platform::TableView&) override { return 2; }
    int64_t numberOfRowsInSection(platform::TableView&, int64_t) override { return kRows; }
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& table,
                                                                   const platform::IndexPath& path) override {
        // A reused "product" cell is reconfigured in full below; a new one is made only when
        // dequeueing returns none.
        auto cell = table.dequeueReusableCellWithIdentifier("product");
        if (!cell)
            cell = std::make_shared<platform::TableViewCell>(platform::TableViewCellStyle::Value1, "product");
        // The shown number is section*kRows+row, so row 3 of section 1 shows 53 and no two rows
        // share a number.
        cell->textLabel()->setText("鲸鲸债权 " + std::to_string(path.section * kRows + path.row) + " 期");
        cell->textLabel()->setTextColor(path == platform::IndexPath{0, kMarkedRow}
                                            ? platform::Color::rgb255(220, 0, 0)
                                            : platform::Color::darkGray());
        cell->detailTextLabel()->setText("年化 8.50%");
        cell->setAccessoryType(platform::TableViewCellAccessoryType::DisclosureIndicator);
        return cell;
    }
    std::optional<std::string> titleForHeaderInSection(platform::TableView&, int64_t section) override {
        // Section 0 gets the first title and every other section gets the second.
        return section == 0 ? "热门推荐" : "债权转让";
    }
};

// A list screen: a coloured bar with its title over a table of products.
class TablePaintTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto bar = std::make_shared<platform::View>(platform::Rect{0, 0, 375, kBarHeight});
        bar->setBackgroundColor(platform::Color::rgba(0.19, 0.49, 0.79));
        title = std::make_shared<platform::Label>(platform::Rect{100, 20, 175, 44});
        title->setText("产品列表");
        title->setFont(platform::Font::boldSystemFont(17));
        title->setTextColor(platform::Color::white());
        title->setTextAlignment(platform::TextAlignment::Center);
        bar->addSubview(title);

        // The table fills the window below the bar: 667-64 gives a height of 603 points.
        table = std::make_shared<platform::TableView>(platform::Rect{0, kBarHeight, 375, 667 - kBarHeight});
        table->setBackgroundColor(platform::Color::white());
        table->setDataSource(products);
        scope.window->addSubview(table);
        scope.window->addSubview(bar);
        scope.window->layoutAndDisplayIfNeeded();
    }

    RenderScope scope;
    std::shared_ptr<Products> products = std::make_shared<Products>();
    std::shared_ptr<platform::Label> title;
    std::shared_ptr<platform::TableView> table;
};

TEST_F(TablePaintTest, VisibleRowsSitWhereTheScrolledTableLaysThemOut) {
    // Scrolls past ten default-height rows plus 20 points, so that rows near the top slide under
    // the held header and the bar.
    table->setContentOffset({0, 10 * platform::TableView::kDefaultRowHeight + 20});
    const QImage image = scope.paint();
    // More than 20 distinct colours shows that a real picture was painted and not a blank one.
    EXPECT_GT(render::testing::distinctColors(image), 20u);

    // The marked row's text lies within its label's frame after the offset.
    const auto cell = table->cellForRowAtIndexPath({0, kMarkedRow});
    ASSERT_NE(cell, nullptr);
    const QRectF labelFrame = RenderScope::frameOf(*cell->textLabel());
    const QRectF rowFrame = RenderScope::frameOf(*cell);
    ASSERT_GT(rowFrame.top(), kBarHeight);
    // No region is given here: the whole image is searched, which works only because the marked
    // row is the one red thing painted.
    const auto ink = render::testing::inkBox(image, render::testing::reddish);
    ASSERT_TRUE(ink.has_value());
    EXPECT_TRUE(labelFrame.adjusted(-1, -1, 1, 1).contains(*ink)) << ink->top() << " " << ink->bottom();
    EXPECT_GT(ink->width(), 60);

    // Its detail on the right of the same row, and its separator under it.
    const QRectF detailFrame = RenderScope::frameOf(*cell->detailTextLabel());
    // Requiring red below 170 and red close to blue keeps grey detail text while rejecting the red
    // row (blue 0) and the blue bar.
    auto greyInk = [](QColor c) { return c.red() < 170 && std::abs(c.red() - c.blue()) < 10; };
    const auto detail = render::testing::inkBox(
        image, greyInk, rowFrame.adjusted(150, 0, -platform::TableViewCell::kAccessoryWidth, -1));
    ASSERT_TRUE(detail.has_value());
    EXPECT_TRUE(detailFrame.adjusted(-1, -1, 1, 1).contains(*detail));
    // Samples x 200 points (pixel 400) a quarter point above the row's bottom, doubled to pixels;
    // a red value below 235 shows a separator line there and not the white background.
    const QColor separator = image.pixelColor(200 * 2, int((rowFrame.bottom() - 0.25) * 2));
    EXPECT_LT(separator.red(), 235);

    // The section's title stays at the top of the table while its rows pass under it.
    const auto heldHeader = render::testing::inkBox(image, render::testing::darkInk,
                                                    QRectF(0, kBarHeight, 375, table->sectionHeaderHeight()));
    ASSERT_TRUE(heldHeader.has_value());

    // The bar (below the status bar) shows only its white title: no row shows through.
    const auto inkInBar =
        render::testing::inkBox(image, render::testing::darkInk, QRectF(0, 20, 375, kBarHeight - 20));
    EXPECT_FALSE(inkInBar.has_value());
    const auto titleInk = render::testing::inkBox(
        image, [](QColor c) { return c.red() > 220 && c.green() > 220 && c.blue() > 220; },
        QRectF(0, 0, 375, kBarHeight));
    ASSERT_TRUE(titleInk.has_value());
    EXPECT_TRUE(RenderScope::frameOf(*title).adjusted(-1, -1, 1, 1).contains(*titleInk));
}

TEST_F(TablePaintTest, ScrolledPastTheMarkedRowItIsGone) {
    // An offset of 40 rows puts row 12 well above the visible area, so no reddish ink may remain.
    table->setContentOffset({0, 40 * platform::TableView::kDefaultRowHeight});
    const QImage image = scope.paint();
    EXPECT_FALSE(render::testing::inkBox(image, render::testing::reddish).has_value());
}

}  // namespace

namespace {

TEST_F(TablePaintTest, TheScrollIndicatorShowsOnlyWhileTheFingerMovesTheTable) {
    // A 6-point lane down the right edge, from the bar to the bottom of the window, where the
    // indicator is painted.
    const QRectF indicatorLane(375 - 6, kBarHeight, 6, 667 - kBarHeight);
    auto greyBar = [](QColor c) { return c.red() < 200 && std::abs(c.red() - c.blue()) < 10; };
    // The finger goes down at y 500 and moves up in 10-point steps to y 300, which is 200 points
    // of drag, enough for the table to report isDragging.
    scope.window->touchDown({200, 500});
    for (double y = 490; y >= 300; y -= 10) scope.window->touchMove({200, y});
    ASSERT_TRUE(table->isDragging());
    const auto dragging = render::testing::inkBox(scope.paint(), greyBar, indicatorLane);
    ASSERT_TRUE(dragging.has_value());
    EXPECT_LT(dragging->height(), 200);  // a short bar: the view shows a small part of 100 rows

    // Lifting the finger and running until idle must leave no grey bar in the lane.
    scope.window->touchUp({200, 300});
    scope.platform.runUntilIdle();
    EXPECT_FALSE(render::testing::inkBox(scope.paint(), greyBar, indicatorLane).has_value());
}

}  // namespace
