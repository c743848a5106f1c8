#pragma once

#include <QImage>
#include <string>

#include "Platform/Foundation/Value.h"
#include "Platform/UIKit/Geometry.h"

namespace render {

// The app's own simple images, drawn in code from a line of the images folder's catalog
// ("images.json"): each entry names a size in points and a recipe:
//   "fill"   a plain colour, or a top-to-bottom gradient to "color2"; with "foot" a band of that
//            colour across the lowest 14 % (where a screen lays a link of its own colour)
//   "mark"   a coloured disc or rounded square ("shape": "circle" | "rounded") with a short
//            white "text" (bank logos)
//   "icon"   a line pictogram ("glyph", see ImageArt.cpp) in "color"
//   "tag"    a small rounded label with "text" in white on "color"
//   "button" a rounded bar of "color"
//   "frame"  a rounded outline of "color" (text field backgrounds), optionally filled with "fill"
//   "line"   a hairline of "color" along the bottom edge
//   "logo"   the brand mark with the name "鲸鲸理财" beside it
//   "page"   a full-screen guide page: a gradient from "color" to "color2", with "text"
//            and "subtitle", and with "panel" a light card of that colour across its lower
//            part (for a screen's own text laid over the picture)
//   "steps"  a progress line of "count" stops, the first "reached" in "color", the rest in
//            "color2"
//   "ticket" a card of a gradient from "color" to "color2" with a light stub of "panel"
//            across its left "stub" share (0 to 1), parted by a dashed line (a red packet: its
//            figure stands on the stub in its own colour)
// Unknown recipes draw nothing (the painter then shows the placeholder).
class ImageArt {
public:
    // Draws `recipe` at `size` points times `scale` pixels per point; a null image for an
    // unknown recipe.
    static QImage draw(const platform::Value& recipe, platform::Size size, double scale);
};

}  // namespace render
