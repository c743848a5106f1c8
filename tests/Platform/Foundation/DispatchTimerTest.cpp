/*
 * Tests a timer that runs its event handler on a dispatch queue. The first five tests drive it
 * with the PlatformTestScope's manual clock, stepping time with advance and runUntilIdle, and
 * check when the handler runs, that start replaces the schedule, and that cancel and destruction
 * stop it for good. The last tests use a threaded queue on the real clock. They check that a
 * cancel, whether from the handler or from another thread, leaves no handler call running or
 * starting afterwards. Each such test drains the worker with one last async task before it checks
 * the counts.
 */
#include "Platform/Foundation/DispatchTimer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "Platform/Testing/PlatformTestScope.h"

using namespace std::chrono_literals;
using platform::DispatchQueue;
using platform::DispatchTimer;
using platform::RunLoop;
using platform::testing::PlatformTestScope;

namespace {

// Waits (bounded) for a condition set by another thread; no sleeping.
class Signal {
public:
    // Sets the flag under the lock before notifying, so a waiter checking the predicate cannot
    // miss it.
    void raise() {
        std::lock_guard lock(mutex_);
        raised_ = true;
        condition_.notify_all();
    }
    // Returns false after 30 seconds without a raise, so a broken test fails its ASSERT instead of
    // hanging. The predicate also covers a raise that came before the wait and spurious wakeups.
    bool wait() {
        std::unique_lock lock(mutex_);
        return condition_.wait_for(lock, 30s, [&] { return raised_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable condition_;
    bool raised_ = false;
};

}  // namespace

TEST(DispatchTimerTest, CountdownTicksOnTheBackgroundQueueAndHandsEachUpdateToTheMainLoop) {
    PlatformTestScope scope;
    std::vector<std::string> shown;
    int remaining = 3;
    DispatchTimer timer;
    timer.setEventHandler([&] {
        // Post-decrement: the first call shows 3 and leaves remaining at 2. The fourth shows 0 and
        // leaves -1, which triggers the cancel below.
        const int value = remaining--;
        // value is copied because remaining keeps changing. shown is only touched from the main
        // loop.
        DispatchQueue::toMain([&, value] { shown.push_back(std::to_string(value)); });
        if (remaining < 0) timer.cancel();
    });
    // With zero delay the first tick is due at once, so runUntilIdle alone shows 3. Later ticks
    // come every second.
    timer.start(0s, 1s);
    scope.runUntilIdle();
    EXPECT_EQ(shown, (std::vector<std::string>{"3"}));
    // 999 ms is just short of the second tick, and the extra 1 ms makes it due.
    scope.advance(999ms);
    EXPECT_EQ(shown.size(), 1u);
    scope.advance(1ms);
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2"}));
    // Ticks at 2 s and 3 s show 1 and 0. The 0 tick cancels, so the rest of the ten seconds adds
    // nothing.
    scope.advance(10s);
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "0"}));
    EXPECT_TRUE(timer.isCancelled());
}

TEST(DispatchTimerTest, BackgroundAndMainTimersFireInDeadlineOrder) {
    PlatformTestScope scope;
    std::string log;
    DispatchTimer timer;
    timer.setEventHandler([&] { log += "b"; });
    timer.start(1500ms, 1s);
    // A main-loop timer repeating every second, interleaved with the background one first due at
    // 1.5 s. Both must run in one deadline order.
    auto main = RunLoop::main().scheduleTimer(1s, true, [&] { log += "m"; });
    scope.advance(3s);
    EXPECT_EQ(log, "mbmbm");  // 1.0 1.5 2.0 2.5 3.0
    main.invalidate();
}

TEST(DispatchTimerTest, RestartReplacesTheScheduleAndCancelIsFinal) {
    PlatformTestScope scope;
    int calls = 0;
    DispatchTimer timer;
    timer.setEventHandler([&] { ++calls; });
    timer.start(1s, 1s);
    // Halfway through the first interval, so the restart drops the tick that was due at 1 s.
    scope.advance(500ms);
    timer.start(2s, 0s);  // once, two seconds from now
    scope.advance(10s);
    // Only the one-shot at 2.5 s ran, since a zero interval does not repeat.
    EXPECT_EQ(calls, 1);
    timer.cancel();
    // A second cancel must have no effect.
    timer.cancel();
    // Starting after a cancel must not revive the timer.
    timer.start(0s, 1s);
    scope.advance(5s);
    EXPECT_EQ(calls, 1);
}

TEST(DispatchTimerTest, DestroyingTheTimerStopsIt) {
    PlatformTestScope scope;
    // A shared_ptr lets use_count show whether the destroyed timer still holds its handler.
    auto calls = std::make_shared<int>(0);
    {
        DispatchTimer timer;
        timer.setEventHandler([calls] { ++*calls; });
        timer.start(0s, 1s);
        // Ticks at 0 s and 1 s give the two expected calls.
        scope.advance(1s);
    }
    scope.advance(5s);
    EXPECT_EQ(*calls, 2);
    EXPECT_EQ(calls.use_count(), 1);  // the handler was released
}

TEST(DispatchTimerTest, AHandlerThatThrowsStillLetsAnotherThreadCancel) {
    PlatformTestScope scope;
    DispatchTimer timer;
    // The handler's only call throws.
    timer.setEventHandler([] { throw std::runtime_error("tick failed"); });
    timer.start(1s, 0s);
    EXPECT_THROW(scope.advance(2s), std::runtime_error);  // a manual queue hands it to the driver
    std::thread other([&] { timer.cancel(); });           // would wait for a call that never ends
    other.join();
    EXPECT_TRUE(timer.isCancelled());
}

// The rest run a real worker thread on the real clock: what they check is thread safety (run
// them under the sanitizers), not timing.

TEST(DispatchTimerTest, CancelFromTheHandlerOnTheWorkerThread) {
    PlatformTestScope scope;
    // Replaces the scope's manual clock with a real one for the threaded queue.
    platform::Clock::install(std::make_shared<platform::RealClock>());
    auto queue = DispatchQueue::makeThreaded("countdown");
    Signal done;
    std::atomic<int> calls = 0;
    // Starts true and is AND-ed on each call, so one call off the worker makes it false for good.
    std::atomic<bool> onWorker = true;
    DispatchTimer timer(queue);
    timer.setEventHandler([&] {
        onWorker = onWorker && queue->isCurrentThread();
        if (++calls == 3) {
            // Cancels from inside the running handler on the worker thread, and must still return.
            timer.cancel();
            done.raise();
        }
    });
    // With a 1 ms period, more ticks may already be queued when the third call cancels.
    timer.start(0s, 1ms);
    ASSERT_TRUE(done.wait());
    // Anything still queued on the worker runs after the cancel; none of it may call the handler.
    Signal drained;
    // Queued after the cancel, so when it runs, anything queued before it has run, and the count
    // must still be 3.
    queue->async([&] { drained.raise(); });
    ASSERT_TRUE(drained.wait());
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(onWorker);
}

TEST(DispatchTimerTest, CancelFromAnotherThreadWaitsForARunningCallAndNoCallStartsAfter) {
    PlatformTestScope scope;
    platform::Clock::install(std::make_shared<platform::RealClock>());
    auto queue = DispatchQueue::makeThreaded("countdown");
    // Fifty rounds give the race between cancel and a tick many chances to show.
    for (int round = 0; round < 50; ++round) {
        // The counter lives in the handler's capture. The other flags are stack locals the handler
        // must not touch once the timer is reset.
        auto counter = std::make_shared<std::atomic<int>>(0);
        std::atomic<bool> inHandler = false;
        std::atomic<bool> cancelled = false;
        std::atomic<bool> calledAfterCancel = false;
        Signal ticking;
        auto timer = std::make_unique<DispatchTimer>(queue);
        timer->setEventHandler([counter, &inHandler, &cancelled, &calledAfterCancel, &ticking] {
            if (cancelled) calledAfterCancel = true;
            inHandler = true;
            if (++*counter == 2) ticking.raise();
            inHandler = false;
        });
        // A 100 microsecond period keeps ticks arriving while cancel runs.
        timer->start(0s, 0ms + std::chrono::microseconds(100));
        ASSERT_TRUE(ticking.wait());
        timer->cancel();
        // Set only after cancel returns, so a call that sees it true started after the cancel.
        cancelled = true;
        EXPECT_FALSE(inHandler);  // cancel() returned only once no call was running
        timer.reset();            // what the handler used may go now
        Signal drained;
        queue->async([&] { drained.raise(); });
        ASSERT_TRUE(drained.wait());
        EXPECT_FALSE(calledAfterCancel);
    }
}

TEST(DispatchTimerTest, AQueueStoppedBeforeItsWorkerStartedStillEnds) {
    // Passing means returning. A hang while destroying a queue whose worker has not yet started is
    // the failure.
    for (int i = 0; i < 20; ++i) DispatchQueue::makeThreaded("short-lived");  // destroyed at once
    SUCCEED();
}
