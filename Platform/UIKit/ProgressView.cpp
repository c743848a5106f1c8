/*
 * Keeps the progress share between 0 and 1, asks for a redraw on each change, and reports a fixed
 * bar height.
 */
#include "Platform/UIKit/ProgressView.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr double kBarHeight = 2;

}  // namespace

ProgressView::ProgressView() = default;

ProgressView::ProgressView(const Rect& frame) : View(frame) {}

void ProgressView::setProgress(double progress, bool animated) {
    (void)animated;
    // NaN would pass through clamp unchanged, so it becomes 0; otherwise 1.5 becomes 1 and -0.2
    // becomes 0.
    progress_ = std::isnan(progress) ? 0.0 : std::clamp(progress, 0.0, 1.0);
    setNeedsDisplay();
}

Size ProgressView::sizeThatFits(Size size) const {
    // The offered width is kept; only the height is fixed.
    return {size.width, kBarHeight};
}

}  // namespace platform
