#pragma once

#include <memory>

#include "Platform/UIKit/View.h"

namespace platform {

namespace detail {
class TouchDispatcher;
}

// The root of a view tree on the screen. It keeps the first responder, runs the layout and
// display passes of its views on the main run loop, and takes touch input at points in its
// coordinates (from the desktop program's mouse, or from tests) and delivers it: hit test,
// then gesture recognisers, controls and the views' touch methods.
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
    // running. Returns the view that was hit, if any.
    std::shared_ptr<View> touchDown(Point point);
    void touchMove(Point point);
    void touchUp(Point point);
    void touchCancel();
    bool isTracking() const;

private:
    friend class View;
    friend class Responder;

    void scheduleUpdatePass();
    void setFirstResponder(std::weak_ptr<Responder> responder) { firstResponder_ = std::move(responder); }

    std::weak_ptr<Responder> firstResponder_;
    bool updateScheduled_ = false;
    bool inUpdatePass_ = false;
    std::unique_ptr<detail::TouchDispatcher> touches_;
};

}  // namespace platform
