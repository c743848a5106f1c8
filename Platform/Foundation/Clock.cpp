#include "Platform/Foundation/Clock.h"

#include "Platform/Foundation/ProcessSlot.h"

namespace platform {

namespace {

// The clock slot lives until the process is gone: background threads (the global dispatch
// queue's worker, say) may still read the time while static objects are being destroyed at exit.
detail::ProcessSlot<Clock, RealClock>& clockSlot() {
    static auto* const immortal = new detail::ProcessSlot<Clock, RealClock>;  // never destroyed, on purpose
    return *immortal;
}

}  // namespace

Clock& Clock::current() {
    return *currentShared();
}

std::shared_ptr<Clock> Clock::currentShared() {
    return clockSlot().get();
}

// Installing nothing puts the real clock back.
void Clock::install(std::shared_ptr<Clock> clock) {
    clockSlot().install(std::move(clock));
}

int64_t Clock::nowMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(current().wallNow().time_since_epoch()).count();
}

int64_t Clock::nowSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(current().wallNow().time_since_epoch()).count();
}

std::shared_ptr<ManualClock> ManualClock::continuing(const Clock& clock) {
    auto manual = std::make_shared<ManualClock>(clock.wallNow());
    manual->monotonic_ = clock.monotonicNow();
    return manual;
}

WallTime ManualClock::wallNow() const {
    std::lock_guard lock(mutex_);
    return wall_;
}

Duration ManualClock::monotonicNow() const {
    std::lock_guard lock(mutex_);
    return monotonic_;
}

void ManualClock::advance(Duration by) {
    std::lock_guard lock(mutex_);
    wall_ += std::chrono::duration_cast<WallTime::duration>(by);
    monotonic_ += by;
}

void ManualClock::setWallTime(WallTime wall) {
    std::lock_guard lock(mutex_);
    wall_ = wall;
}

}  // namespace platform
