/*
 * Tests RunLoop, the event loop for posted tasks and timers, mostly on the main loop driven by
 * PlatformTestScope's manual clock. It checks ordering: posted tasks run before timers due at the
 * same time, and timers run by deadline even when added or cancelled from a timer. It also covers
 * exception handling, cross-thread posting, stop, and the wake handler. The later tests plug in a
 * RecordingIdleWaiter that imitates a waiting engine. They check when the loop waits through it
 * and with what timeout, and that removing or replacing a waiter waits for a wait in progress.
 */
#include "Platform/Foundation/RunLoop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Testing/PlatformTestScope.h"

using namespace std::chrono_literals;
using platform::RunLoop;
using platform::ScopedTimer;
using platform::testing::PlatformTestScope;

TEST(RunLoopTest, PostedTasksRunInOrderBeforeTimersDueAtTheSameTime) {
    PlatformTestScope scope;
    std::string log;
    // Queued first with zero delay, yet it runs after both posts.
    RunLoop::main().postAfter(0s, [&] { log += "t"; });
    RunLoop::main().post([&] { log += "a"; });
    RunLoop::main().post([&] { log += "b"; });
    scope.runUntilIdle();
    EXPECT_EQ(log, "abt");
}

TEST(RunLoopTest, ExceptionsOfTasksTimersAndGuardedWorkGoToTheHandlerAndTheLoopGoesOn) {
    PlatformTestScope scope;
    std::vector<std::string> caught;
    std::string log;
    // Without a handler an exception leaves the loop, as it always did.
    RunLoop::main().post([] { throw std::runtime_error("unhandled"); });
    EXPECT_THROW(scope.runUntilIdle(), std::runtime_error);

    // From here on, exceptions go to this handler as text, and the loop keeps running.
    RunLoop::main().setExceptionHandler([&](std::string_view what) { caught.emplace_back(what); });
    RunLoop::main().post([] { throw std::overflow_error("decimal arithmetic overflow"); });
    RunLoop::main().post([&] { log += "a"; });
    int ticks = 0;
    ScopedTimer timer = RunLoop::main().scheduleTimer(1s, true, [&] {
        // An int thrown here reaches the handler as a fixed text, as the expectations show.
        if (++ticks == 1) throw 42;  // not even a std::exception
        log += "t";
    });
    // The timer fires twice in two seconds: the first call throws and the second appends t.
    scope.advance(2s);
    // runGuarded runs the work at once and sends its exception to the same handler.
    RunLoop::main().runGuarded([] { throw std::out_of_range("a tap"); });
    RunLoop::main().runGuarded([&] { log += "g"; });
    EXPECT_EQ(log, "atg") << "the tasks after it, the timer's next firing and later work all ran";
    EXPECT_EQ(caught, (std::vector<std::string>{"decimal arithmetic overflow", "an exception of unknown type",
                                                "a tap"}));
}

TEST(RunLoopTest, TimersFireInDeadlineOrderOnlyWhenTheManualClockReachesThem) {
    PlatformTestScope scope;
    std::string log;
    RunLoop::main().postAfter(2s, [&] { log += "2"; });
    RunLoop::main().postAfter(1s, [&] { log += "1"; });
    // The handle from postAfter cancels the timer before it is due.
    auto cancelled = RunLoop::main().postAfter(1500ms, [&] { log += "x"; });
    cancelled.invalidate();
    scope.advance(999ms);
    EXPECT_EQ(log, "");
    scope.advance(1ms);
    EXPECT_EQ(log, "1");
    scope.advance(5s);
    EXPECT_EQ(log, "12");
}

TEST(RunLoopTest, RepeatingTimerFiresEveryIntervalUntilInvalidatedFromItsOwnCall) {
    PlatformTestScope scope;
    int fired = 0;
    // Declared before scheduling so the callback can capture it and invalidate its own timer.
    platform::TimerHandle handle;
    handle = RunLoop::main().scheduleTimer(1s, true, [&] {
        if (++fired == 3) handle.invalidate();
    });
    scope.advance(10s);
    EXPECT_EQ(fired, 3);
    // An invalidated timer no longer counts as active.
    EXPECT_EQ(RunLoop::main().activeTimerCount(), 0u);
}

TEST(RunLoopTest, ScopedTimerStopsItsTimerWhenDestroyed) {
    PlatformTestScope scope;
    int fired = 0;
    {
        // Fires at 1 s and 2 s, and nothing fires after the ScopedTimer is destroyed.
        ScopedTimer timer = RunLoop::main().scheduleTimer(1s, true, [&] { ++fired; });
        scope.advance(2s);
    }
    scope.advance(5s);
    EXPECT_EQ(fired, 2);
}

TEST(RunLoopTest, TaskPostedFromAnotherThreadRunsOnTheLoopThread) {
    PlatformTestScope scope;
    std::thread::id ranOn;
    // Posted from another thread, the task still runs on the thread driving the loop.
    std::thread worker([&] { RunLoop::main().post([&] { ranOn = std::this_thread::get_id(); }); });
    worker.join();
    scope.runUntilIdle();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(RunLoopTest, AStopBeforeRunEndsTheNextRunAtOnce) {
    PlatformTestScope scope;
    RunLoop loop;
    bool ran = false;
    loop.post([&] { ran = true; });
    // A stop that comes before run is remembered.
    loop.stop();
    loop.run();  // returns after running what was ready
    EXPECT_TRUE(ran);
}

TEST(RunLoopTest, TimersAddedOrCancelledByATimerCallKeepDeadlineOrder) {
    PlatformTestScope scope;
    std::string log;
    platform::TimerHandle later;
    RunLoop::main().postAfter(1s, [&] {
        log += "a";
        // Cancels a timer due later than this one, so x never fires.
        later.invalidate();
        // Due at 1.5 s, which is after b and before d.
        RunLoop::main().postAfter(500ms, [&] { log += "c"; });
        // Zero delay from inside a timer means due at once, so b runs before c.
        RunLoop::main().postAfter(0s, [&] { log += "b"; });
    });
    later = RunLoop::main().postAfter(1200ms, [&] { log += "x"; });
    RunLoop::main().postAfter(2s, [&] { log += "d"; });
    scope.advance(3s);
    EXPECT_EQ(log, "abcd");
    EXPECT_EQ(RunLoop::main().activeTimerCount(), 0u);
}

TEST(RunLoopTest, ReplacingTheWakeHandlerWaitsForACallInProgress) {
    // The host's driver clears its handler and is freed at once; a worker that posted just
    // before must not still be calling into it.
    PlatformTestScope scope;
    RunLoop loop;
    std::promise<void> entered;
    std::promise<void> replacing;
    std::atomic<bool> replaced = false;
    std::atomic<bool> replacedDuringCall = false;
    // Signals that it has started, then blocks until the host begins replacing it. Afterwards it
    // records whether the replacement finished while this call was still running.
    loop.setWakeHandler([&] {
        entered.set_value();
        replacing.get_future().wait();
        std::this_thread::yield();
        replacedDuringCall = replaced.load();
    });
    // The worker's post calls the wake handler on the worker thread.
    std::thread worker([&] { loop.post([] {}); });
    entered.get_future().wait();
    std::thread host([&] {
        replacing.set_value();
        // Must not return while the old handler is mid-call, so replaced stays false until that
        // call ends.
        loop.setWakeHandler({});
        replaced = true;
    });
    worker.join();
    host.join();
    EXPECT_FALSE(replacedDuringCall);
}

TEST(RunLoopTest, AWakeHandlerMayPostToItsOwnLoop) {
    PlatformTestScope scope;
    RunLoop loop;
    int wakes = 0;
    loop.setWakeHandler([&] {
        // A post from inside the wake handler wakes the loop again, giving two wakes.
        if (++wakes == 1) loop.post([] {});
    });
    loop.post([] {});
    EXPECT_EQ(wakes, 2);
    // Both posted tasks run and are counted.
    EXPECT_EQ(loop.runUntilIdle(), 2u);
}

namespace {

// Stands for a transfer engine's sockets: each wait blocks until interrupted, unless the test
// gives it work to do instead.
class RecordingIdleWaiter : public RunLoop::IdleWaiter {
public:
    // Records the timeout and marks itself waiting. It then either runs the queued job once,
    // outside the lock, or blocks until interrupted. In both cases it clears the interrupt and
    // counts a finished wait.
    void waitIdle(std::optional<platform::Duration> timeout) override {
        std::unique_lock lock(mutex_);
        timeouts.push_back(timeout);
        waiting_ = true;
        changed_.notify_all();
        if (work) {
            // exchange empties work so the job serves only one wait. The lock is released because
            // the job may post, and a post may call interrupt.
            auto job = std::exchange(work, {});
            lock.unlock();
            job(timeout);
            lock.lock();
        } else {
            changed_.wait(lock, [&] { return interrupted_; });
        }
        // Also clears an interrupt that arrived while a job ran.
        interrupted_ = false;
        waiting_ = false;
        ++finished;
    }
    void interrupt() override {
        std::lock_guard lock(mutex_);
        ++interrupts;
        interrupted_ = true;
        changed_.notify_all();
    }
    // Returns once the loop is in its `count`th wait.
    void awaitWait(size_t count) {
        std::unique_lock lock(mutex_);
        // Waits for both the waiting flag and enough recorded waits, so it returns only while the
        // loop is inside its count-th wait.
        changed_.wait(lock, [&] { return waiting_ && timeouts.size() >= count; });
    }

    std::function<void(std::optional<platform::Duration>)> work;  // done instead of the next wait
    std::vector<std::optional<platform::Duration>> timeouts;
    // Atomic so the test thread may read the counts without the mutex.
    std::atomic<int> interrupts = 0;
    std::atomic<int> finished = 0;

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool waiting_ = false;
    bool interrupted_ = false;
};

}  // namespace

TEST(RunLoopTest, AnIdleLoopWaitsThroughItsIdleWaiterUntilAnotherThreadPostsOrStopsIt) {
    PlatformTestScope scope;
    RunLoop loop;
    RecordingIdleWaiter waiter;
    loop.setIdleWaiter(&waiter);
    std::thread::id ranOn;
    std::thread poster([&] {
        // Posting only once the loop is in its first wait shows that a post interrupts a wait.
        waiter.awaitWait(1);
        loop.post([&] { ranOn = std::this_thread::get_id(); });
        waiter.awaitWait(2);
        // The stop interrupts the second wait, giving two interrupts in all.
        loop.stop();
    });
    loop.run();
    poster.join();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_EQ(waiter.interrupts, 2);
    EXPECT_EQ(waiter.finished, 2);
    loop.removeIdleWaiter(&waiter);
}

TEST(RunLoopTest, WorkDoneInTheIdleWaitPostsToItsLoopWithoutInterruptingItAndTheWaitLastsUntilTheNextTimer) {
    // The engine reads an answer on the loop's thread and posts its completion there: the loop
    // sees it when the wait returns, so interrupting the wait would only cost a spurious round.
    PlatformTestScope scope;
    RunLoop loop;
    RecordingIdleWaiter waiter;
    loop.setIdleWaiter(&waiter);
    bool timerFired = false;
    // The only timer, so the loop's single wait gets 5 s as its timeout.
    loop.postAfter(5s, [&] { timerFired = true; });
    waiter.work = [&](std::optional<platform::Duration> timeout) {
        // Moves the manual clock by the timeout, then posts the stop from the loop's own thread.
        scope.advance(timeout.value_or(0s));
        loop.post([&] { loop.stop(); });
    };
    loop.run();
    ASSERT_EQ(waiter.timeouts.size(), 1u);
    EXPECT_EQ(waiter.timeouts[0], platform::Duration(5s));
    EXPECT_TRUE(timerFired);
    // The post from inside the wait, on the loop's thread, did not interrupt it.
    EXPECT_EQ(waiter.interrupts, 0);
    loop.removeIdleWaiter(&waiter);
}

TEST(RunLoopTest, RemovingTheIdleWaiterEndsAWaitInProgressAndReturnsOnlyOnceItHasEnded) {
    PlatformTestScope scope;
    RunLoop loop;
    RecordingIdleWaiter waiter;
    loop.setIdleWaiter(&waiter);
    std::thread runner([&] { loop.run(); });
    waiter.awaitWait(1);
    // Interrupts the blocked wait and returns only after that wait has ended.
    loop.removeIdleWaiter(&waiter);
    EXPECT_EQ(waiter.finished, 1);
    // From then on the loop sleeps on its own, and still wakes for a stop.
    loop.stop();
    runner.join();
    EXPECT_EQ(waiter.finished, 1);
}

TEST(RunLoopTest, AWaiterReplacedWhileTheLoopWaitsThroughItIsOnlyFreeToGoOnceThatWaitHasEnded) {
    PlatformTestScope scope;
    RunLoop loop;
    RecordingIdleWaiter first;
    RecordingIdleWaiter second;
    loop.setIdleWaiter(&first);
    std::thread runner([&] { loop.run(); });
    first.awaitWait(1);
    // The new waiter is set while the loop is still blocked in the first waiter's wait.
    loop.setIdleWaiter(&second);
    loop.removeIdleWaiter(&first);
    // Removing the first waiter returned only after its wait had ended.
    EXPECT_EQ(first.finished, 1);
    second.awaitWait(1);
    loop.stop();
    runner.join();
    EXPECT_EQ(second.finished, 1);
    loop.removeIdleWaiter(&second);
}

// A test that swaps the real clock for a manual one half way (to hold an absence still, say)
// keeps what was timed on the real one: a timer due in 5 s is still due in 5 s.
TEST(RunLoopTest, AManualClockContinuingTheRealOneKeepsWhatWasTimedOnIt) {
    PlatformTestScope scope;
    // The timer below is first scheduled on the real clock.
    platform::Clock::install(std::make_shared<platform::RealClock>());
    bool fired = false;
    ScopedTimer timer = RunLoop::main().postAfter(5s, [&] { fired = true; });
    const auto wall = platform::Clock::current().wallNow();
    // The manual clock starts from the current clock's time, so the switch moves wall time by
    // under a second.
    platform::Clock::install(platform::ManualClock::continuing(platform::Clock::current()));
    EXPECT_LE(platform::Clock::current().wallNow() - wall, std::chrono::seconds(1));
    // After 4 s the timer, due at 5 s, has not fired; 2 s more carries it past its deadline.
    RunLoop::main().runFor(4s);
    EXPECT_FALSE(fired);
    RunLoop::main().runFor(2s);
    EXPECT_TRUE(fired);
}
