#include "Platform/Foundation/DispatchQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <future>
#include <stdexcept>
#include <string>

#include "Platform/Testing/PlatformTestScope.h"

using platform::DispatchQueue;
using platform::RunLoop;
using platform::testing::PlatformTestScope;

namespace {

// Fulfils a promise when the task that holds it is released, run or not.
struct ReleaseSignal {
    std::promise<void> released;
    ~ReleaseSignal() { released.set_value(); }
};

}  // namespace

TEST(DispatchQueueTest, WorkNotYetStartedIsDroppedWithTheQueue) {
    auto queue = DispatchQueue::makeThreaded("short-lived");
    auto signal = std::make_shared<ReleaseSignal>();
    auto released = signal->released.get_future();
    std::promise<void> letGo;
    auto mainLetGo = letGo.get_future();
    std::atomic<bool> ran = false;
    // The first task queues a second one and then drops the last reference to the queue, so
    // the queue is destroyed on its own worker with the second task still waiting.
    queue->async([&, queue, signal = std::move(signal)]() mutable {
        mainLetGo.wait();
        queue->async([&ran, signal = std::move(signal)] { ran = true; });
        queue.reset();
    });
    queue.reset();
    letGo.set_value();
    released.wait();
    EXPECT_FALSE(ran);
}

TEST(DispatchQueueTest, AQueueWhoseTaskQueuesItselfAgainStillEnds) {
    auto queue = DispatchQueue::makeThreaded("busy");
    RunLoop& loop = queue->loop();
    std::promise<void> started;
    std::atomic<int> runs = 0;
    std::function<void()> again = [&] {
        if (++runs == 1) started.set_value();
        loop.post(again);
    };
    queue->async(again);
    started.get_future().wait();
    queue.reset();  // would wait for ever on the worker
    EXPECT_GE(runs, 1);
}

TEST(DispatchQueueTest, ATaskThatThrowsIsLoggedWithoutItsMessageAndTheQueueGoesOn) {
    PlatformTestScope scope;
    auto queue = DispatchQueue::makeThreaded("worker");
    std::promise<void> next;
    queue->async([] { throw std::runtime_error("card 6222020200112233445"); });
    queue->async([&] { next.set_value(); });
    next.get_future().wait();
    queue.reset();
    const auto lines = scope.logLines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("\"worker\" failed with an exception") != std::string::npos;
    }));
    for (const auto& line : lines) EXPECT_EQ(line.find("6222"), std::string::npos) << line;
}
