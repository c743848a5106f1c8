/*
 * Measures the text's unwrapped width against the label's bounds to decide whether it scrolls and
 * how long one loop lasts.
 */
#include "Classes/shell/MarqueeLabel.h"

namespace {

double textWidth(const platform::Label& label) {
    constexpr double kUnbounded = 1e6;
    return label.sizeThatFits({kUnbounded, kUnbounded}).width;
}

}  // namespace

bool MarqueeLabel::scrolls() const {
    return !text().empty() && textWidth(*this) > bounds().size.width;
}

double MarqueeLabel::loopDuration() const {
    if (!scrolls() || scrollRate_ <= 0) return 0;
    // For example, a width of 200, spacing 20, rate 30 and no pause give 220 / 30, about 7.3
    // seconds.
    return pauseInterval_ + (textWidth(*this) + labelSpacing_) / scrollRate_;
}
