/*
 * Runs one container's screen change. start sends the will-calls, swaps the views and stores the
 * controllers and completion, then either finishes at once or arms a timer and the window's
 * transition. finish can be reached from the timer, the window, a new start or a direct call. It
 * acts only while running_ is set, sending the did-calls in the stored order and then the
 * completion.
 */
#include "Platform/UIKit/AppearanceTransition.h"

#include <chrono>

#include "Platform/UIKit/AnimationLog.h"
#include "Platform/UIKit/ViewController.h"
#include "Platform/UIKit/Window.h"

namespace platform::detail {

AppearanceTransition::Calls AppearanceTransition::callsWithin(const ViewController& container) {
    // Appeared gives Full, Appearing gives WillOnly, and any other state gives None.
    switch (container.appearance()) {
        case ViewController::Appearance::Appeared:
            return Calls::Full;
        case ViewController::Appearance::Appearing:
            return Calls::WillOnly;
        default:
            return Calls::None;
    }
}

void AppearanceTransition::start(Change change) {
    // Ends any earlier transition first, so its did-calls go out before these will-calls.
    finish();
    const bool willCalls = change.calls != Calls::None;

    if (willCalls) {
        for (const auto& c : change.disappearing) c->beginAppearanceTransition(false, change.animated);
        for (const auto& c : change.appearing) {
            // Set only around the will-call, so isBeingRevealed reads true during it and false
            // afterwards.
            c->revealStarting_ = change.reveals;
            c->beginAppearanceTransition(true, change.animated);
            c->revealStarting_ = false;
        }
    }
    if (change.swapViews) change.swapViews();
    // Here the leaving controllers end at once, and endCalls_ stays false, so finish sends no
    // did-calls to the arriving ones.
    if (change.calls == Calls::WillOnly) {
        // The container is still coming on screen: what leaves is gone before anything showed;
        // what arrives finishes with the container.
        for (const auto& c : change.disappearing) c->endAppearanceTransition();
    }

    running_ = true;
    endCalls_ = change.calls == Calls::Full;
    animated_ = change.animated;
    order_ = change.order;
    disappearing_ = std::move(change.disappearing);
    appearing_ = std::move(change.appearing);
    completion_ = std::move(change.completion);

    // Unanimated: finish runs on the stored state now, so the did-calls and completion happen
    // before start returns.
    if (!change.animated) {
        finish();
        return;
    }
    // Only animated changes are logged, with zero delay.
    AnimationLog::shared().record({change.name, change.duration, 0, std::move(change.views)});
    const auto delay = std::chrono::duration_cast<Duration>(std::chrono::duration<double>(change.duration));
    if (const auto window = change.window.lock()) {
        window_ = window;
        // The window's end and the timer both call finish; the first ends the transition, and the
        // second finds running_ false and does nothing.
        windowTransition_ =
            window->beginTransition(Clock::current().monotonicNow() + delay, [this] { finish(); });
    }
    timer_ = RunLoop::main().postAfter(delay, [this] { finish(); });
}

AppearanceTransition::~AppearanceTransition() {
    releaseWindow();
}

void AppearanceTransition::releaseWindow() {
    // Only a live window is told; the id resets to 0 either way.
    if (const auto window = window_.lock()) window->endTransition(windowTransition_);
    window_.reset();
    windowTransition_ = 0;
}

void AppearanceTransition::finish() {
    if (!running_) return;
    // Cleared before any callback, so a completion that calls finish or start again cannot repeat
    // these calls.
    running_ = false;
    timer_.invalidate();
    releaseWindow();
    const auto disappearing = std::move(disappearing_);
    const auto appearing = std::move(appearing_);
    auto completion = std::move(completion_);
    // Moved-from vectors and functions are in a valid but unspecified state, so they are emptied
    // explicitly.
    disappearing_.clear();
    appearing_.clear();
    completion_ = nullptr;
    if (endCalls_) {
        if (order_ == Order::OldFirst) {
            for (const auto& c : disappearing) c->endAppearanceTransition();
            for (const auto& c : appearing) c->endAppearanceTransition();
        } else {
            for (const auto& c : appearing) c->endAppearanceTransition();
            for (const auto& c : disappearing) c->endAppearanceTransition();
        }
    }
    // Runs last, after every did-call, from locals, so it may start a new transition safely.
    if (completion) completion();
}

}  // namespace platform::detail
