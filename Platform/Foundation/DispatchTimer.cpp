/*
 * Runs a handler on a DispatchQueue's loop once after a delay and then, for a positive interval,
 * repeatedly. The timer and every closure it schedules share one State guarded by its mutex. The
 * closures hold that State only weakly and check the cancelled flag and the generation number that
 * start() bumps, so pending calls of a destroyed, cancelled or restarted timer do nothing. Each
 * handler call is marked running, with its thread, so that cancel() from another thread can wait
 * for it to end.
 */
#include "Platform/Foundation/DispatchTimer.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace platform {

struct DispatchTimer::State {
    std::mutex mutex;
    std::condition_variable idle;
    std::function<void()> handler;
    TimerHandle schedule;
    uint64_t generation = 0;  // a restart makes calls of the old schedule stale
    bool cancelled = false;
    bool running = false;
    std::thread::id runningOn;
};

DispatchTimer::DispatchTimer(std::shared_ptr<DispatchQueue> queue)
    : queue_(std::move(queue)), state_(std::make_shared<State>()) {}

DispatchTimer::~DispatchTimer() {
    cancel();
}

void DispatchTimer::setEventHandler(std::function<void()> handler) {
    std::lock_guard lock(state_->mutex);
    if (!state_->cancelled) state_->handler = std::move(handler);
}

void DispatchTimer::start(Duration delay, Duration interval) {
    std::lock_guard lock(state_->mutex);
    if (state_->cancelled) return;
    state_->schedule.invalidate();
    // Each start gets a fresh number; calls captured with an older one return without running the
    // handler.
    const uint64_t generation = ++state_->generation;
    std::weak_ptr<State> weakState = state_;
    std::weak_ptr<DispatchQueue> weakQueue = queue_;

    // One call of the handler; false when the timer was cancelled or restarted meanwhile.
    auto fire = [weakState, generation]() -> bool {
        auto state = weakState.lock();
        if (!state) return false;
        std::function<void()> handler;
        {
            std::lock_guard lock(state->mutex);
            if (state->cancelled || state->generation != generation) return false;
            state->running = true;
            state->runningOn = std::this_thread::get_id();
            // Copied under the lock and called outside it, so the handler may itself call cancel()
            // or start() without blocking on the non-recursive mutex.
            handler = state->handler;
        }
        // Cleared even when the handler throws, or a cancel() from another thread would wait
        // for ever.
        struct EndRun {
            State& state;
            ~EndRun() {
                std::lock_guard lock(state.mutex);
                state.running = false;
                state.idle.notify_all();
            }
        };
        {
            EndRun endRun{*state};
            if (handler) handler();
        }
        std::lock_guard lock(state->mutex);
        return !state->cancelled && state->generation == generation;
    };

    state_->schedule = queue_->loop().postAfter(delay, [fire, weakState, weakQueue, generation, interval] {
        // A repeating schedule is set up only when the first call reports the timer still live and
        // the interval is positive; the check again under the lock keeps a cancel() or restart
        // that ran meanwhile from being overwritten by this schedule.
        if (!fire() || interval <= Duration::zero()) return;
        auto state = weakState.lock();
        auto queue = weakQueue.lock();
        if (!state || !queue) return;
        std::lock_guard lock(state->mutex);
        if (state->cancelled || state->generation != generation) return;
        state->schedule = queue->loop().scheduleTimer(interval, true, [fire] { fire(); });
    });
}

void DispatchTimer::cancel() {
    std::unique_lock lock(state_->mutex);
    state_->cancelled = true;
    state_->schedule.invalidate();
    // Waiting on the running thread itself would never end, so a cancel() from inside the handler
    // returns at once.
    if (state_->running && state_->runningOn != std::this_thread::get_id()) {
        state_->idle.wait(lock, [&] { return !state_->running; });
    }
    // Releases what the handler holds; a call in progress on this thread keeps its own copy.
    state_->handler = nullptr;
}

bool DispatchTimer::isCancelled() const {
    std::lock_guard lock(state_->mutex);
    return state_->cancelled;
}

}  // namespace platform
