#pragma once

#include "Platform/UIKit/Geometry.h"
#include "Platform/UIKit/TextMeasurer.h"

namespace platform {

class Label;

// How a label shows its text in the room it has: the one place that decides it, for the
// renderer that paints the text and for the checks of what a user reads.
//
// A text that fits stands in the label's bounds at its font. A one-line label that adjusts its
// font to its width first shrinks the font until the text fits, down to its minimum scale
// factor; a label that also widens into free space then takes the room beside it, up to its
// showing neighbours in its superview (or the superview's edges), before anything is cut.
// What still does not fit is truncated by the label's line-break mode.
struct FittedText {
    // The lines, laid out at the label's own font for a width of `box.width() / scale`.
    TextLayout layout;
    // The factor the font is drawn at (1 unless the font was shrunk).
    double scale = 1;
    // Where the lines stand, in the label's coordinates: its bounds, or wider when it widened.
    Rect box;
};

FittedText fitText(const Label& label);

}  // namespace platform
