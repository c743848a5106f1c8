/*
 * A fixed-size switch: the constructors and setFrame keep only the origin, and a tap flips the
 * state and sends ValueChanged.
 */
#include "Platform/UIKit/Switch.h"

namespace platform {

Switch::Switch() : Control(Rect{{0, 0}, kSize}) {}

Switch::Switch(const Rect& frame) : Control(Rect{frame.origin, kSize}) {}

void Switch::setOn(bool on, bool animated) {
    (void)animated;
    // Setting the same value skips redrawing.
    if (on == on_) return;
    on_ = on;
    setNeedsDisplay();
}

void Switch::setFrame(const Rect& frame) {
    Control::setFrame({frame.origin, kSize});
}

Size Switch::sizeThatFits(Size size) const {
    (void)size;
    return kSize;
}

void Switch::touchUpInside(const Touch& touch) {
    // Keeps the switch alive while ValueChanged actions run.
    const auto keepAlive = sharedSelf<Switch>();
    setOn(!on_, true);
    sendActions(ControlEvent::ValueChanged);
    Control::touchUpInside(touch);
}

}  // namespace platform
