#pragma once

#include <algorithm>

#include "Classes/ui/Metrics.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/View.h"

// The room a text has on its line before what stands beside it: a server's name or tag that
// needs more than that room ends in "…" there instead of running over its neighbour.

// The width of a text at `x` that would take `wanted` points and may reach `end` at the most:
// its own width where that fits, what is left before `end` where not, never below zero.
inline double widthUpTo(double x, double end, double wanted) {
    return std::clamp(end - x, 0.0, std::max(0.0, wanted));
}

// Where a text left of `neighbour` on its line may end: the text gap short of it.
inline double endBefore(const platform::View& neighbour) {
    return neighbour.frame().minX() - Metrics::kTextGap;
}

// A name that needs more room than its label has (a period's number, a claim's remaining days,
// a column's heading on a narrow screen) shrinks its font to the label's width, down to the
// name floor, before it ends in "…" (platform::fitText). Set after its font.
inline void keepNameWhole(platform::Label& label) {
    const double size = label.font().pointSize();
    label.setAdjustsFontSizeToFitWidth(true);
    label.setMinimumScaleFactor(size > Metrics::kNameFontFloor ? Metrics::kNameFontFloor / size : 1.0);
}
