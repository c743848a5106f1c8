#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Classes/common/ViewControllerAdditions.h"
#include "Platform/UIKit/ViewController.h"

// The common base of the app's screens: the grouped-table background, light status-bar
// content (white on the dark navigation bar), and no progress or text HUD of its own left
// behind when the screen goes away (another screen's stays).
class BaseViewController : public platform::ViewController {
public:
    using ViewController::ViewController;

    void viewDidLoad() override;
    void viewDidDisappear(bool animated) override;
    platform::StatusBarStyle preferredStatusBarStyle() const override;

    // The navigation helpers (see ViewControllerAdditions.h) on this screen.
    std::shared_ptr<platform::Label> setTitleForNavigation(const std::string& title) {
        return ::setTitleForNavigation(*this, title);
    }
    std::shared_ptr<platform::View> setTitleForNavigation(const std::string& title,
                                                          const std::string& subTitle) {
        return ::setTitleForNavigation(*this, title, subTitle);
    }
    std::shared_ptr<platform::Button> setRightButtonForNavigation(const std::string& title,
                                                                  std::function<void()> action) {
        return ::setRightButtonForNavigation(*this, title, std::move(action));
    }
    template <class T>
    std::shared_ptr<platform::Button> setRightButtonForNavigation(const std::string& title,
                                                                  void (T::*action)()) {
        return ::setRightButtonForNavigation(static_cast<T&>(*this), title, action);
    }
};
