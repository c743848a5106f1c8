#include "Platform/UIKit/ProgressHUD.h"

#include <algorithm>

#include "Platform/Foundation/ProcessSlot.h"
#include "Platform/UIKit/HUDOwner.h"
#include "Platform/UIKit/Utf16.h"

namespace platform {

namespace {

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
    shared().present({Kind::Spinner, status, mask, {}});
}

void ProgressHUD::showSuccessWithStatus(const std::string& status, HUDMaskType mask) {
    shared().present({Kind::Success, status, mask, {}});
}

void ProgressHUD::showErrorWithStatus(const std::string& status, HUDMaskType mask) {
    shared().present({Kind::Error, status, mask, {}});
}

void ProgressHUD::showInfoWithStatus(const std::string& status, HUDMaskType mask) {
    shared().present({Kind::Info, status, mask, {}});
}

void ProgressHUD::dismiss() {
    shared().hide();
}

void ProgressHUD::dismissShownBy(const ViewController& screen) {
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
    const double seconds = std::clamp(0.06 * double(utf16Length(status)) + 0.5, 1.5, 5.0);
    return duration_cast<Duration>(duration<double>(seconds));
}

void ProgressHUD::present(Item item) {
    hideTimer_.invalidate();
    item.owner = detail::frontScreen();
    item.number = ++shown_;
    history_.push_back(item);
    const bool isToast = item.kind != Kind::Spinner;
    const Duration stay = toastDuration(item.status);
    current_ = std::make_unique<Item>(std::move(item));
    if (isToast) {
        // The timer belongs to this HUD: a replaced or dismissed toast cancels it.
        hideTimer_ = RunLoop::main().postAfter(stay, [this] { hide(); });
    }
}

void ProgressHUD::hide() {
    hideTimer_.invalidate();
    current_.reset();
}

}  // namespace platform
