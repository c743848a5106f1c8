#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/DispatchTimer.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/View.h"

// A minute-and-second countdown to an end time in two labels ("04" "59"), with a callback when
// it reaches zero. The time left shows as soon as the count starts; it ticks once a second on a dispatch
// timer off the main run loop; each tick hands its display update to the main run loop, where the labels, the
// callback and the timer itself are touched.
//
//   auto countdown = JYCountDownView::loadCountDownView();
//   countdown->setTimerStopComplete([] { ... });
//   view->addSubview(countdown);
//   countdown->countDownViewWithEndData(dates::now() + std::chrono::seconds(remainSeconds));
//
// Starting again replaces a count still running, so a page that learns a new end time shows
// it. A count at or below zero is finished at once: "00" "00" and the callback. Hours are not
// shown (3,700 seconds show "01" "40"). The timer stops when the view goes away.
class JYCountDownView : public platform::View {
public:
    JYCountDownView();
    explicit JYCountDownView(const platform::Rect& frame);
    ~JYCountDownView() override;

    // A new countdown view with its two labels (each caller gets its own).
    static std::shared_ptr<JYCountDownView> loadCountDownView();

    // Counts down the whole seconds from now until `date`.
    void countDownViewWithEndData(platform::WallTime date);
    // Counts down to midnight at the start of the day "yyyy-MM-dd" (local time). A text that
    // is not such a date starts nothing.
    void countDownViewWithEndString(const std::string& endString);
    // Counts down `seconds`, truncated toward zero to whole seconds.
    void fireWithTimeIntervar(double seconds);
    // Ends a running count where it stands: no later tick shows and TimerStopComplete is not
    // called, also for a tick already on its way to the main run loop.
    void stop();

    // Runs on the main run loop when the count reaches zero.
    const std::function<void()>& TimerStopComplete() const { return timerStopComplete_; }
    void setTimerStopComplete(std::function<void()> callback) { timerStopComplete_ = std::move(callback); }

    std::shared_ptr<platform::Label> minuteLabel() const { return minuteLabel_.lock(); }
    std::shared_ptr<platform::Label> secondLabel() const { return secondLabel_.lock(); }
    bool isCounting() const { return timer_ != nullptr; }

    // "05" for 5, "12" for 12.
    static std::string twoDigits(int32_t value);

private:
    void showTime(uint64_t generation, int32_t minutes, int32_t seconds);
    void finishCount(uint64_t generation);
    void stopTimer();

    std::weak_ptr<platform::Label> minuteLabel_;
    std::weak_ptr<platform::Label> secondLabel_;
    std::function<void()> timerStopComplete_;
    // Main run loop only: the running timer, and the number of the count it belongs to, so
    // that updates of a replaced count that are still on their way are dropped.
    std::unique_ptr<platform::DispatchTimer> timer_;
    uint64_t generation_ = 0;
};
