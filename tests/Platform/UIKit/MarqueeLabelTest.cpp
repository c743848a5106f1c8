/*
 * Tests that a marquee label keeps a text that fits still where its alignment puts it, and scrolls
 * a wider one in passes, each after a pause, only while it is in a window. The fixture holds a
 * test scope whose clock the tests advance, a window, and a 100-point-wide marquee with its
 * spacing, pause, speed and fade set. passes() counts the scroll animations the scope has logged.
 * Each test adds the marquee to the window, sets text, advances time and checks the label's frame,
 * the scrolling state and the pass count.
 */
#include "Platform/UIKit/MarqueeLabel.h"

#include <gtest/gtest.h>

#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/UIKit/AnimationLog.h"
#include "Platform/UIKit/Window.h"

using namespace std::chrono_literals;
using platform::testing::PlatformTestScope;

namespace {

struct MarqueeFixture {
    PlatformTestScope scope;
    std::shared_ptr<platform::Window> window =
        std::make_shared<platform::Window>(platform::Rect{0, 0, 375, 667});
    // 100 points wide; the fixed metrics make a CJK character one em (10 points) wide.
    std::shared_ptr<platform::MarqueeLabel> marquee =
        std::make_shared<platform::MarqueeLabel>(platform::Rect{20, 10, 100, 20});

    MarqueeFixture() {
        marquee->setFont(platform::Font::systemFont(10));
        marquee->setLabelSpacing(20);
        marquee->setPauseInterval(0.6);
        marquee->setScrollSpeed(30);
        marquee->setFadeLength(12);
    }
    // The count covers every pass since the scope began, so it only grows and tests compare
    // totals.
    size_t passes() { return scope.animations().named(platform::MarqueeLabel::kScrollAnimation).size(); }
};

}  // namespace

TEST(MarqueeLabelTest, ATextThatFitsStandsStillWhereItsAlignmentPutsIt) {
    MarqueeFixture f;
    f.window->addSubview(f.marquee);
    f.marquee->setTextAlignment(platform::TextAlignment::Center);
    f.marquee->setText("鲸鲸宝");
    f.scope.advance(10s);

    EXPECT_FALSE(f.marquee->isScrolling());
    EXPECT_EQ(f.passes(), 0u);
    // A fitting text's label takes the marquee's whole bounds and keeps its alignment, so centring
    // happens inside it.
    EXPECT_EQ(f.marquee->label()->frame(), (platform::Rect{0, 0, 100, 20}));
    EXPECT_EQ(f.marquee->label()->textAlignment(), platform::TextAlignment::Center);
    EXPECT_EQ(f.marquee->label()->text(), "鲸鲸宝");
}

TEST(MarqueeLabelTest, AWideTextPausesThenScrollsPassAfterPass) {
    MarqueeFixture f;
    f.window->addSubview(f.marquee);
    f.marquee->setText("鲸鲸宝稳健理财六个月第十二期");  // 14 characters: 140 points
    ASSERT_TRUE(f.marquee->isScrolling());
    EXPECT_EQ(f.marquee->label()->frame(), (platform::Rect{0, 0, 140, 20}))
        << "whole, from the left edge, clipped";
    EXPECT_TRUE(f.marquee->clipsToBounds());
    // One pass moves the text's width plus the spacing at the scroll speed: (140 + 20) / 30 ≈ 5.33
    // seconds.
    EXPECT_DOUBLE_EQ(f.marquee->scrollDuration(), (140.0 + 20) / 30);

    f.scope.advance(500ms);
    EXPECT_EQ(f.passes(), 0u) << "the pause comes first";
    f.scope.advance(100ms);
    ASSERT_EQ(f.passes(), 1u);
    EXPECT_DOUBLE_EQ(f.scope.animations().named(platform::MarqueeLabel::kScrollAnimation)[0].duration,
                     160.0 / 30);

    // A pass, then the pause, then the next pass.
    f.scope.advance(
        std::chrono::duration_cast<platform::Duration>(std::chrono::duration<double>(160.0 / 30)) + 599ms);
    // After one 160/30-second pass and 599 ms of the 600 ms pause the count holds; 2 ms more
    // starts the second pass.
    EXPECT_EQ(f.passes(), 1u);
    f.scope.advance(2ms);
    EXPECT_EQ(f.passes(), 2u);
}

TEST(MarqueeLabelTest, PassesStopWhenTheTextFitsOrTheLabelLeavesItsWindow) {
    MarqueeFixture f;
    f.window->addSubview(f.marquee);
    f.marquee->setText("鲸鲸宝稳健理财六个月第十二期");
    f.scope.advance(1s);
    ASSERT_EQ(f.passes(), 1u);

    f.marquee->setText("鲸鲸宝");
    EXPECT_FALSE(f.marquee->isScrolling());
    f.scope.advance(30s);
    EXPECT_EQ(f.passes(), 1u) << "a replaced long text scrolls no more";

    f.marquee->setText("鲸鲸宝稳健理财六个月第十二期");
    f.marquee->removeFromSuperview();
    f.scope.advance(30s);
    EXPECT_EQ(f.passes(), 1u) << "nothing scrolls outside a window";

    // Re-added, it waits the 0.6-second pause again, which the next second covers.
    f.window->addSubview(f.marquee);
    f.scope.advance(1s);
    EXPECT_EQ(f.passes(), 2u) << "back in a window, it scrolls again";
}

TEST(MarqueeLabelTest, WideningTheViewUntilTheTextFitsStopsTheScrolling) {
    MarqueeFixture f;
    f.window->addSubview(f.marquee);
    f.marquee->setText("鲸鲸宝稳健理财六个月第十二期");
    ASSERT_TRUE(f.marquee->isScrolling());
    f.marquee->setFrame({20, 10, 200, 20});
    f.marquee->layoutIfNeeded();
    // 200 points hold the 140-point text, so after layout the label fills the view and scrolling
    // stops.
    EXPECT_FALSE(f.marquee->isScrolling());
    EXPECT_EQ(f.marquee->label()->frame(), (platform::Rect{0, 0, 200, 20}));
}
