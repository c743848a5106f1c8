#pragma once

#include "Platform/UIKit/Button.h"

// One round point of the gesture grid (or of its small preview): a ring that fills with the
// stroke's colour while the point is selected.
class LockPointButton : public platform::Button {
public:
    explicit LockPointButton(const platform::Rect& frame);

    // The stroke's colour, RGB (122, 203, 241).
    static platform::Color strokeColor();

    // Stays round at any size.
    void setBounds(const platform::Rect& bounds) override;

protected:
    void stateDidChange() override;

private:
    void applyLook();
};
