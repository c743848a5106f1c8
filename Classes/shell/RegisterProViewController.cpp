#include "Classes/shell/RegisterProViewController.h"

#include "Classes/shell/ViewControllerAdditions.h"
#include "Platform/UIKit/Color.h"

void RegisterProViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    setTitleForNavigation(*this, "注册");
    view()->setBackgroundColor(platform::Color::groupTableViewBackground());
}
