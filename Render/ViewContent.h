#pragma once

#include <QRectF>

#include "Render/PaintContext.h"

namespace platform {
class View;
}

namespace render {

// Paints what a view of a known kind shows beyond its background, its recorded drawing and
// its subviews: the text of labels, text fields and text views, the picture of image views,
// and the looks of switches, segmented controls, page controls, activity indicators and
// progress bars. `bounds` is the view's bounds. Views of other kinds show nothing more.
void paintViewContent(platform::View& view, const QRectF& bounds, PaintContext& context);

// What a view shows over its subviews: a scroll view's indicators while the user scrolls it.
void paintViewOverlay(platform::View& view, const QRectF& bounds, PaintContext& context);

// The kinds, one by one (TextContent.cpp and ControlContent.cpp).
bool paintTextContent(platform::View& view, const QRectF& bounds, PaintContext& context);
bool paintControlContent(platform::View& view, const QRectF& bounds, PaintContext& context);

}  // namespace render
