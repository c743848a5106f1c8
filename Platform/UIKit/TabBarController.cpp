/*
 * Keeps the child controllers as tabs, with selected_ as the chosen tab's index (kNoSelection when
 * none), and mirrors them into the tab bar's items through syncItems. Selecting in code or by tap
 * goes through setSelectedIndex, which starts an appearance transition whose swapViews step calls
 * showSelectedView to put the selected child's view under the bar. layoutContainerViews sizes the
 * bar and that view, hiding the bar when a controller in a selected navigation stack asks for it.
 * A tap first asks the delegate, then selects the tab or pops a navigation tab to its root, then
 * reports the selection.
 */
#include "Platform/UIKit/TabBarController.h"

#include <algorithm>

#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/Screen.h"

namespace platform {

TabBarController::TabBarController() : tabBar_(std::make_shared<TabBar>()) {
    // The bar belongs to this controller, so its tap handler may point back at it.
    tabBar_->setTapHandler([this](size_t index) { userDidTapTab(index); });
}

std::shared_ptr<ViewController> TabBarController::selectedViewController() const {
    return selected_ < viewControllers().size() ? viewControllers()[selected_] : nullptr;
}

void TabBarController::addChildViewController(std::shared_ptr<ViewController> child) {
    // Skips null, a child already here, and (in the loop) this controller or any ancestor, which
    // would make a cycle.
    if (!child || child->parentViewController() == this) return;
    for (const ViewController* c = this; c; c = c->parentViewController()) {
        if (c == child.get()) return;
    }
    child->willMoveToParentViewController(this);
    // Children are appended, so a tab's index is the order in which it was added.
    attachChild(child, viewControllers().size());
    syncItems();
    // The first child added becomes the selected tab right away, with no appearance transition.
    if (selected_ == kNoSelection) {
        selected_ = 0;
        tabBar_->setSelectedItem(child->tabBarItem());
        showSelectedView();
    }
    child->didMoveToParentViewController(this);
}

void TabBarController::setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers, bool) {
    // Completes any transition in progress before the children it involves are removed.
    transition_.finish();
    const auto oldSelected = selectedViewController();
    // Iterates a copy because detaching changes the list of children.
    for (const auto& c : std::vector<std::shared_ptr<ViewController>>(viewControllers())) {
        c->willMoveToParentViewController(nullptr);
        // A child's view is removed only if it is still directly in this controller's view.
        if (const auto v = c->viewIfLoaded(); v && v->superview() == viewIfLoaded()) v->removeFromSuperview();
        detachChild(*c);
        c->didMoveToParentViewController(nullptr);
    }
    selected_ = kNoSelection;
    for (const auto& c : controllers) {
        if (!c || c.get() == this) continue;
        c->willMoveToParentViewController(this);
        attachChild(c, viewControllers().size());
    }
    syncItems();
    // The selection resets to the first tab whenever there is one, whatever was selected before.
    if (!viewControllers().empty()) selected_ = 0;
    const auto newSelected = selectedViewController();
    tabBar_->setSelectedItem(newSelected ? newSelected->tabBarItem() : nullptr);
    // A transition runs only when the selected controller changes: replacing [A, B] with [A, C]
    // while A was selected keeps A and starts none.
    if (oldSelected != newSelected) {
        detail::AppearanceTransition::Change change;
        change.name = "tab";
        change.calls = detail::AppearanceTransition::callsWithin(*this);
        if (oldSelected) change.disappearing.push_back(oldSelected);
        if (newSelected) change.appearing.push_back(newSelected);
        change.swapViews = [this] { showSelectedView(); };
        transition_.start(std::move(change));
    }
    for (const auto& c : viewControllers()) c->didMoveToParentViewController(this);
    childrenDidChange();
}

void TabBarController::setSelectedIndex(size_t index) {
    // Out-of-range indices and the current index do nothing, so no transition starts for them.
    if (index >= viewControllers().size() || index == selected_) return;
    transition_.finish();
    const auto oldSelected = selectedViewController();
    selected_ = index;
    const auto newSelected = selectedViewController();
    tabBar_->setSelectedItem(newSelected->tabBarItem());
    // The new tab's view is loaded ahead only when this controller's view is, so swapViews has a
    // view to insert.
    if (isViewLoaded()) newSelected->loadViewIfNeeded();
    detail::AppearanceTransition::Change change;
    change.name = "tab";
    change.calls = detail::AppearanceTransition::callsWithin(*this);
    if (oldSelected) change.disappearing.push_back(oldSelected);
    change.appearing.push_back(newSelected);
    change.swapViews = [this] { showSelectedView(); };
    transition_.start(std::move(change));
}

void TabBarController::setSelectedViewController(const std::shared_ptr<ViewController>& controller) {
    const auto& tabs = viewControllers();
    const auto it = std::find(tabs.begin(), tabs.end(), controller);
    if (it != tabs.end()) setSelectedIndex(size_t(it - tabs.begin()));
}

void TabBarController::userDidTapTab(size_t index) {
    if (index >= viewControllers().size()) return;
    // Keeps this controller alive while the delegate callbacks run.
    const auto keepAlive = sharedSelf<TabBarController>();
    const auto controller = viewControllers()[index];
    const auto d = delegate();
    // The delegate can veto a tap; a vetoed tap neither selects nor sends didSelectViewController.
    if (d && !d->shouldSelectViewController(*this, *controller)) return;
    if (index != selected_) {
        setSelectedIndex(index);
    } else if (const auto navigation = std::dynamic_pointer_cast<NavigationController>(controller)) {
        // Tapping the chosen tab again takes its stack back to the root, as on the platform.
        navigation->popToRootViewController(true);
    }
    // Reported both for a new selection and for a repeat tap on the chosen tab.
    tabBarDidSelectItem(*tabBar_, *controller->tabBarItem());
    if (d) d->didSelectViewController(*this, *controller);
}

void TabBarController::syncItems() {
    std::vector<std::shared_ptr<TabBarItem>> items;
    for (const auto& c : viewControllers()) items.push_back(c->tabBarItem());
    // Rebuilding the buttons comes first; the bar's selected item is then set again to match
    // selected_.
    tabBar_->setItems(std::move(items));
    const auto selected = selectedViewController();
    tabBar_->setSelectedItem(selected ? selected->tabBarItem() : nullptr);
}

void TabBarController::loadView() {
    // The root view fills the main screen and holds the bar; children's views are inserted below
    // it.
    auto view = std::make_shared<View>(Screen::main().bounds());
    view->addSubview(tabBar_);
    setView(std::move(view));
}

void TabBarController::viewDidLoadForContainer() {
    // Shows the selected child now that a view exists, since selection calls made earlier found
    // none.
    showSelectedView();
}

std::vector<std::shared_ptr<ViewController>> TabBarController::childrenForAppearance() const {
    if (auto selected = selectedViewController()) return {selected};
    return {};
}

void TabBarController::showSelectedView() {
    const auto view = viewIfLoaded();
    if (!view) return;
    const auto selected = selectedViewController();
    const auto selectedView = selected ? selected->view() : nullptr;
    for (const auto& c : viewControllers()) {
        const auto v = c->viewIfLoaded();
        // Removes other children's views only when they are direct subviews, leaving views moved
        // elsewhere alone.
        if (v && v != selectedView && v->superview() == view) v->removeFromSuperview();
    }
    // Inserted below the bar, then the bar brought to front, so the bar stays on top of the
    // child's view.
    if (selectedView && selectedView->superview() != view) view->insertSubviewBelow(selectedView, *tabBar_);
    view->bringSubviewToFront(*tabBar_);
    layoutContainerViews();
}

bool TabBarController::isTabBarShown() const {
    const auto selected = selectedViewController();
    if (const auto navigation = std::dynamic_pointer_cast<NavigationController>(selected)) {
        for (const auto& c : navigation->viewControllers()) {
            // Any controller in the stack, not just the top one, can hide the bar.
            if (c->hidesBottomBarWhenPushed()) return false;
        }
    }
    return true;
}

void TabBarController::updateLayout() {
    layoutContainerViews();
    if (const auto navigation = std::dynamic_pointer_cast<NavigationController>(selectedViewController())) {
        navigation->updateContentLayout();
    }
}

void TabBarController::layoutContainerViews() {
    const auto view = viewIfLoaded();
    const bool shown = isTabBarShown();
    // The bar's hidden state is set even before the view loads.
    tabBar_->setHidden(!shown);
    if (!view) return;
    const Rect area = view->bounds();
    tabBar_->setFrame({0, area.height() - TabBar::kHeight, area.width(), TabBar::kHeight});
    if (const auto selected = selectedViewController()) {
        if (const auto v = selected->viewIfLoaded()) {
            // Only a shown, opaque bar shortens the child's view: on a 568-point screen it is 519
            // high, otherwise 568 with the bar over it.
            const bool reserve = shown && !tabBar_->isTranslucent();
            v->setFrame({0, 0, area.width(), reserve ? area.height() - TabBar::kHeight : area.height()});
        }
    }
}

}  // namespace platform
