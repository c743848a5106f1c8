#pragma once

#include <QRectF>

#include "Platform/UIKit/Color.h"
#include "Platform/UIKit/Image.h"
#include "Platform/UIKit/View.h"

class QPainter;

namespace render {

class ImageLibrary;

// Draws images as image views and drawing commands show them.
class ImagePainter {
public:
    ImagePainter(ImageLibrary& library, double scale) : library_(library), scale_(scale) {}

    // `image` placed in `box` by `mode`; template images are filled with `tint`, resizable
    // ones stretch their middle only. An image the library does not have is shown as a
    // placeholder (a light box with the image's name) filling `box`.
    void paint(QPainter& painter, const platform::Image& image, const QRectF& box, platform::ContentMode mode,
               const platform::Color& tint);

    // The placeholder alone.
    static void paintPlaceholder(QPainter& painter, const platform::Image& image, const QRectF& box);

    // Where an image of `size` goes in `box` for `mode`.
    static QRectF placed(platform::Size size, const QRectF& box, platform::ContentMode mode);

private:
    ImageLibrary& library_;
    double scale_;
};

}  // namespace render
