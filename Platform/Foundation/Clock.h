#pragma once

#include <chrono>
#include <memory>
#include <mutex>

namespace platform {

using Duration = std::chrono::nanoseconds;
using WallTime = std::chrono::system_clock::time_point;

// The process's source of time. Programs use the real clock; tests install a ManualClock so
// that timers, countdowns and dates move only when the test says so.
class Clock {
public:
    virtual ~Clock() = default;

    // Wall-clock time (dates shown to the user, server time offsets).
    virtual WallTime wallNow() const = 0;
    // Monotonic time since an arbitrary start, for timers and time-outs.
    virtual Duration monotonicNow() const = 0;
    // A manual clock moves only when told to; the run loop then simulates waiting instead of
    // sleeping.
    virtual bool isManual() const { return false; }
    // Moves a manual clock forward; the real clock ignores it.
    virtual void advance(Duration) {}

    // The process-wide clock (the real one unless a test installed another).
    static Clock& current();
    static std::shared_ptr<Clock> currentShared();
    static void install(std::shared_ptr<Clock> clock);

    // Convenience readings of wallNow().
    static int64_t nowMilliseconds();
    static int64_t nowSeconds();
};

class RealClock final : public Clock {
public:
    WallTime wallNow() const override { return std::chrono::system_clock::now(); }
    Duration monotonicNow() const override { return std::chrono::steady_clock::now().time_since_epoch(); }
};

// A clock for tests: starts at a given wall time and moves only with advance().
class ManualClock final : public Clock {
public:
    explicit ManualClock(WallTime start) : wall_(start) {}
    // Carries on from `clock`'s readings, both of them: what the app timed on that clock (a
    // transition's end, a timer) stays as far ahead as it was.
    static std::shared_ptr<ManualClock> continuing(const Clock& clock);
    WallTime wallNow() const override;
    Duration monotonicNow() const override;
    bool isManual() const override { return true; }
    void advance(Duration by) override;
    // Sets the wall time without moving monotonic time (a user changing the device clock).
    void setWallTime(WallTime wall);

private:
    mutable std::mutex mutex_;
    WallTime wall_;
    Duration monotonic_{std::chrono::hours(1)};
};

}  // namespace platform
