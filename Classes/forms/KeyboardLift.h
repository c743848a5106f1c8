#pragma once

#include <cstdint>

namespace platform {
class TextField;
class View;
}  // namespace platform

// Keeps the field being edited above the keyboard on a form (login, registration, card binding,
// the amounts of the wealth tool and the fund plans). When a field begins editing less than 250
// points above the bottom of the screen's view (the room the keyboard takes), the view moves up
// by the difference and grows by as much; when the editing ends it moves back.
struct KeyboardLift {
    static constexpr float kKeyboardRoom = 250;
    static constexpr double kDuration = 0.3;
    static constexpr const char* kAnimationName = "ResizeView";

    // The field's state of the lift: 1 the view was moved up, -1 no move was needed, 0 initial.
    int64_t prewTag = 0;
    // How far the view was moved up, in points.
    float prewMoveY = 0;

    void textFieldDidBeginEditing(platform::View& screenView, platform::TextField& field);
    void textFieldDidEndEditing(platform::View& screenView, platform::TextField& field);
};
