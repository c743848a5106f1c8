#include "Render/PathConversion.h"

#include <cmath>
#include <numbers>

#include "Render/QtConversions.h"

namespace render {

namespace {

constexpr double kTurn = 2 * std::numbers::pi;

double degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

}  // namespace

double arcSweep(double startAngle, double endAngle, bool clockwise) {
    const double delta = clockwise ? endAngle - startAngle : startAngle - endAngle;
    double sweep = delta >= kTurn ? kTurn : std::fmod(delta, kTurn);
    if (sweep < 0) sweep += kTurn;
    return clockwise ? sweep : -sweep;
}

QPainterPath qtPath(const platform::Path& path, platform::FillRule rule) {
    using Kind = platform::PathElement::Kind;
    QPainterPath q;
    // Every element after the first continues from the current point, as on the platform:
    // a line or an arc starts with a line from wherever the last element ended.
    for (const auto& e : path.elements()) {
        const bool empty = q.elementCount() == 0;
        switch (e.kind) {
            case Kind::MoveTo:
                q.moveTo(qtPoint(e.point));
                break;
            case Kind::LineTo:
                if (empty) q.moveTo(qtPoint(e.point));
                q.lineTo(qtPoint(e.point));
                break;
            case Kind::Arc: {
                const QRectF box(e.center.x - e.radius, e.center.y - e.radius, 2 * e.radius, 2 * e.radius);
                const QPointF start(e.center.x + e.radius * std::cos(e.startAngle),
                                    e.center.y + e.radius * std::sin(e.startAngle));
                if (empty) {
                    q.moveTo(start);
                } else {
                    q.lineTo(start);
                }
                // Qt counts angles counter-clockwise on the screen.
                q.arcTo(box, -degrees(e.startAngle),
                        -degrees(arcSweep(e.startAngle, e.endAngle, e.clockwise)));
                break;
            }
            case Kind::Rect:
                q.addRect(qtRect(e.rect));
                break;
            case Kind::RoundedRect:
                q.addRoundedRect(qtRect(e.rect), e.radius, e.radius);
                break;
            case Kind::Ellipse:
                q.addEllipse(qtRect(e.rect));
                break;
            case Kind::Close:
                q.closeSubpath();
                break;
        }
    }
    // Set last: on an empty path it would start the path with a point at the origin.
    q.setFillRule(rule == platform::FillRule::EvenOdd ? Qt::OddEvenFill : Qt::WindingFill);
    return q;
}

}  // namespace render
