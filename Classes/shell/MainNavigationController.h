#pragma once

#include <memory>

#include "Platform/UIKit/NavigationController.h"

// The navigation stack of each tab: an opaque bar with the app's bar image, and the tab bar
// hidden for every screen pushed above the tab's root.
class MainNavigationController : public platform::NavigationController {
public:
    using NavigationController::NavigationController;

    // The background image of the app's navigation bars.
    static constexpr const char* kBarImageName = "nav_bar.png";

    void viewDidLoad() override;
    void pushViewController(std::shared_ptr<platform::ViewController> controller, bool animated) override;
};
