/*
 * Shows a count-down in a label by storing an end instant on the monotonic clock and working out
 * the time left from it each time the label is redrawn. setCountDownTime fixes that instant and
 * shows the first value. start schedules a repeating one-second timer on the main run loop. Each
 * tick reads the clock again and redraws; at zero it stops the timer, marks the count finished and
 * tells the delegate. The text comes from the delegate when it returns some, and from defaultText
 * otherwise.
 */
#include "Platform/UIKit/CountDownLabel.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace platform {

namespace {

// Monotonic time, so a change to the wall clock neither shortens nor stretches a running count.
Duration monotonicNow() {
    return Clock::current().monotonicNow();
}

}  // namespace

CountDownLabel::CountDownLabel(std::shared_ptr<Label> label) : label_(std::move(label)) {}

CountDownLabel::~CountDownLabel() = default;

void CountDownLabel::setCountDownTime(double seconds) {
    // The count comes from the server's times: bounded before it becomes a duration (a hundred
    // years fits; 1e20 seconds, infinity or NaN would not convert).
    constexpr double kLongest = 100.0 * 365 * 24 * 60 * 60;
    // NaN fails every comparison and would pass through clamp unchanged, so it is mapped to 0
    // first.
    const double bounded = std::isnan(seconds) ? 0 : std::clamp(seconds, -kLongest, kLongest);
    end_ = monotonicNow() + std::chrono::duration_cast<Duration>(std::chrono::duration<double>(bounded));
    // Clearing the flag lets start() run again after an earlier count has finished.
    finished_ = false;
    show(remainingTime());
}

double CountDownLabel::remainingTime() const {
    const double left = std::chrono::duration<double>(end_ - monotonicNow()).count();
    return left > 0 ? left : 0;
}

void CountDownLabel::start() {
    // A running or finished count is left alone; a finished one needs setCountDownTime before it
    // can start again.
    if (timer_.isValid() || finished_) return;
    const double left = remainingTime();
    show(left);
    // A count already at zero finishes here through tick, without ever scheduling a timer.
    if (left <= 0) {
        tick();
        return;
    }
    // Each tick reads the clock, so a late tick still shows the right time.
    timer_ = RunLoop::main().scheduleTimer(std::chrono::seconds(1), true, [this] { tick(); });
}

void CountDownLabel::stop() {
    timer_.invalidate();
}

void CountDownLabel::tick() {
    const double left = remainingTime();
    show(left);
    if (left > 0) return;
    timer_.invalidate();
    finished_ = true;
    if (auto delegate = delegate_.lock()) delegate->countDownLabelDidFinish(*this);
}

void CountDownLabel::show(double remaining) {
    auto label = label_.lock();
    if (!label) return;
    std::optional<std::string> text;
    if (auto delegate = delegate_.lock()) text = delegate->textForCountDownLabel(*this, remaining);
    label->setText(text ? *text : defaultText(remaining));
}

std::string CountDownLabel::defaultText(double remaining) {
    // Example: 3725.7 floors to 3725, giving hours 1, minutes 62 % 60 = 2 and seconds 5, so
    // "01:02:05"; zero or less gives "00:00:00".
    const int64_t whole = clampToInt64(remaining > 0 ? std::floor(remaining) : 0);
    // After the modulo steps each field is below 100, so the output is 8 characters plus the
    // terminator, well inside 16 bytes.
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", int((whole / 3600) % 24), int((whole / 60) % 60),
                  int(whole % 60));
    return text;
}

}  // namespace platform
