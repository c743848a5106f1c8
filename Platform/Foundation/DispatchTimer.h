#pragma once

#include <functional>
#include <memory>

#include "Platform/Foundation/DispatchQueue.h"

namespace platform {

// A timer whose handler runs on a DispatchQueue (the payment countdowns: a one-second tick
// off the main loop that hands each display update to the main loop).
//
//   countdown_ = std::make_unique<DispatchTimer>();
//   countdown_->setEventHandler([weak = weakSelf()] { ...; DispatchQueue::toMain(...); });
//   countdown_->start(0s, 1s);
//
// cancel() is safe from any thread, the handler's own included, and more than once. Once it
// returns no handler call starts again; called from another thread than the queue's, it also
// waits for a call in progress to end, so what the handler uses may be released right after.
// The destructor cancels. A cancelled timer stays cancelled.
class DispatchTimer {
public:
    explicit DispatchTimer(std::shared_ptr<DispatchQueue> queue = DispatchQueue::globalShared());
    ~DispatchTimer();
    DispatchTimer(const DispatchTimer&) = delete;
    DispatchTimer& operator=(const DispatchTimer&) = delete;

    void setEventHandler(std::function<void()> handler);
    // The first call after `delay`, then one every `interval` (zero: only the first). Starting
    // again replaces the schedule.
    void start(Duration delay, Duration interval);
    void cancel();
    bool isCancelled() const;

private:
    struct State;
    std::shared_ptr<DispatchQueue> queue_;
    std::shared_ptr<State> state_;
};

}  // namespace platform
