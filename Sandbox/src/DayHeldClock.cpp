/*
 * Pins the wall clock to China noon of the day the clock is built, then moves it forward by the
 * monotonic time the followed clock has counted since then.
 */
#include "Sandbox/src/DayHeldClock.h"

#include "Platform/Foundation/Dates.h"
#include "Sandbox/src/ChinaTime.h"

namespace sandbox {

DayHeldClock::DayHeldClock(std::shared_ptr<const platform::Clock> follows)
    : follows_(std::move(follows)),
      noon_(platform::dates::fromMilliseconds(
          atTimeOfDay(platform::dates::toMilliseconds(follows_->wallNow()), "12:00:00"))),
      startedAt_(follows_->monotonicNow()) {}

platform::WallTime DayHeldClock::wallNow() const {
    // Elapsed monotonic time since construction: 90 minutes after start, the clock reads 13:30
    // China time.
    return noon_ +
           std::chrono::duration_cast<platform::WallTime::duration>(follows_->monotonicNow() - startedAt_);
}

}  // namespace sandbox
