#include "Platform/Foundation/RunLoop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <string>
#include <thread>

#include "Platform/Testing/PlatformTestScope.h"

using namespace std::chrono_literals;
using platform::RunLoop;
using platform::ScopedTimer;
using platform::testing::PlatformTestScope;

TEST(RunLoopTest, PostedTasksRunInOrderBeforeTimersDueAtTheSameTime) {
    PlatformTestScope scope;
    std::string log;
    RunLoop::main().postAfter(0s, [&] { log += "t"; });
    RunLoop::main().post([&] { log += "a"; });
    RunLoop::main().post([&] { log += "b"; });
    scope.runUntilIdle();
    EXPECT_EQ(log, "abt");
}

TEST(RunLoopTest, TimersFireInDeadlineOrderOnlyWhenTheManualClockReachesThem) {
    PlatformTestScope scope;
    std::string log;
    RunLoop::main().postAfter(2s, [&] { log += "2"; });
    RunLoop::main().postAfter(1s, [&] { log += "1"; });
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
    platform::TimerHandle handle;
    handle = RunLoop::main().scheduleTimer(1s, true, [&] {
        if (++fired == 3) handle.invalidate();
    });
    scope.advance(10s);
    EXPECT_EQ(fired, 3);
    EXPECT_EQ(RunLoop::main().activeTimerCount(), 0u);
}

TEST(RunLoopTest, ScopedTimerStopsItsTimerWhenDestroyed) {
    PlatformTestScope scope;
    int fired = 0;
    {
        ScopedTimer timer = RunLoop::main().scheduleTimer(1s, true, [&] { ++fired; });
        scope.advance(2s);
    }
    scope.advance(5s);
    EXPECT_EQ(fired, 2);
}

TEST(RunLoopTest, TaskPostedFromAnotherThreadRunsOnTheLoopThread) {
    PlatformTestScope scope;
    std::thread::id ranOn;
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
        later.invalidate();
        RunLoop::main().postAfter(500ms, [&] { log += "c"; });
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
    loop.setWakeHandler([&] {
        entered.set_value();
        replacing.get_future().wait();
        std::this_thread::yield();
        replacedDuringCall = replaced.load();
    });
    std::thread worker([&] { loop.post([] {}); });
    entered.get_future().wait();
    std::thread host([&] {
        replacing.set_value();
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
        if (++wakes == 1) loop.post([] {});
    });
    loop.post([] {});
    EXPECT_EQ(wakes, 2);
    EXPECT_EQ(loop.runUntilIdle(), 2u);
}
