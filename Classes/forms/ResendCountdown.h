#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

#include "Platform/Foundation/RunLoop.h"

namespace platform {
class Button;
class Label;
}  // namespace platform

// The 60-second wait before an SMS code may be asked for again, shared by every screen that
// sends one. While it runs, `timeLB` takes the place of `codeBtn` and counts down "", 59, 58,
// ... 1; after 60 seconds the button is back.
//
// The screen owns it together with its two views; its timers stop when it is destroyed or
// stopped, so a countdown never outlives its screen.
class ResendCountdown {
public:
    static constexpr int32_t kSeconds = 60;
    static constexpr std::chrono::seconds kTick{1};

    ResendCountdown() = default;
    ResendCountdown(const ResendCountdown&) = delete;
    ResendCountdown& operator=(const ResendCountdown&) = delete;

    // The two views it shows and hides (the screen makes them when its view loads).
    void attach(std::weak_ptr<platform::Label> timeLB, std::weak_ptr<platform::Button> codeBtn);

    // Starts (or starts again): the label shows, empty, in place of the button; both timers
    // begin anew on the main run loop.
    void checkTime();
    // Every second: one more second counted; the label shows the seconds left.
    void updateTime();
    // After 60 seconds: the button is back in place of the label.
    void showRepeatButton();
    // Ends a running countdown at once: both timers stop and the button is back.
    void stop();

    bool isRunning() const { return timer1.isValid(); }
    int32_t count() const { return count_; }

private:
    std::weak_ptr<platform::Label> timeLB_;
    std::weak_ptr<platform::Button> codeBtn_;
    int32_t count_ = 0;
    // timer1 ends the countdown after 60 seconds; timer2 updates the label every second.
    platform::ScopedTimer timer1;
    platform::ScopedTimer timer2;
};
