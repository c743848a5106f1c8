/*
 * A grid point whose corner radius follows its size and whose look is rebuilt on every state
 * change. applyLook picks border and fill from the selection and from whether the point is a small
 * preview one.
 */
#include "Classes/lock/LockPointButton.h"

#include <algorithm>

#include "Classes/ui/Palette.h"

using platform::Color;

LockPointButton::LockPointButton(const platform::Rect& frame) : Button(frame) {
    // Half the shorter side gives a circle: a 60 by 60 point gets a radius of 30.
    setCornerRadius(std::min(frame.size.width, frame.size.height) / 2);
    setClipsToBounds(true);
    applyLook();
}

void LockPointButton::setBounds(const platform::Rect& bounds) {
    Button::setBounds(bounds);
    // The radius is recomputed so that a resized point stays round.
    setCornerRadius(std::min(bounds.size.width, bounds.size.height) / 2);
}

Color LockPointButton::strokeColor() {
    return Palette::kLockPoint;
}

void LockPointButton::stateDidChange() {
    Button::stateDidChange();
    applyLook();
}

void LockPointButton::applyLook() {
    // The small preview points are filled solid; the big ones keep a see-through centre.
    const bool small = bounds().size.width < 20;
    if (isSelected()) {
        setBorderColor(strokeColor());
        setBorderWidth(small ? 0 : 2);
        setBackgroundColor(small ? strokeColor() : strokeColor().withAlpha(0.35));
    } else {
        setBorderColor(Color::white().withAlpha(0.8));
        setBorderWidth(1);
        setBackgroundColor(Color::clear());
    }
}
