/*
 * Base behaviour for gesture recognisers. It keeps the first touch of each delivery for
 * locationInView, holds a list of actions, and tracks a state that subclasses move through
 * setState. A cancel sets the state to Cancelled. fireActions runs the actions and then resets to
 * Possible, calling didReset so subclasses can clear their own data.
 */
#include "Platform/UIKit/GestureRecognizer.h"

#include "Platform/UIKit/View.h"

namespace platform {

GestureRecognizer::GestureRecognizer(Action action) {
    // Empty functions are dropped, so fireActions never calls an action without a target.
    if (action) actions_.push_back(std::move(action));
}

void GestureRecognizer::addAction(Action action) {
    if (action) actions_.push_back(std::move(action));
}

void GestureRecognizer::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Disabling also abandons any gesture in progress by returning to Possible.
    if (!enabled) reset();
}

Point GestureRecognizer::locationInView(const View* view) const {
    return lastTouch_ ? lastTouch_->locationInView(view) : Point{};
}

void GestureRecognizer::touchesBegan(const Touches& touches) {
    // Only the first touch of a delivery is kept; empty deliveries leave the last one in place.
    if (!touches.empty()) lastTouch_ = touches.front();
}

void GestureRecognizer::touchesMoved(const Touches& touches) {
    if (!touches.empty()) lastTouch_ = touches.front();
}

void GestureRecognizer::touchesEnded(const Touches& touches) {
    if (!touches.empty()) lastTouch_ = touches.front();
}

void GestureRecognizer::touchesCancelled(const Touches& touches) {
    if (!touches.empty()) lastTouch_ = touches.front();
    state_ = State::Cancelled;
}

void GestureRecognizer::fireActions() {
    // An action may remove the recogniser from its view, or add actions: run a copy.
    const auto actions = actions_;
    for (const auto& action : actions) action(*this);
    // The reset comes after the actions, so during them state() still reports the state that led
    // to firing.
    reset();
}

void GestureRecognizer::reset() {
    state_ = State::Possible;
    didReset();
}

}  // namespace platform
