/*
 * Keeps a touch's window-space positions and converts them on request into a view's coordinates
 * through View::convertPointFromView from the window; the view and window are held weakly and
 * locked only for each conversion.
 */
#include "Platform/UIKit/Touch.h"

#include "Platform/UIKit/View.h"
#include "Platform/UIKit/Window.h"

namespace platform {

Touch::Touch(std::weak_ptr<View> view, std::weak_ptr<Window> window, Point windowLocation,
             Point previousWindowLocation, TouchPhase phase)
    : view_(std::move(view)),
      window_(std::move(window)),
      windowLocation_(windowLocation),
      previousWindowLocation_(previousWindowLocation),
      phase_(phase) {}

Point Touch::inView(Point windowPoint, const View* view) const {
    if (!view) return windowPoint;
    const auto window = window_.lock();
    return view->convertPointFromView(windowPoint, window.get());
}

Point Touch::locationInView(const View* view) const {
    return inView(windowLocation_, view);
}

Point Touch::previousLocationInView(const View* view) const {
    return inView(previousWindowLocation_, view);
}

// If the view has gone, the lock gives null and the window location comes back unchanged.
Point Touch::location() const {
    const auto view = view_.lock();
    return inView(windowLocation_, view.get());
}

}  // namespace platform
