#include "Classes/net/RequestSpinner.h"

#include "Classes/common/Tools.h"
#include "Platform/UIKit/TextHUD.h"

using platform::ProgressHUD;

ShownSpinner::ShownSpinner(const Spinner& spinner) {
    if (spinner.place == Spinner::Place::window) {
        windowHUD_ = Tools::showHUDInWindow(spinner.status);
        return;
    }
    ProgressHUD::showWithStatus(spinner.status, spinner.mask);
    if (const ProgressHUD::Item* showing = ProgressHUD::current()) number_ = showing->number;
}

void ShownSpinner::takeDown() {
    if (const auto hud = windowHUD_.lock()) hud->hide(true);
    windowHUD_.reset();
    if (number_ == 0) return;
    const ProgressHUD::Item* showing = ProgressHUD::current();
    if (showing && showing->number == number_) ProgressHUD::dismiss();
    number_ = 0;
}
