/*
 * Keeps a stack of child controllers and shows only the top one's view beneath one shared
 * navigation bar. A push, a pop, a pop-to and a replacement of the stack all follow one order. Any
 * running transition finishes, controllers that leave or arrive hear will-move, and they are
 * attached or detached. changeTop then syncs the bar's items and starts an appearance transition,
 * after which the did-move calls and viewControllersDidChange run. The views themselves are
 * swapped inside the transition through showTopView and layoutContainerViews. The stack's tab bar
 * item is pinned to its first root's item.
 */
#include "Platform/UIKit/NavigationController.h"

#include <algorithm>

#include "Platform/UIKit/AnimationLog.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/StatusBar.h"
#include "Platform/UIKit/TabBarController.h"

namespace platform {

namespace {

// Length of push and pop transitions, in seconds.
constexpr double kPushDuration = 0.35;

}  // namespace

// The bar is made at once, so its back action and items work before the view loads.
NavigationController::NavigationController() : bar_(std::make_shared<NavigationBar>()) {
    // The bar belongs to this controller, so its back action may point back at it.
    bar_->setBackAction([this] { popViewController(true); });
}

// Follows the same will-move, attach, sync and did-move order as a push but starts no transition;
// a null root leaves the stack empty.
NavigationController::NavigationController(std::shared_ptr<ViewController> root) : NavigationController() {
    if (root) {
        root->willMoveToParentViewController(this);
        attachChild(root, 0);
        keepRootTabBarItem();
        syncBar();
        root->didMoveToParentViewController(this);
    }
}

std::shared_ptr<ViewController> NavigationController::topViewController() const {
    const auto& stack = viewControllers();
    return stack.empty() ? nullptr : stack.back();
}

std::shared_ptr<ViewController> NavigationController::visibleViewController() const {
    // A presented controller outranks the top of the stack.
    if (auto presented = presentedViewController()) return presented;
    return topViewController();
}

std::shared_ptr<TabBarItem> NavigationController::tabBarItem() {
    // Pins the root's item before returning it, so asking for the item also fixes it.
    keepRootTabBarItem();
    return ViewController::tabBarItem();
}

void NavigationController::keepRootTabBarItem() {
    // Copies the bottom controller's item only while hasOwnTabBarItem is false and the stack is
    // not empty.
    if (!hasOwnTabBarItem() && !viewControllers().empty())
        setTabBarItem(viewControllers().front()->tabBarItem());
}

void NavigationController::loadView() {
    // The view fills the main screen and starts with only the bar; top views are later inserted
    // beneath it.
    auto view = std::make_shared<View>(Screen::main().bounds());
    view->addSubview(bar_);
    setView(std::move(view));
}

void NavigationController::viewDidLoadForContainer() {
    showTopView();
    layoutContainerViews();
}

std::vector<std::shared_ptr<ViewController>> NavigationController::childrenForAppearance() const {
    // Only the top controller has appearance calls forwarded; the ones below it are off screen.
    if (auto top = topViewController()) return {top};
    return {};
}

Rect NavigationController::contentFrame() const {
    const auto view = viewIfLoaded();
    const Rect area = view ? view->bounds() : Screen::main().bounds();
    // An opaque, shown bar pushes the content below the status bar plus the 44-point bar, and the
    // height loses the same amount, clamped at zero. Example: with a status bar s high, a 480-high
    // view gives y s + 44 and height 436 - s. Otherwise the content runs under the bar.
    if (!barHidden_ && !bar_->isTranslucent()) {
        const double top = kStatusBarHeight + NavigationBar::kHeight;
        return {area.x(), area.y() + top, area.width(), std::max(0.0, area.height() - top)};
    }
    return area;
}

void NavigationController::layoutContainerViews() {
    const auto view = viewIfLoaded();
    if (!view) return;
    // The bar sits directly under the status bar at the view's full width; hiding it does not
    // change the frame.
    bar_->setFrame({0, kStatusBarHeight, view->bounds().width(), NavigationBar::kHeight});
    bar_->setHidden(barHidden_);
    if (const auto top = topViewController()) {
        if (const auto topView = top->viewIfLoaded()) topView->setFrame(contentFrame());
    }
}

void NavigationController::showTopView() {
    const auto view = viewIfLoaded();
    if (!view) return;
    const auto top = topViewController();
    const auto topView = top ? top->view() : nullptr;
    // Only the top screen's view stays in the stack's view; the bar stays in front.
    for (const auto& subview : std::vector<std::shared_ptr<View>>(view->subviews())) {
        if (subview != bar_ && subview != topView) {
            const auto owner = std::dynamic_pointer_cast<ViewController>(subview->ownerResponder());
            if (owner) subview->removeFromSuperview();
        }
    }
    // The top view goes below the bar, and the bar is brought to the front in case something was
    // added above it.
    if (topView && topView->superview() != view) view->insertSubviewBelow(topView, *bar_);
    view->bringSubviewToFront(*bar_);
}

void NavigationController::syncBar() {
    std::vector<std::shared_ptr<NavigationItem>> items;
    // Built bottom to top, so the bar's top and back items belong to the top controller and the
    // one just below it.
    for (const auto& controller : viewControllers()) items.push_back(controller->navigationItemPtr());
    bar_->setItems(std::move(items));
}

void NavigationController::stackChanged() {
    // Lets an enclosing tab bar controller redo its layout after the stack changes.
    if (const auto tabs = tabBarController()) tabs->updateLayout();
    childrenDidChange();
}

void NavigationController::changeTop(std::shared_ptr<ViewController> oldTop,
                                     const std::vector<std::shared_ptr<ViewController>>& gone, bool animated,
                                     const char* name) {
    const auto newTop = topViewController();
    // The new screen styles the bar as its view loads; the bar then shows its item.
    if (newTop && newTop != oldTop && isViewLoaded()) newTop->loadViewIfNeeded();
    syncBar();
    // No transition when the top stays the same, as when only buried controllers are replaced.
    if (oldTop != newTop) {
        detail::AppearanceTransition::Change change;
        change.name = name;
        // Never animated before the stack's view loads.
        change.animated = animated && isViewLoaded();
        change.duration = kPushDuration;
        change.order = detail::AppearanceTransition::Order::OldFirst;
        change.calls = detail::AppearanceTransition::callsWithin(*this);
        if (oldTop) change.disappearing.push_back(oldTop);
        if (newTop) change.appearing.push_back(newTop);
        // Views are swapped inside the transition rather than here, so the transition decides when
        // the old view leaves.
        change.swapViews = [this] {
            showTopView();
            layoutContainerViews();
        };
        if (newTop) change.views.push_back(newTop->viewIfLoaded());
        if (oldTop) change.views.push_back(oldTop->viewIfLoaded());
        if (const auto view = viewIfLoaded()) change.window = view->window();
        transition_.start(std::move(change));
    }
    (void)gone;
    // Runs even when the top did not change.
    stackChanged();
}

void NavigationController::pushViewController(std::shared_ptr<ViewController> controller, bool animated) {
    // A null controller or one already on this stack is ignored. The loop walks up from this stack
    // through its parents, so pushing the stack itself or any container holding it does nothing.
    if (!controller || controller->parentViewController() == this) return;
    for (const ViewController* c = this; c; c = c->parentViewController()) {
        if (c == controller.get()) return;
    }
    // Completes a running transition first, so its view swap and appearance calls do not
    // interleave with this one.
    transition_.finish();
    const auto oldTop = topViewController();
    controller->willMoveToParentViewController(this);
    // Appended at the end, making it the new top.
    attachChild(controller, viewControllers().size());
    keepRootTabBarItem();
    changeTop(oldTop, {}, animated, "push");
    controller->didMoveToParentViewController(this);
    viewControllersDidChange();
}

std::shared_ptr<ViewController> NavigationController::popViewController(bool animated) {
    // With fewer than two controllers there is nothing to pop. Otherwise it pops to the controller
    // just below the top, so one controller is popped and returned.
    if (viewControllers().size() < 2) return nullptr;
    const auto popped = popToViewController(*viewControllers()[viewControllers().size() - 2], animated);
    return popped.empty() ? nullptr : popped.front();
}

std::vector<std::shared_ptr<ViewController>> NavigationController::popToViewController(
    const ViewController& controller, bool animated) {
    const auto& stack = viewControllers();
    const auto it =
        std::find_if(stack.begin(), stack.end(), [&](const auto& c) { return c.get() == &controller; });
    // An unknown controller, or the current top, leaves nothing to pop and makes no calls.
    if (it == stack.end() || it + 1 == stack.end()) return {};
    transition_.finish();
    // Copied before detaching, since detaching shrinks the list that `stack` refers to. The shared
    // pointers keep the popped controllers alive until they are returned.
    const std::vector<std::shared_ptr<ViewController>> popped(it + 1, stack.end());
    const auto oldTop = topViewController();
    // All popped controllers hear will-move before any is detached, and did-move only after
    // changeTop.
    for (const auto& c : popped) c->willMoveToParentViewController(nullptr);
    for (const auto& c : popped) detachChild(*c);
    changeTop(oldTop, popped, animated, "pop");
    for (const auto& c : popped) c->didMoveToParentViewController(nullptr);
    viewControllersDidChange();
    return popped;
}

std::vector<std::shared_ptr<ViewController>> NavigationController::popToRootViewController(bool animated) {
    if (viewControllers().empty()) return {};
    return popToViewController(*viewControllers().front(), animated);
}

void NavigationController::setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers,
                                              bool animated) {
    transition_.finish();
    // Runs before the current root may be detached, so the stack keeps that root's tab item.
    keepRootTabBarItem();  // before the root that gave it may go
    const auto oldTop = topViewController();
    const auto inNew = [&](const ViewController& c) {
        return std::any_of(controllers.begin(), controllers.end(),
                           [&](const auto& n) { return n.get() == &c; });
    };
    std::vector<std::shared_ptr<ViewController>> gone;
    // Controllers are compared by identity; those absent from the new list are the ones that go.
    for (const auto& c : viewControllers()) {
        if (!inNew(*c)) gone.push_back(c);
    }
    for (const auto& c : gone) c->willMoveToParentViewController(nullptr);
    for (const auto& c : gone) detachChild(*c);
    std::vector<std::shared_ptr<ViewController>> added;
    size_t index = 0;
    for (const auto& c : controllers) {
        // Null entries and the stack itself are skipped without using an index, so the remaining
        // positions close up.
        if (!c || c.get() == this) continue;
        // Controllers already on the stack only change position in attachChild and get no move
        // calls.
        if (c->parentViewController() != this) {
            c->willMoveToParentViewController(this);
            added.push_back(c);
        }
        attachChild(c, index++);
    }
    keepRootTabBarItem();
    // The transition is named a pop when the old top is still in the new list, and a push
    // otherwise.
    const bool wasOnStack = oldTop && inNew(*oldTop);
    changeTop(oldTop, gone, animated, wasOnStack ? "pop" : "push");
    for (const auto& c : gone) c->didMoveToParentViewController(nullptr);
    for (const auto& c : added) c->didMoveToParentViewController(this);
    viewControllersDidChange();
}

void NavigationController::setNavigationBarHidden(bool hidden, bool animated) {
    // Nothing happens when the state is unchanged.
    if (barHidden_ == hidden) return;
    barHidden_ = hidden;
    // An animated change only records an entry for the bar in the animation log;
    // layoutContainerViews still applies the new state at once.
    if (animated) AnimationLog::shared().record({"navigationBar", 0.2, 0, {bar_}});
    layoutContainerViews();
}

}  // namespace platform
