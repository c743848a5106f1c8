/*
 * Paints a view's content by its kind: an image view's current image with its content mode and
 * tint, else text content, else control content.
 */
#include "Render/ViewContent.h"

#include "Platform/UIKit/ImageView.h"
#include "Render/ImagePainter.h"

namespace render {

void paintViewContent(platform::View& view, const QRectF& bounds, PaintContext& context) {
    if (const auto* image = dynamic_cast<platform::ImageView*>(&view)) {
        context.images.paint(context.painter, image->currentImage(), bounds, view.contentMode(),
                             view.tintColor());
        return;
    }
    if (paintTextContent(view, bounds, context)) return;
    paintControlContent(view, bounds, context);
}

}  // namespace render
