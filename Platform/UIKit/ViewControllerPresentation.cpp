// The modal presentation of view controllers: who presents, and what the window shows.
#include "Platform/Foundation/Log.h"
#include "Platform/UIKit/AppearanceTransition.h"
#include "Platform/UIKit/ViewController.h"
#include "Platform/UIKit/Window.h"

namespace platform {

namespace {

// Seconds that each present and dismiss change passes to its transition as its duration.
constexpr double kPresentationDuration = 0.4;

}  // namespace

// Climbs parent links to the controller that has no parent; a controller without a parent returns
// itself.
ViewController* ViewController::outermostContainer() {
    ViewController* c = this;
    while (c->parent_) c = c->parent_;
    return c;
}

// Follows the strong presented_ links to the last controller in the chain, which presents nothing.
ViewController* ViewController::presentationTop() {
    ViewController* c = this;
    while (c->presented_) c = c->presented_.get();
    return c;
}

// From the outermost container, each step moves to the live presenter's own outermost container,
// so the walk ends at the screen the whole presentation chain started from.
ViewController* ViewController::presentationBase() {
    ViewController* c = outermostContainer();
    // The walk stops after 1024 steps at most.
    for (int depth = 0; depth < 1024; ++depth) {
        const auto presenter = c->presenting_.lock();
        if (!presenter) break;
        c = presenter->outermostContainer();
    }
    return c;
}

// A window is returned only while the base is still its root controller; otherwise nothing, and
// the view swaps and laid-view placement below do nothing.
std::shared_ptr<Window> ViewController::presentationWindow() {
    ViewController* base = presentationBase();
    auto window = base->rootOfWindow_.lock();
    if (window && window->rootViewController().get() == base) return window;
    return nullptr;
}

void ViewController::childrenDidChange() {
    if (const auto window = presentationWindow()) window->placeLaidViews(true);
}

// One transition per presentation chain, kept on its base and made on first use, so every
// controller in the chain shares it and finish() can end the change still running.
detail::AppearanceTransition& ViewController::presentationTransition() {
    ViewController* base = presentationBase();
    if (!base->presentationTransition_)
        base->presentationTransition_ = std::make_unique<detail::AppearanceTransition>();
    return *base->presentationTransition_;
}

// Asks the outermost container, so a child reports what its container presents.
std::shared_ptr<ViewController> ViewController::presentedViewController() const {
    const ViewController* c = this;
    while (c->parent_) c = c->parent_;
    return c->presented_;
}

std::shared_ptr<ViewController> ViewController::presentingViewController() const {
    if (auto presenter = presenting_.lock()) return presenter;
    // Without a live presenter of its own, the answer comes from the nearest parent that has one.
    return parent_ ? parent_->presentingViewController() : nullptr;
}

void ViewController::presentViewController(std::shared_ptr<ViewController> controller, bool animated,
                                           std::function<void()> completion) {
    if (!controller) return;
    // Refused are controllers that have a parent, a presenter still alive, or something presented
    // over them.
    if (controller->parent_ || !controller->presenting_.expired() || controller->presented_) {
        Log::warning(
            "a controller that sits in a container or takes part in a presentation cannot be presented");
        return;
    }
    // A controller already in this chain is ignored without a warning, and its completion never
    // runs.
    for (ViewController* c = presentationBase(); c; c = c->presented_.get()) {
        if (c == controller.get()) return;
    }
    auto& transition = presentationTransition();
    transition.finish();  // an earlier presentation ends before this one starts

    // Always on top: from the outermost container, past whatever it already presents.
    ViewController* presenter = outermostContainer()->presentationTop();
    const auto presenterPtr = presenter->sharedSelf<ViewController>();
    // Ownership runs downward: the presenter holds the new controller strongly, the new one holds
    // its presenter only weakly.
    presenter->presented_ = controller;
    controller->presenting_ = presenterPtr;
    // Loaded before the change is built, so that viewIfLoaded below gives the view to animate
    // rather than null.
    controller->loadViewIfNeeded();

    const auto window = presentationWindow();
    detail::AppearanceTransition::Change change;
    change.name = "present";
    change.animated = animated;
    change.duration = kPresentationDuration;
    change.order = detail::AppearanceTransition::Order::NewFirst;
    // A presenter off screen, such as one whose tab is not selected, gets no appearance calls; the
    // views still swap.
    change.calls = presenter->isOnScreen() ? detail::AppearanceTransition::Calls::Full
                                           : detail::AppearanceTransition::Calls::None;
    change.disappearing = {presenterPtr};
    change.appearing = {controller};
    change.swapViews = [window, controller] {
        if (window) window->showContentOf(controller);
    };
    change.completion = std::move(completion);
    change.views = {controller->viewIfLoaded()};
    change.window = window;
    transition.start(std::move(change));
}

void ViewController::dismissViewController(bool animated, std::function<void()> completion) {
    // The presentation belongs to the outermost container: it dismisses what it presents,
    // or, presenting nothing, asks its own presenter to dismiss it.
    ViewController* context = outermostContainer();
    if (context->presented_) return context->dismissPresented(animated, std::move(completion));
    if (const auto presenter = context->presenting_.lock()) {
        return presenter->dismissPresented(animated, std::move(completion));
    }
    if (completion) completion();
}

void ViewController::dismissPresented(bool animated, std::function<void()> completion) {
    // With nothing presented, only the completion runs, at once.
    if (!presented_) {
        if (completion) completion();
        return;
    }
    const auto self = sharedSelf<ViewController>();
    auto& transition = presentationTransition();
    transition.finish();
    // Taken before the links are cleared; afterwards presentationTop would return this controller
    // itself.
    const auto top = presentationTop()->sharedSelf<ViewController>();

    // Everything above this controller goes, not only the one it presented.
    std::vector<std::shared_ptr<ViewController>> chain;
    // For A presenting B presenting C, the chain is B then C; both lose their links, and A's
    // presented_ is reset below.
    for (auto c = presented_; c; c = c->presented_) chain.push_back(c);
    for (const auto& c : chain) {
        c->presenting_.reset();
        c->presented_.reset();
    }
    presented_.reset();

    const auto window = presentationWindow();
    detail::AppearanceTransition::Change change;
    change.name = "dismiss";
    // Marks the appearance as a reveal (see isBeingRevealed).
    change.reveals = true;
    change.animated = animated;
    change.duration = kPresentationDuration;
    change.order = detail::AppearanceTransition::Order::NewFirst;
    // Only the top of the chain disappears: with A, B and C, C gets the disappearance calls and A
    // the appearance calls, while B gets none.
    change.calls = top->isOnScreen() ? detail::AppearanceTransition::Calls::Full
                                     : detail::AppearanceTransition::Calls::None;
    change.disappearing = {top};
    change.appearing = {self};
    change.swapViews = [window, self] {
        if (window) window->showContentOf(self);
    };
    change.completion = std::move(completion);
    change.views = {top->viewIfLoaded()};
    change.window = window;
    transition.start(std::move(change));
}

}  // namespace platform
