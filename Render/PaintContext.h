#pragma once

class QPainter;

namespace render {

class ImagePainter;

// What the painters of one frame share.
struct PaintContext {
    QPainter& painter;
    ImagePainter& images;
    double scale = 2;  // pixels per point of the frame
    // Set by a painter that drew something moving (a spinning activity indicator), so that
    // a window host knows to paint another frame soon.
    bool animating = false;
};

}  // namespace render
