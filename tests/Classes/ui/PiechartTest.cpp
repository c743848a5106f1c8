/*
 * Tests for the two pie charts. PiechartDetchView draws one stroked arc layer per share, laid end
 * to end counter-clockwise from 12 o'clock over a light grey full circle; PiechartView draws a
 * single arc for one share. Shares arrive as strings: one that is not a number gets a layer with
 * no arc, and the arcs stop at a full turn. The helpers read each layer's recorded draw commands
 * and turn arc angles into fractions of a turn. The animated forms animate strokeEnd and log when
 * each animation ends.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "Classes/ui/PiechartDetchView.h"
#include "Classes/ui/PiechartView.h"
#include "Platform/Testing/PlatformTestScope.h"

using namespace std::chrono_literals;
using platform::testing::PlatformTestScope;

namespace {

const double kPieTop = 3 * M_PI / 2;  // 12 o'clock, as the circle starts

std::vector<PiechartModel> models(const std::vector<std::string>& shares) {
    const platform::Color colours[] = {platform::Color::red(), platform::Color::green(),
                                       platform::Color::blue(), platform::Color::orange(),
                                       platform::Color::purple()};
    std::vector<PiechartModel> out;
    // The colours cycle through the five by the number of models made so far.
    for (const std::string& share : shares) out.push_back({colours[out.size() % 5], share});
    return out;
}

// The stroked arc of a segment layer, if it draws one.
std::optional<platform::PathElement> strokedArc(ShapeLayer& layer) {
    const auto strokes = layer.drawing().commandsOfKind(platform::DrawCommand::Kind::Stroke);
    if (strokes.empty()) return std::nullopt;
    // The first element of the first stroke's path is the arc.
    return strokes[0].path.elements().at(0);
}

// The part of the circle an arc covers, in turns counted counter-clockwise from 12 o'clock.
std::pair<double, double> turns(const platform::PathElement& arc) {
    // Angles are subtracted from the 12 o'clock angle so that counter-clockwise arcs, whose angles
    // fall, give rising turns: an angle of 3π/2 is 0 and 3π/2 - π is 0.5.
    return {(kPieTop - arc.startAngle) / (2 * M_PI), (kPieTop - arc.endAngle) / (2 * M_PI)};
}

}  // namespace

TEST(PiechartTest, SegmentsLieEndToEndCounterClockwiseFromTwelve) {
    struct Case {
        std::vector<std::string> shares;
        std::vector<std::optional<std::pair<double, double>>> parts;
    };
    // In the second case "abc" is not a number, so its layer draws no arc and the next share
    // starts where 0.3 ended.
    const std::vector<Case> cases = {
        {{"0.2", "0.6", "0.1", "0.1"}, {{{0.0, 0.2}}, {{0.2, 0.8}}, {{0.8, 0.9}}, {{0.9, 1.0}}}},
        {{"0.3", "abc", "0.2"}, {{{0.0, 0.3}}, std::nullopt, {{0.3, 0.5}}}},
        {{"0.7", "0.6"}, {{{0.0, 0.7}}, {{0.7, 1.0}}}},  // stops at the end of the circle
        {{"0.25"}, {{{0.0, 0.25}}}},                     // a gap is left
    };
    for (const Case& c : cases) {
        PlatformTestScope scope;
        auto chart = std::make_shared<PiechartDetchView>(platform::Rect{0, 0, 200, 200}, 15,
                                                         platform::Color::red(), models(c.shares), false);
        ASSERT_EQ(chart->layerArray().size(), c.parts.size());
        for (size_t i = 0; i < c.parts.size(); ++i) {
            SCOPED_TRACE(::testing::Message() << "segment " << i);
            auto& layer = *chart->layerArray()[i];
            const auto arc = strokedArc(layer);
            ASSERT_EQ(arc.has_value(), c.parts[i].has_value());
            if (!arc) continue;
            EXPECT_FALSE(arc->clockwise);
            // The radius is 95 on the 200-point square and 70 on the 150-point side below: half
            // the smaller side less 5 in both.
            EXPECT_EQ(arc->radius, 95);
            EXPECT_NEAR(turns(*arc).first, c.parts[i]->first, 1e-6);
            EXPECT_NEAR(turns(*arc).second, c.parts[i]->second, 1e-6);
            const auto stroke = layer.drawing().commandsOfKind(platform::DrawCommand::Kind::Stroke)[0];
            // Each arc is stroked in its model's colour at the line width given to the
            // constructor.
            EXPECT_EQ(stroke.color, chart->perArray()[i].color);
            EXPECT_EQ(stroke.lineWidth, 15);
        }
        const auto grey = strokedArc(*chart->bgCircleLayer());
        ASSERT_TRUE(grey);
        // The grey circle ends one full turn from 12 o'clock.
        EXPECT_NEAR(turns(*grey).second, 1.0, 1e-12) << "the grey circle goes all the way round";
        EXPECT_EQ(
            chart->bgCircleLayer()->drawing().commandsOfKind(platform::DrawCommand::Kind::Stroke)[0].color,
            platform::Color::lightGray());
    }
}

TEST(PiechartTest, RadiusComesFromTheSmallerSide) {
    PlatformTestScope scope;
    PiechartDetchView detch(platform::Rect{0, 0, 200, 150}, 15, platform::Color::red(), models({"0.5"}),
                            false);
    PiechartView single(platform::Rect{0, 0, 200, 150}, 15, platform::Color::red(), 0.5, false);
    EXPECT_EQ(detch.circlePath().elements()[0].radius, 70);
    // PiechartView's circle is smaller than the segmented chart's by the line width.
    EXPECT_EQ(single.circlePath().elements()[0].radius, 70 - 15);
    EXPECT_EQ(detch.circlePath().elements()[0].center, (platform::Point{100, 75}));
}

TEST(PiechartTest, AnimatedSegmentsGrowTogetherAndTheEndIsOnlyLogged) {
    PlatformTestScope scope;
    auto chart =
        std::make_shared<PiechartDetchView>(platform::Rect{0, 0, 200, 200}, 15, platform::Color::red(),
                                            models({"0.2", "0.6", "0.1", "0.1"}), true);
    // There is one strokeEnd animation per segment, each one second long, so they all run side by
    // side.
    const auto records = scope.animations().named("strokeEnd");
    ASSERT_EQ(records.size(), 4u);
    for (const auto& record : records) EXPECT_EQ(record.duration, 1.0);
    const auto second = chart->layerArray()[1]->runningAnimation();
    ASSERT_TRUE(second);
    // The second segment animates from 0.2 to 0.8, its own start and end as fractions of the
    // circle, not from 0.
    EXPECT_NEAR(second->fromValue, 0.2, 1e-6);
    EXPECT_NEAR(second->toValue, 0.8, 1e-6);
    ASSERT_TRUE(strokedArc(*chart->layerArray()[1])) << "the end state shows at once";

    scope.advance(1s);
    int ends = 0;
    // Each segment's end only writes this log line, so four are counted after the second has
    // passed.
    for (const auto& line : scope.logLines()) ends += line.find("动画结束干点什么好呢") != std::string::npos;
    EXPECT_EQ(ends, 4);
    EXPECT_FALSE(chart->layerArray()[1]->runningAnimation());

    // The single chart's arc animates over two seconds from 0 to its share.
    PiechartView single(platform::Rect{0, 0, 200, 200}, 10, platform::Color::blue(), 0.7, true);
    const auto arc = single.percentLayer()->runningAnimation();
    ASSERT_TRUE(arc);
    EXPECT_EQ(arc->duration, 2.0);
    EXPECT_EQ(arc->fromValue, 0.0);
    EXPECT_EQ(arc->toValue, 0.7);
    const auto drawn = strokedArc(*single.percentLayer());
    ASSERT_TRUE(drawn);
    EXPECT_NEAR(turns(*drawn).second, 0.7, 1e-12);
}

TEST(PiechartTest, WithoutAnimationSegmentsAreCompleteAtOnce) {
    PlatformTestScope scope;
    PiechartDetchView chart(platform::Rect{0, 0, 200, 200}, 15, platform::Color::red(),
                            models({"0.5", "0.5"}), false);
    // With animation off nothing is recorded, yet each segment logs its share, so 0.5 appears
    // twice.
    EXPECT_TRUE(scope.animations().records().empty());
    for (const auto& layer : chart.layerArray()) EXPECT_FALSE(layer->runningAnimation());
    int logged = 0;
    for (const auto& line : scope.logLines())
        logged += line.find("the model per is 0.5") != std::string::npos;
    EXPECT_EQ(logged, 2);
}
