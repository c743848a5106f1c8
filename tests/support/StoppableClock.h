#pragma once

#include <chrono>
#include <mutex>

#include "Platform/Foundation/Clock.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/Application.h"

namespace testsupport {

// The clock it replaces, running on at the real pace (the client keeps the Sandbox's day), which
// the test can stop for a moment: while it stands, time moves only as the test lets it (as a
// manual clock's does), so that a busy machine's real time cannot overtake what happens in that
// moment; started again, it runs on from where it stood.
class StoppableClock final : public platform::Clock {
public:
    explicit StoppableClock(const platform::Clock& from)
        : wallBehind_(std::chrono::system_clock::now() - from.wallNow()),
          monotonicBehind_(std::chrono::steady_clock::now().time_since_epoch() - from.monotonicNow()) {}
    platform::WallTime wallNow() const override {
        std::lock_guard lock(mutex_);
        return stopped_ ? wall_ : std::chrono::system_clock::now() - wallBehind_;
    }
    platform::Duration monotonicNow() const override {
        std::lock_guard lock(mutex_);
        return stopped_ ? monotonic_ : std::chrono::steady_clock::now().time_since_epoch() - monotonicBehind_;
    }
    bool isManual() const override {
        std::lock_guard lock(mutex_);
        return stopped_;
    }
    void advance(platform::Duration by) override {
        std::lock_guard lock(mutex_);
        if (!stopped_) return;
        wall_ += std::chrono::duration_cast<platform::WallTime::duration>(by);
        monotonic_ += by;
    }
    void stop() {
        const auto wall = wallNow();
        const auto monotonic = monotonicNow();
        std::lock_guard lock(mutex_);
        wall_ = wall;
        monotonic_ = monotonic;
        stopped_ = true;
    }
    void start() {
        std::lock_guard lock(mutex_);
        wallBehind_ = std::chrono::system_clock::now() - wall_;
        monotonicBehind_ = std::chrono::steady_clock::now().time_since_epoch() - monotonic_;
        stopped_ = false;
    }

private:
    mutable std::mutex mutex_;
    bool stopped_ = false;
    platform::WallTime wall_;
    platform::Duration monotonic_{};
    std::chrono::system_clock::duration wallBehind_{};
    platform::Duration monotonicBehind_{};
};

// The app in the background for `away`, then back, as a user who left it: the clock stands from
// then on, so that the real time of a busy machine adds nothing to the absence, and stays stopped
// for the test to read what came back (start() lets it run on).
inline void awayWithTheClockStopped(StoppableClock& clock, platform::testing::ScreenDriver& app,
                                    platform::Duration away) {
    clock.stop();
    auto& application = platform::Application::shared();
    application.enterBackground();
    clock.advance(away);
    application.enterForeground();
    app.runUntilIdle();
}

}  // namespace testsupport
