#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include "Platform/Foundation/Clock.h"

namespace platform {

namespace detail {
struct TimerState;
}

// A timer or delayed call scheduled on a RunLoop. Copies refer to the same timer. Dropping a
// handle does not stop the timer; use invalidate() or a ScopedTimer for that.
class TimerHandle {
public:
    TimerHandle() = default;
    // Stops the timer; a call already running finishes. Safe to call more than once.
    void invalidate();
    bool isValid() const;

private:
    friend class RunLoop;
    explicit TimerHandle(std::shared_ptr<detail::TimerState> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::TimerState> state_;
};

// Owns a timer: invalidates it when destroyed or replaced, so a screen's timers stop when the
// screen goes away.
class ScopedTimer {
public:
    ScopedTimer() = default;
    ScopedTimer(TimerHandle handle) : handle_(std::move(handle)) {}  // NOLINT: implicit by design
    ScopedTimer(const ScopedTimer&) = delete;
    ScopedTimer& operator=(const ScopedTimer&) = delete;
    ScopedTimer(ScopedTimer&& other) noexcept = default;
    ScopedTimer& operator=(ScopedTimer&& other) noexcept;
    ScopedTimer& operator=(TimerHandle handle);
    ~ScopedTimer() { handle_.invalidate(); }

    void invalidate() { handle_.invalidate(); }
    bool isValid() const { return handle_.isValid(); }
    const TimerHandle& handle() const { return handle_; }

private:
    TimerHandle handle_;
};

// The main queue of the process: tasks posted from any thread, delayed calls and timers, all
// run on the thread that runs the loop. Programs run it over the real clock (or let a host
// event loop drive it); tests run it over a ManualClock, where runFor() moves the clock from
// one timer to the next instead of sleeping.
class RunLoop {
public:
    using Task = std::function<void()>;
    // Told of an exception that a task, a timer or guarded work let escape, with its text.
    using ExceptionHandler = std::function<void(std::string_view what)>;

    // Something the loop's thread can wait on while idle instead of sleeping, so that the work
    // it stands for (a transfer engine's sockets) is done on the loop's thread, without the hop
    // from another thread that would otherwise hand the result over.
    class IdleWaiter {
    public:
        // Waits until `timeout` passes (none: no limit), interrupt() is called or the waiter's
        // own work arrives, and does that work (which may post to the loop). Loop's thread.
        virtual void waitIdle(std::optional<Duration> timeout) = 0;
        // Ends the current or the next waitIdle(). Any thread.
        virtual void interrupt() = 0;

    protected:
        ~IdleWaiter() = default;
    };

    RunLoop();
    ~RunLoop();
    RunLoop(const RunLoop&) = delete;
    RunLoop& operator=(const RunLoop&) = delete;

    // The process-wide main loop; tests install a fresh one per test.
    static RunLoop& main();
    static std::shared_ptr<RunLoop> mainShared();
    static void installMain(std::shared_ptr<RunLoop> loop);
    // True on the thread that runs (or created) the main loop.
    static bool isMainThread();

    // Runs `task` on the loop's thread, after the tasks posted before it. Any thread.
    void post(Task task);
    // Runs `task` once after `delay`. Any thread.
    TimerHandle postAfter(Duration delay, Task task);
    // A timer that fires after `interval`, and again every `interval` when `repeats`.
    TimerHandle scheduleTimer(Duration interval, bool repeats, Task task);

    // Runs posted tasks and due timers until nothing is ready; never waits and never moves
    // the clock. Returns how many tasks and timer calls ran.
    size_t runUntilIdle();
    // Lets `duration` pass: over a manual clock the clock is moved to each timer in turn and
    // the timer fired; over the real clock the thread waits and runs what comes due.
    void runFor(Duration duration);
    // Runs until stop() (real clock). A stop() made while the loop was not running ends the
    // next run() at once.
    void run();
    void stop();
    // For a loop being retired: drops the tasks and timers not yet started, refuses any posted
    // later (a task that posts itself again included) and ends run(), now and from then on.
    // A call in progress finishes. Any thread.
    void close();

    // For a host event loop that drives this one: how long until the next timer is due
    // (nothing when there is none), and a handler called from any thread whenever new work
    // arrives, so the host can wake up and call runUntilIdle(). Once setWakeHandler()
    // returns, no call of the previous handler is in progress, so what it uses may be
    // released. The handler must not call setWakeHandler() nor wait for a thread that posts
    // to this loop.
    std::optional<Duration> timeUntilNextTimer() const;
    void setWakeHandler(std::function<void()> handler);

    // From now on run() and runFor() wait through `waiter` when idle; a later call replaces
    // it. The waiter must be removed before it is destroyed. Any thread.
    void setIdleWaiter(IdleWaiter* waiter);
    // Stops waiting through `waiter` (nothing when another has replaced it) and returns once
    // no call of it is in progress. Any thread, but not from inside the waiter's own calls.
    void removeIdleWaiter(IdleWaiter* waiter);

    // The last resort of a program for an exception nothing else caught: from now on one that
    // a task or timer throws is handed to `handler` and the loop goes on with its next task.
    // Without a handler (nullptr) it leaves the loop's run, runUntilIdle() or runFor() as
    // before, which fails a test loudly.
    void setExceptionHandler(ExceptionHandler handler);
    // Runs `work` that the host delivers from outside the loop (a touch, a key), with an
    // exception it throws going where the loop's own tasks' go. Loop's thread.
    void runGuarded(const Task& work);

    // Pending work, for tests.
    bool hasPendingTasks() const;
    size_t activeTimerCount() const;

private:
    bool runOneReady();
    void runHandlingExceptions(const Task& task);
    void wake();
    void interruptIdleWaitLocked();
    void sleepLocked(std::unique_lock<std::mutex>& lock, std::optional<Duration> deadline);
    std::optional<Duration> nextDeadlineLocked() const;

    mutable std::mutex mutex_;
    std::condition_variable condition_;
    std::deque<Task> tasks_;
    std::vector<std::shared_ptr<detail::TimerState>> timers_;
    uint64_t nextSequence_ = 0;
    bool stopRequested_ = false;
    bool closed_ = false;
    // Held while the handler is called, apart from mutex_, so that replacing the handler waits
    // for a call in progress (a worker delivering work while the host tears its driver down).
    // Recursive: the handler may post to this loop itself.
    std::recursive_mutex wakeMutex_;
    std::function<void()> wakeHandler_;
    ExceptionHandler exceptionHandler_;  // under mutex_
    // The idle waiter, and while the loop's thread waits through one: which, and that thread
    // (under mutex_). Removing a waiter waits on idleWaitEnded_ for its wait to end.
    IdleWaiter* idleWaiter_ = nullptr;
    IdleWaiter* waitingThrough_ = nullptr;
    std::thread::id idleSleeper_;
    std::condition_variable idleWaitEnded_;
};

}  // namespace platform
