#include "Classes/common/BaseViewController.h"

#include "Classes/common/Tools.h"
#include "Platform/UIKit/Color.h"
#include "Platform/UIKit/ProgressHUD.h"

void BaseViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    view()->setBackgroundColor(platform::Color::groupTableViewBackground());
}

void BaseViewController::viewDidDisappear(bool animated) {
    ViewController::viewDidDisappear(animated);
    // Its spinners went as it left the front, as every screen's do; these screens also take
    // their toasts and text HUDs with them. Only what this screen showed goes: the screen that
    // replaced it may already show a spinner or a toast of its own (a fast refusal), which stays
    // its time.
    platform::ProgressHUD::dismissShownBy(*this);
    Tools::hideHUDsShownBy(*this);
}

platform::StatusBarStyle BaseViewController::preferredStatusBarStyle() const {
    return platform::StatusBarStyle::LightContent;
}
