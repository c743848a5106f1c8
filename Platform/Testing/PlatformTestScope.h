#pragma once

#include <memory>

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/RunLoop.h"

namespace platform::testing {

// Gives one test fresh process-wide objects and puts the previous ones back afterwards:
// a ManualClock standing at 2026-12-01 10:00:00 China Standard Time and a new main RunLoop.
// Every module that adds a process-wide object resets it here too.
class PlatformTestScope {
public:
    PlatformTestScope();
    ~PlatformTestScope();
    PlatformTestScope(const PlatformTestScope&) = delete;
    PlatformTestScope& operator=(const PlatformTestScope&) = delete;

    ManualClock& clock() { return *clock_; }
    RunLoop& runLoop() { return *runLoop_; }

    // Runs what is ready on the main loop, then lets `duration` pass on the manual clock.
    void advance(Duration duration) { runLoop_->runFor(duration); }
    void runUntilIdle() { runLoop_->runUntilIdle(); }

    // The wall time every scope starts at.
    static WallTime startTime();

private:
    std::shared_ptr<ManualClock> clock_;
    std::shared_ptr<RunLoop> runLoop_;
    std::shared_ptr<Clock> previousClock_;
    std::shared_ptr<RunLoop> previousRunLoop_;
};

}  // namespace platform::testing
