/*
 * Implements the view controller: its view is loaded on first request, its appearance state moves
 * through paired begin/end transitions that are passed on to the children whose views lie inside
 * its view, and it keeps parent/child links as owning shared pointers in children_ plus a raw
 * parent_ back pointer. beginAppearanceTransition sets Appearing or Disappearing and runs the
 * will-hooks; endAppearanceTransition moves to Appeared or Disappeared, runs the did-hooks and
 * then ends each child that is in the matching state. Its view reports layout passes through
 * ownedViewWillLayout and ownedViewDidLayout. Adding, removing and swapping children update the
 * links and drive appearance calls when a child enters or leaves a shown parent.
 */
#include "Platform/UIKit/ViewController.h"

#include <algorithm>

#include "Platform/Foundation/Log.h"
#include "Platform/UIKit/AppearanceTransition.h"
#include "Platform/UIKit/HUDOwner.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/Speaker.h"
#include "Platform/UIKit/Storyboard.h"
#include "Platform/UIKit/TabBarController.h"
#include "Platform/UIKit/Window.h"

namespace platform {

ViewController::ViewController() = default;

ViewController::ViewController(std::string nibName) : nibName_(std::move(nibName)) {}

// Children are shared and may outlive this controller, so their raw back pointers are cleared.
ViewController::~ViewController() {
    for (const auto& child : children_) child->parent_ = nullptr;
}

// --- The view ---

std::shared_ptr<View> ViewController::view() {
    // loadingView_ stops reentry: a call to view() from inside loadView returns the current view_
    // instead of loading again. The Done guard clears the flag also when loadView throws, and
    // keepAlive holds the controller while its hooks run.
    if (!view_ && !loadingView_) {
        const auto keepAlive = sharedSelf<ViewController>();
        loadingView_ = true;
        struct Done {
            bool& flag;
            ~Done() { flag = false; }
        } done{loadingView_};
        // What its own code sends or says as it loads and appears is its own.
        const Speaking speaking(Speaker::of(*this));
        loadView();
        // A loadView that sets no view leaves a screen-sized plain view; the flag is cleared
        // before viewDidLoad so its calls to view() see a finished load.
        if (!view_) setView(std::make_shared<View>(Screen::main().bounds()));
        loadingView_ = false;
        viewDidLoad();
        viewDidLoadForContainer();
    }
    // A loaded view whose owner was cleared or has expired gets this controller back as its owner
    // on each call.
    if (view_ && !view_->ownerResponder()) view_->setOwnerResponder(weakSelf<Responder>());
    return view_;
}

void ViewController::setView(std::shared_ptr<View> view) {
    if (view_ == view) return;
    // Only a view this controller owns is released, so a view another controller has taken keeps
    // that owner.
    if (view_ && view_->ownerResponder().get() == this) view_->setOwnerResponder({});
    view_ = std::move(view);
    if (view_) view_->setOwnerResponder(weakSelf<Responder>());
}

void ViewController::loadView() {
    // With an interface file the first loaded object is the view; no objects, or a null first one,
    // throw StoryboardError.
    if (!nibName_.empty()) {
        const auto objects = Nib::loadNibNamed(nibName_, sharedSelf<Responder>());
        if (objects.empty() || !objects.front()) {
            throw StoryboardError("the interface file \"" + nibName_ + "\" holds no view");
        }
        setView(objects.front());
        return;
    }
    auto view = std::make_shared<View>(Screen::main().bounds());
    view->setBackgroundColor(Color::white());
    setView(std::move(view));
}

void ViewController::ownedViewWillLayout() {
    viewWillLayoutSubviews();
    layoutContainerViews();
}

void ViewController::ownedViewDidLayout() {
    viewDidLayoutSubviews();
}

// --- Appearance ---

void ViewController::beginAppearanceTransition(bool appearing, bool animated) {
    const auto keepAlive = sharedSelf<ViewController>();
    if (appearing) {
        // A second begin in the same direction does nothing: appearing when already on screen,
        // disappearing when not.
        if (isOnScreen()) return;
        loadViewIfNeeded();
        finishContainerTransitions();
        appearance_ = Appearance::Appearing;
        appearanceAnimated_ = animated;
        // Only a dismissal reveals, and only what its presentation covered: a child is revealed
        // with the container that shows it, when the child itself was covered.
        revealing_ = coveredByPresentation_ && (parent_ ? parent_->revealing_ : revealStarting_);
        coveredByPresentation_ = false;
        const Speaking speaking(Speaker::of(*this));
        viewWillAppear(animated);
    } else {
        if (!isOnScreen()) return;
        finishContainerTransitions();
        appearance_ = Appearance::Disappearing;
        appearanceAnimated_ = animated;
        revealing_ = false;
        // A presentation over this controller is in place before the calls; a push, a pop or a
        // tab switch leaves nothing presented.
        coveredByPresentation_ = presentedViewController() != nullptr;
        viewWillDisappear(animated);
    }
    // The children are asked after this controller's own call, which may change what it shows.
    if (appearance_ == (appearing ? Appearance::Appearing : Appearance::Disappearing)) {
        for (const auto& child : childrenForAppearance())
            child->beginAppearanceTransition(appearing, animated);
    }
}

void ViewController::endAppearanceTransition() {
    const auto keepAlive = sharedSelf<ViewController>();
    // The state a child must be in to be ended with this controller; an end with no matching begin
    // returns without calls.
    Appearance childState;
    if (appearance_ == Appearance::Appearing) {
        appearance_ = Appearance::Appeared;
        {
            const Speaking speaking(Speaker::of(*this));
            viewDidAppear(appearanceAnimated_);
        }
        revealing_ = false;  // the children keep their own until their viewDidAppear
        // In front again: the spinners of its requests still out turn again.
        detail::bringBackWhatWaitsFor(*this);
        childState = Appearance::Appearing;
    } else if (appearance_ == Appearance::Disappearing) {
        appearance_ = Appearance::Disappeared;
        viewDidDisappear(appearanceAnimated_);
        // Out of the front, whatever took it there (a pop, a cut or replaced stack, another tab,
        // a page pushed or presented over it, the unlock): what it showed turning goes with it.
        detail::takeDownSpinnersShownBy(*this);
        childState = Appearance::Disappearing;
    } else {
        return;
    }
    // A copy, since the did-hooks may add or remove children while the loop runs.
    const auto children = children_;
    for (const auto& child : children) {
        if (child->appearance_ == childState) child->endAppearanceTransition();
    }
}

// Only children with loaded views lying inside this view's tree; a child whose view is not placed
// in it gets no appearance calls.
std::vector<std::shared_ptr<ViewController>> ViewController::childrenForAppearance() const {
    std::vector<std::shared_ptr<ViewController>> shown;
    if (!view_) return shown;
    for (const auto& child : children_) {
        if (child->view_ && child->view_->isDescendantOf(*view_)) shown.push_back(child);
    }
    return shown;
}

// --- Items ---

void ViewController::setTitle(std::string title) {
    title_ = std::move(title);
    navigationItem_->setTitle(title_);
    // tabBarItem() makes the item first when needed, so the title always reaches it.
    tabBarItem()->setTitle(title_);
}

std::shared_ptr<TabBarItem> ViewController::tabBarItem() {
    if (!tabBarItem_) {
        tabBarItem_ = std::make_shared<TabBarItem>();
        tabBarItem_->setTitle(title_);
    }
    return tabBarItem_;
}

StatusBarStyle ViewController::effectiveStatusBarStyle() const {
    const ViewController* decider = this;
    // Follows the chain of deciding children at most 64 steps, so a cycle cannot loop for ever;
    // the last controller reached decides.
    for (int depth = 0; depth < 64; ++depth) {
        const auto child = decider->childViewControllerForStatusBarStyle();
        if (!child) break;
        decider = child.get();
    }
    return decider->preferredStatusBarStyle();
}

// --- Children ---

std::shared_ptr<ViewController> ViewController::parentViewControllerPtr() const {
    return parent_ ? parent_->sharedSelf<ViewController>() : nullptr;
}

void ViewController::attachChild(const std::shared_ptr<ViewController>& child, size_t index) {
    // A child of another parent is detached there first; one already here is detached so that
    // inserting it again moves it. An index past the end appends.
    if (child->parent_ && child->parent_ != this) child->parent_->detachChild(*child);
    if (child->parent_ == this) detachChild(*child);
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + std::ptrdiff_t(index), child);
    child->parent_ = this;
}

void ViewController::detachChild(const ViewController& child) {
    const auto it = std::find_if(children_.begin(), children_.end(),
                                 [&](const std::shared_ptr<ViewController>& c) { return c.get() == &child; });
    if (it == children_.end()) return;
    const auto keep = *it;  // the child may be destroyed only after the link is cleared
    children_.erase(it);
    keep->parent_ = nullptr;
}

void ViewController::addChildViewController(std::shared_ptr<ViewController> child) {
    // Refuses null, a current child, this controller itself and any of its ancestors;
    // willMoveToParentViewController runs before the link is made.
    if (!child || child->parent_ == this) return;
    for (const ViewController* c = this; c; c = c->parent_) {
        if (c == child.get()) return;  // a controller cannot contain its own ancestor
    }
    child->willMoveToParentViewController(this);
    attachChild(child, children_.size());
}

void ViewController::removeFromParentViewController() {
    ViewController* parent = parent_;
    if (!parent) return;
    const auto keepAlive = sharedSelf<ViewController>();
    // The link goes first and the parent hears of it; then a child still on screen whose view is
    // in no window gets a full disappearance, not animated.
    parent->detachChild(*this);
    parent->childrenDidChange();
    // A child leaving while shown, with its view gone from the screen, has disappeared.
    if (isOnScreen() && (!view_ || !view_->window())) {
        beginAppearanceTransition(false, false);
        endAppearanceTransition();
    }
    didMoveToParentViewController(nullptr);
}

void ViewController::didMoveToParentViewController(ViewController* parent) {
    // Only a disappeared child whose view already lies inside a shown parent's view begins to
    // appear; it ends now when the parent has fully appeared, otherwise the parent's own
    // endAppearanceTransition ends it, as it is then Appearing.
    if (!parent || !parent->isOnScreen() || !view_ || !parent->view_) return;
    if (appearance_ != Appearance::Disappeared || !view_->isDescendantOf(*parent->view_)) return;
    beginAppearanceTransition(true, false);
    if (parent->appearance_ == Appearance::Appeared) endAppearanceTransition();
}

void ViewController::transitionFromViewController(const std::shared_ptr<ViewController>& from,
                                                  const std::shared_ptr<ViewController>& to, double duration,
                                                  const std::function<void()>& animations,
                                                  std::function<void(bool)> completion) {
    // Needs two different children of this controller; otherwise nothing happens and the
    // completion never runs.
    if (!from || !to || from == to || from->parent_ != this || to->parent_ != this) return;
    const auto calls = detail::AppearanceTransition::callsWithin(*this);
    to->loadViewIfNeeded();
    // With WillOnly both begin and only `from` ends at once; with Full both end in the animation's
    // completion; with None neither gets appearance calls.
    if (calls != detail::AppearanceTransition::Calls::None) {
        from->beginAppearanceTransition(false, duration > 0);
        to->beginAppearanceTransition(true, duration > 0);
    }
    const auto fromView = from->viewIfLoaded();
    if (fromView) {
        if (const auto superview = fromView->superview()) {
            // The incoming view takes the outgoing one's place just above it; when the outgoing
            // view has no superview the incoming one is not placed.
            superview->insertSubviewAbove(to->view(), *fromView);
            fromView->removeFromSuperview();
        }
    }
    if (calls == detail::AppearanceTransition::Calls::WillOnly) from->endAppearanceTransition();
    const bool endCalls = calls == detail::AppearanceTransition::Calls::Full;
    // An empty block stands in when no animations are given, so the completion still runs after
    // `duration`.
    View::animate(
        duration, animations ? animations : [] {},
        [from, to, endCalls, completion = std::move(completion)](bool finished) {
            if (endCalls) {
                from->endAppearanceTransition();
                to->endAppearanceTransition();
            }
            if (completion) completion(finished);
        });
}

std::shared_ptr<NavigationController> ViewController::navigationController() const {
    // The nearest ancestor of that kind wins; the controller itself is not checked.
    for (ViewController* c = parent_; c; c = c->parent_) {
        if (auto* navigation = dynamic_cast<NavigationController*>(c)) {
            return navigation->sharedSelf<NavigationController>();
        }
    }
    return nullptr;
}

std::shared_ptr<TabBarController> ViewController::tabBarController() const {
    for (ViewController* c = parent_; c; c = c->parent_) {
        if (auto* tabs = dynamic_cast<TabBarController*>(c)) return tabs->sharedSelf<TabBarController>();
    }
    return nullptr;
}

}  // namespace platform
