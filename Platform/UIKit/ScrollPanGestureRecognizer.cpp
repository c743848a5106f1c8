/*
 * Turns one finger's touches into drags of the scroll view this recogniser is attached to.
 * touchesBegan records the start and sets tracking_ directly. touchesMoved waits until the
 * translation passes kDragThreshold on an axis the view can scroll, fails if another scroll view
 * on the finger's path is dragging, and otherwise begins the drag and feeds the translation to
 * dragTo. Ending, cancelling or resetting calls endDrag on a drag that is running.
 */
#include "Platform/UIKit/ScrollPanGestureRecognizer.h"

#include <cmath>

#include "Platform/UIKit/ScrollView.h"

namespace platform {

ScrollView* ScrollPanGestureRecognizer::scrollView() const {
    return dynamic_cast<ScrollView*>(view());
}

Point ScrollPanGestureRecognizer::translation() const {
    // Window coordinates, so the scroll view's own movement doesn't change the translation.
    return {last_.x - start_.x, last_.y - start_.y};
}

bool ScrollPanGestureRecognizer::innerScrollViewIsDragging(const Touch& touch) const {
    ScrollView* own = scrollView();
    // One finger drags one scroll view: an inner one that already took the drag, or an outer
    // one that did, keeps it.
    for (auto v = touch.view(); v && v.get() != own; v = v->superview()) {
        if (const auto* inner = dynamic_cast<const ScrollView*>(v.get()); inner && inner->isDragging())
            return true;
    }
    for (auto v = own ? own->superview() : nullptr; v; v = v->superview()) {
        if (const auto* outer = dynamic_cast<const ScrollView*>(v.get()); outer && outer->isDragging())
            return true;
    }
    return false;
}

void ScrollPanGestureRecognizer::touchesBegan(const Touches& touches) {
    GestureRecognizer::touchesBegan(touches);
    if (touches.empty()) return;
    // Only the first touch counts.
    start_ = last_ = touches.front().windowLocation();
    dragging_ = false;
    if (ScrollView* sv = scrollView()) sv->tracking_ = true;
}

void ScrollPanGestureRecognizer::touchesMoved(const Touches& touches) {
    GestureRecognizer::touchesMoved(touches);
    ScrollView* sv = scrollView();
    if (touches.empty() || !sv || state() == State::Failed) return;
    last_ = touches.front().windowLocation();
    const Point moved = translation();
    if (!dragging_) {
        const bool across = std::fabs(moved.x) > ScrollView::kDragThreshold && sv->canScrollHorizontally();
        const bool along = std::fabs(moved.y) > ScrollView::kDragThreshold && sv->canScrollVertically();
        // A sideways swipe on a view that scrolls only vertically never starts a drag.
        if (!across && !along) return;
        if (innerScrollViewIsDragging(touches.front())) {
            // A failed recogniser ignores the rest of the gesture's moves.
            setState(State::Failed);
            return;
        }
        dragging_ = true;
        setState(State::Began);
        sv->beginDrag(false);
    } else {
        setState(State::Changed);
    }
    // Negated total translation since the start: a finger moved down 30 gives y -30, towards lower
    // offsets.
    sv->dragTo({-moved.x, -moved.y});
}

void ScrollPanGestureRecognizer::touchesEnded(const Touches& touches) {
    GestureRecognizer::touchesEnded(touches);
    ScrollView* sv = scrollView();
    if (sv) sv->tracking_ = false;
    // A touch that never passed the threshold, such as a tap, ends as Failed and leaves the scroll
    // view alone.
    if (!dragging_) {
        setState(State::Failed);
        return;
    }
    dragging_ = false;
    setState(State::Recognized);
    if (sv) sv->endDrag();
}

void ScrollPanGestureRecognizer::touchesCancelled(const Touches& touches) {
    GestureRecognizer::touchesCancelled(touches);
    ScrollView* sv = scrollView();
    if (sv) sv->tracking_ = false;
    // A running drag ends where it is; this function sets no recogniser state.
    if (dragging_ && sv) {
        dragging_ = false;
        sv->endDrag();
    }
    dragging_ = false;
}

void ScrollPanGestureRecognizer::didReset() {
    // A drag still running when the recogniser is reset (turned off) ends where it is.
    if (dragging_) {
        // Cleared so the next touch starts fresh.
        dragging_ = false;
        if (ScrollView* sv = scrollView()) sv->endDrag();
    }
}

}  // namespace platform
