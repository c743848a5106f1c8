/*
 * Checks how AmountRing draws its share and shows its centre text, each case in a fresh
 * PlatformTestScope. The ring's percent layer draws a thin circle as one fill and, for a share
 * above zero, a band as a second fill. The tests read those fills' path elements (centre, radius,
 * angles, direction), the layer's outer radius and the label's text, frame and looks.
 */
#include "Classes/ui/AmountRing.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Platform/Testing/PlatformTestScope.h"

using platform::testing::PlatformTestScope;

namespace {

// Angle of 12 o'clock on a y-down screen; every full circle and band starts here.
const double kRingTop = -M_PI / 2;

// Only fill commands count, so the list holds the thin circle first and the band second, if there
// is one.
std::vector<platform::DrawCommand> fills(AmountRing& ring) {
    return ring.percentLayer()->drawing().commandsOfKind(platform::DrawCommand::Kind::Fill);
}

// The thin circle: two full turns in opposite directions at the inner and outer radius.
void expectThinCircle(const platform::DrawCommand& fill, platform::Point centre, double outer) {
    const auto& e = fill.path.elements();
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].center, centre);
    EXPECT_EQ(e[0].radius, outer - 1);
    EXPECT_DOUBLE_EQ(e[0].startAngle, kRingTop);
    EXPECT_DOUBLE_EQ(e[0].startAngle - e[0].endAngle, 2 * M_PI);
    EXPECT_FALSE(e[0].clockwise);
    EXPECT_EQ(e[1].radius, outer);
    EXPECT_DOUBLE_EQ(e[1].endAngle - e[1].startAngle, 2 * M_PI);
    EXPECT_TRUE(e[1].clockwise);
    EXPECT_EQ(fill.fillRule, platform::FillRule::NonZero);
    EXPECT_EQ(fill.color, platform::Color::rgb255(236, 106, 0));
}

}  // namespace

// A share of zero or below draws only the thin circle, and a share over 100 draws a full turn, as
// the -20 and 250 rows show.
TEST(AmountRingTest, ZeroPartialAndFullShares) {
    struct Case {
        int32_t percent;
        double side;
        size_t fills;
        double sweep;      // of the band, in turns
        double bandOuter;  // its outer radius
    };
    // Outer radius: side / 2 - 9 truncated; the band is 4 points with the thin line below a
    // radius of 50 and 10 points from 50 on.
    const Case cases[] = {
        {0, 100, 1, 0, 0},         {-20, 100, 1, 0, 0},  {45, 100, 2, 0.45, 41 - 1 + 4},
        {100, 100, 2, 1, 44},      {250, 100, 2, 1, 44}, {30, 118, 2, 0.3, 49 + 10},
        {30, 117, 2, 0.3, 48 + 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.percent << "% on " << c.side);
        PlatformTestScope scope;
        auto ring = std::make_shared<AmountRing>(platform::Rect{0, 0, c.side, c.side});
        ring->setPercent(c.percent, platform::Value(std::to_string(c.percent) + "%"), true);
        const auto drawn = fills(*ring);
        ASSERT_EQ(drawn.size(), c.fills);
        // For side 117: trunc(58.5 - 9) = 49, under 50, so the band's outer radius is 49 - 1 + 4 =
        // 52; for 118 it is 50, giving 49 + 10 = 59.
        const double outer = std::trunc(c.side / 2 - 9);
        EXPECT_EQ(ring->percentLayer()->outerRadius(), outer);
        expectThinCircle(drawn[0], {c.side / 2, c.side / 2}, outer);
        // Rows with no band stop after the thin circle.
        if (c.fills < 2) continue;
        const auto& band = drawn[1].path.elements();
        ASSERT_GE(band.size(), 2u);
        EXPECT_EQ(band[0].radius, c.bandOuter);
        EXPECT_DOUBLE_EQ(band[0].startAngle, kRingTop);
        // A tolerance instead of exact equality, since 0.45 and 0.3 of a turn do not come out
        // exact in doubles.
        EXPECT_NEAR(band[0].endAngle - band[0].startAngle, c.sweep * 2 * M_PI, 1e-12);
        EXPECT_TRUE(band[0].clockwise) << "from 12 o'clock clockwise on screen";
        // The band's inner edge runs back counter-clockwise at the outer radius, closing the
        // shape.
        EXPECT_EQ(band[1].radius, outer);
        EXPECT_DOUBLE_EQ(band[1].endAngle, kRingTop);
        EXPECT_FALSE(band[1].clockwise);
    }
}

// At 118 points the band's outer radius of 59 is half the side, the ring's edge.
TEST(AmountRingTest, TheBandReachesTheEdgeOfA118PointRing) {
    PlatformTestScope scope;
    auto ring = std::make_shared<AmountRing>(platform::Rect{0, 0, 118, 118});
    ring->setPercent(50, platform::Value("50%"), false);
    const auto drawn = fills(*ring);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[1].path.elements()[0].radius, 59);
}

TEST(AmountRingTest, CentreTextFromTextOrNumber) {
    struct Case {
        platform::Value amount;
        std::string shown;
    };
    // Text and numbers are shown as written; null and an array show nothing.
    const Case cases[] = {{platform::Value("45%"), "45%"}, {platform::Value(0), "0"},
                          {platform::Value(12.5), "12.5"}, {platform::Value(""), ""},
                          {platform::Value(), ""},         {platform::Value::array(), ""}};
    for (const Case& c : cases) {
        PlatformTestScope scope;
        auto ring = std::make_shared<AmountRing>(platform::Rect{0, 0, 80, 80});
        ring->setPercent(45, c.amount, true);
        ring->layoutIfNeeded();
        EXPECT_EQ(ring->percentLabel()->text(), c.shown) << c.amount.dump();
        // The label is 50 points wide in an 80-point ring, so its origin is (80 - 50) / 2 = 15.
        EXPECT_EQ(ring->percentLabel()->frame(), (platform::Rect{15, 15, 50, 50}))
            << "centred, keeping its size";
    }
}

TEST(AmountRingTest, LabelLooksAndTypeLeavesTheDrawingAlone) {
    PlatformTestScope scope;
    auto plain = std::make_shared<AmountRing>(platform::Rect{0, 0, 100, 100});
    auto typed = std::make_shared<AmountRing>(platform::Rect{0, 0, 100, 100});
    typed->setType(7);
    plain->setPercent(60, platform::Value("60%"), true);
    typed->setPercent(60, platform::Value("60%"), true);
    // The type is stored on the layer, but the drawing has the same command count and the same
    // band path.
    EXPECT_EQ(typed->percentLayer()->type(), 7);
    EXPECT_EQ(plain->percentLayer()->drawing().commands().size(),
              typed->percentLayer()->drawing().commands().size());
    EXPECT_EQ(fills(*plain)[1].path, fills(*typed)[1].path);

    const auto& label = *plain->percentLabel();
    EXPECT_EQ(label.font(), platform::Font::systemFont(23));
    EXPECT_EQ(label.textColor(), platform::Color::rgb255(236, 106, 0));
    EXPECT_TRUE(label.adjustsFontSizeToFitWidth());
    // The smallest scale lets the 23-point font shrink to about 10 points.
    EXPECT_NEAR(label.minimumScaleFactor() * 23, 10, 1e-9);
    EXPECT_EQ(plain->subviews().back(), plain->percentLayer()) << "the drawing lies above the label";
    // The drawing is the last subview, above the label, and takes no touches.
    EXPECT_FALSE(plain->percentLayer()->isUserInteractionEnabled());
}
