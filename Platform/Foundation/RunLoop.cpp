/*
 * Runs a single-threaded work queue. Any thread can add a task to the FIFO deque `tasks_` or a
 * TimerState to `timers_`, both under `mutex_`, and then wakes the loop through `condition_`, the
 * host's wake handler and any idle waiter. The loop's thread drains work one item at a time in
 * runOneReady(), always outside the lock. Between batches it sleeps in sleepLocked(), either on
 * the condition variable or through an IdleWaiter. TimerHandles share each TimerState with the
 * loop; invalidating one only clears its atomic flag, and the loop prunes such timers on its next
 * pass. The process-wide main loop lives in a slot guarded by its own mutex.
 */
#include "Platform/Foundation/RunLoop.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <utility>

namespace platform {

namespace detail {
// Shared by the loop and every handle. `valid` is atomic because invalidate() writes it from any
// thread without `mutex_`. `sequence` breaks ties between equal deadlines in scheduling order.
struct TimerState {
    RunLoop::Task task;
    Duration deadline{};
    Duration interval{};
    bool repeats = false;
    uint64_t sequence = 0;
    std::atomic<bool> valid{true};
};
}  // namespace detail

void TimerHandle::invalidate() {
    if (state_) state_->valid = false;
}

bool TimerHandle::isValid() const {
    return state_ && state_->valid;
}

// The timer this object owned is stopped before it takes the other's. The other is left empty, so
// its destructor invalidates nothing.
ScopedTimer& ScopedTimer::operator=(ScopedTimer&& other) noexcept {
    if (this != &other) {
        handle_.invalidate();
        handle_ = std::move(other.handle_);
        other.handle_ = TimerHandle();
    }
    return *this;
}

ScopedTimer& ScopedTimer::operator=(TimerHandle handle) {
    handle_.invalidate();
    handle_ = std::move(handle);
    return *this;
}

namespace {

struct MainLoopSlot {
    std::mutex mutex;
    std::shared_ptr<RunLoop> loop;
    // Defaults to the thread that first touches the slot, until installMain() records the
    // installer's thread.
    std::thread::id thread = std::this_thread::get_id();
};

MainLoopSlot& mainSlot() {
    static MainLoopSlot slot;
    return slot;
}

}  // namespace

RunLoop::RunLoop() = default;
RunLoop::~RunLoop() = default;

RunLoop& RunLoop::main() {
    return *mainShared();
}

// Creates the loop lazily on first use. The shared pointer keeps a caller's loop alive even after
// installMain() replaces it.
std::shared_ptr<RunLoop> RunLoop::mainShared() {
    auto& slot = mainSlot();
    std::lock_guard lock(slot.mutex);
    if (!slot.loop) slot.loop = std::make_shared<RunLoop>();
    return slot.loop;
}

void RunLoop::installMain(std::shared_ptr<RunLoop> loop) {
    auto& slot = mainSlot();
    std::lock_guard lock(slot.mutex);
    slot.loop = std::move(loop);
    slot.thread = std::this_thread::get_id();
}

bool RunLoop::isMainThread() {
    auto& slot = mainSlot();
    std::lock_guard lock(slot.mutex);
    return slot.thread == std::this_thread::get_id();
}

void RunLoop::post(Task task) {
    {
        std::lock_guard lock(mutex_);
        if (closed_) return;  // the task is released outside the lock, when this returns
        tasks_.push_back(std::move(task));
        interruptIdleWaitLocked();
    }
    // Called outside `mutex_` because the wake handler may post, and post() takes `mutex_` again.
    wake();
}

TimerHandle RunLoop::postAfter(Duration delay, Task task) {
    return scheduleTimer(delay, false, std::move(task));
}

TimerHandle RunLoop::scheduleTimer(Duration interval, bool repeats, Task task) {
    auto state = std::make_shared<detail::TimerState>();
    state->task = std::move(task);
    // A negative interval is clamped, and a zero one never repeats, since it would be due again at
    // once. For example, -5 ms becomes 0, giving a one-shot timer that is due immediately.
    state->interval = std::max(interval, Duration::zero());
    state->repeats = repeats && interval > Duration::zero();
    state->deadline = Clock::current().monotonicNow() + state->interval;
    {
        std::lock_guard lock(mutex_);
        // On a closed loop the handle comes back already invalid and the task never runs.
        if (closed_) {
            state->valid = false;
            return TimerHandle(state);
        }
        state->sequence = nextSequence_++;
        timers_.push_back(state);
        interruptIdleWaitLocked();
    }
    wake();
    return TimerHandle(state);
}

void RunLoop::wake() {
    condition_.notify_all();
    // Holding `wakeMutex_` during the call lets setWakeHandler() wait for a call in progress.
    std::lock_guard lock(wakeMutex_);
    if (wakeHandler_) wakeHandler_();
}

// A task or timer posted on the loop's own thread, from inside the idle waiter's work, is seen
// when the wait returns; one from any other thread has to end the wait.
void RunLoop::interruptIdleWaitLocked() {
    if (waitingThrough_ && idleSleeper_ != std::this_thread::get_id()) waitingThrough_->interrupt();
}

void RunLoop::setIdleWaiter(IdleWaiter* waiter) {
    std::lock_guard lock(mutex_);
    idleWaiter_ = waiter;
}

void RunLoop::removeIdleWaiter(IdleWaiter* waiter) {
    std::unique_lock lock(mutex_);
    if (idleWaiter_ == waiter) idleWaiter_ = nullptr;
    // Only a waiter the loop is waiting through right now needs interrupting.
    if (waitingThrough_ != waiter) return;
    // A wait that has begun, or is about to, ends at once.
    waiter->interrupt();
    // The wait releases `mutex_`, so sleepLocked() can relock, clear `waitingThrough_` and notify.
    idleWaitEnded_.wait(lock, [&] { return waitingThrough_ != waiter; });
}

// With mutex_ held on entry and on return: waits until something may be ready, or `deadline`
// (none: no limit) has come.
void RunLoop::sleepLocked(std::unique_lock<std::mutex>& lock, std::optional<Duration> deadline) {
    std::optional<Duration> timeout;
    if (deadline) {
        const Duration now = Clock::current().monotonicNow();
        // A deadline already past means there is no wait at all.
        if (*deadline <= now) return;
        timeout = *deadline - now;
    }
    if (IdleWaiter* waiter = idleWaiter_) {
        // Recorded before unlocking, so posts from other threads during the wait interrupt it.
        // Posts from this thread, made inside waitIdle(), do not.
        waitingThrough_ = waiter;
        idleSleeper_ = std::this_thread::get_id();
        lock.unlock();
        waiter->waitIdle(timeout);
        lock.lock();
        waitingThrough_ = nullptr;
        idleWaitEnded_.notify_all();
        return;
    }
    if (timeout) {
        // A spurious or early wakeup is harmless: every caller loops and checks again.
        condition_.wait_for(lock, *timeout);
    } else {
        condition_.wait(lock);
    }
}

void RunLoop::setWakeHandler(std::function<void()> handler) {
    std::function<void()> previous;  // released outside the lock
    {
        std::lock_guard lock(wakeMutex_);
        // The old handler is destroyed at scope end, after the lock is released.
        previous = std::exchange(wakeHandler_, std::move(handler));
    }
}

// Runs the oldest posted task, else the earliest due timer. Returns false when nothing is ready.
bool RunLoop::runOneReady() {
    Task task;
    std::shared_ptr<detail::TimerState> timer;
    {
        std::lock_guard lock(mutex_);
        // Invalidated timers are removed here, lazily.
        std::erase_if(timers_, [](const auto& t) { return !t->valid; });
        if (!tasks_.empty()) {
            task = std::move(tasks_.front());
            tasks_.pop_front();
        } else {
            const Duration now = Clock::current().monotonicNow();
            auto due = timers_.end();
            for (auto it = timers_.begin(); it != timers_.end(); ++it) {
                // Only due timers are candidates. The earliest deadline wins, and a tie goes to
                // the lower sequence.
                if ((*it)->deadline > now) continue;
                if (due == timers_.end() || (*it)->deadline < (*due)->deadline ||
                    ((*it)->deadline == (*due)->deadline && (*it)->sequence < (*due)->sequence)) {
                    due = it;
                }
            }
            if (due == timers_.end()) return false;
            timer = *due;
            if (timer->repeats) {
                // Missed firings are skipped, as a platform timer does.
                timer->deadline += timer->interval;
                // For example, with interval 100, deadline 1000 and now 1350: the new deadline
                // 1100 is still ≤ 1350, so it becomes 1450.
                if (timer->deadline <= now) timer->deadline = now + timer->interval;
                // A fresh sequence places the timer behind others that share its new deadline.
                timer->sequence = nextSequence_++;
            } else {
                timers_.erase(due);
            }
        }
    }
    if (task) {
        runHandlingExceptions(task);
        return true;
    }
    // A one-shot timer reports invalid during its own call.
    if (!timer->repeats) timer->valid = false;
    // Copy the task: the call may invalidate the timer and drop the last other reference.
    auto call = timer->task;
    runHandlingExceptions(call);
    return true;
}

void RunLoop::setExceptionHandler(ExceptionHandler handler) {
    std::lock_guard lock(mutex_);
    exceptionHandler_ = std::move(handler);
}

void RunLoop::runGuarded(const Task& work) {
    runHandlingExceptions(work);
}

void RunLoop::runHandlingExceptions(const Task& task) {
    ExceptionHandler handler;
    {
        std::lock_guard lock(mutex_);
        handler = exceptionHandler_;
    }
    // Without a handler, the exception propagates to whoever ran the loop.
    if (!handler) return task();
    try {
        task();
    } catch (const std::exception& error) {
        handler(error.what());
    } catch (...) {
        handler("an exception of unknown type");
    }
}

size_t RunLoop::runUntilIdle() {
    size_t count = 0;
    while (runOneReady()) ++count;
    return count;
}

// Ignores invalidated timers that have not been pruned yet.
std::optional<Duration> RunLoop::nextDeadlineLocked() const {
    std::optional<Duration> next;
    for (const auto& timer : timers_) {
        if (!timer->valid) continue;
        if (!next || timer->deadline < *next) next = timer->deadline;
    }
    return next;
}

std::optional<Duration> RunLoop::timeUntilNextTimer() const {
    std::lock_guard lock(mutex_);
    // A pending task means there is no time to wait.
    if (!tasks_.empty()) return Duration::zero();
    auto next = nextDeadlineLocked();
    if (!next) return std::nullopt;
    // An overdue timer reports zero, not a negative time.
    return std::max(Duration::zero(), *next - Clock::current().monotonicNow());
}

void RunLoop::runFor(Duration duration) {
    Clock& clock = Clock::current();
    const Duration target = clock.monotonicNow() + duration;
    // Jumps the clock from deadline to deadline instead of sleeping. For example, with target 500
    // and timers at 200 and 700: the clock advances to 200 and that timer fires, then 700 > 500
    // ends the loop and the clock advances to 500.
    if (clock.isManual()) {
        for (;;) {
            runUntilIdle();
            std::optional<Duration> next;
            {
                std::lock_guard lock(mutex_);
                next = nextDeadlineLocked();
            }
            if (!next || *next > target) break;
            const Duration now = clock.monotonicNow();
            if (*next > now) clock.advance(*next - now);
        }
        const Duration now = clock.monotonicNow();
        if (target > now) clock.advance(target - now);
        runUntilIdle();
        return;
    }
    for (;;) {
        runUntilIdle();
        const Duration now = clock.monotonicNow();
        if (now >= target) return;
        std::unique_lock lock(mutex_);
        // A task posted between runUntilIdle() and the lock is run without sleeping.
        if (!tasks_.empty()) continue;
        Duration wakeAt = target;
        // Wakes at whichever comes first, the target or the next timer.
        if (auto next = nextDeadlineLocked(); next && *next < wakeAt) wakeAt = *next;
        sleepLocked(lock, wakeAt);
    }
}

void RunLoop::run() {
    for (;;) {
        runUntilIdle();
        std::unique_lock lock(mutex_);
        // A stop() that came before run() started counts too (a worker thread that is told to
        // stop before it got going must not run forever); it is used up here.
        if (stopRequested_ || closed_) {
            stopRequested_ = false;
            return;
        }
        if (!tasks_.empty()) continue;
        // With no timers, the deadline is empty and the wait has no limit.
        sleepLocked(lock, nextDeadlineLocked());
    }
}

void RunLoop::stop() {
    {
        std::lock_guard lock(mutex_);
        stopRequested_ = true;
        interruptIdleWaitLocked();
    }
    condition_.notify_all();
}

void RunLoop::close() {
    std::deque<Task> dropped;
    std::vector<std::shared_ptr<detail::TimerState>> droppedTimers;
    {
        std::lock_guard lock(mutex_);
        // Set before the swap, so post() and scheduleTimer() refuse work from now on.
        closed_ = true;
        dropped.swap(tasks_);
        droppedTimers.swap(timers_);
        // Outstanding handles report invalid.
        for (const auto& timer : droppedTimers) timer->valid = false;
        interruptIdleWaitLocked();
    }
    condition_.notify_all();
    // What the dropped work holds is released here, outside the lock: it may post.
}

bool RunLoop::hasPendingTasks() const {
    std::lock_guard lock(mutex_);
    return !tasks_.empty();
}

size_t RunLoop::activeTimerCount() const {
    std::lock_guard lock(mutex_);
    // Counts only valid timers, since invalidated ones linger until runOneReady() prunes them.
    return size_t(
        std::count_if(timers_.begin(), timers_.end(), [](const auto& t) { return t->valid.load(); }));
}

}  // namespace platform
