/*
 * Checks the circular progress view: its default look and background circle, the arc and animation
 * that appear once a run is laid out, clamping of values, pausing, and chaining driven by a
 * delegate. run stores the clamped value at once. Each layout pass then adds kProgressStep to it,
 * strokes the arc on the shape layer and starts a new "processAnimation". The scope's simulated
 * clock (advance) is what ends animations, so the timing tests count against the duration set on
 * the bar.
 */
#include "Classes/ui/ProgressBarView.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "Platform/Testing/PlatformTestScope.h"

using namespace std::chrono_literals;
using platform::testing::PlatformTestScope;

namespace {

// Chains the runs as the withdrawal screen does: on each stop, run again with the current
// value while it is below 1, else pause.
class ChainingScreen : public AnimationDelegate {
public:
    // Set by chainTo before the bar can call back; the stop handler dereferences it.
    std::shared_ptr<ProgressBarView> bar;
    int starts = 0;
    // The finished flag of each stop, in order; the pause test reads its size to learn whether an
    // animation has ended.
    std::vector<bool> stops;

    void animationDidStart(const std::string&) override { ++starts; }
    void animationDidStop(const std::string&, bool finished) override {
        stops.push_back(finished);
        // Every layout pass grows the value by kProgressStep, so running again with the current
        // value eventually passes 1 and ends the chain in pause.
        if (bar->currentProgress() < 1.0) {
            bar->run(bar->currentProgress());
        } else {
            bar->pause();
        }
    }
};

// Arc widths of 3 put the arc's radius at 50 - 1.5 = 48.5, and the 1 s duration is what the timing
// tests advance against.
std::shared_ptr<ProgressBarView> makeBar() {
    auto bar = std::make_shared<ProgressBarView>(platform::Rect{0, 0, 100, 100});
    bar->setProgressBarArcWidth(3.0);
    bar->setWrapperArcWidth(3.0);
    bar->setDuration(1.0);
    return bar;
}

// A chaining screen as the bar's delegate (the bar holds it weakly).
std::shared_ptr<ChainingScreen> chainTo(const std::shared_ptr<ProgressBarView>& bar) {
    auto screen = std::make_shared<ChainingScreen>();
    screen->bar = bar;
    bar->setDelegate(screen);
    return screen;
}

// Expects exactly one stroke on the shape layer; when there is none the failed expectation is
// recorded and a default element is returned instead of indexing an empty list.
platform::PathElement arcOf(ProgressBarView& bar) {
    const auto strokes = bar.shapeLayer()->drawing().commandsOfKind(platform::DrawCommand::Kind::Stroke);
    EXPECT_EQ(strokes.size(), 1u);
    return strokes.empty() ? platform::PathElement{} : strokes[0].path.elements().at(0);
}

}  // namespace

TEST(ProgressBarViewTest, DefaultsAndBackgroundCircle) {
    PlatformTestScope scope;
    auto bar = std::make_shared<ProgressBarView>(platform::Rect{0, 0, 100, 100});
    EXPECT_EQ(bar->progressBarColor(), platform::Color::white());
    EXPECT_EQ(bar->progressBarArcWidth(), 2.0);
    EXPECT_EQ(bar->wrapperArcWidth(), 1.0);
    EXPECT_EQ(bar->duration(), 0.5);
    EXPECT_EQ(bar->progressBarShadowOpacity(), 0.1);
    bar->setWrapperColor(platform::Color::gray());

    // The background circle is stroked on the bar's own drawing, not the shape layer, and with the
    // wrapper's width of 1.0 rather than the arc's 2.0.
    const auto strokes = bar->drawing().commandsOfKind(platform::DrawCommand::Kind::Stroke);
    ASSERT_EQ(strokes.size(), 1u);
    // i = 1.5: a centred circle of diameter 100 - 1.5.
    EXPECT_EQ(strokes[0].path.elements()[0].rect, (platform::Rect{0.75, 0.75, 98.5, 98.5}));
    EXPECT_EQ(strokes[0].color, platform::Color::gray());
    EXPECT_EQ(strokes[0].lineWidth, 1.0);
}

TEST(ProgressBarViewTest, RunDrawsTheArcAndAnimatesFromTheLastValue) {
    PlatformTestScope scope;
    auto bar = makeBar();
    bar->setProgressBarColor(platform::Color::orange());
    bar->run(0.5);
    bar->layoutIfNeeded();

    const platform::PathElement arc = arcOf(*bar);
    EXPECT_EQ(arc.center, (platform::Point{50, 50}));
    EXPECT_EQ(arc.radius, 50 - 1.5);
    EXPECT_DOUBLE_EQ(arc.startAngle, -M_PI / 2);
    // With 0.5 and one added step s, the end lies (0.5 + s) of a full turn past -π/2, the top of
    // the circle, going clockwise.
    EXPECT_NEAR(arc.endAngle, (0.5 + ProgressBarView::kProgressStep) * 2 * M_PI - M_PI / 2, 1e-12);
    EXPECT_TRUE(arc.clockwise);
    const auto stroke = bar->shapeLayer()->drawing().commandsOfKind(platform::DrawCommand::Kind::Stroke)[0];
    EXPECT_EQ(stroke.color, platform::Color::orange());
    EXPECT_EQ(stroke.lineWidth, 3.0);
    EXPECT_EQ(stroke.lineJoin, platform::LineJoin::Bevel);

    auto animation = bar->shapeLayer()->runningAnimation();
    ASSERT_TRUE(animation);
    EXPECT_EQ(animation->key, "processAnimation");
    // The path already ends at the new value and the animation runs from 0 to 1 over it, so the
    // first run starts from an empty arc.
    EXPECT_DOUBLE_EQ(animation->fromValue, 0.0);
    EXPECT_EQ(animation->toValue, 1.0);
    EXPECT_EQ(animation->duration, 1.0);
    EXPECT_EQ(scope.animations().named("processAnimation").size(), 1u);

    // A lower value shows at once: the start lies above the end.
    bar->run(0.25);
    bar->layoutIfNeeded();
    animation = bar->shapeLayer()->runningAnimation();
    ASSERT_TRUE(animation);
    EXPECT_GT(animation->fromValue, 1.0);
}

TEST(ProgressBarViewTest, ValuesAreLimitedAndEveryPassAddsASliver) {
    PlatformTestScope scope;
    auto bar = makeBar();
    bar->run(1.5);
    bar->layoutIfNeeded();
    // run clamps 1.5 to 1 and the layout pass then adds one step, so the value lies just above 1.
    EXPECT_DOUBLE_EQ(bar->currentProgress(), 1.0 + ProgressBarView::kProgressStep);
    EXPECT_GE(arcOf(*bar).endAngle - arcOf(*bar).startAngle, 2 * M_PI) << "a full circle";

    bar->run(-1);
    // run applies the clamp to 0 before any layout; the step only arrives with the following pass.
    EXPECT_EQ(bar->currentProgress(), 0);
    bar->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(bar->currentProgress(), ProgressBarView::kProgressStep);

    const size_t before = scope.animations().named("processAnimation").size();
    // A layout forced without a new run still adds a step, so s after the previous pass becomes
    // 2s.
    bar->setNeedsLayout();
    bar->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(bar->currentProgress(), 2 * ProgressBarView::kProgressStep);
    EXPECT_EQ(scope.animations().named("processAnimation").size(), before + 1)
        << "every pass ends with a new animation";

    // reset zeroes the value without marking layout as needed, so nothing is redrawn until another
    // pass.
    bar->reset();
    EXPECT_EQ(bar->currentProgress(), 0);
    EXPECT_FALSE(bar->needsLayout()) << "reset does not redraw";
}

TEST(ProgressBarViewTest, PauseFreezesTheAnimationAndRunResumesIgnoringItsValue) {
    PlatformTestScope scope;
    auto bar = makeBar();
    auto screen = chainTo(bar);
    bar->run(0.4);
    bar->layoutIfNeeded();
    // 400 ms of the 1 s animation pass before the pause, leaving 600 ms.
    scope.advance(400ms);
    bar->pause();
    EXPECT_TRUE(bar->isPaused());
    scope.advance(10s);
    EXPECT_TRUE(screen->stops.empty()) << "a frozen animation does not end";

    // While paused, run resumes the frozen animation and ignores its argument, so the value stays
    // at 0.4 + s.
    bar->run(0.9);  // only resumes
    EXPECT_FALSE(bar->isPaused());
    EXPECT_NEAR(bar->currentProgress(), 0.4 + ProgressBarView::kProgressStep, 1e-12);
    // 400 ms before the pause plus 599 ms after it is 1 ms short of the 1 s duration; the next
    // millisecond ends the animation with finished true.
    scope.advance(599ms);
    EXPECT_TRUE(screen->stops.empty());
    scope.advance(1ms);
    ASSERT_EQ(screen->stops.size(), 1u) << "the rest of the second ran after the resume";
    EXPECT_TRUE(screen->stops[0]);
    // Resuming started no second animation, so animationDidStart fired only once.
    EXPECT_EQ(screen->starts, 1);
}

TEST(ProgressBarViewTest, AScreenChainsRunsUntilFullThenPauses) {
    PlatformTestScope scope;
    auto bar = makeBar();
    auto screen = chainTo(bar);
    bar->run(0.999);
    bar->layoutIfNeeded();
    // Each stop runs again with the current value; each pass adds a sliver, so the value
    // passes 1 after a few rounds and the screen pauses.
    for (int i = 0; i < 100 && !bar->isPaused(); ++i) {
        // Each round advances one full duration so that one animation ends, and layoutIfNeeded
        // applies the run the delegate made in its stop handler; the 100-round cap ends the loop
        // if the chain never pauses.
        scope.advance(1s);
        bar->layoutIfNeeded();
    }
    EXPECT_TRUE(bar->isPaused());
    EXPECT_GE(bar->currentProgress(), 1.0);
    EXPECT_GE(screen->stops.size(), 2u);
}

TEST(ProgressBarViewTest, TheDelegateIsNotKeptAlive) {
    PlatformTestScope scope;
    auto bar = makeBar();
    // The returned owner is dropped at the end of this statement, and because the bar holds its
    // delegate weakly, delegate() is already null.
    chainTo(bar);  // and let go of the screen
    EXPECT_EQ(bar->delegate(), nullptr);
    bar->run(0.5);
    bar->layoutIfNeeded();
    scope.advance(2s);  // the stop reaches nobody, without a crash
}
