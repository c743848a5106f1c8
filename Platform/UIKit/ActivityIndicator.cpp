/*
 * Implements the spinner's state. The animating and hides-when-stopped flags together decide
 * whether it is hidden, and the style alone decides its size.
 */
#include "Platform/UIKit/ActivityIndicator.h"

namespace platform {

ActivityIndicator::ActivityIndicator(ActivityIndicatorStyle style) : style_(style) {
    // It starts hidden and sized to its style: 37 by 37 for WhiteLarge, 20 by 20 for the others.
    setFrame({{0, 0}, sizeThatFits({})});
    setHidden(true);
}

void ActivityIndicator::setStyle(ActivityIndicatorStyle style) {
    style_ = style;
    setNeedsDisplay();
}

void ActivityIndicator::setHidesWhenStopped(bool hides) {
    hidesWhenStopped_ = hides;
    // While animating it stays visible, and the new setting only shows once stopAnimating runs.
    if (!animating_) setHidden(hides);
}

void ActivityIndicator::startAnimating() {
    animating_ = true;
    setHidden(false);
}

void ActivityIndicator::stopAnimating() {
    animating_ = false;
    if (hidesWhenStopped_) setHidden(true);
}

Size ActivityIndicator::sizeThatFits(Size size) const {
    (void)size;
    return style_ == ActivityIndicatorStyle::WhiteLarge ? Size{37, 37} : Size{20, 20};
}

}  // namespace platform
