// The window's side of view controllers and application state: its root controller, what it
// shows, the key window, and the feedback drawn over it.
#include <algorithm>

#include "Platform/UIKit/Application.h"
#include "Platform/UIKit/PopupView.h"
#include "Platform/UIKit/ViewController.h"
#include "Platform/UIKit/Window.h"

namespace platform {

// Setting the same root again does nothing, and a controller that has a parent or presenter is
// refused. The order matters: the new top's view loads, the old top begins disappearing, the root
// and content are swapped, the disappearance ends, then the new top appears; appearance calls
// happen only while the window is visible.
void Window::setRootViewController(std::shared_ptr<ViewController> root) {
    if (root == rootViewController_) return;
    if (root && (root->parentViewController() || root->presentingViewController())) return;
    // Appearance callbacks may drop the window's last owner; this keeps it alive until the swap is
    // done.
    const auto keepAlive = sharedSelf<Window>();
    const auto old = rootViewController_;
    // The old root's presentation top is what is on screen, so it, not the root, gets the
    // disappearance calls.
    const auto oldTop = old ? old->presentationTop()->sharedSelf<ViewController>() : nullptr;

    if (root) root->presentationTop()->loadViewIfNeeded();
    if (oldTop && visible_) oldTop->beginAppearanceTransition(false, false);
    if (old) old->rootOfWindow_.reset();
    rootViewController_ = root;
    if (root) {
        root->rootOfWindow_ = weakSelf<Window>();
        // Takes the place of the old content: whatever the old root presented leaves with it.
        showContentOf(root->presentationTop()->sharedSelf<ViewController>());
    } else {
        // Old content is removed only if still a direct subview; laid views whose screens are no
        // longer shown then leave too.
        if (const auto oldView = contentView_.lock(); oldView && oldView->superview().get() == this) {
            oldView->removeFromSuperview();
        }
        contentView_.reset();
        placeLaidViews(true);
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

// Walks from the top presented controller through each container's front child until one has none
// in front.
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
    // Nothing changes when the same view is already a subview of this window, or there was and is
    // no content.
    if (next == current && (!next || next->superview().get() == this)) return;
    if (next) {
        next->setFrame(bounds());
        if (current && current->superview().get() == this) {
            // New content goes just below the old (or at the very back), so views added on top
            // stay above it; the old content is removed after.
            insertSubviewBelow(next, *current);
        } else {
            insertSubview(next, 0);
        }
    }
    if (current && current != next && current->superview().get() == this) current->removeFromSuperview();
    contentView_ = next;
    placeLaidViews(true);
}

// A null view, or the window itself, is ignored.
void Window::layOverScreen(std::shared_ptr<View> view, ViewController& screen) {
    if (!view || view.get() == this) return;
    // Removal runs willRemoveSubview, which drops any earlier laid entry for this view, so it is
    // never listed twice.
    if (view->superview()) view->removeFromSuperview();  // laid anew, in front of the others
    // In front of the screens' content and the views laid before, behind the rest.
    const auto content = contentView_.lock();
    const auto isLaid = [this](const View& subview) {
        return std::any_of(laidViews_.begin(), laidViews_.end(),
                           [&](const LaidView& laid) { return laid.view.lock().get() == &subview; });
    };
    size_t index = 0;
    const auto& below = subviews();
    while (index < below.size() && (below[index] == content || isLaid(*below[index]))) ++index;
    insertSubview(view, index);
    laidViews_.push_back({view, screen.weakSelf<ViewController>()});
    // Only visibility is set here; no laid view is dropped as a stray.
    placeLaidViews(false);
}

void Window::placeLaidViews(bool dropStrays) {
    const ViewController* top = rootViewController_ ? rootViewController_->presentationTop() : nullptr;
    // Works on a copy because removeFromSuperview runs willRemoveSubview, which erases from
    // laidViews_.
    const auto laidViews = laidViews_;  // a view leaving the window leaves the list
    for (const LaidView& laid : laidViews) {
        const auto view = laid.view.lock();
        // Entries whose view is freed or now under another superview are skipped.
        if (!view || view->superview().get() != this) continue;
        const auto screen = laid.screen.lock();
        // A freed screen always takes its view away; a screen shown by another window, or none,
        // does so only when dropStrays is set.
        if (!screen || (dropStrays && screen->presentationWindow().get() != this)) {
            view->removeFromSuperview();
            continue;
        }
        // Shown only while the screen's outermost container is the top presentation; a controller
        // presented later hides it without removing it.
        view->heldOutOfSight_ = screen->outermostContainer() != top;
    }
}

void Window::willRemoveSubview(View& subview) {
    View::willRemoveSubview(subview);
    const auto laid = std::find_if(laidViews_.begin(), laidViews_.end(), [&](const LaidView& entry) {
        return entry.view.lock().get() == &subview;
    });
    if (laid == laidViews_.end()) return;
    // Clears the hidden flag so the view shows normally wherever it goes next.
    subview.heldOutOfSight_ = false;
    laidViews_.erase(laid);
}

void Window::makeKeyAndVisible() {
    makeKeyWindow();
    // The window becomes key on every call, but appearance calls run only the first time it
    // becomes visible.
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
    // Only the key window reports the process-wide HUD and banner; any other window gets null.
    return isKeyWindow() ? ProgressHUD::current() : nullptr;
}

const Banner::Item* Window::banner() const {
    return isKeyWindow() ? Banner::current() : nullptr;
}

std::shared_ptr<View> Window::hitTest(Point point, Duration moment) {
    // While a masked HUD shows, any point inside hits the window itself, so no view beneath gets
    // the touch.
    if (const auto* hud = progressHUD(); hud && hud->mask != HUDMaskType::None && pointInside(point)) {
        return sharedSelf<View>();
    }
    return View::hitTest(point, moment);
}

}  // namespace platform
