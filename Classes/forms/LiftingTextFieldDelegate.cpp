/*
 * Forwards the text-field editing events to a KeyboardLift, which moves the view the screen names
 * through liftedView.
 */
#include "Classes/forms/LiftingTextFieldDelegate.h"

void LiftingTextFieldDelegate::textFieldDidBeginEditing(platform::TextField& field) {
    lift.textFieldDidBeginEditing(liftedView(), field);
}

void LiftingTextFieldDelegate::textFieldDidEndEditing(platform::TextField& field) {
    lift.textFieldDidEndEditing(liftedView(), field);
}

bool LiftingTextFieldDelegate::textFieldShouldReturn(platform::TextField& field) {
    field.resignFirstResponder();
    return true;
}
