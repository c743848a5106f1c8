/*
 * Runs the process-wide HUD held in a ProcessSlot. Static calls forward to the shared instance.
 * Spinners and success toasts are presented at once for the front screen, while error and info
 * toasts pass through say, which uses the current speaker to decide whether to show, keep or drop
 * them. present records every item in history with a rising number and sets a hide timer for
 * toasts. hide clears what shows, then shows what waits: a kept refusal first, else the newest
 * held spinner.
 */
#include "Platform/UIKit/ProgressHUD.h"

#include <algorithm>

#include "Platform/Foundation/ProcessSlot.h"
#include "Platform/UIKit/HUDOwner.h"
#include "Platform/UIKit/HeldSpinner.h"
#include "Platform/UIKit/Speaker.h"
#include "Platform/UIKit/Utf16.h"
#include "Platform/UIKit/ViewController.h"

namespace platform {

namespace {

// Function-local static, so the slot is built on first use.
detail::ProcessSlot<ProgressHUD>& progressHudSlot() {
    static detail::ProcessSlot<ProgressHUD> s;
    return s;
}

}  // namespace

ProgressHUD& ProgressHUD::shared() {
    return *progressHudSlot().get();
}

std::shared_ptr<ProgressHUD> ProgressHUD::sharedPtr() {
    return progressHudSlot().get();
}

void ProgressHUD::install(std::shared_ptr<ProgressHUD> hud) {
    progressHudSlot().install(std::move(hud));
}

void ProgressHUD::showWithStatus(const std::string& status, HUDMaskType mask) {
    shared().present({Kind::Spinner, status, mask, {}}, detail::frontScreen());
}

void ProgressHUD::showSuccessWithStatus(const std::string& status, HUDMaskType mask) {
    shared().present({Kind::Success, status, mask, {}}, detail::frontScreen());
}

void ProgressHUD::showErrorWithStatus(const std::string& status, HUDMaskType mask) {
    shared().say({Kind::Error, status, mask, {}});
}

void ProgressHUD::showInfoWithStatus(const std::string& status, HUDMaskType mask) {
    shared().say({Kind::Info, status, mask, {}});
}

void ProgressHUD::dismiss() {
    shared().hide();
}

void ProgressHUD::dismissShownBy(const ViewController& screen) {
    // Dismisses only when `screen` or a screen inside it showed the current item.
    if (const Item* showing = current(); showing && detail::isShownBy(showing->owner, screen)) dismiss();
}

void ProgressHUD::dismissSpinnerShownBy(const ViewController& screen) {
    const Item* showing = current();
    if (showing && showing->kind == Kind::Spinner && detail::isShownBy(showing->owner, screen)) dismiss();
}

bool ProgressHUD::isVisible() {
    return shared().current_ != nullptr;
}

const ProgressHUD::Item* ProgressHUD::current() {
    return shared().current_.get();
}

const std::vector<ProgressHUD::Item>& ProgressHUD::history() {
    return shared().history_;
}

Duration ProgressHUD::toastDuration(const std::string& status) {
    using namespace std::chrono;
    // For example, 20 UTF-16 units give 1.7 seconds, 10 units give 1.1 raised to 1.5, and 80 units
    // give 5.3 lowered to 5.
    const double seconds = std::clamp(0.06 * double(utf16Length(status)) + 0.5, 1.5, 5.0);
    return duration_cast<Duration>(duration<double>(seconds));
}

void ProgressHUD::say(Item item) {
    const Speaker* speaker = currentSpeaker();
    // With no speaker, or an unnamed one, the toast shows at once for the front screen.
    if (!speaker || !speaker->named) return present(std::move(item), detail::frontScreen());
    const auto screen = speaker->screen.lock();
    if (!screen) return;  // gone for good
    if (!isInFront(*screen)) {
        // Out of front, only a money-moving request keeps its toast. Entries of destroyed screens
        // and any earlier one for this screen are erased first.
        if (!speaker->movesMoney) return;
        // Only the latest is said on the screen's return.
        std::erase_if(
            kept_, [&](const Kept& kept) { return kept.screen.expired() || kept.screen.lock() == screen; });
        kept_.push_back({screen, std::move(item)});
        return;
    }
    // In the place of another request's spinner it would read as that request's outcome. The
    // screen's own code (no request) speaks over any spinner, as the user's tap does.
    if (speaker->request != 0 && HeldSpinner::anotherHolds(speaker->request)) return;
    // Shown with the speaker's screen as owner, so dismissShownBy for that screen takes it down.
    present(std::move(item), screen);
}

bool ProgressHUD::sayKept(const ViewController* screen) {
    // Dropping destroyed screens first means every lock() below yields a live screen.
    std::erase_if(kept_, [](const Kept& kept) { return kept.screen.expired(); });
    for (auto kept = kept_.begin(); kept != kept_.end(); ++kept) {
        const auto owner = kept->screen.lock();
        // With a screen given, only its entry matches; with null, the first entry whose screen is
        // in front.
        if (screen ? owner.get() != screen : !isInFront(*owner)) continue;
        // The item is moved out before erase invalidates the iterator, and the loop returns at
        // once.
        Item item = std::move(kept->item);
        kept_.erase(kept);
        present(std::move(item), owner);
        return true;
    }
    return false;
}

void ProgressHUD::showWhatWaits() {
    // Nothing new shows while something shows, and a kept refusal comes before any held spinner.
    if (current_ || sayKept(nullptr)) return;
    HeldSpinner::showNewestInFront();
}

void ProgressHUD::present(Item item, std::weak_ptr<ViewController> owner) {
    // Cancelling a pending toast timer first keeps an older toast's timer from hiding this item.
    hideTimer_.invalidate();
    item.owner = std::move(owner);
    // Pre-increment makes the first number 1, so 0 never names a shown item.
    item.number = ++shown_;
    history_.push_back(item);
    const bool isToast = item.kind != Kind::Spinner;
    // The duration is read before the item is moved into current_.
    const Duration stay = toastDuration(item.status);
    current_ = std::make_unique<Item>(std::move(item));
    if (isToast) {
        // The timer belongs to this HUD: a replaced or dismissed toast cancels it.
        hideTimer_ = RunLoop::main().postAfter(stay, [this] { hide(); });
    }
}

void ProgressHUD::hide(bool showWhatWaitsNow) {
    hideTimer_.invalidate();
    current_.reset();
    // showWhatWaits can present again, so it runs only after the timer and current_ are cleared.
    if (showWhatWaitsNow) showWhatWaits();
}

}  // namespace platform
