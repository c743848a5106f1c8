#pragma once

#include <QRectF>

#include "Render/PaintContext.h"

namespace platform {
class View;
}

namespace render {

// Walks a view tree and paints it, back to front: for each visible view its background
// (with the corner radius), what its kind shows and what its drawRect recorded, its subviews
// (within its bounds when it clips, rounded when it has a corner radius), then its border.
// Geometry follows the platform: a view sits at its centre with its transform, and its
// subviews are placed in its bounds' coordinates, so a scroll view's offset moves them.
// Views outside the painted area are skipped.
class ViewPainter {
public:
    explicit ViewPainter(PaintContext& context) : context_(context) {}

    // Paints `view` and its subviews in the painter's current coordinates, which are those
    // of the view's superview (a window's are the screen's).
    void paint(platform::View& view);

private:
    void paintView(platform::View& view, double opacity, const QRectF& visible);

    PaintContext& context_;
};

}  // namespace render
