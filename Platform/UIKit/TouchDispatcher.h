#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "Platform/Foundation/Clock.h"
#include "Platform/UIKit/Geometry.h"

namespace platform {
class GestureRecognizer;
class View;
class Window;
}  // namespace platform

namespace platform::detail {

// Delivers one finger's touch sequence in a window: the view under the first touch gets the
// whole sequence, the gesture recognisers of it and its ancestors watch it (those above an enabled
// control only when they drag a scroll view). A recogniser that begins a continuous gesture (a
// drag past its threshold) takes the touch from the view at once: the view gets touchesCancelled
// then, and nothing more of the sequence. It also keeps the
// window's pages in transition, which take no touch (see Window): a sequence whose first touch
// happened while one ran, or before the last one had ended, is dropped whole. A transition ends
// at its planned end, whenever the run loop gets to it: a touch that happened at or after that
// end finds it ended (what its end does runs first, when the run loop has not got to it yet).
class TouchDispatcher {
public:
    // The first touch, which happened at `moment` (the clock's monotonic time, not after now).
    std::shared_ptr<View> began(Window& window, Point point, Duration moment);
    void moved(Point point);
    void ended(Point point);
    void cancelled();
    bool isTracking() const { return view_ != nullptr; }

    // A page transition starts now, planned to end at `end`; `finish` ends it at once (it calls
    // transitionEnded), for a touch that comes after its end before the run loop ends it. The
    // id ends it.
    uint64_t transitionBegan(Duration end, std::function<void()> finish);
    // The transition ended now: at its planned end, however late this is told, or sooner. An
    // unknown id does nothing.
    void transitionEnded(uint64_t id);
    bool isInTransition() const { return !transitions_.empty(); }
    // How long until the transitions running now have ended: zero when none runs; a moment
    // more when one is overdue, until its end is told.
    Duration timeUntilTransitionsEnd() const;

private:
    void clear();
    // Ends the transitions planned to end at or before `moment`.
    void finishTransitionsEndedBy(Duration moment);
    bool dropsTouchAt(Duration moment) const;

    std::weak_ptr<Window> window_;
    std::shared_ptr<View> view_;
    std::vector<std::shared_ptr<GestureRecognizer>> recognizers_;
    Point last_;
    bool viewCancelled_ = false;  // a recogniser took the touch from view_

    struct Transition {
        Duration end;  // planned
        std::function<void()> finish;
    };
    std::map<uint64_t, Transition> transitions_;  // running, by id
    uint64_t nextTransition_ = 0;
    // When the last transition that ran ended: a touch that happened before it came while a
    // page was changing, or was meant for the page before the change.
    Duration lastTransitionEnd_ = Duration::min();
};

}  // namespace platform::detail
