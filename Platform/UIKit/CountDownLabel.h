#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/UIKit/Label.h"

namespace platform {

class CountDownLabel;

// Asked for the text of each second a count-down shows, and told when it reaches zero.
class CountDownLabelDelegate {
public:
    virtual ~CountDownLabelDelegate() = default;
    // The text for `remaining` seconds (never below 0); nothing: the label's own "HH:mm:ss".
    virtual std::optional<std::string> textForCountDownLabel(CountDownLabel& label, double remaining) {
        (void)label, (void)remaining;
        return std::nullopt;
    }
    virtual void countDownLabelDidFinish(CountDownLabel& label) { (void)label; }
};

// A count-down shown in a label the caller already has: once started it writes the time left
// into the label at once and then every second, on the main run loop, until it reaches zero.
//
//   timer = std::make_shared<CountDownLabel>(timeLB);
//   timer->setDelegate(weakSelf<CountDownLabelDelegate>());
//   timer->setCountDownTime(7200);
//   timer->start();                                  // "02:00:00", "01:59:59", ...
//
// The count runs toward an end instant, so a count that was stopped and started again shows
// the time left then, not where it stopped. A count of zero or less is finished at once. The
// ticking ends when the object goes away (its owner drops it), so a count never outlives the
// row or screen that holds it.
class CountDownLabel {
public:
    explicit CountDownLabel(std::shared_ptr<Label> label);
    ~CountDownLabel();
    CountDownLabel(const CountDownLabel&) = delete;
    CountDownLabel& operator=(const CountDownLabel&) = delete;

    std::shared_ptr<Label> label() const { return label_.lock(); }
    void setDelegate(std::weak_ptr<CountDownLabelDelegate> delegate) { delegate_ = std::move(delegate); }

    // The length of the count, from the moment it is set; the label shows it at once.
    void setCountDownTime(double seconds);
    // Starts (or resumes) the ticking; shows the time left at once.
    void start();
    // Stops the ticking; the end instant is kept for a later start().
    void stop();
    bool isCounting() const { return timer_.isValid(); }
    bool isFinished() const { return finished_; }
    // Seconds left now, never below 0.
    double remainingTime() const;

    // The label's own text for a number of seconds: "HH:mm:ss", the hours of a day (as a clock
    // face shows them, 25 hours show "01:00:00").
    static std::string defaultText(double remaining);

private:
    void tick();
    void show(double remaining);

    std::weak_ptr<Label> label_;
    std::weak_ptr<CountDownLabelDelegate> delegate_;
    Duration end_{};
    bool finished_ = false;
    ScopedTimer timer_;
};

}  // namespace platform
