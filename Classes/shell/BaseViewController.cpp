#include "Classes/shell/BaseViewController.h"

#include "Platform/UIKit/Application.h"
#include "Platform/UIKit/Color.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/TextHUD.h"
#include "Platform/UIKit/Window.h"

void BaseViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    view()->setBackgroundColor(platform::Color::groupTableViewBackground());
}

void BaseViewController::viewDidDisappear(bool animated) {
    ViewController::viewDidDisappear(animated);
    // A request still running when the user left must not leave its spinner over the next
    // screen.
    platform::ProgressHUD::dismiss();
    if (auto window = platform::Application::shared().firstWindow()) {
        platform::TextHUD::hideAllHUDsForView(*window, true);
    }
}

platform::StatusBarStyle BaseViewController::preferredStatusBarStyle() const {
    return platform::StatusBarStyle::LightContent;
}
