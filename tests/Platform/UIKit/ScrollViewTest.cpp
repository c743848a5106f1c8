/*
 * Tests that drive a ScrollView with synthetic touches, wheel steps and code, and check its
 * content offset, hit testing and delegate calls. Each test builds a fixture that puts a 375 by
 * 600 scroll view at the window's origin and attaches a ScrollLog delegate. Gestures go through
 * the window, so touch routing between the scroll view and its subviews is exercised too. The
 * expected offsets and delegate sequences are worked out from the view size and the content size
 * each test sets.
 */
#include "Platform/UIKit/ScrollView.h"

#include <gtest/gtest.h>

#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/UIKit/Window.h"

using namespace std::chrono_literals;
using platform::testing::PlatformTestScope;

namespace {

// Records the delegate calls, one entry per run of repeated didScroll calls.
class ScrollLog : public platform::ScrollViewDelegate {
public:
    // Delegate calls in the order they arrived, so whole sequences can be compared with EXPECT_EQ.
    std::vector<std::string> calls;

    void scrollViewDidScroll(platform::ScrollView&) override {
        // A gesture can report many scroll steps; collapsing a run into one entry keeps the
        // expected sequences the same however many steps the scroll view emits.
        if (calls.empty() || calls.back() != "didScroll") calls.push_back("didScroll");
    }
    void scrollViewWillBeginDragging(platform::ScrollView&) override { calls.push_back("willBeginDragging"); }
    void scrollViewDidEndDragging(platform::ScrollView&, bool decelerate) override {
        // A release that still has motion to finish, such as a spring-back or a page settle, is
        // logged with the suffix.
        calls.push_back(decelerate ? "didEndDragging decelerate" : "didEndDragging");
    }
    void scrollViewWillBeginDecelerating(platform::ScrollView&) override {
        calls.push_back("willBeginDecelerating");
    }
    void scrollViewDidEndDecelerating(platform::ScrollView& sv) override {
        // The offset is truncated to int and written into the entry, so a single string comparison
        // checks where the deceleration settled.
        calls.push_back("didEndDecelerating at " + std::to_string(int(sv.contentOffset().x)) + "," +
                        std::to_string(int(sv.contentOffset().y)));
    }
    void scrollViewDidEndScrollingAnimation(platform::ScrollView&) override {
        calls.push_back("didEndScrollingAnimation");
    }
};

// Records how its touches ended.
class TouchTrace : public platform::View {
public:
    using View::View;
    // Entries in arrival order: "began" followed by either "ended" or "cancelled".
    std::vector<std::string> log;
    void touchesBegan(const platform::Touches&) override { log.push_back("began"); }
    void touchesEnded(const platform::Touches&) override { log.push_back("ended"); }
    void touchesCancelled(const platform::Touches&) override { log.push_back("cancelled"); }
};

// Sends down, a halfway move, the final move and up, with no time passing between them, so no
// fling speed is produced.
void drag(platform::Window& window, platform::Point from, platform::Point to) {
    window.touchDown(from);
    // The halfway move lets the scroll view see motion before the final point, so it can take the
    // gesture and then follow it all the way to `to`.
    window.touchMove({(from.x + to.x) / 2, (from.y + to.y) / 2});
    window.touchMove(to);
    window.touchUp(to);
}

struct ScrollViewFixture {
    // Declared first, so it is destroyed last and outlives the window and views below.
    PlatformTestScope scope;
    std::shared_ptr<platform::Window> window = std::make_shared<platform::Window>();
    std::shared_ptr<platform::ScrollView> scroll =
        std::make_shared<platform::ScrollView>(platform::Rect{0, 0, 375, 600});
    // Kept here as a shared_ptr so the delegate lives as long as the scroll view that reports to
    // it.
    std::shared_ptr<ScrollLog> log = std::make_shared<ScrollLog>();

    ScrollViewFixture() {
        window->addSubview(scroll);
        scroll->setDelegate(log);
    }
};

}  // namespace

TEST(ScrollViewTest, DraggingMovesTheContentWithTheFingerAndHitTestingFollowsIt) {
    ScrollViewFixture f;
    // With a 600-high view, 2000 of content gives a vertical offset range of 0 to 1400.
    f.scroll->setContentSize({375, 2000});
    auto row = std::make_shared<TouchTrace>(platform::Rect{0, 700, 375, 50});
    f.scroll->addSubview(row);

    drag(*f.window, {100, 500}, {100, 300});
    // The finger moved up 200, so the content moved up 200. That is within range, so the release
    // has nothing to finish.
    EXPECT_EQ(f.scroll->contentOffset(), (platform::Point{0, 200}));
    EXPECT_EQ(f.log->calls, (std::vector<std::string>{"willBeginDragging", "didScroll", "didEndDragging"}));
    EXPECT_FALSE(f.scroll->isDragging());

    // The row at content y 700 now shows at window y 500.
    EXPECT_EQ(row->convertPointToView({0, 0}, nullptr), (platform::Point{0, 500}));
    // Window y 510 plus offset 200 is content y 710, inside the row's 700 to 750.
    EXPECT_EQ(f.window->tap({10, 510}), row);
    EXPECT_EQ(row->log, (std::vector<std::string>{"began", "ended"}));

    // A drag that starts on the row scrolls and cancels the row's touch instead of ending it.
    row->log.clear();
    // Moving from 520 up to 200 adds 320 to the offset of 200, which gives 520.
    drag(*f.window, {10, 520}, {10, 200});
    EXPECT_EQ(f.scroll->contentOffset(), (platform::Point{0, 520}));
    EXPECT_EQ(row->log, (std::vector<std::string>{"began", "cancelled"}));
}

TEST(ScrollViewTest, PastAnEdgeTheContentFollowsAtHalfSpeedAndSpringsBackOnlyWhenBouncing) {
    ScrollViewFixture f;
    f.scroll->setContentSize({375, 2000});
    f.window->touchDown({100, 100});
    f.window->touchMove({100, 300});
    // The finger moved 200 down past the top edge, so the content follows at half speed, to -100.
    EXPECT_EQ(f.scroll->contentOffset(), (platform::Point{0, -100}));
    f.window->touchUp({100, 300});
    // Because bouncing is on, the release springs back to 0. The drag therefore ends with
    // deceleration.
    EXPECT_EQ(f.scroll->contentOffset(), (platform::Point{0, 0}));
    EXPECT_EQ(f.log->calls,
              (std::vector<std::string>{"willBeginDragging", "didScroll", "didEndDragging decelerate",
                                        "willBeginDecelerating", "didScroll", "didEndDecelerating at 0,0"}));

    f.log->calls.clear();
    f.scroll->setBounces(false);
    // 2000 - 600 = 1400 is the end of the range. Dragging up 400 from 1300 would reach 1700, but
    // with bouncing off it stops at 1400.
    f.scroll->setContentOffset({0, 1300});  // the bottom
    drag(*f.window, {100, 500}, {100, 100});
    EXPECT_EQ(f.scroll->contentOffset(), (platform::Point{0, 1400}));
    EXPECT_EQ(f.log->calls.back(), "didEndDragging");

    // Content that fits does not move unless told to bounce along that axis.
    f.scroll->setContentSize({375, 300});
    f.scroll->setContentOffset({0, 0});
    f.scroll->setBounces(true);
    drag(*f.window, {100, 100}, {100, 300});
    EXPECT_EQ(f.scroll->contentOffset(), (platform::Point{0, 0}));
    f.scroll->setAlwaysBounceVertical(true);
    f.window->touchDown({100, 100});
    f.window->touchMove({100, 300});
    // Forced bouncing on a range of 0 still follows past the edge at half speed: 200 of finger
    // travel gives -100.
    EXPECT_EQ(f.scroll->contentOffset(), (platform::Point{0, -100}));
    f.window->touchUp({100, 300});
    EXPECT_EQ(f.scroll->contentOffset(), (platform::Point{0, 0}));
}

TEST(ScrollViewTest, PagingSettlesOnTheNearestPageAndReportsTheEndOfDeceleration) {
    ScrollViewFixture f;
    // Three pages of 375 give offsets 0, 375 and 750.
    f.scroll->setContentSize({3 * 375, 600});
    f.scroll->setPagingEnabled(true);

    // 250 is past half a page (187.5), so the release settles on page 1 at 375.
    drag(*f.window, {300, 300}, {50, 300});  // 250 of 375: past the middle
    EXPECT_EQ(f.scroll->contentOffset(), (platform::Point{375, 0}));
    EXPECT_EQ(f.log->calls, (std::vector<std::string>{"willBeginDragging", "didScroll",
                                                      "didEndDragging decelerate", "willBeginDecelerating",
                                                      "didScroll", "didEndDecelerating at 375,0"}));

    f.log->calls.clear();
    // 375 + 100 = 475 is nearer 375 than 750.
    drag(*f.window, {300, 300}, {200, 300});  // 100: back to the same page
    EXPECT_EQ(f.scroll->contentOffset(), (platform::Point{375, 0}));
    EXPECT_EQ(f.log->calls.back(), "didEndDecelerating at 375,0");

    // Past the last page it springs back onto it.
    f.log->calls.clear();
    // The first drag reaches 675, past 562.5, and settles at 750. The second pulls past the last
    // page and springs back.
    drag(*f.window, {300, 300}, {0, 300});
    drag(*f.window, {300, 300}, {0, 300});
    EXPECT_EQ(f.scroll->contentOffset(), (platform::Point{750, 0}));

    // A touch that stays within the threshold is a tap: no drag at all.
    f.log->calls.clear();
    f.window->touchDown({100, 100});
    // An 8-point move stays below the drag threshold, so the delegate sees nothing.
    f.window->touchMove({108, 100});
    f.window->touchUp({108, 100});
    EXPECT_TRUE(f.log->calls.empty());
}

TEST(ScrollViewTest, WithScrollingOffOnlyCodeMovesTheContentAndAnimatedMovesReportTheirEnd) {
    ScrollViewFixture f;
    f.scroll->setContentSize({3 * 375, 600});
    f.scroll->setScrollEnabled(false);
    drag(*f.window, {300, 300}, {0, 300});
    // The wheel is turned off together with touch scrolling.
    f.scroll->scrollWheel({200, 0});
    EXPECT_EQ(f.scroll->contentOffset(), (platform::Point{0, 0}));
    EXPECT_TRUE(f.log->calls.empty());

    f.scroll->setContentOffset({750, 0}, true);
    // The reported offset is already the target while the animation runs.
    EXPECT_EQ(f.scroll->contentOffset(), (platform::Point{750, 0}));
    EXPECT_TRUE(f.scroll->lastContentOffsetAnimated());
    const auto animations = f.scope.animations().named("contentOffset");
    ASSERT_EQ(animations.size(), 1u);
    // The test scope records animations by name, so the test can check the duration and target
    // without waiting.
    EXPECT_DOUBLE_EQ(animations[0].duration, platform::ScrollView::kScrollAnimationDuration);
    EXPECT_TRUE(animations[0].involves(*f.scroll));
    // By 200ms only scroll steps have arrived, so the animation lasts longer than that.
    f.scope.advance(200ms);
    EXPECT_EQ(f.log->calls, (std::vector<std::string>{"didScroll"}));
    f.scope.advance(100ms);
    // By 300ms in total, the end of the animation has been reported.
    EXPECT_EQ(f.log->calls.back(), "didEndScrollingAnimation");

    // A move that supersedes an animated one takes its report away; a plain move has none.
    f.log->calls.clear();
    f.scroll->setContentOffset({375, 0}, true);
    // The plain move replaces the animated one, so the animated move's end report never arrives,
    // even after 1s.
    f.scroll->setContentOffset({0, 0}, false);
    EXPECT_FALSE(f.scroll->lastContentOffsetAnimated());
    f.scope.advance(1s);
    EXPECT_EQ(f.log->calls, (std::vector<std::string>{"didScroll"}));
}

TEST(ScrollViewTest, ScrollRectToVisibleMovesAsLittleAsNeededWithinTheRange) {
    struct Case {
        platform::Rect rect;
        platform::Point expected;
    };
    const Case cases[] = {
        {{0, 100, 375, 50}, {0, 0}},       // already visible
        {{0, 900, 375, 100}, {0, 400}},    // below: its bottom edge at the view's bottom
        {{0, 1950, 375, 200}, {0, 1400}},  // past the content: the end of the range
        {{0, 50, 375, 900}, {0, 50}},      // taller than the view: its top edge wins
    };
    for (const auto& c : cases) {
        ScrollViewFixture f;
        f.scroll->setContentSize({375, 2000});
        f.scroll->scrollRectToVisible(c.rect, false);
        // The rectangle is streamed so a failing case names itself.
        EXPECT_EQ(f.scroll->contentOffset(), c.expected) << c.rect;
    }
    // From further down, a rectangle above comes in at the top.
    ScrollViewFixture f;
    f.scroll->setContentSize({375, 2000});
    f.scroll->setContentOffset({0, 1000});
    // Even when animated, the offset reads as the target at once.
    f.scroll->scrollRectToVisible({0, 300, 375, 44}, true);
    EXPECT_EQ(f.scroll->contentOffset(), (platform::Point{0, 300}));
}

TEST(ScrollViewTest, TheWheelScrollsTheScrollViewUnderThePointerAndEndsLikeARelease) {
    ScrollViewFixture f;
    f.scroll->setContentSize({3 * 375, 600});
    f.scroll->setPagingEnabled(true);
    // The window-level call returns true when a scroll view under the point took the step.
    EXPECT_TRUE(platform::ScrollView::scrollWheel(*f.window, {100, 100}, {120, 0}));
    EXPECT_TRUE(platform::ScrollView::scrollWheel(*f.window, {100, 100}, {120, 0}));
    // Two steps of 120 add up to 240. The wheel gesture counts as an ongoing drag.
    EXPECT_EQ(f.scroll->contentOffset(), (platform::Point{240, 0}));
    EXPECT_TRUE(f.scroll->isDragging());
    // Vertical wheel movement finds nothing that scrolls that way.
    EXPECT_FALSE(platform::ScrollView::scrollWheel(*f.window, {100, 100}, {0, 50}));
    // Once the wheel gesture has gone quiet for this long, it ends like a release. Paging then
    // settles 240, which is past 187.5, onto 375.
    f.scope.advance(platform::ScrollView::kWheelGestureEnd);
    EXPECT_FALSE(f.scroll->isDragging());
    EXPECT_EQ(f.scroll->contentOffset(), (platform::Point{375, 0}));
    EXPECT_EQ(f.log->calls, (std::vector<std::string>{"willBeginDragging", "didScroll",
                                                      "didEndDragging decelerate", "willBeginDecelerating",
                                                      "didScroll", "didEndDecelerating at 375,0"}));
}

TEST(ScrollViewTest, OneFingerDragsOneOfTwoNestedScrollViewsByDirection) {
    ScrollViewFixture f;
    f.scroll->setContentSize({375, 2000});
    // It sits at the top of the page's content and scrolls only sideways, since 160 of content
    // height fits its 160.
    auto carousel = std::make_shared<platform::ScrollView>(platform::Rect{0, 0, 375, 160});
    carousel->setContentSize({3 * 375, 160});
    f.scroll->addSubview(carousel);

    drag(*f.window, {300, 80}, {100, 80});  // sideways on the carousel
    EXPECT_EQ(carousel->contentOffset(), (platform::Point{200, 0}));
    EXPECT_EQ(f.scroll->contentOffset(), (platform::Point{0, 0}));

    // A vertical drag on the carousel goes to the page, because the carousel cannot scroll that
    // way.
    drag(*f.window, {100, 150}, {100, 50});  // up on the carousel: the page scrolls
    EXPECT_EQ(carousel->contentOffset(), (platform::Point{200, 0}));
    EXPECT_EQ(f.scroll->contentOffset(), (platform::Point{0, 100}));

    // Diagonal: the carousel took it first, so the page stays.
    drag(*f.window, {300, 50}, {200, 0});
    EXPECT_EQ(carousel->contentOffset(), (platform::Point{300, 0}));
    EXPECT_EQ(f.scroll->contentOffset(), (platform::Point{0, 100}));
}
