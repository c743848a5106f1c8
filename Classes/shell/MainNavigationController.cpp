#include "Classes/shell/MainNavigationController.h"

#include "Platform/UIKit/Image.h"

void MainNavigationController::viewDidLoad() {
    NavigationController::viewDidLoad();
    navigationBar().setTranslucent(false);
    navigationBar().setBackgroundImage(platform::Image::named(kBarImageName));
}

void MainNavigationController::pushViewController(std::shared_ptr<platform::ViewController> controller,
                                                  bool animated) {
    if (controller && !viewControllers().empty()) controller->setHidesBottomBarWhenPushed(true);
    NavigationController::pushViewController(std::move(controller), animated);
}
