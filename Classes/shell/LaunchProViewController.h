#pragma once

#include <memory>

#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/PageControl.h"
#include "Platform/UIKit/ScrollView.h"
#include "Platform/UIKit/ViewController.h"

// The guide pages for a user without a session: four pictures swiped sideways; the last one
// offers skipping to the tab shell, logging in and registering. Root of the launch navigation
// stack the app starts on; it hides that stack's bar while it shows.
class LaunchProViewController : public platform::ViewController, public platform::ScrollViewDelegate {
public:
    static constexpr int kPageCount = 4;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    // The guide pictures run deep colours up under the status bar, with white titles: the clock
    // and battery are white too, and stay legible when the first start's question dims the page.
    platform::StatusBarStyle preferredStatusBarStyle() const override;

    // Skip: a new tab shell with the launch gift, presented over the guide pages.
    void jumpBtnClick();
    void loginBtnClick();
    void registerBtnClick();
    // Scrolls to the page of the chosen dot.
    void changePage();

    // ScrollViewDelegate: the dot follows the page most in view.
    void scrollViewDidScroll(platform::ScrollView& scrollView) override;

    const std::shared_ptr<platform::ScrollView>& scroller() const { return Scroller; }
    const std::shared_ptr<platform::PageControl>& page() const { return Page; }

private:
    std::shared_ptr<platform::ScrollView> Scroller;
    std::shared_ptr<platform::PageControl> Page;
    std::shared_ptr<platform::Button> jumpBtn;
    std::shared_ptr<platform::Button> loginBtn;
    std::shared_ptr<platform::Button> registerBtn;
};
