/*
 * Runs the SMS resend countdown with two repeating main-loop timers, which show and hide the
 * screen's label and button through weak references so that views already gone are skipped.
 */
#include "Classes/forms/ResendCountdown.h"

#include <string>

#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Label.h"

void ResendCountdown::attach(std::weak_ptr<platform::Label> timeLB, std::weak_ptr<platform::Button> codeBtn) {
    timeLB_ = std::move(timeLB);
    codeBtn_ = std::move(codeBtn);
}

void ResendCountdown::checkTime() {
    if (const auto label = timeLB_.lock()) {
        label->setText("");
        label->setHidden(false);
    }
    if (const auto button = codeBtn_.lock()) button->setHidden(true);
    // Both timers end before new ones start, so a restart never leaves the old ones firing.
    timer1.invalidate();
    timer2.invalidate();
    count_ = 0;
    // The timers are owned here and invalidated before this object goes, so `this` outlives
    // every call they make.
    auto& loop = platform::RunLoop::main();
    timer1 = loop.scheduleTimer(std::chrono::seconds(kSeconds), true, [this] { showRepeatButton(); });
    timer2 = loop.scheduleTimer(kTick, true, [this] { updateTime(); });
}

void ResendCountdown::updateTime() {
    const int32_t before = count_++;
    // Tick 1 takes count_ to 1 and shows 59, and tick 59 shows 1; tick 60 only stops this timer,
    // so "1" stays until timer1 brings the button back.
    if (before >= kSeconds - 1) {
        timer2.invalidate();
        return;
    }
    if (const auto label = timeLB_.lock()) label->setText(std::to_string(kSeconds - count_));
}

void ResendCountdown::showRepeatButton() {
    if (const auto label = timeLB_.lock()) label->setHidden(true);
    if (const auto button = codeBtn_.lock()) button->setHidden(false);
    timer1.invalidate();
}

void ResendCountdown::stop() {
    timer2.invalidate();
    if (isRunning()) showRepeatButton();
}
