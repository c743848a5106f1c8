#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Platform/UIKit/Geometry.h"

namespace platform {

class Label;

// Where a label's letters stand and whether its text fits it, for the check of what a user reads
// (ReadingCheck), in the installed text measurer's metrics.

// Where the letters of a label's text stand, in window points: its lines as the label fits
// them (fitText: at a shrunk font, or in the room it widened into), placed by its alignment
// and centred in its height (they stand out of the label when they need more height than it
// has), each line's box narrowed to the font's size. Nothing for an empty label.
std::optional<Rect> shownTextBox(const Label& label);

// The same, word by word: where the letters of each line stand, in window points, a box for
// each run of letters between spaces (also where they run past the label's edge, as they are
// drawn), as high as the font's size in the middle of its line and narrowed by the letters'
// side bearings. Nothing for an empty label or one of spaces only.
std::vector<Rect> shownLetterBoxes(const Label& label);

// Whether `label` cuts its text to its width (or to the room it widened into): a sentence
// saying so, or none. A one-glyph text drawn whole past the label's edges is not cut.
std::optional<std::string> cutFault(const Label& label);

// Whether `label`'s lines need more height than it has (more than half a line more): a sentence
// saying so, or none. The renderer draws them all, centred on the label, standing out of it.
std::optional<std::string> linesFault(const Label& label);

}  // namespace platform
