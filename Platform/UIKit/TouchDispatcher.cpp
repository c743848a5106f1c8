#include "Platform/UIKit/TouchDispatcher.h"

#include <algorithm>

#include "Platform/UIKit/Control.h"
#include "Platform/UIKit/GestureRecognizer.h"
#include "Platform/UIKit/ScrollPanGestureRecognizer.h"
#include "Platform/UIKit/Window.h"

namespace platform::detail {

namespace {

bool handlesOwnTouches(const View& view) {
    const auto* control = dynamic_cast<const Control*>(&view);
    return control && control->isEnabled();
}

// Whether a recogniser has taken the touch from the view while the finger still moves (a scroll
// view's drag past its threshold).
bool tookTheTouch(const GestureRecognizer& recognizer) {
    const auto state = recognizer.state();
    return recognizer.cancelsTouchesInView() &&
           (state == GestureRecognizer::State::Began || state == GestureRecognizer::State::Changed);
}

}  // namespace

std::shared_ptr<View> TouchDispatcher::began(Window& window, Point point, Duration moment) {
    if (isTracking()) cancelled();
    finishTransitionsEndedBy(moment);
    if (dropsTouchAt(moment)) return nullptr;
    window.layoutIfNeeded();  // touches land on the frames the user sees
    auto hit = window.hitTest(point, moment);
    if (!hit) return nullptr;
    window_ = window.weakSelf<Window>();
    view_ = hit;
    last_ = point;

    // A control keeps its touch from the recognisers above it, a screen's tap among them, but
    // for the drags of the scroll views it lies in: a drag that starts on a button still scrolls.
    const bool control = handlesOwnTouches(*hit);
    for (auto v = hit; v; v = v->superview()) {
        for (const auto& recognizer : v->gestureRecognizers()) {
            if (!recognizer->isEnabled()) continue;
            if (control && v != hit && !dynamic_cast<const ScrollPanGestureRecognizer*>(recognizer.get()))
                continue;
            recognizers_.push_back(recognizer);
        }
    }

    const Touches touches{Touch(view_, window_, point, point, TouchPhase::Began)};
    for (const auto& recognizer : recognizers_) recognizer->touchesBegan(touches);
    hit->touchesBegan(touches);
    return hit;
}

void TouchDispatcher::moved(Point point) {
    if (!isTracking()) return;
    const Touches touches{Touch(view_, window_, point, last_, TouchPhase::Moved)};
    last_ = point;
    const auto recognizers = recognizers_;
    for (const auto& recognizer : recognizers) recognizer->touchesMoved(touches);
    if (viewCancelled_) return;
    // A drag that began takes the touch from the view at once: a button under the finger
    // lets go of its highlight and will send nothing.
    if (std::any_of(recognizers.begin(), recognizers.end(), [](const auto& r) { return tookTheTouch(*r); })) {
        viewCancelled_ = true;
        view_->touchesCancelled({Touch(view_, window_, point, point, TouchPhase::Cancelled)});
        return;
    }
    view_->touchesMoved(touches);
}

void TouchDispatcher::ended(Point point) {
    if (!isTracking()) return;
    const auto view = view_;
    const auto recognizers = recognizers_;
    const Point previous = last_;
    const bool viewCancelled = viewCancelled_;
    clear();

    const Touches touches{Touch(view, window_, point, previous, TouchPhase::Ended)};
    std::shared_ptr<GestureRecognizer> winner;
    for (const auto& recognizer : recognizers) {
        recognizer->touchesEnded(touches);
        if (!winner && recognizer->state() == GestureRecognizer::State::Recognized) {
            winner = recognizer;
        } else {
            recognizer->reset();
        }
    }
    if (!winner) {
        if (!viewCancelled) view->touchesEnded(touches);
        return;
    }
    winner->fireActions();
    if (viewCancelled) return;
    if (winner->cancelsTouchesInView()) {
        view->touchesCancelled({Touch(view, window_, point, previous, TouchPhase::Cancelled)});
    } else {
        view->touchesEnded(touches);
    }
}

void TouchDispatcher::cancelled() {
    if (!isTracking()) return;
    const auto view = view_;
    const auto recognizers = recognizers_;
    const Point point = last_;
    const bool viewCancelled = viewCancelled_;
    clear();
    const Touches touches{Touch(view, window_, point, point, TouchPhase::Cancelled)};
    for (const auto& recognizer : recognizers) {
        recognizer->touchesCancelled(touches);
        recognizer->reset();
    }
    if (!viewCancelled) view->touchesCancelled(touches);
}

void TouchDispatcher::clear() {
    view_.reset();
    recognizers_.clear();
    viewCancelled_ = false;
}

uint64_t TouchDispatcher::transitionBegan(Duration end, std::function<void()> finish) {
    const uint64_t id = ++nextTransition_;
    transitions_[id] = Transition{end, std::move(finish)};
    return id;
}

void TouchDispatcher::transitionEnded(uint64_t id) {
    const auto found = transitions_.find(id);
    if (found == transitions_.end()) return;
    // The run loop may get to the end late (a busy client): it ended when it was planned to.
    const Duration ended = std::min(found->second.end, Clock::current().monotonicNow());
    transitions_.erase(found);
    lastTransitionEnd_ = std::max(lastTransitionEnd_, ended);
}

void TouchDispatcher::finishTransitionsEndedBy(Duration moment) {
    std::vector<uint64_t> due;
    for (const auto& [id, transition] : transitions_) {
        if (transition.end <= moment) due.push_back(id);
    }
    for (const uint64_t id : due) {
        // The end of one may have ended another.
        const auto found = transitions_.find(id);
        if (found == transitions_.end()) continue;
        const auto finish = found->second.finish;  // a copy: the end erases the one kept here
        if (finish) finish();
        transitionEnded(id);  // in case `finish` did not
    }
}

Duration TouchDispatcher::timeUntilTransitionsEnd() const {
    if (transitions_.empty()) return Duration::zero();
    // The end is told when the run loop gets to it; until then the wait goes on a little.
    constexpr Duration kOverdue = std::chrono::milliseconds(1);
    const Duration now = Clock::current().monotonicNow();
    Duration left = kOverdue;
    for (const auto& [id, transition] : transitions_) left = std::max(left, transition.end - now);
    return left;
}

bool TouchDispatcher::dropsTouchAt(Duration moment) const {
    // Every running transition began before this touch is handled: whenever the touch
    // happened, the page it was meant for is changing.
    return !transitions_.empty() || moment < lastTransitionEnd_;
}

}  // namespace platform::detail
