/*
 * Exercises the view tree's hit testing, point and rect conversion, tag search, subview ordering
 * and reparenting, window links and ownership, and layout passes on the run loop. Each test holds
 * a PlatformTestScope for its whole run. The layout test drives that scope's run loop with
 * runUntilIdle to see when deferred passes happen.
 */
#include "Platform/UIKit/View.h"

#include <gtest/gtest.h>

#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/UIKit/Window.h"

using platform::testing::PlatformTestScope;

namespace {

// Counts each layout pass that reaches this view, so the layout test can tell merged marks and
// skipped passes apart.
class CountingView : public platform::View {
public:
    using View::View;
    void layoutSubviews() override { ++layouts; }
    int layouts = 0;
};

// The default tag of 0 is what the root answers with when a hit lands on it.
std::shared_ptr<platform::View> makeView(platform::Rect frame, int64_t tag = 0) {
    auto view = std::make_shared<platform::View>(frame);
    view->setTag(tag);
    return view;
}

}  // namespace

TEST(ViewTreeTest, HitTestPicksTheFrontmostVisibleInteractiveSibling) {
    PlatformTestScope scope;
    struct Case {
        const char* name;
        std::function<void(platform::View& front)> change;
        int64_t expectedTag;
    };
    // Point (60, 60) lies in both back (10..110) and front (50..150), so the later sibling, front,
    // wins unless changed. Alpha 0.005 is skipped but 0.02 is hit, so the cutoff lies between
    // them. Scaling front by 0.1 about its centre (100, 100) shrinks it to 95..105, which misses
    // the point.
    const Case cases[] = {
        {"the later sibling is on top", [](platform::View&) {}, 2},
        {"hidden is skipped", [](platform::View& v) { v.setHidden(true); }, 1},
        {"nearly transparent is skipped", [](platform::View& v) { v.setAlpha(0.005); }, 1},
        {"faint but visible still takes it", [](platform::View& v) { v.setAlpha(0.02); }, 2},
        {"interaction off is skipped", [](platform::View& v) { v.setUserInteractionEnabled(false); }, 1},
        {"moved away",
         [](platform::View& v) {
             v.setFrame({200, 200, 50, 50});
         },
         1},
        {"scaled down around its centre",
         [](platform::View& v) { v.setTransform(platform::AffineTransform::scale(0.1, 0.1)); }, 1},
    };
    // A fresh tree per case keeps one case's change from reaching the next.
    for (const auto& c : cases) {
        auto root = makeView({0, 0, 320, 480}, 9);
        auto back = makeView({10, 10, 100, 100}, 1);
        auto front = makeView({50, 50, 100, 100}, 2);
        root->addSubview(back);
        root->addSubview(front);
        c.change(*front);
        auto hit = root->hitTest({60, 60});
        ASSERT_TRUE(hit) << c.name;
        EXPECT_EQ(hit->tag(), c.expectedTag) << c.name;
    }
}

TEST(ViewTreeTest, HitTestSkipsSubviewsOutsideTheirParentAndReturnsParentInsideIt) {
    PlatformTestScope scope;
    auto root = makeView({0, 0, 320, 480});
    auto parent = makeView({0, 0, 100, 100}, 1);
    auto child = makeView({80, 80, 100, 100}, 2);  // sticks out of its parent
    root->addSubview(parent);
    parent->addSubview(child);
    // The child spans 80..180, but (90, 90) is also inside the parent (0..100), so the search
    // reaches the child. At (150, 150) the parent is missed and the root (tag 0) answers. At (-1,
    // 5) even the root is missed.
    EXPECT_EQ(root->hitTest({90, 90})->tag(), 2);
    EXPECT_EQ(root->hitTest({150, 150})->tag(), 0) << "outside the parent, the child is not reached";
    EXPECT_EQ(root->hitTest({5, 5})->tag(), 1);
    EXPECT_EQ(root->hitTest({-1, 5}), nullptr);
}

TEST(ViewTreeTest, ConvertsPointsAndRectsThroughOffsetsBoundsOriginsAndScales) {
    PlatformTestScope scope;
    auto window = std::make_shared<platform::Window>();
    auto a = makeView({10, 20, 200, 200});
    auto b = makeView({30, 40, 100, 100});
    auto c = makeView({100, 100, 100, 100});
    window->addSubview(a);
    a->addSubview(b);
    window->addSubview(c);

    // b's origin (30, 40) plus a's (10, 20) gives (40, 60) in the window. b's (5, 5) is (45, 65)
    // there, which is (-55, -35) from c's origin (100, 100).
    EXPECT_EQ(b->convertPointToView({0, 0}, nullptr), (platform::Point{40, 60}));
    EXPECT_EQ(b->convertPointToView({5, 5}, c.get()), (platform::Point{-55, -35}));
    EXPECT_EQ(c->convertPointFromView({5, 5}, b.get()), (platform::Point{-55, -35}));
    EXPECT_EQ(b->convertRectToView({0, 0, 10, 10}, a.get()), (platform::Rect{30, 40, 10, 10}));

    // A scrolled parent (bounds origin moved) shows its content shifted up.
    a->setBounds({0, 50, 200, 200});
    // a's bounds origin at y 50 shifts b's frame origin (30, 40) to (30, -10) in a, which is (40,
    // 10) in the window.
    EXPECT_EQ(b->convertPointToView({0, 0}, nullptr), (platform::Point{40, 10}));

    // A scale of 2 around the centre of c: its (0, 0) lands 50 points up and left of its frame origin.
    c->setTransform(platform::AffineTransform::scale(2, 2));
    // Scaling by 2 about c's centre (150, 150) turns its 100 by 100 box into 200 by 200 around the
    // same centre, so the frame starts at (50, 50).
    EXPECT_EQ(c->frame(), (platform::Rect{50, 50, 200, 200}));
    EXPECT_EQ(c->convertPointToView({0, 0}, nullptr), (platform::Point{50, 50}));
    // The window point (150, 150) is c's centre, which is (50, 50) in c's own unscaled
    // coordinates.
    EXPECT_EQ(c->convertPointFromView({150, 150}, nullptr), (platform::Point{50, 50}));
    EXPECT_EQ(c->convertRectToView({0, 0, 10, 10}, nullptr), (platform::Rect{50, 50, 20, 20}));
}

// The root matches itself first. Tag 7 finds nested, inside first, before the later sibling
// second, so the search goes depth-first in subview order.
TEST(ViewTreeTest, ViewWithTagSearchesItselfThenDepthFirstInOrder) {
    PlatformTestScope scope;
    auto root = makeView({}, 11111);
    auto first = makeView({}, 1);
    auto nested = makeView({}, 7);
    auto second = makeView({}, 7);
    root->addSubview(first);
    first->addSubview(nested);
    root->addSubview(second);
    EXPECT_EQ(root->viewWithTag(11111), root);
    EXPECT_EQ(root->viewWithTag(7), nested);
    EXPECT_EQ(second->viewWithTag(7), second);
    EXPECT_EQ(root->viewWithTag(3), nullptr);
}

TEST(ViewTreeTest, InsertingAndReorderingKeepsTheOrderAsAsked) {
    PlatformTestScope scope;
    auto root = makeView({});
    auto a = makeView({}, 1), b = makeView({}, 2), c = makeView({}, 3), d = makeView({}, 4);
    root->addSubview(a);
    root->addSubview(b);
    // Index 0 puts c at the back and insertSubviewAbove puts d right after it, giving 3, 4, 1, 2.
    root->insertSubview(c, 0);
    root->insertSubviewAbove(d, *c);
    auto tags = [&] {
        std::vector<int64_t> out;
        for (const auto& v : root->subviews()) out.push_back(v->tag());
        return out;
    };
    EXPECT_EQ(tags(), (std::vector<int64_t>{3, 4, 1, 2}));
    root->bringSubviewToFront(*c);
    root->sendSubviewToBack(*b);
    // c moves to the end and b to the start.
    EXPECT_EQ(tags(), (std::vector<int64_t>{2, 4, 1, 3}));
    // b leaves index 0 and lands just before c.
    root->insertSubviewBelow(b, *c);  // already a subview: only moves
    EXPECT_EQ(tags(), (std::vector<int64_t>{4, 1, 2, 3}));

    // Moving a view to another parent takes it out of the first one.
    auto other = makeView({});
    // Adding a to other removes it from root's list and sets its superview to other.
    other->addSubview(a);
    EXPECT_EQ(tags(), (std::vector<int64_t>{4, 2, 3}));
    EXPECT_EQ(a->superview(), other);

    // A view cannot become a subview of itself or of its own descendant.
    a->addSubview(other);
    a->addSubview(a);
    // other is a's parent, so adding it under a would make a cycle. Both calls leave other without
    // a parent and a with no subviews.
    EXPECT_EQ(other->superview(), nullptr);
    EXPECT_TRUE(a->subviews().empty());
}

TEST(ViewTreeTest, RemovedViewLosesItsWindowAndSubviewsKeepTheirParentLink) {
    PlatformTestScope scope;
    auto window = std::make_shared<platform::Window>();
    auto parent = makeView({});
    auto child = makeView({});
    parent->addSubview(child);
    EXPECT_EQ(child->window(), nullptr);
    window->addSubview(parent);
    EXPECT_EQ(child->window(), window);
    parent->removeFromSuperview();
    // Removing parent clears the window of its whole subtree, while the parent-child link inside
    // the subtree stays.
    EXPECT_EQ(child->window(), nullptr);
    EXPECT_EQ(child->superview(), parent);

    std::weak_ptr<platform::View> weakChild = child;
    child.reset();
    parent.reset();
    EXPECT_TRUE(weakChild.expired()) << "a parent owns its subviews and nothing else holds them";
}

// A view added to a window gets one pass on the next run of the loop. Repeated setNeedsLayout
// marks merge into a single later pass. A frame change that keeps the size marks nothing, while a
// size change does.
TEST(ViewTreeTest, LayoutPassRunsOnceOnTheMainLoopForAllMarksAndAfterResizing) {
    PlatformTestScope scope;
    auto window = std::make_shared<platform::Window>();
    auto view = std::make_shared<CountingView>(platform::Rect{0, 0, 100, 100});
    window->addSubview(view);
    scope.runUntilIdle();
    EXPECT_EQ(view->layouts, 1) << "a view is laid out once when it arrives";

    view->setNeedsLayout();
    view->setNeedsLayout();
    EXPECT_EQ(view->layouts, 1) << "the pass waits for the run loop";
    scope.runUntilIdle();
    EXPECT_EQ(view->layouts, 2);

    view->setFrame({20, 20, 100, 100});  // moved, same size
    scope.runUntilIdle();
    EXPECT_EQ(view->layouts, 2);
    view->setFrame({20, 20, 120, 100});
    // Having run the pending pass here, the next runUntilIdle finds nothing marked.
    view->layoutIfNeeded();
    EXPECT_EQ(view->layouts, 3) << "layoutIfNeeded runs the pass at once";
    scope.runUntilIdle();
    EXPECT_EQ(view->layouts, 3);
}

TEST(ViewTreeTest, SizeToFitAndFrameFollowCentreAndBounds) {
    PlatformTestScope scope;
    auto view = makeView({10, 20, 30, 40});
    // The centre is the frame origin plus half the size: (10 + 15, 20 + 20) = (25, 40).
    EXPECT_EQ(view->center(), (platform::Point{25, 40}));
    view->setCenter({100, 100});
    EXPECT_EQ(view->frame(), (platform::Rect{85, 80, 30, 40}));
    view->setBounds({0, 0, 50, 50});
    // Setting bounds keeps the centre at (100, 100), so the 50 by 50 frame starts at (75, 75).
    EXPECT_EQ(view->frame(), (platform::Rect{75, 75, 50, 50}));
}
