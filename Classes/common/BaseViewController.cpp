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
    // screen.
    platform::ProgressHUD::dismiss();
    Tools::hideAllHUDInWindow();
}

platform::StatusBarStyle BaseViewController::preferredStatusBarStyle() const {
    return platform::StatusBarStyle::LightContent;
}
