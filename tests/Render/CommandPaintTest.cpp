/*
 * Checks that render::arcSweep and render::qtPath turn platform arcs into Qt paths, then paints a
 * custom drawRect, a clipped rounded card and an error toast and samples the resulting pixels.
 * Each paint test builds a RenderScope, adds views to its window and paints one image. Pixels are
 * read at twice the point coordinates, so the image holds two pixels per point.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "Platform/UIKit/ProgressHUD.h"
#include "Render/PathConversion.h"
#include "RenderTestSupport.h"

namespace {

using render::testing::RenderScope;
constexpr double pi = std::numbers::pi;

// The expected sweep is signed: positive clockwise, negative counter-clockwise, and never more
// than one full turn. For example, 0 to -pi/2 clockwise wraps forward to -pi/2 + 2pi, a sweep of
// 1.5pi.
TEST(ArcSweepTest, FollowsThePlatformsArcs) {
    struct Case {
        double start, end;
        bool clockwise;
        double sweep;
    };
    const Case cases[] = {
        {-pi / 2, pi / 2, true, pi},                // half a turn clockwise from 12 o'clock
        {-pi / 2, pi / 2, false, -pi},              // the other half
        {0, -pi / 2, true, 1.5 * pi},               // backwards end: the long way round
        {-pi / 2, -pi / 2 + 2 * pi, true, 2 * pi},  // a whole turn
        {-2.5 * pi, 2 * pi, true, 2 * pi},          // more than a turn: the full circle
        {1, 1, true, 0},                            // nothing
        {0, 3 * pi, false, -pi},                    // counter-clockwise to an end past a turn
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(render::arcSweep(c.start, c.end, c.clockwise), c.sweep, 1e-9)
            << c.start << " -> " << c.end << (c.clockwise ? " clockwise" : " counter-clockwise");
    }
}

TEST(ArcSweepTest, AnArcOnItsOwnStartsAtItsStartNotAtTheOrigin) {
    for (auto rule : {platform::FillRule::NonZero, platform::FillRule::EvenOdd}) {
        // A clockwise quarter arc of radius 50 about (100, 100), from -pi/2 to 0. In y-down
        // coordinates it starts at 12 o'clock, (100, 50), and ends at 3 o'clock, (150, 100).
        const QPainterPath path = render::qtPath(platform::Path::arc({100, 100}, 50, -pi / 2, 0, true), rule);
        ASSERT_GT(path.elementCount(), 1);
        // The first element must be the arc's own start, not a move from (0, 0) that would add a
        // stray line.
        EXPECT_NEAR(path.elementAt(0).x, 100, 1e-9);
        EXPECT_NEAR(path.elementAt(0).y, 50, 1e-9);
        EXPECT_NEAR(path.currentPosition().x(), 150, 1e-6);
        EXPECT_NEAR(path.currentPosition().y(), 100, 1e-6);
    }
}

// A quarter ring from 12 o'clock clockwise, filled red, and a blue text, as a progress ring
// draws itself.
class QuarterRing : public platform::View {
public:
    using View::View;
    void drawRect(platform::GraphicsContext& context, const platform::Rect& rect) override {
        const platform::Point c{rect.midX(), rect.midY()};
        context.setFillColor(platform::Color::red());
        context.moveTo({c.x, c.y - 40});
        // The outer edge runs clockwise at radius 40. The inner edge returns counter-clockwise at
        // radius 30, and closePath joins them into a quarter band.
        context.addArc(c, 40, -pi / 2, 0, true);
        context.addArc(c, 30, 0, -pi / 2, false);
        context.closePath();
        context.fillPath();
        context.drawText("12%", platform::Rect{rect.midX() - 20, rect.midY() - 10, 40, 20},
                         platform::Font::systemFont(14), platform::Color::blue(),
                         platform::TextAlignment::Center);
    }
};

TEST(CommandPaintTest, ReplaysArcsOnTheSideTheyWereDrawn) {
    RenderScope scope;
    auto ring = std::make_shared<QuarterRing>(platform::Rect{100, 100, 100, 100});
    scope.window->addSubview(ring);
    const QImage image = scope.paint();
    auto at = [&](double x, double y) { return image.pixelColor(int(x * 2), int(y * 2)); };
    // The ring is centred at (150, 150). Radius 35 lies midway between 30 and 40, and d ≈ 24.75
    // puts each sample on a 45° diagonal.
    const double r = 35, d = r / std::numbers::sqrt2;
    EXPECT_TRUE(render::testing::reddish(at(150 + d, 150 - d)));   // 1:30, inside the sweep
    EXPECT_FALSE(render::testing::reddish(at(150 - d, 150 - d)));  // 10:30, outside it
    EXPECT_FALSE(render::testing::reddish(at(150 + d, 150 + d)));  // 4:30, outside it
    EXPECT_FALSE(render::testing::reddish(at(150, 150)));          // the hole
    const auto text = render::testing::inkBox(image, render::testing::bluish);
    ASSERT_TRUE(text.has_value());
    EXPECT_NEAR(text->center().x(), 150, 2);
    // The text rectangle, in window points, is 150 - 20 = 130 across and 150 - 10 = 140 down.
    EXPECT_TRUE(QRectF(130, 140, 40, 20).contains(*text));
}

TEST(CommandPaintTest, CornerRadiusClipsTheSubviewsAndTheBorderLiesOnTop) {
    RenderScope scope;
    auto card = std::make_shared<platform::View>(platform::Rect{50, 50, 100, 100});
    card->setCornerRadius(30);
    card->setClipsToBounds(true);
    card->setBorderWidth(4);
    card->setBorderColor(platform::Color::blue());
    auto fill = std::make_shared<platform::View>(platform::Rect{0, 0, 100, 100});
    fill->setBackgroundColor(platform::Color::red());
    card->addSubview(fill);
    scope.window->addSubview(card);
    const QImage image = scope.paint();
    auto at = [&](double x, double y) { return image.pixelColor(int(x * 2), int(y * 2)); };
    // (52, 52) is two points in from the card's corner, outside the radius-30 curve.
    EXPECT_EQ(at(52, 52), QColor(Qt::white));             // cut off by the rounded corner
    EXPECT_TRUE(render::testing::reddish(at(100, 100)));  // the subview inside
    // One point below the card's top edge, inside the 4-point border, which must cover the red
    // subview.
    EXPECT_TRUE(render::testing::bluish(at(100, 51)));    // the border over it
}

TEST(CommandPaintTest, ErrorToastShowsOverEverythingWithItsText) {
    RenderScope scope;
    platform::ProgressHUD::showErrorWithStatus("系统忙，请稍后再试", platform::HUDMaskType::Black);
    const QImage image = scope.paint();
    // The mask darkens the white window; the box in the middle holds white text.
    EXPECT_LT(image.pixelColor(10, 10).red(), 140);
    const auto text = render::testing::inkBox(
        image, [](QColor c) { return c.red() > 200 && c.green() > 200; }, QRectF(60, 250, 255, 170));
    ASSERT_TRUE(text.has_value());
    EXPECT_NEAR(text->center().x(), 187.5, 3);
}

}  // namespace
