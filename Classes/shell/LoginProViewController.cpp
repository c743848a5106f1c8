/*
 * Sets the navigation title and a grouped-table background; the screen builds nothing more.
 */
#include "Classes/shell/LoginProViewController.h"

#include "Classes/shell/ViewControllerAdditions.h"
#include "Platform/UIKit/Color.h"

void LoginProViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    setTitleForNavigation(*this, "登录");
    view()->setBackgroundColor(platform::Color::groupTableViewBackground());
}
