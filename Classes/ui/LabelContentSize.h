#pragma once

#include "Platform/UIKit/Geometry.h"
#include "Platform/UIKit/Label.h"

// The size a label's text takes within the label's current frame: wrapped at the frame's
// width with the label's font, line-break mode and alignment, with only the lines that fit in
// the frame's height (at least one; the last visible one truncated).
platform::Size contentSize(const platform::Label& label);

// Where a frame given for a label is lower than its text needs at the frame's width (a 13-point
// date in a 10-point line, a note of three lines in a box of two), the label grows downwards,
// its top and width kept, to hold the text whole; a frame that holds it stays as it is.
void growToHoldText(platform::Label& label);

// Where a one-line label's frame is narrower than its text (a five-character word at 20 points
// in an 80-point label), the label widens to the right, its left edge, top and height kept, into
// the free room beside it, to hold the text whole; a frame that holds it stays as it is.
void widenToHoldText(platform::Label& label);

// Where a multi-line label's frame cannot grow (a row's text from the server: a red packet's
// rule, a coupon's description), the label shows the lines its height holds, the last ending in
// "…", instead of drawing the rest over what lies above and below it. Set after its font.
void keepLinesWithinHeight(platform::Label& label);
