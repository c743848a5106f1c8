#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "Platform/UIKit/AppearanceTransition.h"
#include "Platform/UIKit/TabBar.h"
#include "Platform/UIKit/ViewController.h"

namespace platform {

class TabBarController;

// What a tab bar controller asks and tells when the user taps a tab (never for a choice made
// in code). Both members are optional.
class TabBarControllerDelegate {
public:
    virtual ~TabBarControllerDelegate() = default;
    virtual bool shouldSelectViewController(TabBarController& tabBarController, ViewController& controller) {
        (void)tabBarController, (void)controller;
        return true;
    }
    virtual void didSelectViewController(TabBarController& tabBarController, ViewController& controller) {
        (void)tabBarController, (void)controller;
    }
};

// Tabs of screens with a tab bar at the bottom; the chosen tab's screen shows, switching tabs
// makes the appearance calls. Its children are its tabs (adding a child adds a tab); each
// tab's item is its controller's tabBarItem(). The tab bar hides while the chosen tab's
// navigation stack holds a screen that hides the bottom bar.
class TabBarController : public ViewController {
public:
    static constexpr size_t kNoSelection = size_t(-1);

    TabBarController();

    const std::vector<std::shared_ptr<ViewController>>& viewControllers() const {
        return childViewControllers();
    }
    void setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers, bool animated = false);
    // Adds a tab at the end (the first tab added becomes the chosen one).
    void addChildViewController(std::shared_ptr<ViewController> child) override;

    size_t selectedIndex() const { return selected_; }
    // Chooses a tab in code: no delegate calls. An index past the end is ignored.
    void setSelectedIndex(size_t index);
    std::shared_ptr<ViewController> selectedViewController() const;
    void setSelectedViewController(const std::shared_ptr<ViewController>& controller);

    std::shared_ptr<TabBarControllerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<TabBarControllerDelegate> delegate) { delegate_ = std::move(delegate); }

    TabBar& tabBar() { return *tabBar_; }
    const std::shared_ptr<TabBar>& tabBarPtr() const { return tabBar_; }
    // Whether the tab bar shows now.
    bool isTabBarShown() const;

    // The user tapped the tab at `index`: the delegate may refuse; then tabBarDidSelectItem
    // and the delegate's didSelectViewController.
    void userDidTapTab(size_t index);
    // The tab bar's own callback for subclasses (a tab item was tapped).
    virtual void tabBarDidSelectItem(TabBar& tabBar, TabBarItem& item) { (void)tabBar, (void)item; }

    // Lays out the tab bar and the chosen tab now (navigation stacks call it when their top
    // screen changes).
    void updateLayout();

    // The chosen tab is in front, and decides the status bar.
    std::shared_ptr<ViewController> childViewControllerInFront() const override {
        return selectedViewController();
    }

protected:
    void loadView() override;
    void viewDidLoadForContainer() override;
    void layoutContainerViews() override;
    void finishContainerTransitions() override { transition_.finish(); }
    std::vector<std::shared_ptr<ViewController>> childrenForAppearance() const override;

private:
    void syncItems();
    void showSelectedView();

    std::shared_ptr<TabBar> tabBar_;
    size_t selected_ = kNoSelection;
    std::weak_ptr<TabBarControllerDelegate> delegate_;
    detail::AppearanceTransition transition_;
};

}  // namespace platform
