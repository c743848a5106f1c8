// The window's side of view controllers and application state: its root controller, what it
// shows, the key window, and the feedback drawn over it.
#include "Platform/UIKit/Application.h"
#include "Platform/UIKit/PopupView.h"
#include "Platform/UIKit/ViewController.h"
#include "Platform/UIKit/Window.h"

namespace platform {

void Window::setRootViewController(std::shared_ptr<ViewController> root) {
    if (root == rootViewController_) return;
    if (root && (root->parentViewController() || root->presentingViewController())) return;
    const auto keepAlive = sharedSelf<Window>();
    const auto old = rootViewController_;
    const auto oldTop = old ? old->presentationTop()->sharedSelf<ViewController>() : nullptr;

    if (root) root->presentationTop()->loadViewIfNeeded();
    if (oldTop && visible_) oldTop->beginAppearanceTransition(false, false);
    if (old) old->rootOfWindow_.reset();
    rootViewController_ = root;
    if (root) {
        root->rootOfWindow_ = weakSelf<Window>();
        // Takes the place of the old content: whatever the old root presented leaves with it.
        showContentOf(root->presentationTop()->sharedSelf<ViewController>());
    } else if (const auto oldView = contentView_.lock()) {
        if (oldView->superview().get() == this) oldView->removeFromSuperview();
        contentView_.reset();
    }
    if (oldTop && visible_) oldTop->endAppearanceTransition();
    if (root && visible_) {
        const auto top = root->presentationTop()->sharedSelf<ViewController>();
        top->beginAppearanceTransition(true, false);
        top->endAppearanceTransition();
    }
}

std::shared_ptr<ViewController> Window::topPresentedViewController() const {
    if (!rootViewController_) return nullptr;
    return rootViewController_->presentationTop()->sharedSelf<ViewController>();
}

std::shared_ptr<ViewController> Window::frontViewController() const {
    auto front = topPresentedViewController();
    while (front) {
        auto shown = front->childViewControllerInFront();
        if (!shown) break;
        front = std::move(shown);
    }
    return front;
}

void Window::showContentOf(const std::shared_ptr<ViewController>& controller) {
    const auto next = controller ? controller->view() : nullptr;
    const auto current = contentView_.lock();
    if (next == current && (!next || next->superview().get() == this)) return;
    if (next) {
        next->setFrame(bounds());
        if (current && current->superview().get() == this) {
            insertSubviewBelow(next, *current);
        } else {
            insertSubview(next, 0);
        }
    }
    if (current && current != next && current->superview().get() == this) current->removeFromSuperview();
    contentView_ = next;
}

void Window::makeKeyAndVisible() {
    makeKeyWindow();
    if (visible_) return;
    visible_ = true;
    setHidden(false);
    if (const auto top = topPresentedViewController()) {
        top->beginAppearanceTransition(true, false);
        top->endAppearanceTransition();
    }
}

void Window::makeKeyWindow() {
    Application::shared().noteWindow(sharedSelf<Window>(), true);
    Application::shared().popups().showOnHostWindow();
}

bool Window::isKeyWindow() const {
    return Application::shared().keyWindow().get() == this;
}

StatusBarStyle Window::statusBarStyle() const {
    if (const auto top = topPresentedViewController()) return top->effectiveStatusBarStyle();
    return Application::shared().statusBarStyle();
}

const ProgressHUD::Item* Window::progressHUD() const {
    return isKeyWindow() ? ProgressHUD::current() : nullptr;
}

const Banner::Item* Window::banner() const {
    return isKeyWindow() ? Banner::current() : nullptr;
}

std::shared_ptr<View> Window::hitTest(Point point, Duration moment) {
    if (const auto* hud = progressHUD(); hud && hud->mask != HUDMaskType::None && pointInside(point)) {
        return sharedSelf<View>();
    }
    return View::hitTest(point, moment);
}

}  // namespace platform
