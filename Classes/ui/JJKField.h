#pragma once

#include "Platform/UIKit/TextField.h"

// A text field whose placeholder starts a third of the way in (the pay sheet's password
// entry); otherwise the standard text field.
class JJKField : public platform::TextField {
public:
    using TextField::TextField;

    // (0.35 × width, y + 2, width − 10, height) for the bounds (x, y, width, height).
    platform::Rect placeholderRectForBounds(const platform::Rect& bounds) const override;
};
