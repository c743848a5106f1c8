#pragma once

#include <memory>
#include <vector>

#include "Platform/UIKit/AppearanceTransition.h"
#include "Platform/UIKit/NavigationBar.h"
#include "Platform/UIKit/ViewController.h"

namespace platform {

// A stack of screens under a navigation bar: the top one shows; pushing and popping change it
// with the appearance calls (see ViewController). The stack owns its controllers.
//
// The top screen's view fills the stack's view, or starts below the bar when the bar is
// opaque and shown. Inside a tab bar controller the tab bar hides while any screen on the
// stack asks for it (hidesBottomBarWhenPushed).
class NavigationController : public ViewController {
public:
    NavigationController();
    explicit NavigationController(std::shared_ptr<ViewController> root);

    // Pushing a controller already on the stack, or one of the stack's ancestors, does nothing.
    virtual void pushViewController(std::shared_ptr<ViewController> controller, bool animated);
    // The popped controller, or null when only the root is left.
    virtual std::shared_ptr<ViewController> popViewController(bool animated);
    // Pops down to `controller` (which stays); the popped ones, or none when it is not on the stack.
    std::vector<std::shared_ptr<ViewController>> popToViewController(const ViewController& controller,
                                                                     bool animated);
    std::vector<std::shared_ptr<ViewController>> popToRootViewController(bool animated);
    const std::vector<std::shared_ptr<ViewController>>& viewControllers() const {
        return childViewControllers();
    }
    // Replaces the whole stack; the new top appears (animated like a push or pop).
    void setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers, bool animated = false);

    std::shared_ptr<ViewController> topViewController() const;
    // What the stack shows: the top, or what the top presents.
    std::shared_ptr<ViewController> visibleViewController() const;
    // The first controller of the class on the stack, from the bottom.
    template <class T>
    std::shared_ptr<T> firstViewControllerOfClass() const;

    NavigationBar& navigationBar() { return *bar_; }
    const std::shared_ptr<NavigationBar>& navigationBarPtr() const { return bar_; }
    bool isNavigationBarHidden() const { return barHidden_; }
    void setNavigationBarHidden(bool hidden, bool animated = false);

    // Unless given its own, the stack's tab item is the one its first root screen was given,
    // kept whatever the root becomes: a tab bar that holds the item still knows the tab after
    // another screen takes the root's place.
    std::shared_ptr<TabBarItem> tabBarItem() override;

    // The top screen is in front, and decides the status bar.
    std::shared_ptr<ViewController> childViewControllerInFront() const override {
        return topViewController();
    }

    // The area the top screen's view gets, in the stack's view.
    Rect contentFrame() const;
    // Lays out the bar and the top screen now.
    void updateContentLayout() { layoutContainerViews(); }

protected:
    // After every change of the stack (a push, a pop, the stack replaced), once the controllers
    // that came and went have been told: a stack of the app's may keep rules of its own.
    virtual void viewControllersDidChange() {}

    void loadView() override;
    void viewDidLoadForContainer() override;
    void layoutContainerViews() override;
    void finishContainerTransitions() override { transition_.finish(); }
    std::vector<std::shared_ptr<ViewController>> childrenForAppearance() const override;

private:
    void changeTop(std::shared_ptr<ViewController> oldTop,
                   const std::vector<std::shared_ptr<ViewController>>& gone, bool animated, const char* name);
    void showTopView();
    void syncBar();
    void stackChanged();
    // Makes the root screen's tab item the stack's own, once, while the stack has none.
    void keepRootTabBarItem();

    std::shared_ptr<NavigationBar> bar_;
    bool barHidden_ = false;
    detail::AppearanceTransition transition_;
};

template <class T>
std::shared_ptr<T> NavigationController::firstViewControllerOfClass() const {
    for (const auto& controller : viewControllers()) {
        if (auto found = std::dynamic_pointer_cast<T>(controller)) return found;
    }
    return nullptr;
}

}  // namespace platform
