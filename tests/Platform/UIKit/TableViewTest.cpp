/*
 * Tests for TableView. Rows come from a data source and delegate, TableRows here. The table builds
 * cells only for rows whose frames fall in its bounds, takes them back through a reuse pool keyed
 * by identifier, and calls prepareForReuse on each reuse. Geometry follows fixed rules that the
 * tests compute by hand: 44-point rows by default, section header room that depends on the style,
 * table header and footer views around the sections, delegate heights in place of the defaults,
 * and an estimated height that limits which rows are asked. TableViewFixture puts a 375x440 table
 * at window y 64, so a window y maps to a row as (y − 64 + offset) / 44.
 */
#include "Platform/UIKit/TableView.h"

#include <gtest/gtest.h>

#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/UIKit/Window.h"

using namespace std::chrono_literals;
using platform::testing::PlatformTestScope;

namespace {

// Uses reuse identifier "Cell", the one TableRows dequeues, and counts prepareForReuse calls so a
// test can tell reused cells from new ones.
class CountingCell : public platform::TableViewCell {
public:
    CountingCell() : TableViewCell(platform::TableViewCellStyle::Default, "Cell") {}
    int reuses = 0;
    void prepareForReuse() override {
        TableViewCell::prepareForReuse();
        ++reuses;
    }
};

// Rows of texts in sections; counts what the table asks.
class TableRows : public platform::TableViewDataSource, public platform::TableViewDelegate {
public:
    std::vector<std::vector<std::string>> sections;
    std::vector<std::string> headerTitles;
    // nullopt leaves the table's default row height of 44 points.
    std::optional<double> rowHeight;
    // Returns no height for every section, so the table's style decides header room unless a test
    // replaces this.
    std::function<std::optional<double>(int64_t)> headerHeight = [](int64_t) { return std::nullopt; };
    // cellsMade counts cells built because the pool was empty; cellRequests counts every
    // cellForRow call, reused or not.
    int cellsMade = 0;
    int cellRequests = 0;
    int heightRequests = 0;
    std::vector<std::string> events;
    // When set, the selection callback deselects at once, as a screen that only flashes the row
    // would.
    bool deselectOnSelect = false;

    int64_t numberOfSectionsInTableView(platform::TableView&) override { return int64_t(sections.size()); }
    int64_t numberOfRowsInSection(platform::TableView&, int64_t section) override {
        // at() throws if the table asks for a section that does not exist.
        return int64_t(sections.at(size_t(section)).size());
    }
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& table,
                                                                   const platform::IndexPath& path) override {
        ++cellRequests;
        // A null dequeue, or a cell of another type, leads to a fresh CountingCell.
        auto cell = std::dynamic_pointer_cast<CountingCell>(table.dequeueReusableCellWithIdentifier("Cell"));
        if (!cell) {
            cell = std::make_shared<CountingCell>();
            ++cellsMade;
        }
        cell->textLabel()->setText(sections.at(size_t(path.section)).at(size_t(path.row)));
        return cell;
    }
    std::optional<std::string> titleForHeaderInSection(platform::TableView&, int64_t section) override {
        // Sections past the end of headerTitles have no title; with an empty list, a plain table
        // gives no header room.
        if (size_t(section) < headerTitles.size()) return headerTitles[size_t(section)];
        return std::nullopt;
    }
    std::optional<double> heightForRowAtIndexPath(platform::TableView&, const platform::IndexPath&) override {
        ++heightRequests;
        return rowHeight;
    }
    std::optional<double> heightForHeaderInSection(platform::TableView&, int64_t section) override {
        return headerHeight(section);
    }
    void didSelectRowAtIndexPath(platform::TableView& table, const platform::IndexPath& path) override {
        events.push_back("select " + std::to_string(path.section) + "," + std::to_string(path.row));
        if (deselectOnSelect) table.deselectRowAtIndexPath(path, true);
    }
    void didDeselectRowAtIndexPath(platform::TableView&, const platform::IndexPath& path) override {
        events.push_back("deselect " + std::to_string(path.section) + "," + std::to_string(path.row));
    }

    // For example, numbered(3) yields "row 0", "row 1", "row 2".
    static std::vector<std::string> numbered(int count, const std::string& prefix = "row ") {
        std::vector<std::string> rows;
        for (int i = 0; i < count; ++i) rows.push_back(prefix + std::to_string(i));
        return rows;
    }
};

std::vector<std::string> texts(const std::vector<std::shared_ptr<platform::TableViewCell>>& cells) {
    std::vector<std::string> result;
    for (const auto& cell : cells) result.push_back(cell->textLabel()->text());
    return result;
}

struct TableViewFixture {
    // Declared first, so the scope exists before the window and table members are built.
    PlatformTestScope scope;
    std::shared_ptr<platform::Window> window = std::make_shared<platform::Window>();
    std::shared_ptr<platform::TableView> table;
    std::shared_ptr<TableRows> rows = std::make_shared<TableRows>();

    // A 440-point-high table holds exactly ten 44-point rows.
    explicit TableViewFixture(platform::TableViewStyle style = platform::TableViewStyle::Plain)
        : table(std::make_shared<platform::TableView>(platform::Rect{0, 64, 375, 440}, style)) {
        window->addSubview(table);
        // The table reads its data source lazily: tests fill rows->sections after construction,
        // and the first query still sees them without a reload.
        table->setDataSource(rows);
        table->setDelegate(rows);
    }
};

}  // namespace

TEST(TableViewTest, OnlyTheRowsInViewAreBuiltAndCellsComeBackThroughPrepareForReuse) {
    TableViewFixture f;
    f.rows->sections = {TableRows::numbered(100)};
    EXPECT_EQ(f.table->numberOfRowsInSection(0), 100);
    // 440 / 44 = 10 rows are in view at offset 0.
    EXPECT_EQ(texts(f.table->visibleCells()), TableRows::numbered(10));
    EXPECT_EQ(f.rows->cellsMade, 10);
    // 100 rows × 44 = 4400 points of content.
    EXPECT_EQ(f.table->contentSize(), (platform::Size{375, 4400}));
    EXPECT_EQ(f.table->subviews().size(), 10u);  // nothing but the cells in view

    f.table->setContentOffset({0, 22});  // half a row more comes into view
    // At offset 22 the visible span is 22 to 462, so row 10 (440 to 484) shows in part: 11 rows,
    // and one more cell is built.
    EXPECT_EQ(f.table->indexPathsForVisibleRows().size(), 11u);
    EXPECT_EQ(f.rows->cellsMade, 11);

    // Offset 440 shows rows 10 through 19, content y 440 to 880.
    f.table->setContentOffset({0, 440});
    const auto cells = f.table->visibleCells();
    EXPECT_EQ(texts(cells).front(), "row 10");
    EXPECT_EQ(texts(cells).back(), "row 19");
    EXPECT_EQ(f.rows->cellsMade, 11);  // every row from here on took a cell that left the view
    int reuses = 0;
    for (const auto& cell : cells) reuses += std::static_pointer_cast<CountingCell>(cell)->reuses;
    // The other nine rows each took a pooled cell exactly once, so the sum is 9.
    EXPECT_EQ(reuses, 9);  // row 10 stayed in view in its own cell
    // Row 0 is out of view, so it has no cell.
    EXPECT_EQ(f.table->cellForRowAtIndexPath({0, 0}), nullptr);
    EXPECT_EQ(f.table->cellForRowAtIndexPath({0, 15})->textLabel()->text(), "row 15");
    EXPECT_EQ(f.table->indexPathForCell(*cells[5]), (platform::IndexPath{0, 15}));
    // Row 15 starts at 15 × 44 = 660 in content coordinates.
    EXPECT_EQ(f.table->rectForRowAtIndexPath({0, 15}), (platform::Rect{0, 660, 375, 44}));
    // y 670 falls within row 15's span of 660 to 704.
    EXPECT_EQ(f.table->indexPathForRowAtPoint({10, 670}), (platform::IndexPath{0, 15}));
}

TEST(TableViewTest, ARegisteredFactoryMakesCellsWhenThePoolIsEmpty) {
    PlatformTestScope scope;
    platform::TableView table({0, 0, 375, 400});
    // With no factory and an empty pool, dequeue yields null.
    EXPECT_EQ(table.dequeueReusableCellWithIdentifier("Cell"), nullptr);
    int made = 0;
    table.registerCellFactory("Cell", [&](const std::string& identifier) {
        ++made;
        // The Subtitle style gives the cell a detail label, which default-style cells lack.
        return std::make_shared<platform::TableViewCell>(platform::TableViewCellStyle::Subtitle, identifier);
    });
    const auto cell = table.dequeueReusableCellWithIdentifier("Cell");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->reuseIdentifier(), "Cell");
    EXPECT_NE(cell->detailTextLabel(), nullptr);
    EXPECT_EQ(made, 1);
}

TEST(TableViewTest, SectionHeadersAndFootersTakeTheirHeightsByStyle) {
    struct Case {
        const char* name;
        platform::TableViewStyle style;
        std::vector<std::string> titles;
        double section1Top;  // with a 100-point table header and three 44-point rows a section
        double row00Top;
    };
    // Plain without titles: 100 + 3 × 44 = 232. With titles: 22 + 132 per section, so section 1
    // starts at 254 and row (0,0) at 122. Grouped: 18 + 132 + 18 per section, so 268 and 118.
    const Case cases[] = {
        {"plain without titles: no room", platform::TableViewStyle::Plain, {}, 232, 100},
        {"plain with titles: 22 above", platform::TableViewStyle::Plain, {"A", "B"}, 254, 122},
        {"grouped: 18 above and below every section", platform::TableViewStyle::Grouped, {}, 268, 118},
    };
    for (const auto& c : cases) {
        TableViewFixture f(c.style);
        f.rows->sections = {TableRows::numbered(3), TableRows::numbered(3)};
        f.rows->headerTitles = c.titles;
        f.table->setTableHeaderView(std::make_shared<platform::View>(platform::Rect{0, 0, 1, 100}));
        f.table->setTableFooterView(std::make_shared<platform::View>(platform::Rect{0, 0, 1, 50}));
        f.table->reloadData();
        EXPECT_EQ(f.table->rectForSection(1).y(), c.section1Top) << c.name;
        EXPECT_EQ(f.table->rectForRowAtIndexPath({0, 0}).y(), c.row00Top) << c.name;
        // Both sections have the same height, so they end at one more section past section1Top;
        // for example, 232 gives 364.
        const double sectionsEnd = 2 * c.section1Top - 100;
        // The header view is stretched to the table's width and keeps its own height.
        EXPECT_EQ(f.table->tableHeaderView()->frame(), (platform::Rect{0, 0, 375, 100})) << c.name;
        // The footer sits directly after the last section.
        EXPECT_EQ(f.table->tableFooterView()->frame(), (platform::Rect{0, sectionsEnd, 375, 50})) << c.name;
        EXPECT_EQ(f.table->contentSize().height, sectionsEnd + 50) << c.name;
    }

    // The delegate's heights win: the 10-point gaps between floors.
    TableViewFixture f;
    f.rows->sections = {{"a"}, {"b"}, {"c"}};
    f.rows->rowHeight = 140;
    // Section 0 gets no header room and every later section gets 10 points.
    f.rows->headerHeight = [](int64_t section) { return section == 0 ? 0.0 : 10.0; };
    f.table->reloadData();
    // Section 0 ends at 140, then section 1's 10-point gap follows, so its row starts at 150.
    EXPECT_EQ(f.table->rectForRowAtIndexPath({1, 0}), (platform::Rect{0, 150, 375, 140}));
    // 150 + 140 + 10 = 300.
    EXPECT_EQ(f.table->rectForRowAtIndexPath({2, 0}).y(), 300);
    EXPECT_EQ(f.table->headerViewForSection(1), nullptr);  // a gap, no view
}

TEST(TableViewTest, PlainSectionHeadersStayAtTheTopWhileTheirSectionPassesUnder) {
    TableViewFixture f;
    // Each section is 22 + 10 × 44 = 462 high, so section 1 starts at 462.
    f.rows->sections = {TableRows::numbered(10), TableRows::numbered(10)};
    f.rows->headerTitles = {"A", "B"};
    // The header exists without an explicit reload; its first subview is the label that carries
    // the title.
    const auto header = f.table->headerViewForSection(0);
    ASSERT_NE(header, nullptr);
    ASSERT_FALSE(header->subviews().empty());
    EXPECT_EQ(std::dynamic_pointer_cast<platform::Label>(header->subviews()[0])->text(), "A");
    EXPECT_EQ(header->frame().y(), 0);

    // Section 0 is [0, 462): its header is held at the top of the view...
    f.table->setContentOffset({0, 200});
    // At offset 200, the header sits at the visible top, 200 points into the content.
    EXPECT_EQ(f.table->headerViewForSection(0)->frame().y(), 200);
    // ...until the end of the section pushes it up.
    f.table->setContentOffset({0, 450});
    // A held header cannot pass the end of its section: 462 − 22 = 440.
    EXPECT_EQ(f.table->headerViewForSection(0)->frame().y(), 440);
    EXPECT_EQ(f.table->headerViewForSection(1)->frame().y(), 462);
    // The held header lies over the rows passing under it.
    const auto& subviews = f.table->subviews();
    const auto headerAt = std::find(subviews.begin(), subviews.end(), f.table->headerViewForSection(0));
    const auto rowAt = std::find(subviews.begin(), subviews.end(), f.table->cellForRowAtIndexPath({0, 9}));
    // A later position among the subviews means drawn above, so the header covers row 9.
    EXPECT_GT(headerAt, rowAt);
    // Gone with its section.
    f.table->setContentOffset({0, 600});
    // At offset 600, section 0 (0 to 462) is out of view, and its header is gone.
    EXPECT_EQ(f.table->headerViewForSection(0), nullptr);
    // Section 1 spans 462 to 924, so its header is held at 600.
    EXPECT_EQ(f.table->headerViewForSection(1)->frame().y(), 600);

    // Grouped headers scroll with their section.
    TableViewFixture g(platform::TableViewStyle::Grouped);
    g.rows->sections = {TableRows::numbered(10)};
    g.rows->headerTitles = {"A"};
    g.table->setContentOffset({0, 100});
    // The grouped header stays at content y 0 even though the offset is 100.
    EXPECT_EQ(g.table->headerViewForSection(0)->frame().y(), 0);
}

TEST(TableViewTest, EstimatedHeightsAskOnlyForTheRowsThatComeIntoView) {
    TableViewFixture f;
    f.rows->sections = {TableRows::numbered(1000)};
    f.rows->rowHeight = 100;
    f.table->reloadData();
    f.table->layoutIfNeeded();
    // Without an estimate, the table asks for every row's height at reload time to know its
    // content size.
    EXPECT_EQ(f.rows->heightRequests, 1000);  // without an estimate: every row at the reload

    f.rows->heightRequests = 0;
    f.table->setEstimatedRowHeight(44);
    EXPECT_EQ(f.table->visibleCells().size(), 5u);  // 5 rows of 100 fill 440
    // The ten rows that the estimate put in view were asked, no more.
    EXPECT_EQ(f.rows->heightRequests, 10);
    // Rows 0 to 9 have been measured at 100, so row 4 sits at 400 with its real height.
    EXPECT_EQ(f.table->rectForRowAtIndexPath({0, 4}), (platform::Rect{0, 400, 375, 100}));
    // Row 10 is the first row not yet asked: it starts at 10 × 100 = 1000 and keeps the 44-point
    // estimate.
    EXPECT_EQ(f.table->rectForRowAtIndexPath({0, 10}), (platform::Rect{0, 1000, 375, 44}));
    // 1000 + 990 × 44 = 44560.
    EXPECT_EQ(f.table->contentSize().height, 10 * 100 + 990 * 44);
    f.table->setContentOffset({0, 1000});
    // Scrolling to 1000 measures rows 10 onward as they come into view, so row 12 lands at 1000 +
    // 2 × 100.
    EXPECT_EQ(f.table->rectForRowAtIndexPath({0, 12}), (platform::Rect{0, 1200, 375, 100}));
    EXPECT_EQ(f.table->visibleCells().size(), 5u);
}

TEST(TableViewTest, AReloadShowsTheNewDataInReusedCells) {
    TableViewFixture f;
    // 6 rows × 44 = 264 fit in 440, so all six get cells.
    f.rows->sections = {TableRows::numbered(3, "old "), TableRows::numbered(3, "old b")};
    EXPECT_EQ(texts(f.table->visibleCells()).front(), "old 0");
    // This selection, made before the reload, must be dropped by it.
    f.table->selectRowAtIndexPath(platform::IndexPath{0, 1}, false);

    f.rows->sections = {TableRows::numbered(2, "new "), TableRows::numbered(3, "new b")};
    f.table->reloadData();
    EXPECT_EQ(texts(f.table->visibleCells()),
              (std::vector<std::string>{"new 0", "new 1", "new b0", "new b1", "new b2"}));
    EXPECT_EQ(f.rows->cellsMade, 6);  // one cell too many now waits in the pool
    // The reload clears the selection, and no reused cell keeps a selected state.
    EXPECT_FALSE(f.table->indexPathForSelectedRow());
    for (const auto& cell : f.table->visibleCells()) EXPECT_FALSE(cell->isSelected());

    // A reload of one row asks for that row only; of one section, for its rows and counts.
    f.rows->cellRequests = 0;
    f.rows->sections[1][1] = "changed";
    // The animation passed here is recorded for lastRowAnimation.
    f.table->reloadRowsAtIndexPaths({{1, 1}}, platform::TableViewRowAnimation::Fade);
    EXPECT_EQ(f.table->cellForRowAtIndexPath({1, 1})->textLabel()->text(), "changed");
    EXPECT_EQ(f.rows->cellRequests, 1);
    EXPECT_EQ(f.table->lastRowAnimation(), platform::TableViewRowAnimation::Fade);

    f.rows->sections[0] = TableRows::numbered(4, "four ");
    f.table->reloadSections({0});
    // Section 0 grows to 4 rows: 4 + 3 = 7 rows, and 7 × 44 = 308 still fits in view.
    EXPECT_EQ(f.table->numberOfRowsInSection(0), 4);
    EXPECT_EQ(texts(f.table->visibleCells()).size(), 7u);
    // Section 1 now starts after four rows: 176.
    EXPECT_EQ(f.table->rectForRowAtIndexPath({1, 0}).y(), 4 * 44);
}

TEST(TableViewTest, ATapOnARowSelectsItAndTellsTheDelegate) {
    TableViewFixture f;
    f.rows->sections = {TableRows::numbered(30)};
    // The table sits at window y 64: row 2 spans window y 152 to 196.
    f.window->tap({100, 160});
    EXPECT_EQ(f.rows->events, (std::vector<std::string>{"select 0,2"}));
    EXPECT_EQ(f.table->indexPathForSelectedRow(), (platform::IndexPath{0, 2}));
    EXPECT_TRUE(f.table->cellForRowAtIndexPath({0, 2})->isSelected());

    // 210 − 64 = 146 lies in row 3 (132 to 176); selecting it first deselects row 2 and tells the
    // delegate.
    f.window->tap({100, 210});
    EXPECT_EQ(f.rows->events, (std::vector<std::string>{"select 0,2", "deselect 0,2", "select 0,3"}));
    EXPECT_FALSE(f.table->cellForRowAtIndexPath({0, 2})->isSelected());

    // A finger held on a row highlights it; a drag from there scrolls and selects nothing.
    f.rows->events.clear();
    // 300 − 64 = 236 lies in row 5 (220 to 264).
    f.window->touchDown({100, 300});
    const auto pressed = f.table->cellForRowAtIndexPath({0, 5});
    EXPECT_TRUE(pressed->isHighlighted());
    f.window->touchMove({100, 250});
    // A 50-point move makes the touch a drag, which drops the highlight.
    EXPECT_FALSE(pressed->isHighlighted());
    f.window->touchMove({100, 200});
    f.window->touchUp({100, 200});
    EXPECT_TRUE(f.rows->events.empty());
    // The finger moved up 100 points (300 to 200), so the content scrolled by 100.
    EXPECT_EQ(f.table->contentOffset(), (platform::Point{0, 100}));

    // Scrolled by 100, window y 160 is row 4; the screen deselects it at once, animated.
    f.rows->deselectOnSelect = true;
    // Cleared so the count below covers only this tap's deselection.
    f.scope.animations().clear();
    f.window->tap({100, 160});
    // Row 3, selected earlier, is deselected and reported; the delegate's own
    // deselectRowAtIndexPath adds no "deselect" event, only the named animation.
    EXPECT_EQ(f.rows->events, (std::vector<std::string>{"deselect 0,3", "select 0,4"}));
    EXPECT_FALSE(f.table->indexPathForSelectedRow());
    EXPECT_FALSE(f.table->cellForRowAtIndexPath({0, 4})->isSelected());
    EXPECT_EQ(f.scope.animations().named("deselectRow").size(), 1u);

    f.rows->events.clear();
    // With selection off, a tap reaches no delegate callback.
    f.table->setAllowsSelection(false);
    f.window->tap({100, 160});
    EXPECT_TRUE(f.rows->events.empty());
}

TEST(TableViewTest, EmptyRowLinesGoOnBelowTheLastRowUnlessTheTableHasAFooterView) {
    TableViewFixture f;
    f.rows->sections = {TableRows::numbered(3)};
    f.table->layoutIfNeeded();
    // Rows end at 132; the view is 440 high: lines at 176, 220, ..., 440.
    EXPECT_EQ(f.table->drawing().commandsOfKind(platform::DrawCommand::Kind::Fill).size(), 7u);
    const auto cell = f.table->cellForRowAtIndexPath({0, 0});
    EXPECT_TRUE(cell->showsSeparator());
    // The cell's separator starts 15 points in from the left.
    EXPECT_EQ(cell->separatorInset().left, 15);

    f.table->setTableFooterView(std::make_shared<platform::View>());  // an empty footer hides them
    f.table->layoutIfNeeded();
    // With the footer set, the table records no drawing commands at all.
    EXPECT_TRUE(f.table->drawing().commands().empty());

    f.table->setSeparatorStyle(platform::TableViewCellSeparatorStyle::None);
    f.table->layoutIfNeeded();
    // Separator style None also turns off the cell's own separator.
    EXPECT_FALSE(cell->showsSeparator());
}

TEST(TableViewTest, ScrollToRowPutsTheRowWhereAsked) {
    struct Case {
        platform::TableViewScrollPosition position;
        platform::IndexPath row;
        double expected;
    };
    // Row 20 spans 880 to 924. Top puts 880 at the top. Middle puts its centre, 902, at 220,
    // giving 682. Bottom puts 924 at 440, giving 484. None scrolls only as far as needed. For row
    // 49, the offset is capped at 50 × 44 − 440 = 1760.
    const Case cases[] = {
        {platform::TableViewScrollPosition::Top, {0, 20}, 880},
        {platform::TableViewScrollPosition::Middle, {0, 20}, 880 + 22 - 220},
        {platform::TableViewScrollPosition::Bottom, {0, 20}, 924 - 440},
        {platform::TableViewScrollPosition::None, {0, 5}, 0},     // already in view
        {platform::TableViewScrollPosition::None, {0, 20}, 484},  // below: comes in at the bottom
        {platform::TableViewScrollPosition::Top, {0, 49}, 1760},  // no further than the end
    };
    for (const auto& c : cases) {
        TableViewFixture f;
        f.rows->sections = {TableRows::numbered(50)};
        f.table->scrollToRowAtIndexPath(c.row, c.position, false);
        EXPECT_EQ(f.table->contentOffset().y, c.expected) << int(c.position) << " " << c.row;
        // After each scroll, the target row has a cell.
        EXPECT_NE(f.table->cellForRowAtIndexPath(c.row), nullptr);
    }
}

TEST(TableViewTest, CellStylesPlaceTheirLabelsAndTheAccessoryTakesRoomOnTheRight) {
    PlatformTestScope scope;
    platform::TableViewCell value1(platform::TableViewCellStyle::Value1);
    value1.setFrame({0, 0, 375, 44});
    value1.textLabel()->setText("余额");
    value1.detailTextLabel()->setText("100.00");  // 6 narrow characters at 17 points: 51 wide
    value1.setAccessoryType(platform::TableViewCellAccessoryType::DisclosureIndicator);
    value1.layoutIfNeeded();
    // The disclosure indicator takes 33 points, leaving a content view 342 wide.
    EXPECT_EQ(value1.contentView()->frame(), (platform::Rect{0, 0, 375 - 33, 44}));
    // The detail label is right-aligned 15 points in from the content view's edge: 342 − 15 − 51 =
    // 276.
    EXPECT_EQ(value1.detailTextLabel()->frame(), (platform::Rect{342 - 15 - 51, 0, 51, 44}));
    EXPECT_EQ(value1.textLabel()->frame().x(), 15);
    EXPECT_EQ(value1.drawing().commandsOfKind(platform::DrawCommand::Kind::Stroke).size(),
              1u);  // the chevron

    auto badge = std::make_shared<platform::View>(platform::Rect{0, 0, 40, 20});
    value1.setAccessoryView(badge);
    value1.layoutIfNeeded();
    // The accessory view sits 15 points from the right edge and is centred vertically: (44 − 20) /
    // 2 = 12.
    EXPECT_EQ(badge->frame(), (platform::Rect{375 - 15 - 40, 12, 40, 20}));
    // The content view ends 15 points before the accessory: 375 − (15 + 40 + 15) = 305.
    EXPECT_EQ(value1.contentView()->frame().width(), 375 - 70);

    platform::TableViewCell plain;
    // A default-style cell has no detail label.
    EXPECT_EQ(plain.detailTextLabel(), nullptr);
    plain.setFrame({0, 0, 375, 44});
    plain.setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    plain.setSelected(true);
    EXPECT_TRUE(plain.isSelected());
    // With selection style None, the cell can be selected but shows no selection.
    EXPECT_FALSE(plain.showsSelection());
}

// The home page's floors are rows of a table that scrolls only up and down: a finger drawn
// sideways across a row is a drag, never a tap, whether or not moves are reported between
// down and up; a finger that wobbles a little still taps.
TEST(TableViewTest, ASidewaysDragAcrossARowSelectsNothing) {
    TableViewFixture f;
    f.rows->sections = {TableRows::numbered(30)};
    const auto row = f.table->cellForRowAtIndexPath({0, 2});  // window y 152 to 196

    // 170 − 64 = 106 lies in row 2 (88 to 132).
    f.window->touchDown({20, 170});
    EXPECT_TRUE(row->isHighlighted());
    f.window->touchMove({40, 172});
    EXPECT_FALSE(row->isHighlighted()) << "a drag lets the row go as soon as it is one";
    f.window->touchMove({300, 175});
    f.window->touchUp({340, 175});

    f.window->touchDown({20, 170});
    // A 320-point sideways jump at touch-up alone also counts as a drag.
    f.window->touchUp({340, 170});  // no move reported between

    struct Case {
        platform::Point to;
        bool taps;
    };
    // A 15-point move sideways or down is a drag; a move of 6 across and 4 down is a wobble that
    // still taps.
    for (const Case& c : {Case{{35, 170}, false}, Case{{20, 185}, false}, Case{{26, 174}, true}}) {
        f.window->touchDown({20, 170});
        f.window->touchMove(c.to);
        f.window->touchUp(c.to);
        EXPECT_EQ(!f.rows->events.empty(), c.taps) << c.to.x << "," << c.to.y;
    }
    // Only the wobble selected the row; every earlier gesture added no event.
    EXPECT_EQ(f.rows->events, (std::vector<std::string>{"select 0,2"}));
    // None of the drags left the table scrolled.
    EXPECT_EQ(f.table->contentOffset(), (platform::Point{0, 0}));
}
