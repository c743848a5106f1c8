/*
 * Paints platform images through a QPainter. paint() asks the library for pixels and a point size
 * and paints a placeholder when it gets no pixels. It then recolours template images and either
 * nine-slices images with cap insets or draws the whole picture into the rectangle that placed()
 * computes. placed() works in points; drawImage scales the picture's pixels into that rectangle.
 */
#include "Render/ImagePainter.h"

#include <QPainter>
#include <algorithm>

#include "Render/ImageLibrary.h"
#include "Render/QtConversions.h"
#include "Render/TextPainter.h"

namespace render {

namespace {

using platform::ContentMode;

// Keeps the picture's alpha and replaces its colour: SourceIn paints `color` only where the
// picture has coverage, weighted by that coverage.
QImage tinted(const QImage& picture, const QColor& color) {
    QImage result(picture.size(), QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter p(&result);
    p.drawImage(0, 0, picture);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(result.rect(), color);
    return result;
}

// A stretchable image: corners keep their size, edges stretch along, the middle both ways.
void drawNineSlice(QPainter& painter, const QImage& picture, platform::Size pointSize,
                   const platform::EdgeInsets& caps, const QRectF& box) {
    // Pixels per point of this picture, for mapping the point-based cap insets onto pixels: 120
    // pixels over 60 points gives 2. The max() avoids dividing by a zero size.
    const double sx = picture.width() / std::max(1.0, pointSize.width);
    const double sy = picture.height() / std::max(1.0, pointSize.height);
    // Caps on the destination are limited to half the box so that opposite corners never overlap:
    // a left cap of 20 in a 30-wide box becomes 15. The caps on the source side are not limited.
    const double left = std::min(caps.left, box.width() / 2), right = std::min(caps.right, box.width() / 2);
    const double top = std::min(caps.top, box.height() / 2), bottom = std::min(caps.bottom, box.height() / 2);
    const double xs[] = {0, caps.left, pointSize.width - caps.right, pointSize.width};
    const double ys[] = {0, caps.top, pointSize.height - caps.bottom, pointSize.height};
    const double dxs[] = {box.left(), box.left() + left, box.right() - right, box.right()};
    const double dys[] = {box.top(), box.top() + top, box.bottom() - bottom, box.bottom()};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const QRectF target(dxs[col], dys[row], dxs[col + 1] - dxs[col], dys[row + 1] - dys[row]);
            const QRectF source(xs[col] * sx, ys[row] * sy, (xs[col + 1] - xs[col]) * sx,
                                (ys[row + 1] - ys[row]) * sy);
            // Empty slices are skipped, for example a zero cap, or a middle that vanishes when the
            // box is exactly two caps wide.
            if (target.width() <= 0 || target.height() <= 0 || source.width() <= 0 || source.height() <= 0)
                continue;
            painter.drawImage(target, picture, source);
        }
    }
}

}  // namespace

QRectF ImagePainter::placed(platform::Size size, const QRectF& box, ContentMode mode) {
    const double w = size.width, h = size.height;
    switch (mode) {
        case ContentMode::ScaleToFill:
        case ContentMode::Redraw:
            return box;
        case ContentMode::ScaleAspectFit:
        case ContentMode::ScaleAspectFill: {
            // Example: 100×50 into a 200×200 box. Fit takes s = min(2, 4) = 2 and gives 200×100
            // centred at y 50. Fill takes s = 4 and gives 400×200 starting at x −100, which runs
            // past the box and is not clipped here.
            if (w <= 0 || h <= 0) return box;
            const double fit = std::min(box.width() / w, box.height() / h);
            const double fill = std::max(box.width() / w, box.height() / h);
            const double s = mode == ContentMode::ScaleAspectFit ? fit : fill;
            return {box.center().x() - w * s / 2, box.center().y() - h * s / 2, w * s, h * s};
        }
        default:
            break;
    }
    // Every other mode keeps the natural size without scaling: it is centred first, then pinned to
    // the edges the mode names.
    double x = box.center().x() - w / 2;
    double y = box.center().y() - h / 2;
    switch (mode) {
        case ContentMode::Top:
        case ContentMode::TopLeft:
        case ContentMode::TopRight:
            y = box.top();
            break;
        case ContentMode::Bottom:
        case ContentMode::BottomLeft:
        case ContentMode::BottomRight:
            y = box.bottom() - h;
            break;
        default:
            break;
    }
    switch (mode) {
        case ContentMode::Left:
        case ContentMode::TopLeft:
        case ContentMode::BottomLeft:
            x = box.left();
            break;
        case ContentMode::Right:
        case ContentMode::TopRight:
        case ContentMode::BottomRight:
            x = box.right() - w;
            break;
        default:
            break;
    }
    return {x, y, w, h};
}

void ImagePainter::paint(QPainter& painter, const platform::Image& image, const QRectF& box, ContentMode mode,
                         const platform::Color& tint) {
    // A null image or an empty box draws nothing, not even a placeholder.
    if (image.isNull() || box.isEmpty()) return;
    QImage picture = library_.picture(image, scale_);
    if (picture.isNull()) {
        paintPlaceholder(painter, image, box);
        return;
    }
    // The size is taken before tinting; tinted() keeps the pixel size, so the size stays valid.
    const platform::Size size = library_.pointSize(image, picture);
    if (image.renderingMode() == platform::ImageRenderingMode::AlwaysTemplate)
        picture = tinted(picture, qtColor(tint));
    const platform::EdgeInsets& caps = image.capInsets();
    // Caps apply only to the stretching modes; other modes draw the whole picture and ignore its
    // caps.
    if (caps != platform::EdgeInsets{} && (mode == ContentMode::ScaleToFill || mode == ContentMode::Redraw)) {
        drawNineSlice(painter, picture, size, caps, box);
        return;
    }
    painter.drawImage(placed(size, box, mode), picture);
}

void ImagePainter::paintPlaceholder(QPainter& painter, const platform::Image& image, const QRectF& box) {
    painter.save();
    // The clip is intersected with any clip already set, and save()/restore() undo it along with
    // the pen and brush.
    painter.setClipRect(box, Qt::IntersectClip);
    painter.setPen(QPen(QColor(200, 200, 205), 1));
    painter.setBrush(QColor(236, 236, 240));
    // A half-point inset keeps the 1-point outline inside the box.
    painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
    const std::string label = image.name().empty() ? std::string("image") : image.name();
    // The label is 30 % of the box height, between 6 and 12: a 20-point box gives 6, a 100-point
    // box gives 12.
    const double size = std::clamp(box.height() * 0.3, 6.0, 12.0);
    paintPlainText(painter, label, platform::Font::systemFont(size), platform::Color::withWhite(0.55),
                   platform::TextAlignment::Center, box.adjusted(2, 0, -2, 0));
    painter.restore();
}

}  // namespace render
