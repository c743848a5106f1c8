#include "Platform/Testing/PlatformTestScope.h"

namespace platform::testing {

WallTime PlatformTestScope::startTime() {
    // 2026-12-01 02:00:00 UTC is 10:00:00 in Asia/Shanghai.
    return WallTime(std::chrono::seconds(1796090400));
}

PlatformTestScope::PlatformTestScope()
    : clock_(std::make_shared<ManualClock>(startTime())),
      runLoop_(std::make_shared<RunLoop>()),
      previousClock_(Clock::currentShared()),
      previousRunLoop_(RunLoop::mainShared()) {
    Clock::install(clock_);
    RunLoop::installMain(runLoop_);
}

PlatformTestScope::~PlatformTestScope() {
    RunLoop::installMain(previousRunLoop_);
    Clock::install(previousClock_);
}

}  // namespace platform::testing
