/*
 * Keeps the enabled, selected and highlighted flags, with each setter reporting a real change
 * through stateDidChange, and a list of event actions in insertion order. Touch handlers drive the
 * highlight and the touch events. Touch down highlights and sends TouchDown, moves track whether
 * the first touch is within reach, and the end sends TouchUpInside through touchUpInside or else
 * TouchUpOutside. A disabled control sends none of these.
 */
#include "Platform/UIKit/Control.h"

#include <algorithm>

namespace platform {

namespace {

// How far outside its bounds a finger may lift and still count as inside the control.
constexpr double kTouchReach = 70;

}  // namespace

void Control::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // Cleared directly rather than through setHighlighted, so disabling reports a single
    // stateDidChange.
    if (!enabled) highlighted_ = false;
    stateDidChange();
}

void Control::setSelected(bool selected) {
    if (selected == selected_) return;
    selected_ = selected;
    stateDidChange();
}

void Control::setHighlighted(bool highlighted) {
    if (highlighted == highlighted_) return;
    highlighted_ = highlighted;
    stateDidChange();
}

ControlState Control::state() const {
    ControlState state = ControlState::Normal;
    if (highlighted_) state = state | ControlState::Highlighted;
    if (!enabled_) state = state | ControlState::Disabled;
    if (selected_) state = state | ControlState::Selected;
    return state;
}

void Control::addAction(ControlEvent event, Handler handler, ActionKey key) {
    if (!handler) return;
    // A key counts as set when it has an owner or a non-empty tag; an empty key never replaces an
    // action and always appends.
    const bool keyed = key.owner != nullptr || !key.tag.empty();
    if (keyed) {
        for (auto& entry : actions_) {
            if (entry.event == event && entry.key == key) {
                // The replaced entry keeps its original place in the run order.
                entry.handler = std::move(handler);
                return;
            }
        }
    }
    actions_.push_back({event, std::move(key), std::move(handler)});
}

void Control::removeActions(ControlEvent event, const ActionKey& key) {
    std::erase_if(actions_, [&](const Entry& e) { return e.event == event && e.key == key; });
}

void Control::removeActions(const void* owner) {
    // A null owner matches every entry added without an owner, whether or not it has a tag.
    std::erase_if(actions_, [&](const Entry& e) { return e.key.owner == owner; });
}

size_t Control::actionCount(ControlEvent event) const {
    return size_t(
        std::count_if(actions_.begin(), actions_.end(), [&](const Entry& e) { return e.event == event; }));
}

void Control::sendActions(ControlEvent event) {
    // A handler may remove actions, or release the screen that holds this control.
    const auto keepAlive = sharedSelf<Control>();
    std::vector<Handler> handlers;
    // Handlers are copied first, so one that adds or removes actions does not disturb this loop;
    // the copies still run even if their entries are removed meanwhile.
    for (const auto& entry : actions_) {
        if (entry.event == event) handlers.push_back(entry.handler);
    }
    for (const auto& handler : handlers) handler(*this);
}

std::shared_ptr<View> Control::hitTest(Point point, Duration moment) {
    // A disabled control returns no hit for itself or for anything inside it.
    if (!enabled_) return nullptr;
    return View::hitTest(point, moment);
}

bool Control::isWithinReach(const Touch& touch) const {
    // The bounds grow by kTouchReach on every side, and the touch location is taken in this
    // control's coordinates.
    return bounds().insetBy(-kTouchReach, -kTouchReach).contains(touch.locationInView(this));
}

void Control::touchesBegan(const Touches& touches) {
    if (!enabled_ || touches.empty()) return;
    setHighlighted(true);
    sendActions(ControlEvent::TouchDown);
}

void Control::touchesMoved(const Touches& touches) {
    if (!enabled_ || touches.empty()) return;
    setHighlighted(isWithinReach(touches.front()));
}

void Control::touchesEnded(const Touches& touches) {
    if (touches.empty()) return;
    // The highlight is cleared even on a disabled control, before the enabled check.
    setHighlighted(false);
    if (!enabled_) return;
    if (isWithinReach(touches.front())) {
        touchUpInside(touches.front());
    } else {
        sendActions(ControlEvent::TouchUpOutside);
    }
}

void Control::touchesCancelled(const Touches& touches) {
    (void)touches;
    // Runs even for an empty touch list, unlike the other touch handlers.
    setHighlighted(false);
    if (enabled_) sendActions(ControlEvent::TouchCancel);
}

void Control::touchUpInside(const Touch& touch) {
    (void)touch;
    sendActions(ControlEvent::TouchUpInside);
}

}  // namespace platform
