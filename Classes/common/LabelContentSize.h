#pragma once

#include "Platform/UIKit/Geometry.h"
#include "Platform/UIKit/Label.h"

// The size a label's text takes within the label's current frame: wrapped at the frame's
// width with the label's font, line-break mode and alignment, with only the lines that fit in
// the frame's height (at least one; the last visible one truncated).
platform::Size contentSize(const platform::Label& label);
