#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/UIKit/View.h"

namespace platform {

enum class ControlEvent {
    TouchDown,
    TouchUpInside,
    TouchUpOutside,
    TouchCancel,
    ValueChanged,
    EditingDidBegin,
    EditingChanged,
    EditingDidEnd,
    EditingDidEndOnExit,
};

// A control's state as flags; Normal is the absence of the others.
enum class ControlState : unsigned {
    Normal = 0,
    Highlighted = 1u << 0,
    Disabled = 1u << 1,
    Selected = 1u << 2,
};

constexpr ControlState operator|(ControlState a, ControlState b) {
    return ControlState(unsigned(a) | unsigned(b));
}
constexpr bool hasState(ControlState state, ControlState flag) {
    return (unsigned(state) & unsigned(flag)) != 0;
}

// Who added an action, so that the same owner can replace or remove it: an owner object
// (compared by address only, never kept alive) and a tag.
struct ActionKey {
    const void* owner = nullptr;
    std::string tag;
    bool operator==(const ActionKey&) const = default;
};

// The base of buttons, switches, text fields and the other controls: enabled, selected and
// highlighted state, and actions run for control events. A control tracks its own touches
// (touch down, touch up inside or outside) and is skipped by hit testing while disabled.
class Control : public View {
public:
    using Handler = std::function<void(Control& sender)>;

    using View::View;

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted);
    ControlState state() const;

    // Runs `handler` for `event`. An action added with a key (owner or tag set) replaces the
    // one added earlier with the same key for the same event; actions without a key add up.
    void addAction(ControlEvent event, Handler handler, ActionKey key = {});
    // Target-action: calls `action` on `target` while the target lives (held weakly). Adding
    // the same target and action for the same event again replaces it.
    template <class T>
    void addTarget(const std::shared_ptr<T>& target, void (T::*action)(), ControlEvent event);
    template <class T>
    void addTarget(const std::shared_ptr<T>& target, void (T::*action)(Control& sender), ControlEvent event);
    void removeActions(ControlEvent event, const ActionKey& key);
    // Every action the owner added, for every event.
    void removeActions(const void* owner);
    void removeAllActions() { actions_.clear(); }
    size_t actionCount(ControlEvent event) const;

    // Runs the actions for `event` in the order they were added.
    void sendActions(ControlEvent event);

    using View::hitTest;
    std::shared_ptr<View> hitTest(Point point, Duration moment) override;
    void touchesBegan(const Touches& touches) override;
    void touchesMoved(const Touches& touches) override;
    void touchesEnded(const Touches& touches) override;
    void touchesCancelled(const Touches& touches) override;

protected:
    // A touch that went down on the control ended within reach of it (touch up inside). The
    // default sends TouchUpInside; switches and segmented controls change their value first.
    virtual void touchUpInside(const Touch& touch);
    // Called after enabled, selected or highlighted changed.
    virtual void stateDidChange() {}

private:
    struct Entry {
        ControlEvent event;
        ActionKey key;
        Handler handler;
    };

    template <class M>
    static std::string methodTag(M method) {
        std::string tag(sizeof(M), '\0');
        std::memcpy(tag.data(), &method, sizeof(M));
        return tag;
    }
    bool isWithinReach(const Touch& touch) const;

    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
    std::vector<Entry> actions_;
};

template <class T>
void Control::addTarget(const std::shared_ptr<T>& target, void (T::*action)(), ControlEvent event) {
    std::weak_ptr<T> weak = target;
    addAction(
        event,
        [weak, action](Control&) {
            if (const auto t = weak.lock()) (t.get()->*action)();
        },
        ActionKey{static_cast<const void*>(target.get()), methodTag(action)});
}

template <class T>
void Control::addTarget(const std::shared_ptr<T>& target, void (T::*action)(Control&), ControlEvent event) {
    std::weak_ptr<T> weak = target;
    addAction(
        event,
        [weak, action](Control& sender) {
            if (const auto t = weak.lock()) (t.get()->*action)(sender);
        },
        ActionKey{static_cast<const void*>(target.get()), methodTag(action)});
}

}  // namespace platform
