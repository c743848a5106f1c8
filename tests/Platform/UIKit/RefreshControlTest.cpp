/*
 * Drives a pull-to-refresh header and a load-more footer on a table view the way a user would,
 * through touches and wheel scrolls sent to the window, while the test scope owns the clock and
 * the animation log. The fixture builds a window holding a 440-point-high table over a data source
 * whose row count the tests change. Each pull is followed by a release of the same distance, and
 * together they make one gesture. Each test checks the control's state and title, the table's
 * content inset and offset, and how many times the installed action ran.
 */
#include <gtest/gtest.h>

#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/UIKit/RefreshFooter.h"
#include "Platform/UIKit/RefreshHeader.h"
#include "Platform/UIKit/TableView.h"
#include "Platform/UIKit/Window.h"

using namespace std::chrono_literals;
using platform::testing::PlatformTestScope;

namespace {

// Data source whose row count tests may change; the table only sees a new count after reloadData,
// when it asks numberOfRowsInSection again.
class RefreshRows : public platform::TableViewDataSource {
public:
    int64_t count = 30;
    int64_t numberOfRowsInSection(platform::TableView&, int64_t) override { return count; }
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& table,
                                                                   const platform::IndexPath&) override {
        // Reuses a queued "Cell" when the table has one, otherwise makes a fresh cell under the
        // same identifier so it can be queued later.
        auto cell = table.dequeueReusableCellWithIdentifier("Cell");
        return cell
                   ? cell
                   : std::make_shared<platform::TableViewCell>(platform::TableViewCellStyle::Default, "Cell");
    }
};

// A list screen's table: 440 points high at window y 64, rows of 44.
struct RefreshControlFixture {
    // Members are built in declaration order and destroyed in reverse, so the scope exists before
    // the window and table are made and outlives them.
    PlatformTestScope scope;
    std::shared_ptr<platform::Window> window = std::make_shared<platform::Window>();
    std::shared_ptr<platform::TableView> table =
        std::make_shared<platform::TableView>(platform::Rect{0, 64, 375, 440});
    std::shared_ptr<RefreshRows> rows = std::make_shared<RefreshRows>();

    RefreshControlFixture() {
        window->addSubview(table);
        table->setDataSource(rows);
        // Lays out the 30 rows now (30 × 44 = 1320 points of content), so the footer position and
        // the offsets below are already settled.
        table->layoutIfNeeded();
    }

    // Moves a finger on the table by `dy` (positive: down) in steps, without letting go.
    void pull(double dy) {
        window->touchDown({100, 300});
        // Four equal moves: pull(100) passes y 325, 350 and 375 and ends at 400, dy below the
        // touch-down point.
        for (int step = 1; step <= 4; ++step) window->touchMove({100, 300 + dy * step / 4});
    }
    // Takes the same dy as the pull so the finger lifts where the last move left it.
    void release(double dy) { window->touchUp({100, 300 + dy}); }
};

}  // namespace

TEST(RefreshControlTest, PullingPastTheHeaderAndLettingGoRefreshesUntilTheScreenEndsIt) {
    RefreshControlFixture f;
    int refreshes = 0;
    // Declared before install so the action's by-reference capture can reach the header that
    // install returns.
    std::shared_ptr<platform::RefreshHeader> header;
    // The lists' way: do the work a second later on the main queue, then end the control.
    header = platform::RefreshHeader::install(*f.table, [&] {
        ++refreshes;
        // Ends a second later: the test advances 999 ms and still sees it refreshing, then 1 ms
        // more and it is idle.
        platform::RunLoop::main().postAfter(1s, [&] { header->endRefreshing(); });
    });
    // The header sits just above the content and is 54 points high.
    EXPECT_EQ(header->frame(), (platform::Rect{0, -54, 375, 54}));
    EXPECT_EQ(header->title(), "下拉可以刷新");

    f.pull(100);  // the content follows at half speed: 50 of 54
    EXPECT_EQ(f.table->contentOffset().y, -50);
    // 50 is short of the 54-point header, so it stays Idle and letting go only springs back to 0.
    EXPECT_EQ(header->state(), platform::RefreshState::Idle);
    f.release(100);
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(f.table->contentOffset().y, 0);

    // 120 down moves the content 60 points, past 54, so the header turns Pulling and the release
    // refreshes.
    f.pull(120);
    EXPECT_EQ(header->state(), platform::RefreshState::Pulling);
    EXPECT_EQ(header->title(), "松开立即刷新");
    f.release(120);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(header->state(), platform::RefreshState::Refreshing);
    EXPECT_EQ(header->title(), "正在刷新数据中...");
    EXPECT_TRUE(header->activityIndicator()->isAnimating());
    // The top inset equals the header height and keeps it shown at offset -54 until endRefreshing.
    EXPECT_EQ(f.table->contentInset().top, 54);
    EXPECT_EQ(f.table->contentOffset().y, -54);  // settled with the header in view

    // Pulling again while refreshing starts nothing new.
    f.pull(160);
    f.release(160);
    // Still one: the action does not run again while Refreshing.
    EXPECT_EQ(refreshes, 1);

    f.scope.advance(999ms);
    EXPECT_TRUE(header->isRefreshing());
    f.scope.advance(1ms);
    EXPECT_EQ(header->state(), platform::RefreshState::Idle);
    EXPECT_FALSE(header->activityIndicator()->isAnimating());
    EXPECT_EQ(f.table->contentInset().top, 0);
    EXPECT_EQ(f.table->contentOffset().y, 0);
    // The close back to offset 0 is animated on the table.
    EXPECT_FALSE(f.scope.animations().involving(*f.table).empty());
}

TEST(RefreshControlTest, AHeaderEndedInsideItsActionClosesAtOnce) {
    RefreshControlFixture f;
    int refreshes = 0;
    auto header = platform::RefreshHeader::install(*f.table, [&] {
        ++refreshes;
        // Ends synchronously from inside the action, finding the header through the table; the
        // header is idle and its inset gone before the release returns.
        platform::RefreshHeader::of(*f.table)->endRefreshing();
    });
    f.pull(140);
    f.release(140);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(header->state(), platform::RefreshState::Idle);
    EXPECT_EQ(f.table->contentInset().top, 0);
    EXPECT_EQ(f.table->contentOffset().y, 0);
}

TEST(RefreshControlTest, InstallingAgainOnlyRenewsTheActionAndCodeCanBeginRefreshing) {
    RefreshControlFixture f;
    std::vector<std::string> ran;
    platform::RefreshHeader::install(*f.table, [&] { ran.push_back("first"); });
    // A second install keeps one header on the table and replaces its action, so only "second"
    // runs.
    const auto header = platform::RefreshHeader::install(*f.table, [&] { ran.push_back("second"); });
    int headers = 0;
    for (const auto& v : f.table->subviews())
        headers += std::dynamic_pointer_cast<platform::RefreshHeader>(v) != nullptr;
    EXPECT_EQ(headers, 1);
    EXPECT_EQ(platform::RefreshHeader::of(*f.table), header);
    EXPECT_EQ(platform::RefreshFooter::of(*f.table), nullptr);

    header->beginRefreshing();
    header->beginRefreshing();  // already refreshing
    // The second beginRefreshing did not run the action again.
    EXPECT_EQ(ran, (std::vector<std::string>{"second"}));
    EXPECT_EQ(f.table->contentOffset().y, -54);
    // beginRefreshing scrolls the header into view with animation, as a pull would.
    EXPECT_TRUE(f.table->lastContentOffsetAnimated());
    header->endRefreshing();
    EXPECT_EQ(f.table->contentOffset().y, 0);

    // Taken off while refreshing, it gives back its room.
    header->beginRefreshing();
    // Removing it while refreshing takes its 54-point top inset off the table.
    header->removeFromSuperview();
    EXPECT_EQ(f.table->contentInset().top, 0);
}

TEST(RefreshControlTest, TheFooterLoadsWhenPulledPastTheEndUntilTheListIsComplete) {
    RefreshControlFixture f;
    int loads = 0;
    const auto footer = platform::RefreshFooter::install(*f.table, [&] { ++loads; });
    // The footer sits right under the last row: 30 × 44 = 1320.
    EXPECT_EQ(footer->frame(), (platform::Rect{0, 30 * 44, 375, 44}));
    EXPECT_EQ(footer->title(), "上拉可以加载更多");

    // 1320 points of content in a 440-point view give a largest offset of 880.
    f.table->setContentOffset({0, 1320 - 440});  // at the bottom
    // A negative dy moves the finger up, pulling the content past its end.
    f.pull(-100);
    EXPECT_EQ(footer->state(), platform::RefreshState::Pulling);
    EXPECT_EQ(footer->title(), "松开立即加载更多");
    f.release(-100);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(footer->title(), "正在加载更多的数据...");
    // The bottom inset equals the footer height while loading.
    EXPECT_EQ(f.table->contentInset().bottom, 44);
    EXPECT_EQ(f.table->contentOffset().y, 1320 - 440 + 44);  // the footer stays in view

    // The page came: more rows, the footer moves below them.
    f.rows->count = 40;
    f.table->reloadData();
    f.table->layoutIfNeeded();
    // Ended after the reload and layout, so the footer is placed under the new 40 rows at 1760 and
    // its inset is removed.
    footer->endRefreshing();
    EXPECT_EQ(footer->frame().y(), 40 * 44);
    EXPECT_EQ(f.table->contentInset().bottom, 0);

    // The new bottom: 40 × 44 − 440 = 1320.
    f.table->setContentOffset({0, 1760 - 440});
    f.pull(-100);
    f.release(-100);
    EXPECT_EQ(loads, 2);
    // In NoMoreData the next pull and even beginRefreshing leave loads at 2.
    footer->endRefreshingWithNoMoreData();
    EXPECT_EQ(footer->state(), platform::RefreshState::NoMoreData);
    EXPECT_EQ(footer->title(), "已经全部加载完毕");
    EXPECT_EQ(f.table->contentInset().bottom, 0);
    f.pull(-100);
    f.release(-100);
    footer->beginRefreshing();
    EXPECT_EQ(loads, 2);

    // resetNoMoreData returns the footer to Idle, and the next pull-up loads again.
    footer->resetNoMoreData();
    EXPECT_EQ(footer->state(), platform::RefreshState::Idle);
    f.pull(-100);
    f.release(-100);
    EXPECT_EQ(loads, 3);
}

TEST(RefreshControlTest, AnEmptyListStillLoadsOnAPullUp) {
    RefreshControlFixture f;
    f.rows->count = 0;
    f.table->reloadData();
    f.table->layoutIfNeeded();
    int loads = 0;
    const auto footer = platform::RefreshFooter::install(*f.table, [&] { ++loads; });
    EXPECT_EQ(footer->frame().y(), 440);  // at the bottom of the view
    f.pull(-100);
    f.release(-100);
    // With no rows the footer sits at the view's bottom edge, 440, and a pull-up still loads.
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(f.table->contentOffset().y, 44);  // the footer shows while it loads
    EXPECT_EQ(footer->frame().y(), 440);
    footer->endRefreshing();
    // Ending puts the offset and the bottom inset back to 0, and a further pull-up loads again.
    EXPECT_EQ(f.table->contentOffset().y, 0);
    EXPECT_EQ(f.table->contentInset().bottom, 0);
    f.pull(-100);
    f.release(-100);
    EXPECT_EQ(loads, 2);
}

TEST(RefreshControlTest, TheWheelPullsTheHeaderAndTheFooterToo) {
    RefreshControlFixture f;
    int refreshes = 0, loads = 0;
    const auto header = platform::RefreshHeader::install(*f.table, [&] { ++refreshes; });
    const auto footer = platform::RefreshFooter::install(*f.table, [&] { ++loads; });
    f.table->scrollWheel({0, -60});
    f.table->scrollWheel({0, -60});  // 120 past the top, followed at half speed
    // Two -60 wheel steps go 120 past the top and the content follows 60, past the 54-point
    // header, so it turns Pulling; the action only runs once kWheelGestureEnd of time has passed.
    EXPECT_EQ(header->state(), platform::RefreshState::Pulling);
    EXPECT_EQ(refreshes, 0);
    f.scope.advance(platform::ScrollView::kWheelGestureEnd);
    EXPECT_EQ(refreshes, 1);
    header->endRefreshing();

    f.table->scrollWheel({0, 880 + 100});  // to the end and 100 on
    f.scope.advance(platform::ScrollView::kWheelGestureEnd);
    // Wheeling past the end loads once the gesture ends, leaving the footer Refreshing.
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(footer->state(), platform::RefreshState::Refreshing);
}
