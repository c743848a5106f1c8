#pragma once

#include "Classes/forms/KeyboardLift.h"
#include "Platform/UIKit/TextField.h"

namespace platform {
class View;
}  // namespace platform

// The text-field delegate of the login and registration forms: the field being edited stays
// above the keyboard (see KeyboardLift), and the return key puts the keyboard away. The screen
// derives from it and says which view moves.
class LiftingTextFieldDelegate : public platform::TextFieldDelegate {
public:
    void textFieldDidBeginEditing(platform::TextField& field) override;
    void textFieldDidEndEditing(platform::TextField& field) override;
    bool textFieldShouldReturn(platform::TextField& field) override;

    const KeyboardLift& keyboardLift() const { return lift; }

protected:
    // The view that moves up: the screen's own.
    virtual platform::View& liftedView() = 0;

private:
    KeyboardLift lift;  // prewTag, prewMoveY
};
