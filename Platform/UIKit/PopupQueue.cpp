/*
 * Keeps at most one popup showing and the rest in arrival order. enqueue and remove both lead to
 * showNext, which moves the front waiter into place and puts it on its host window.
 */
#include "Platform/UIKit/PopupQueue.h"

#include <algorithm>

#include "Platform/UIKit/PopupView.h"
#include "Platform/UIKit/Window.h"

namespace platform {

bool PopupQueue::isWaiting(const PopupView& popup) const {
    return std::any_of(waiting_.begin(), waiting_.end(), [&](const auto& p) { return p.get() == &popup; });
}

void PopupQueue::enqueue(std::shared_ptr<PopupView> popup) {
    // A null popup, the one showing, or one already waiting is ignored, so no popup is queued
    // twice.
    if (!popup || current_ == popup || isWaiting(*popup)) return;
    waiting_.push_back(std::move(popup));
    if (!current_) showNext();
}

void PopupQueue::remove(const PopupView& popup) {
    if (current_.get() == &popup) {
        // current_ is emptied before showNext, so the next waiter takes its place. The moved-out
        // pointer keeps the popup alive while it leaves its superview.
        const auto gone = std::move(current_);
        current_.reset();
        gone->removeFromSuperview();
        showNext();
        return;
    }
    waiting_.erase(
        std::remove_if(waiting_.begin(), waiting_.end(), [&](const auto& p) { return p.get() == &popup; }),
        waiting_.end());
}

void PopupQueue::showNext() {
    if (current_ || waiting_.empty()) return;
    current_ = waiting_.front();
    waiting_.pop_front();
    showOnHostWindow();
}

void PopupQueue::showOnHostWindow() {
    // A popup already in a window is left alone. Without a host window it stays current with no
    // superview until this is called again.
    if (!current_ || current_->window()) return;
    if (const auto window = current_->hostWindow()) {
        current_->setFrame(window->bounds());
        window->addSubview(current_);
        current_->layoutIfNeeded();
    }
}

}  // namespace platform
