/*
 * Tests the animation recorder kept by PlatformTestScope. An animation block applies its end state
 * at once, and each call is logged with its duration, delay, name and the views it touched.
 * Completion handlers run only when the test advances the scope's clock or runs the loop. Keyed
 * animations on a view replace one another by key and report the cut one as unfinished.
 */
#include "Platform/UIKit/AnimationLog.h"

#include <gtest/gtest.h>

#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/UIKit/View.h"

using namespace std::chrono_literals;
using platform::testing::PlatformTestScope;

// Completion is due at delay + duration = 0.1 + 0.25 = 0.35 s, so 349 ms is one short and the next
// millisecond fires it with finished true.
TEST(AnimationTest, AppliesTheEndStateAtOnceAndCompletesAfterDelayPlusDuration) {
    PlatformTestScope scope;
    auto sheet = std::make_shared<platform::View>(platform::Rect{0, 667, 375, 0});
    auto other = std::make_shared<platform::View>();
    std::vector<bool> completions;
    platform::View::animate(
        0.25, 0.1,
        [&] {
            sheet->setFrame({0, 417, 375, 250});
            sheet->setAlpha(0.5);
        },
        [&](bool finished) { completions.push_back(finished); });

    EXPECT_EQ(sheet->frame(), (platform::Rect{0, 417, 375, 250}));
    EXPECT_EQ(sheet->alpha(), 0.5);
    ASSERT_EQ(scope.animations().records().size(), 1u);
    const auto& record = scope.animations().records()[0];
    EXPECT_EQ(record.duration, 0.25);
    EXPECT_EQ(record.delay, 0.1);
    // involves is true only for views whose properties the block changed; other was never touched.
    EXPECT_TRUE(record.involves(*sheet));
    EXPECT_FALSE(record.involves(*other));

    scope.advance(349ms);
    EXPECT_TRUE(completions.empty());
    scope.advance(1ms);
    EXPECT_EQ(completions, (std::vector<bool>{true}));
}

TEST(AnimationTest, NamedAndKeyedAnimationsAreRecordedAndAReplacedOneReportsUnfinished) {
    PlatformTestScope scope;
    auto ring = std::make_shared<platform::View>(platform::Rect{0, 0, 100, 100});
    platform::View::animateNamed("ResizeView", 0.3, [&] { ring->setFrame({0, -50, 100, 150}); });
    EXPECT_EQ(scope.animations().named("ResizeView").size(), 1u);

    std::vector<std::string> stops;
    // The second animation under the same key, added at 500 ms of a 1 s run, cuts this one short.
    ring->addAnimation("processAnimation", 1.0, {},
                       [&](bool finished) { stops.push_back(finished ? "1:done" : "1:cut"); });
    scope.advance(500ms);
    ring->addAnimation("processAnimation", 1.0, {},
                       [&](bool finished) { stops.push_back(finished ? "2:done" : "2:cut"); });
    EXPECT_TRUE(stops.empty()) << "the replaced animation reports on the next turn of the run loop";
    // The cut animation reports false only when the loop runs, not inside addAnimation.
    scope.runUntilIdle();
    EXPECT_EQ(stops, (std::vector<std::string>{"1:cut"}));
    scope.advance(1s);
    // The replacement runs a full second from when it was added, ends with finished true, and its
    // key leaves animationKeys.
    EXPECT_EQ(stops, (std::vector<std::string>{"1:cut", "2:done"}));
    EXPECT_TRUE(ring->animationKeys().empty());

    ring->shake();
    // shake() logs an animation named shake against the view.
    EXPECT_EQ(scope.animations().involving(*ring).back().name, "shake");
}

// Once the view is destroyed before its keyed animation ends, the completion is dropped; it does
// not run even well past the 1 s duration.
TEST(AnimationTest, KeyedAnimationOfADestroyedViewNeverCompletes) {
    PlatformTestScope scope;
    bool called = false;
    {
        auto view = std::make_shared<platform::View>();
        view->addAnimation("strokeEnd", 1.0, {}, [&](bool) { called = true; });
    }
    scope.advance(2s);
    EXPECT_FALSE(called);
}
