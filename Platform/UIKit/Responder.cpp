/*
 * Hands a window's first responder between responders: becoming one asks the current holder to
 * resign and gives up if it refuses; resigning clears the window's pointer, which is held weakly.
 * Touch events not overridden pass up nextResponder until one handles them or the chain ends.
 */
#include "Platform/UIKit/Responder.h"

#include "Platform/UIKit/Touch.h"
#include "Platform/UIKit/Window.h"

namespace platform {

bool Responder::isFirstResponder() const {
    const auto window = responderWindow();
    // Compares pointers; a responder without a window is never first.
    return window && window->firstResponder().get() == this;
}

bool Responder::becomeFirstResponder() {
    if (isFirstResponder()) return true;
    if (!canBecomeFirstResponder()) return false;
    const auto window = responderWindow();
    if (!window) return false;
    if (const auto current = window->firstResponder()) {
        // On refusal the current holder keeps the place.
        if (!current->resignFirstResponder()) return false;
    }
    window->setFirstResponder(weak_from_this());
    didBecomeFirstResponder();
    return true;
}

bool Responder::resignFirstResponder() {
    // Returns true without consulting canResignFirstResponder or calling didResignFirstResponder.
    if (!isFirstResponder()) return true;
    if (!canResignFirstResponder()) return false;
    if (const auto window = responderWindow()) window->setFirstResponder({});
    didResignFirstResponder();
    return true;
}

void Responder::touchesBegan(const Touches& touches) {
    // With no next responder the touches are dropped.
    if (const auto next = nextResponder()) next->touchesBegan(touches);
}

void Responder::touchesMoved(const Touches& touches) {
    if (const auto next = nextResponder()) next->touchesMoved(touches);
}

void Responder::touchesEnded(const Touches& touches) {
    if (const auto next = nextResponder()) next->touchesEnded(touches);
}

void Responder::touchesCancelled(const Touches& touches) {
    if (const auto next = nextResponder()) next->touchesCancelled(touches);
}

}  // namespace platform
