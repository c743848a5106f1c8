#include "Classes/net/RequestSpinner.h"

#include "Classes/common/Tools.h"
#include "Platform/UIKit/TextHUD.h"
#include "Platform/UIKit/ViewController.h"

using platform::ProgressHUD;

Spinner Spinner::inWindow(std::string status) {
    Spinner spinner(std::move(status));
    spinner.place = Place::window;
    return spinner;
}

Spinner Spinner::of(const platform::ViewController& screen, std::string status) {
    Spinner spinner(std::move(status));
    spinner.screen =
        std::weak_ptr<const platform::ViewController>(screen.sharedSelf<platform::ViewController>());
    return spinner;
}

ShownSpinner::ShownSpinner(const Spinner& spinner) {
    if (spinner.screen) {
        const auto screen = spinner.screen->lock();
        if (!screen || !screen->isOnScreen()) return;
    }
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
