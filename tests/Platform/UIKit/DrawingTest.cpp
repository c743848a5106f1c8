/*
 * Checks that GraphicsContext records drawing as a list of commands, each carrying the colour,
 * line width, cap and fill rule in force when it was made. RingView's drawRect wraps its strokes
 * in save and restore state, so the text drawn after them shows the restored state. The tests also
 * check when a view's drawRect runs: once in the window's display pass, again only after
 * setNeedsDisplay, and never for a view of zero width.
 */
#include "Platform/UIKit/GraphicsContext.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/UIKit/View.h"
#include "Platform/UIKit/Window.h"

using platform::testing::PlatformTestScope;

namespace {

// A ring: a thin full circle, then a thicker arc over a share from 12 o'clock.
class RingView : public platform::View {
public:
    using View::View;
    // Fraction of the full circle that the thick arc covers, from 0 to 1.
    double share = 0;
    int draws = 0;

    void drawRect(platform::GraphicsContext& context, const platform::Rect& rect) override {
        ++draws;
        const platform::Point centre = rect.center();
        context.saveState();
        context.setStrokeColor(platform::Color::lightGray());
        context.setLineWidth(1);
        context.strokeEllipse(rect.insetBy(10, 10));
        context.setStrokeColor(platform::Color::rgb255(236, 106, 0));
        context.setLineWidth(4);
        context.setLineCap(platform::LineCap::Round);
        // Starting at -π/2 (12 o'clock), the arc spans share × 2π, so share 0.5 gives π.
        context.addArc(centre, 40, -M_PI / 2, -M_PI / 2 + share * 2 * M_PI, true);
        context.strokePath();
        context.restoreState();
        context.setFillColor(platform::Color::black());
        context.drawText("50%", rect, platform::Font::systemFont(23), platform::Color::rgb255(236, 106, 0),
                         platform::TextAlignment::Center);
    }
};

}  // namespace

TEST(DrawingTest, CustomDrawingIsRecordedWithTheStateItWasDrawnIn) {
    PlatformTestScope scope;
    auto ring = std::make_shared<RingView>(platform::Rect{0, 0, 100, 100});
    ring->share = 0.5;

    // drawing() runs drawRect with the view's bounds, so the centre is (50, 50) and the inset
    // circle is {10, 10, 80, 80}.
    const auto& drawing = ring->drawing();
    const auto strokes = drawing.commandsOfKind(platform::DrawCommand::Kind::Stroke);
    ASSERT_EQ(strokes.size(), 2u);
    EXPECT_EQ(strokes[0].lineWidth, 1);
    EXPECT_EQ(strokes[0].path.elements()[0].kind, platform::PathElement::Kind::Ellipse);
    EXPECT_EQ(strokes[0].path.elements()[0].rect, (platform::Rect{10, 10, 80, 80}));

    const platform::PathElement& arc = strokes[1].path.elements().at(0);
    EXPECT_EQ(arc.kind, platform::PathElement::Kind::Arc);
    EXPECT_EQ(arc.center, (platform::Point{50, 50}));
    EXPECT_DOUBLE_EQ(arc.endAngle - arc.startAngle, M_PI);
    EXPECT_TRUE(arc.clockwise);
    EXPECT_EQ(strokes[1].color, platform::Color::rgb255(236, 106, 0));
    EXPECT_EQ(strokes[1].lineWidth, 4);
    EXPECT_EQ(strokes[1].lineCap, platform::LineCap::Round);

    const auto texts = drawing.commandsOfKind(platform::DrawCommand::Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "50%");
    // The text comes after restoreState, so it carries the default Butt cap rather than the Round
    // cap set inside the saved block.
    EXPECT_EQ(texts[0].lineCap, platform::LineCap::Butt) << "restoreState brought the earlier state back";
    EXPECT_TRUE(texts[0].inRect);
    EXPECT_EQ(texts[0].alignment, platform::TextAlignment::Center);
    EXPECT_EQ(drawing.commands().front().kind, platform::DrawCommand::Kind::SaveState);
}

TEST(DrawingTest, RedrawsOnlyAfterSetNeedsDisplayAndNotWhenEmpty) {
    PlatformTestScope scope;
    auto window = std::make_shared<platform::Window>();
    auto ring = std::make_shared<RingView>(platform::Rect{0, 0, 100, 100});
    window->addSubview(ring);
    scope.runUntilIdle();
    EXPECT_EQ(ring->draws, 1) << "the window's display pass draws a new view";
    // Asking for the drawing again reuses the recorded commands without calling drawRect.
    ring->drawing();
    EXPECT_EQ(ring->draws, 1);

    ring->share = 1;
    ring->setNeedsDisplay();
    scope.runUntilIdle();
    EXPECT_EQ(ring->draws, 2);

    // A zero-width view records nothing and never calls drawRect.
    auto empty = std::make_shared<RingView>(platform::Rect{0, 0, 0, 100});
    EXPECT_TRUE(empty->drawing().commands().empty());
    EXPECT_EQ(empty->draws, 0);
}

TEST(DrawingTest, CurrentPathIsUsedUpAndEmptyPathsDrawNothing) {
    platform::GraphicsContext context({0, 0, 50, 50});
    context.moveTo({0, 0});
    context.addLineTo({10, 10});
    context.addLineTo({20, 0});
    context.closePath();
    context.setFillColor(platform::Color::red());
    context.fillPath(platform::FillRule::EvenOdd);
    context.strokePath();    // the path was used up by the fill
    context.restoreState();  // unbalanced: ignored
    // Only the fill is recorded, and its path holds four elements: the move, two lines and the
    // close.
    ASSERT_EQ(context.commands().size(), 1u);
    EXPECT_EQ(context.commands()[0].path.elements().size(), 4u);
    EXPECT_EQ(context.commands()[0].fillRule, platform::FillRule::EvenOdd);
    EXPECT_EQ(context.commands()[0].color, platform::Color::red());
}
