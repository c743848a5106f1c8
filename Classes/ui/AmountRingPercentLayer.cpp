/*
 * Draws the ring in the brand colour. drawRect sets antialiasing and round caps and derives two
 * radii from the width. It then fills a one-point full circle (DrawAll) and a band over the share
 * (DrawLeft). The radii are stored for the getters, so they describe the last drawing. setPercent
 * only stores the share and asks for a redraw.
 */
#include "Classes/ui/AmountRingPercentLayer.h"

#include <cmath>

using namespace platform;

namespace {

constexpr double kTwelveOClock = -M_PI / 2;

}  // namespace

AmountRingPercentLayer::AmountRingPercentLayer() : AmountRingPercentLayer(Rect{}) {}

AmountRingPercentLayer::AmountRingPercentLayer(const Rect& frame) : View(frame) {
    setBackgroundColor(Color::clear());
    setUserInteractionEnabled(false);
}

void AmountRingPercentLayer::setPercent(double percent) {
    percent_ = percent;
    setNeedsDisplay();
}

Point AmountRingPercentLayer::centre() const {
    const Rect f = frame();
    return {f.width() / 2, f.height() / 2};
}

void AmountRingPercentLayer::drawRect(GraphicsContext& context, const Rect& rect) {
    (void)rect;
    context.setShouldAntialias(true);
    context.setLineCap(LineCap::Round);
    context.setLineWidth(1);
    context.setFillColor(ringColor());
    // Leaves 9 points outside the circle for the band. A width of 100 gives an outer radius of 41
    // and an inner radius of 40.
    outerRadius_ = static_cast<int32_t>(bounds().width() * 0.5 - 9);
    innerRadius_ = outerRadius_ - 1;
    DrawAll(context);
    DrawLeft(context);
}

void AmountRingPercentLayer::DrawAll(GraphicsContext& context) {
    // Two full circles run in opposite directions: the non-zero fill leaves the inside empty
    // and paints a one-point circle line.
    const Point c = centre();
    context.addArc(c, innerRadius_, kTwelveOClock, kTwelveOClock - 2 * M_PI, false);
    context.addArc(c, outerRadius_, kTwelveOClock - 2 * M_PI, kTwelveOClock, true);
    context.fillPath(FillRule::NonZero);
}

void AmountRingPercentLayer::DrawLeft(GraphicsContext& context) {
    // An empty share has no area; drawing it would only add an invisible sliver.
    if (!(percent_ > 0)) return;
    const Point c = centre();
    // The band's outer edge is 4 points past the inner radius for small rings and 10 points for
    // others. Width 100: 40 + 4 = 44, so the band runs from radius 41 to 44. Width 200: 90 + 10 =
    // 100, exactly the half width.
    const double band = innerRadius_ + (outerRadius_ < 50 ? 4 : 10);
    // The end angle grows with the share. At 0.25 it is -π/2 + π/2 = 0, a quarter turn from 12
    // o'clock.
    const double end = kTwelveOClock + percent_ * 2 * M_PI;
    // Out along the band's edge and back along the circle's outer edge, so the filled region is
    // the ring between the two radii over the share.
    context.addArc(c, band, kTwelveOClock, end, true);
    context.addArc(c, outerRadius_, end, kTwelveOClock, false);
    context.closePath();
    context.fillPath(FillRule::NonZero);
}
