#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Platform/UIKit/Banner.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/StatusBar.h"
#include "Platform/UIKit/View.h"

namespace platform {

class ViewController;

namespace detail {
class AppearanceTransition;
class TouchDispatcher;
}  // namespace detail

// The root of a view tree on the screen. It keeps the first responder, runs the layout and
// display passes of its views on the main run loop, and takes touch input at points in its
// coordinates (from the desktop program's mouse, or from tests) and delivers it: hit test,
// then gesture recognisers, controls and the views' touch methods.
//
// A page pushed, popped, presented or dismissed with animation takes no touch until its
// transition ends, as on the phone: a touch that comes down while a page of the window is in
// transition is dropped (its whole sequence), not delivered after it. A touch is judged at the
// moment it happened, which the desktop window takes from its input event: one that happened
// before a transition had ended is dropped even when it is handled after the end, as it was
// meant for the page that was there; one that happened at or after the planned end is delivered,
// also when a busy run loop has not got to that end yet (the end then runs first). Views that
// move in a view animation are judged at the same moment (View::hitTest).
class Window : public View {
public:
    // A window covering the main screen.
    Window();
    explicit Window(const Rect& frame);
    ~Window() override;

    std::shared_ptr<Window> window() const override;

    std::shared_ptr<Responder> firstResponder() const { return firstResponder_.lock(); }
    // Ends the first responder's turn even when it refuses (its end-of-editing callbacks run).
    void forceResignFirstResponder();

    // Runs the pending layout pass, then redraws the views marked for display. Also scheduled
    // on the main run loop whenever a view in the window asks for layout or display.
    void layoutAndDisplayIfNeeded();

    // A whole tap (down and up at the same point). Returns the view that was hit, if any.
    std::shared_ptr<View> tap(Point point);
    // A touch sequence: down, moves, up (or cancel). A new touchDown cancels a sequence still
    // running. Returns the view that was hit, if any (none when the touch is dropped). The
    // finger came down now, or at `happenedAt` (the clock's monotonic time; a moment still to
    // come counts as now).
    std::shared_ptr<View> touchDown(Point point);
    std::shared_ptr<View> touchDown(Point point, Duration happenedAt);
    void touchMove(Point point);
    void touchUp(Point point);
    void touchCancel();
    bool isTracking() const;

    // --- The screen it shows ---
    std::shared_ptr<ViewController> rootViewController() const { return rootViewController_; }
    // Shows `root`'s view at the back of the window, filling it. Replacing the root takes the
    // old root's view, and whatever the old root presented, off the window (with the
    // appearance calls while the window is visible), and the views laid over their screens;
    // views added on top of it stay.
    void setRootViewController(std::shared_ptr<ViewController> root);
    // The controller whose view the window shows: the root or the top-most one it presented.
    std::shared_ptr<ViewController> topPresentedViewController() const;
    // The screen in front: the top presented controller, then down through the child each
    // container shows (a navigation stack's top, a tab shell's selected tab).
    std::shared_ptr<ViewController> frontViewController() const;
    // Makes this the application's key window (where alerts and HUDs show) and shows it: the
    // controller it shows appears.
    void makeKeyAndVisible();
    void makeKeyWindow();
    bool isKeyWindow() const;
    bool isVisibleWindow() const { return visible_; }
    // The status bar's style while this window shows: what the controller it shows prefers
    // (asking down through its containers), else the application's.
    StatusBarStyle statusBarStyle() const;

    // --- Views laid over a screen ---
    // Lays `view` over the whole window on behalf of `screen`, a screen this window shows (a hint
    // over the bars, a picture shown full screen). It shows only while `screen` belongs to the
    // presentation the window shows on top: a controller presented later covers it (the view is
    // held out of sight, as it is: View::isHidden), and it is back as it was once what covered it
    // is dismissed. It leaves the window with `screen`, as soon as `screen` is no longer among
    // the window's presentations, whatever took it out (a root change, a dismissal, a pop, a
    // stack or tabs replaced, its container taken out), without its owner's help: the
    // containers tell the window (ViewController::childrenDidChange). Laid views lie in front
    // of the screens and behind what was added with addSubview (the app switcher's cover, an
    // alert), which stays in front of every screen. Removing the view from the window ends its
    // tie to `screen`.
    void layOverScreen(std::shared_ptr<View> view, ViewController& screen);

    // The process-wide progress HUD and drop-down banner are drawn over everything on the
    // key window: what shows there now, or null (also on any other window). While a HUD with
    // a mask shows, the window takes every touch itself.
    const ProgressHUD::Item* progressHUD() const;
    const Banner::Item* banner() const;
    using View::hitTest;
    std::shared_ptr<View> hitTest(Point point, Duration moment) override;

    // How long until every view in the window is at rest and no page of it is in transition.
    Duration timeUntilAtRest() const override;
    // Whether a page of the window is in an animated transition now.
    bool isInTransition() const;

private:
    friend class View;
    friend class Responder;
    friend class ViewController;
    friend class detail::AppearanceTransition;

    void showContentOf(const std::shared_ptr<ViewController>& controller);
    // Shows the laid views of the top presentation and holds the others out of sight; those of a
    // screen gone leave the window, and so, with `dropStrays`, do those of a screen the window no
    // longer shows.
    void placeLaidViews(bool dropStrays);
    void willRemoveSubview(View& subview) override;
    // A page transition with animation starts in the window, planned to end at `end`: touches
    // are dropped from now until endTransition with the id returned. `finish` ends it at once,
    // for a touch that came after its planned end before the run loop got to it.
    uint64_t beginTransition(Duration end, std::function<void()> finish);
    void endTransition(uint64_t id);

    void scheduleUpdatePass();
    void setFirstResponder(std::weak_ptr<Responder> responder) { firstResponder_ = std::move(responder); }

    std::weak_ptr<Responder> firstResponder_;
    // Before the root: a screen that goes with the window may still take its laid views away.
    struct LaidView {
        std::weak_ptr<View> view;
        std::weak_ptr<ViewController> screen;
    };
    std::vector<LaidView> laidViews_;
    bool updateScheduled_ = false;
    bool inUpdatePass_ = false;
    std::unique_ptr<detail::TouchDispatcher> touches_;
    std::shared_ptr<ViewController> rootViewController_;
    std::weak_ptr<View> contentView_;
    bool visible_ = false;
};

}  // namespace platform
