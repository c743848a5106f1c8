#include "Classes/forms/KeyboardLift.h"

#include "Platform/UIKit/TextField.h"
#include "Platform/UIKit/View.h"

using platform::Rect;
using platform::View;

namespace {

// The frame is set at once and again inside the named animation, as the platform's
// begin/commit animations do.
void setFrameAnimated(View& view, const Rect& frame) {
    view.setFrame(frame);
    View::animateNamed(KeyboardLift::kAnimationName, KeyboardLift::kDuration,
                       [&view, frame] { view.setFrame(frame); });
}

}  // namespace

void KeyboardLift::textFieldDidBeginEditing(View& screenView, platform::TextField& field) {
    // The field's place in the window, against the bottom of the screen's view.
    const Rect inWindow = field.convertRectToView(field.bounds(), nullptr);
    const float gap = static_cast<float>(screenView.frame().height() - (inWindow.y() + inWindow.height()));
    if (gap >= kKeyboardRoom) {
        prewTag = -1;
        return;
    }
    prewTag = 1;
    prewMoveY = kKeyboardRoom - gap;
    Rect frame = screenView.frame();
    frame.origin.y -= prewMoveY;
    frame.size.height += prewMoveY;
    setFrameAnimated(screenView, frame);
}

void KeyboardLift::textFieldDidEndEditing(View& screenView, platform::TextField& field) {
    if (prewTag == -1) return;
    Rect frame = screenView.frame();
    if (prewTag == 1) {
        frame.origin.y += prewMoveY;
        frame.size.height -= prewMoveY;
    }
    setFrameAnimated(screenView, frame);
    field.resignFirstResponder();
}
