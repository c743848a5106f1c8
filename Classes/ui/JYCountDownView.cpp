/*
 * Counts down whole seconds to an end time. Each start cancels the previous timer, raises
 * generation_ and clamps the seconds into a count shared with the timer handler. It then shows the
 * first value and starts a one-second dispatch timer. Each tick decrements the count and posts a
 * display or finish update to the main run loop. Those updates carry their generation, and
 * showTime and finishCount drop them when it no longer matches, which is how stop and restarts
 * discard ticks still on their way.
 */
#include "Classes/ui/JYCountDownView.h"

#include <chrono>
#include <cmath>
#include <limits>

#include "Classes/ui/Palette.h"
#include "Platform/Foundation/Dates.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/UIKit/Font.h"

using namespace platform;

namespace {

constexpr double kWidth = 100;
constexpr double kHeight = 30;

std::shared_ptr<Label> makeDigitLabel(const Rect& frame) {
    auto label = std::make_shared<Label>(frame);
    label->setFont(Font::boldSystemFont(18));
    label->setTextColor(Color::white());
    label->setBackgroundColor(Palette::kTextDark);
    label->setTextAlignment(TextAlignment::Center);
    label->setCornerRadius(3);
    label->setClipsToBounds(true);
    label->setText("00");
    return label;
}

}  // namespace

// 100 by 30 points, holding two 35-point digit boxes on either side of a 10-point colon.
JYCountDownView::JYCountDownView() : JYCountDownView(Rect{0, 0, kWidth, kHeight}) {}

JYCountDownView::JYCountDownView(const Rect& frame) : View(frame) {
    auto minutes = makeDigitLabel({10, 0, 35, kHeight});
    auto colon = std::make_shared<Label>(Rect{45, 0, 10, kHeight});
    colon->setText(":");
    colon->setFont(Font::boldSystemFont(18));
    colon->setTextColor(Palette::kTextDark);
    colon->setTextAlignment(TextAlignment::Center);
    auto seconds = makeDigitLabel({55, 0, 35, kHeight});
    addSubview(minutes);
    addSubview(colon);
    addSubview(seconds);
    minuteLabel_ = minutes;
    secondLabel_ = seconds;
}

JYCountDownView::~JYCountDownView() {
    stopTimer();
}

std::shared_ptr<JYCountDownView> JYCountDownView::loadCountDownView() {
    return std::make_shared<JYCountDownView>();
}

std::string JYCountDownView::twoDigits(int32_t value) {
    return value > 9 ? std::to_string(value) : "0" + std::to_string(value);
}

void JYCountDownView::countDownViewWithEndData(WallTime date) {
    // The difference in seconds, negative when the date has passed.
    const std::chrono::duration<double> interval = date - dates::now();
    fireWithTimeIntervar(interval.count());
}

void JYCountDownView::countDownViewWithEndString(const std::string& endString) {
    const auto date = dates::parse(endString, "yyyy-MM-dd");
    if (!date) return;  // no end time known: nothing to count
    countDownViewWithEndData(*date);
}

void JYCountDownView::fireWithTimeIntervar(double seconds) {
    stopTimer();
    // Marks every update of this count so that any later start or stop makes them stale.
    const uint64_t generation = ++generation_;

    // The count belongs to the handler alone; it runs on the timer's serial queue.
    double whole = std::trunc(std::isnan(seconds) ? 0.0 : seconds);
    // NaN becomes 0; -5.7 truncates to -5 and is raised to -1; anything above the int32 range is
    // capped at its maximum. A count below 1 finishes on the first tick.
    whole = std::fmax(std::fmin(whole, double(std::numeric_limits<int32_t>::max())), -1.0);
    struct Count {
        int32_t left;
        bool finished = false;
    };
    auto count = std::make_shared<Count>(Count{static_cast<int32_t>(whole)});
    // The time left shows at once, not only when the first tick has come through the main run
    // loop (the tick shows the same and then counts on).
    if (count->left >= 1) showTime(generation, (count->left % 3600) / 60, count->left % 60);

    timer_ = std::make_unique<DispatchTimer>(DispatchQueue::globalShared());
    timer_->setEventHandler([count, generation, weak = weakSelf<JYCountDownView>()] {
        // Ticks that come after the finish update was posted, before the main run loop cancels the
        // timer, do nothing.
        if (count->finished) return;
        if (count->left >= 1) {
            const int32_t minutes = (count->left % 3600) / 60;
            const int32_t secs = count->left % 60;
            DispatchQueue::toMain([weak, generation, minutes, secs] {
                if (const auto view = weak.lock()) view->showTime(generation, minutes, secs);
            });
            // Decremented after the value is shown. A count of 2 shows 2 at once, 1 a second
            // later, and finishes on the third tick.
            --count->left;
        } else {
            count->finished = true;
            DispatchQueue::toMain([weak, generation] {
                if (const auto view = weak.lock()) view->finishCount(generation);
            });
        }
    });
    // The first tick comes at once and repeats the value already shown; the rest follow every
    // second.
    timer_->start(Duration::zero(), std::chrono::seconds(1));
}

void JYCountDownView::stop() {
    stopTimer();
    ++generation_;  // drops the updates of the stopped count still on their way
}

void JYCountDownView::showTime(uint64_t generation, int32_t minutes, int32_t seconds) {
    // An update from a replaced or stopped count is ignored.
    if (generation != generation_) return;
    if (const auto label = minuteLabel()) label->setText(twoDigits(minutes));
    if (const auto label = secondLabel()) label->setText(twoDigits(seconds));
}

void JYCountDownView::finishCount(uint64_t generation) {
    if (generation != generation_) return;
    // The timer is cancelled here on the main run loop, where timer_ is owned.
    stopTimer();
    if (const auto label = minuteLabel()) label->setText("00");
    if (const auto label = secondLabel()) label->setText("00");
    if (timerStopComplete_) {
        const auto callback = timerStopComplete_;  // the callback may replace itself
        callback();
    }
}

void JYCountDownView::stopTimer() {
    if (!timer_) return;
    // Cancelled before it is released, so no further tick is handled.
    timer_->cancel();
    timer_.reset();
}
