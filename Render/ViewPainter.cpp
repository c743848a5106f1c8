/*
 * Paints a view tree with QPainter, back to front: paint seeds the walk with the painter's current
 * opacity and its viewport, and paintView handles one view and then recurses into its subviews.
 * Each paintView call saves the painter, moves into the view's bounds coordinates and restores the
 * painter on every exit. As a result, transforms, clips and opacity set for one view reach only
 * that view and its subviews. Opacity is passed down as the product of every ancestor's alpha and
 * fade factors. The visible device rectangle shrinks at each clipping view, so a clipped subtree
 * that is wholly off screen returns early.
 */
#include "Render/ViewPainter.h"

#include <QPainter>
#include <QPainterPath>

#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/View.h"
#include "Render/CommandReplay.h"
#include "Render/QtConversions.h"
#include "Render/ViewContent.h"

namespace render {

namespace {

// How much a pressed button's title and image fade.
constexpr double kHighlightOpacity = 0.45;
// How much a disabled button fades, background included, when it has no disabled look of its
// own: it must not look tappable.
constexpr double kDisabledOpacity = 0.45;

// True only for a Button that is disabled and has no look of its own for the Disabled state; every
// other view type gives false.
bool dimmedAsDisabled(const platform::View& view) {
    const auto* button = dynamic_cast<const platform::Button*>(&view);
    return button && !button->isEnabled() && !button->hasOwnLook(platform::ControlState::Disabled);
}

QPainterPath roundedPath(const QRectF& rect, double radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

}  // namespace

void ViewPainter::paint(platform::View& view) {
    QPainter& painter = context_.painter;
    // What can be seen, in device coordinates.
    paintView(view, painter.opacity(), QRectF(painter.viewport()));
}

void ViewPainter::paintView(platform::View& view, double opacity, const QRectF& visible) {
    // A hidden view, or one with alpha 0 or below, paints nothing, and its subviews are skipped
    // with it.
    if (view.isHidden() || view.alpha() <= 0) return;
    // Opacity accumulates down the tree: a parent at 0.5 and a view alpha of 0.8 give 0.4, and a
    // dimmed disabled button then gets 0.4 × 0.45 = 0.18.
    opacity *= view.alpha();
    if (dimmedAsDisabled(view)) opacity *= kDisabledOpacity;
    QPainter& painter = context_.painter;
    painter.save();

    // Into the view's bounds coordinates: its centre, its transform, then its bounds' origin.
    const platform::Point center = view.center();
    const platform::Rect& platformBounds = view.bounds();
    const QRectF bounds = qtRect(platformBounds);
    // The order matters: move to the centre in superview coordinates, apply the transform about
    // that centre, then shift so the bounds' centre lands there. For example, centre (50,50) and
    // bounds origin (0,30) of size 100×100 give bounds centre (50,80), so bounds point (0,30) ends
    // up at (0,0).
    painter.translate(center.x, center.y);
    if (!view.transform().isIdentity()) painter.setTransform(qtTransform(view.transform()), true);
    painter.translate(-bounds.center().x(), -bounds.center().y());
    painter.setOpacity(opacity);

    // The bounds mapped to device coordinates; under a rotation this is the axis-aligned box
    // around them.
    const QRectF onDevice = painter.worldTransform().mapRect(bounds);
    const bool shown = onDevice.intersects(visible);
    // An off-screen view that clips cannot show any subview, so its whole subtree is skipped. A
    // non-clipping view goes on, because its subviews may reach into the visible area.
    if (!shown && view.clipsToBounds()) {
        painter.restore();
        return;
    }

    // The radius is capped at half the shorter side: a 40×20 view with corner radius 30 uses 10.
    const double radius = std::min(view.cornerRadius(), std::min(bounds.width(), bounds.height()) / 2);
    if (shown && !view.backgroundColor().isClear()) {
        if (radius > 0) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(qtColor(view.backgroundColor()));
            painter.drawRoundedRect(bounds, radius, radius);
        } else {
            painter.fillRect(bounds, qtColor(view.backgroundColor()));
        }
    }

    QRectF childVisible = visible;
    if (view.clipsToBounds()) {
        if (radius > 0) {
            painter.setClipPath(roundedPath(bounds, radius), Qt::IntersectClip);
        } else {
            painter.setClipRect(bounds, Qt::IntersectClip);
        }
        // Subviews of a clipping view only count as shown where they overlap this view's device
        // rectangle.
        childVisible = visible.intersected(onDevice);
    }

    if (shown) {
        paintViewContent(view, bounds, context_);
        const platform::GraphicsContext& drawing = view.drawing();
        if (!drawing.commands().empty()) replayCommands(painter, drawing, context_.images);
    }

    // The highlight fade applies only to subviews such as the title and image, not to the button's
    // own background or border.
    double childOpacity = opacity;
    if (const auto* button = dynamic_cast<const platform::Button*>(&view); button && button->isHighlighted())
        childOpacity *= kHighlightOpacity;
    const auto subviews = view.subviews();
    for (const auto& subview : subviews) paintView(*subview, childOpacity, childVisible);
    if (shown) {
        // Reset to this view's own opacity before the overlay, in case anything drawn since
        // changed the painter's opacity.
        painter.setOpacity(opacity);
        paintViewOverlay(view, bounds, context_);
    }

    if (shown && view.borderWidth() > 0 && !view.borderColor().isClear()) {
        painter.setOpacity(opacity);
        const double w = view.borderWidth();
        QPen pen(qtColor(view.borderColor()), w);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // The pen is centred on the path, so the rectangle is inset by half the width to keep the
        // stroke inside the bounds. Width 2 on a 100×40 view strokes a 98×38 rectangle at (1,1).
        // Its radius shrinks by the same half width, never below 0.
        const QRectF inner = bounds.adjusted(w / 2, w / 2, -w / 2, -w / 2);
        if (radius > 0) {
            painter.drawRoundedRect(inner, std::max(0.0, radius - w / 2), std::max(0.0, radius - w / 2));
        } else {
            painter.drawRect(inner);
        }
    }
    // Undoes this view's transform, clip, pen, brush and opacity, so siblings start from the
    // superview's state.
    painter.restore();
}

}  // namespace render
