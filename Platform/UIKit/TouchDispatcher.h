#pragma once

#include <cstdint>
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
// whole sequence, the gesture recognisers of it and its ancestors watch it. It also keeps the
// window's pages in transition, which take no touch (see Window): a sequence whose first touch
// happened while one ran, or before the last one had ended, is dropped whole.
class TouchDispatcher {
public:
    // The first touch, which happened at `moment` (the clock's monotonic time, not after now).
    std::shared_ptr<View> began(Window& window, Point point, Duration moment);
    void moved(Point point);
    void ended(Point point);
    void cancelled();
    bool isTracking() const { return view_ != nullptr; }

    // A page transition starts now, planned to end at `end`; the id ends it.
    uint64_t transitionBegan(Duration end);
    // The transition ended now (at its planned end or sooner). An unknown id does nothing.
    void transitionEnded(uint64_t id);
    bool isInTransition() const { return !transitions_.empty(); }
    // How long until the transitions running now have ended: zero when none runs; a moment
    // more when one is overdue, until its end is told.
    Duration timeUntilTransitionsEnd() const;

private:
    void clear();
    bool dropsTouchAt(Duration moment) const;

    std::weak_ptr<Window> window_;
    std::shared_ptr<View> view_;
    std::vector<std::shared_ptr<GestureRecognizer>> recognizers_;
    Point last_;

    std::map<uint64_t, Duration> transitions_;  // running: id to planned end
    uint64_t nextTransition_ = 0;
    // When the last transition that ran ended: a touch that happened before it came while a
    // page was changing, or was meant for the page before the change.
    Duration lastTransitionEnd_ = Duration::min();
};

}  // namespace platform::detail
