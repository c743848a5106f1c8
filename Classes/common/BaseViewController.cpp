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
    // A request still running when the user left must not leave its spinner over the next
    // screen. Only what this screen showed goes: the screen that replaced it may already show
    // a spinner or a toast of its own (a fast refusal), which stays its time.
    platform::ProgressHUD::dismissShownBy(*this);
    Tools::hideHUDsShownBy(*this);
}

platform::StatusBarStyle BaseViewController::preferredStatusBarStyle() const {
    return platform::StatusBarStyle::LightContent;
}
