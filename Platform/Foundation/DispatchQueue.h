#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "Platform/Foundation/RunLoop.h"

namespace platform {

// A serial queue for the few jobs that run off the main RunLoop (the payment countdowns'
// dispatch timers). Work hands its results to the main loop with DispatchQueue::toMain().
//
// In programs a queue has its own worker thread; a task that throws there is logged and
// skipped. In tests the global queue is a manual one: its work runs on the test's thread, in
// order, when PlatformTestScope::advance() or runUntilIdle() drives it, with its timers on the
// manual clock, so nothing depends on thread timing.
class DispatchQueue {
public:
    using Task = std::function<void()>;

    static std::shared_ptr<DispatchQueue> makeThreaded(std::string label);
    static std::shared_ptr<DispatchQueue> makeManual(std::string label);
    // Stops the worker (work not yet started is dropped) and waits for it, unless called on
    // the worker itself.
    ~DispatchQueue();
    DispatchQueue(const DispatchQueue&) = delete;
    DispatchQueue& operator=(const DispatchQueue&) = delete;

    // The process-wide background queue (a threaded one unless a test installed another).
    static DispatchQueue& global();
    static std::shared_ptr<DispatchQueue> globalShared();
    // Replaces the global queue; returns the previous one (nothing when none was made yet).
    static std::shared_ptr<DispatchQueue> installGlobal(std::shared_ptr<DispatchQueue> queue);
    // Runs `task` on the main RunLoop. Any thread.
    static void toMain(Task task);

    void async(Task task) { loop_->post(std::move(task)); }
    TimerHandle asyncAfter(Duration delay, Task task) { return loop_->postAfter(delay, std::move(task)); }

    const std::string& label() const { return label_; }
    bool isManual() const { return manual_; }
    // True on this queue's worker thread (always false for a manual queue, whose work runs on
    // whichever thread drives it).
    bool isCurrentThread() const;
    // The loop behind the queue: a test drives a manual queue through it.
    RunLoop& loop() { return *loop_; }

private:
    DispatchQueue(std::string label, bool manual);

    std::string label_;
    bool manual_;
    std::shared_ptr<RunLoop> loop_;
    std::thread worker_;
};

}  // namespace platform
