/*
 * Counts taps across touch sequences. Each begin restarts the count if the last counted tap ended
 * more than kMaximumTapInterval ago. A move or lift farther than kAllowableMovement from where the
 * touch went down fails the gesture. Each clean lift adds a tap until numberOfTapsRequired is
 * reached.
 */
#include "Platform/UIKit/TapGestureRecognizer.h"

#include <cmath>

namespace platform {

void TapGestureRecognizer::touchesBegan(const Touches& touches) {
    GestureRecognizer::touchesBegan(touches);
    if (touches.empty()) return;
    const Duration now = Clock::current().monotonicNow();
    // Example: with two taps required, a second touch 400 ms after the first lift is past the 350
    // ms limit, so counting starts over.
    if (tapsSoFar_ > 0 && now - lastTapEnd_ > kMaximumTapInterval) tapsSoFar_ = 0;
    start_ = touches.front().windowLocation();
}

void TapGestureRecognizer::failIfMovedAway(const Touches& touches) {
    if (touches.empty() || state() == State::Failed) return;
    const Point p = touches.front().windowLocation();
    if (std::hypot(p.x - start_.x, p.y - start_.y) > kAllowableMovement) {
        setState(State::Failed);
        tapsSoFar_ = 0;
    }
}

void TapGestureRecognizer::touchesMoved(const Touches& touches) {
    GestureRecognizer::touchesMoved(touches);
    failIfMovedAway(touches);
}

void TapGestureRecognizer::touchesEnded(const Touches& touches) {
    GestureRecognizer::touchesEnded(touches);
    // A finger lifted far from where it went down, even with no move reported between, is no tap.
    failIfMovedAway(touches);
    if (state() == State::Failed) return;
    // A recognised gesture leaves the count at zero; lastTapEnd_ is stamped only while more taps
    // are still needed.
    if (++tapsSoFar_ >= tapsRequired_) {
        tapsSoFar_ = 0;
        setState(State::Recognized);
    } else {
        lastTapEnd_ = Clock::current().monotonicNow();
    }
}

void TapGestureRecognizer::touchesCancelled(const Touches& touches) {
    GestureRecognizer::touchesCancelled(touches);
    tapsSoFar_ = 0;
}

}  // namespace platform
