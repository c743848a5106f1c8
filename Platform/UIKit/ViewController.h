#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/UIKit/NavigationItem.h"
#include "Platform/UIKit/StatusBar.h"
#include "Platform/UIKit/TabBarItem.h"
#include "Platform/UIKit/View.h"

namespace platform {

class NavigationController;
class Storyboard;
class TabBarController;
class Window;

namespace detail {
class AppearanceTransition;
}

// Manages one screen: its view, loaded on first access, and the life cycle the platform
// drives as the screen comes and goes (pushed, popped, presented, dismissed, its tab chosen).
//
// Controllers are shared objects (std::make_shared). A controller owns its view and its child
// controllers; a navigation stack owns the controllers on it, a window its root controller,
// and a presenting controller the one it presents. Callbacks that outlive a screen hold it
// with weakSelf<T>(). Do not touch `view()` in a constructor: the view belongs to the shared
// object and loads later, calling viewDidLoad.
//
// Appearance calls come in the platform's order: for a push, pop or tab switch the old
// screen's viewWillDisappear, the new one's viewWillAppear, the old one's viewDidDisappear,
// then the new one's viewDidAppear; for a presentation or dismissal the revealed screen's
// viewDidAppear comes before the covered one's viewDidDisappear. The will-calls run at once;
// for an animated change the did-calls and the completion run when the transition has run
// its time on the main run loop (the views are in their end state at once). Only controllers
// that are on screen get appearance calls; containers pass them to the children they show.
//
// Once a controller has disappeared, the spinners it showed (the progress HUD's and the window's
// text HUDs) are gone too, as part of the life cycle itself: no screen needs to take them down
// on leaving, and none can leave one turning over the screen that replaced it. Once it has
// appeared again, the spinners held for its requests still out turn again (HeldSpinner).
class ViewController : public Responder, public ViewLayoutListener {
public:
    enum class Appearance { Disappeared, Appearing, Appeared, Disappearing };

    ViewController();
    // A controller whose view is the first object of the interface file registered under
    // `nibName` (see Nib).
    explicit ViewController(std::string nibName);
    ~ViewController() override;

    // --- The view ---
    // Loads the view first when needed: loadView, then viewDidLoad.
    std::shared_ptr<View> view();
    std::shared_ptr<View> viewIfLoaded() const { return view_; }
    bool isViewLoaded() const { return view_ != nullptr; }
    void loadViewIfNeeded() { (void)view(); }
    // Sets the view without loading (a subclass's loadView does this).
    void setView(std::shared_ptr<View> view);
    const std::string& nibName() const { return nibName_; }
    // The storyboard this controller was made from, if any.
    std::shared_ptr<Storyboard> storyboard() const { return storyboard_; }

    // Makes the view: from the nib when one is named, else a plain view of the screen's size.
    virtual void loadView();
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool animated) { (void)animated; }
    virtual void viewDidAppear(bool animated) { (void)animated; }
    virtual void viewWillDisappear(bool animated) { (void)animated; }
    virtual void viewDidDisappear(bool animated) { (void)animated; }
    // Around each layout pass of the view.
    virtual void viewWillLayoutSubviews() {}
    virtual void viewDidLayoutSubviews() {}

    Appearance appearance() const { return appearance_; }
    // During an appearance (from viewWillAppear to viewDidAppear): whether it only reveals this
    // controller again, because a screen presented over it was dismissed. True for the
    // controllers the presentation covered while they were on screen; false for a first
    // appearance, a push, a pop or a tab switch, also for a screen that came beneath the
    // presentation meanwhile (pushed, or its tab chosen), which shows for the first time.
    bool isBeingRevealed() const { return revealing_; }
    // Appeared or appearing: the view is (becoming) what the user sees.
    bool isOnScreen() const {
        return appearance_ == Appearance::Appeared || appearance_ == Appearance::Appearing;
    }

    // --- Items ---
    const std::string& title() const { return title_; }
    // Also the navigation item's title and the tab bar item's title.
    virtual void setTitle(std::string title);
    NavigationItem& navigationItem() { return *navigationItem_; }
    const std::shared_ptr<NavigationItem>& navigationItemPtr() const { return navigationItem_; }
    // The item that stands for this controller in a tab bar (made on first use).
    virtual std::shared_ptr<TabBarItem> tabBarItem();
    void setTabBarItem(std::shared_ptr<TabBarItem> item) { tabBarItem_ = std::move(item); }
    // Pushed on a navigation stack inside a tab bar controller, the controller hides the tab
    // bar until it is popped.
    bool hidesBottomBarWhenPushed() const { return hidesBottomBarWhenPushed_; }
    void setHidesBottomBarWhenPushed(bool hides) { hidesBottomBarWhenPushed_ = hides; }

    // --- Status bar ---
    virtual StatusBarStyle preferredStatusBarStyle() const { return StatusBarStyle::Default; }
    virtual bool prefersStatusBarHidden() const { return false; }
    // The child a container shows in front (navigation: the top; tabs: the selected): the
    // window's screen in front is found through it.
    virtual std::shared_ptr<ViewController> childViewControllerInFront() const { return nullptr; }
    // Containers let the child in front decide; one that lays a cover of its own over that child
    // returns nothing while the cover shows and says its own preferred style.
    virtual std::shared_ptr<ViewController> childViewControllerForStatusBarStyle() const {
        return childViewControllerInFront();
    }
    // The style that shows while this controller is on screen, after asking the children.
    StatusBarStyle effectiveStatusBarStyle() const;
    void setNeedsStatusBarAppearanceUpdate() {}  // the status bar is read on every paint

    // --- Children ---
    ViewController* parentViewController() const { return parent_; }
    std::shared_ptr<ViewController> parentViewControllerPtr() const;
    const std::vector<std::shared_ptr<ViewController>>& childViewControllers() const { return children_; }
    // Adds a child (leaving its former parent) and tells it willMoveToParentViewController;
    // the container shows its view and then calls its didMoveToParentViewController.
    virtual void addChildViewController(std::shared_ptr<ViewController> child);
    // Tells willMoveToParentViewController(nullptr) first when asked, then leaves the parent
    // and tells didMoveToParentViewController(nullptr).
    void removeFromParentViewController();
    virtual void willMoveToParentViewController(ViewController* parent) { (void)parent; }
    // When the child's view is already shown in an on-screen parent, the child appears.
    virtual void didMoveToParentViewController(ViewController* parent);
    // Swaps two children's views (`to`'s view takes `from`'s place) with the appearance calls
    // when this controller is on screen; `completion(true)` runs after `duration` on the main
    // run loop (also for 0).
    void transitionFromViewController(const std::shared_ptr<ViewController>& from,
                                      const std::shared_ptr<ViewController>& to, double duration,
                                      const std::function<void()>& animations = {},
                                      std::function<void(bool)> completion = {});

    // The nearest navigation / tab bar controller this controller sits in (not itself).
    std::shared_ptr<NavigationController> navigationController() const;
    std::shared_ptr<TabBarController> tabBarController() const;

    // --- Presentation ---
    // Presents `controller` full screen over everything showing. The presentation always
    // starts from the top: a controller inside a container presents from the outermost
    // container, and a presenter that already presents hands it to the top-most presented
    // controller, so the new screen always lands on top. A controller that is already
    // presented or sits in a container is refused.
    void presentViewController(std::shared_ptr<ViewController> controller, bool animated,
                               std::function<void()> completion = {});
    // Dismisses what this controller presents (with everything above it); when it presents
    // nothing, the controller that presented it (or its container) does the dismissal. With
    // nothing to dismiss, only the completion runs.
    void dismissViewController(bool animated, std::function<void()> completion = {});
    // What this controller's outermost container presents, if anything.
    std::shared_ptr<ViewController> presentedViewController() const;
    // The controller that presented this one (or the container it sits in).
    std::shared_ptr<ViewController> presentingViewController() const;

    // --- For containers ---
    // Drive this controller's appearance calls (and its shown children's). A repeated call
    // in the same direction is ignored.
    void beginAppearanceTransition(bool appearing, bool animated);
    void endAppearanceTransition();

    // ViewLayoutListener
    void ownedViewWillLayout() override;
    void ownedViewDidLayout() override;

protected:
    // The children that appear and disappear with this controller: by default those whose
    // views are shown inside this controller's view.
    virtual std::vector<std::shared_ptr<ViewController>> childrenForAppearance() const;
    // Runs once, right after viewDidLoad: containers put their children's views in place.
    virtual void viewDidLoadForContainer() {}
    // Runs before each layout pass of the view: containers lay out their bars and children.
    virtual void layoutContainerViews() {}
    // Ends at once a change of shown child still running (before the container itself
    // appears or disappears, so that every call pairs up).
    virtual void finishContainerTransitions() {}
    bool hasOwnTabBarItem() const { return tabBarItem_ != nullptr; }
    // Adds / removes the child link only (containers manage views and calls themselves).
    void attachChild(const std::shared_ptr<ViewController>& child, size_t index);
    void detachChild(const ViewController& child);
    // A container calls this once a change of its children is complete (screens came or went):
    // the views laid on the window for a screen that left it leave with that screen, whoever
    // laid them (see Window::layOverScreen).
    void childrenDidChange();

private:
    friend class Storyboard;
    friend class Window;
    friend class detail::AppearanceTransition;

    ViewController* outermostContainer();
    ViewController* presentationTop();
    ViewController* presentationBase();
    std::shared_ptr<Window> presentationWindow();
    void dismissPresented(bool animated, std::function<void()> completion);
    detail::AppearanceTransition& presentationTransition();

    std::string nibName_;
    std::shared_ptr<Storyboard> storyboard_;
    std::shared_ptr<View> view_;
    bool loadingView_ = false;
    Appearance appearance_ = Appearance::Disappeared;
    bool appearanceAnimated_ = false;
    // The last disappearance came from a presentation over this controller.
    bool coveredByPresentation_ = false;
    // This appearance reveals it again (see isBeingRevealed); set by the dismissal on the
    // controller it reveals, read by that controller's children through their parent.
    bool revealing_ = false;
    bool revealStarting_ = false;

    std::string title_;
    std::shared_ptr<NavigationItem> navigationItem_ = std::make_shared<NavigationItem>();
    std::shared_ptr<TabBarItem> tabBarItem_;
    bool hidesBottomBarWhenPushed_ = false;

    ViewController* parent_ = nullptr;
    std::vector<std::shared_ptr<ViewController>> children_;

    std::shared_ptr<ViewController> presented_;
    std::weak_ptr<ViewController> presenting_;
    std::weak_ptr<Window> rootOfWindow_;
    std::unique_ptr<detail::AppearanceTransition> presentationTransition_;
};

}  // namespace platform
