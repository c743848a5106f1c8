#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Platform/UIKit/Touch.h"

namespace platform {

class View;

// Watches the touches of its view (and the view's subviews) and, when it recognises its
// gesture, runs its actions. The window delivers touches to the recognisers of the touched
// view and its ancestors, nearest first; the first to recognise wins. Unless
// `cancelsTouchesInView` is off, the touched view then gets touchesCancelled instead of
// touchesEnded (at once when a continuous gesture begins). A control's own touches are seen by
// the recognisers of the views above it only when those drag a scroll view the control lies in.
class GestureRecognizer {
public:
    enum class State { Possible, Began, Changed, Recognized, Cancelled, Failed };
    using Action = std::function<void(GestureRecognizer& sender)>;

    explicit GestureRecognizer(Action action = {});
    virtual ~GestureRecognizer() = default;
    GestureRecognizer(const GestureRecognizer&) = delete;
    GestureRecognizer& operator=(const GestureRecognizer&) = delete;

    void addAction(Action action);
    void removeAllActions() { actions_.clear(); }

    // The view the recogniser is attached to (which owns it), or null.
    View* view() const { return view_; }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool cancelsTouchesInView() const { return cancelsTouchesInView_; }
    void setCancelsTouchesInView(bool cancels) { cancelsTouchesInView_ = cancels; }
    State state() const { return state_; }
    // Where the last touch seen was, in `view`'s coordinates (window coordinates for null).
    Point locationInView(const View* view) const;

    // Touch delivery, called by the window.
    virtual void touchesBegan(const Touches& touches);
    virtual void touchesMoved(const Touches& touches);
    virtual void touchesEnded(const Touches& touches);
    virtual void touchesCancelled(const Touches& touches);
    // Runs the actions (after recognition) and makes the recogniser ready for the next gesture.
    void fireActions();
    void reset();

protected:
    void setState(State state) { state_ = state; }
    virtual void didReset() {}

private:
    friend class View;

    View* view_ = nullptr;
    std::vector<Action> actions_;
    bool enabled_ = true;
    bool cancelsTouchesInView_ = true;
    State state_ = State::Possible;
    std::optional<Touch> lastTouch_;
};

}  // namespace platform
