#pragma once

#include <memory>
#include <vector>

#include "Platform/UIKit/Geometry.h"

namespace platform {

class View;
class Window;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// One finger on the screen, as delivered to responders and gesture recognisers. The touch
// belongs to the view it began on; its location can be read in any view's coordinates.
class Touch {
public:
    Touch(std::weak_ptr<View> view, std::weak_ptr<Window> window, Point windowLocation,
          Point previousWindowLocation, TouchPhase phase);

    // In the coordinates of `view`; in window coordinates when `view` is null.
    Point locationInView(const View* view) const;
    Point previousLocationInView(const View* view) const;
    // In the coordinates of the view the touch began on.
    Point location() const;

    std::shared_ptr<View> view() const { return view_.lock(); }
    std::shared_ptr<Window> window() const { return window_.lock(); }
    TouchPhase phase() const { return phase_; }
    Point windowLocation() const { return windowLocation_; }

private:
    Point inView(Point windowPoint, const View* view) const;

    std::weak_ptr<View> view_;
    std::weak_ptr<Window> window_;
    Point windowLocation_;
    Point previousWindowLocation_;
    TouchPhase phase_;
};

using Touches = std::vector<Touch>;

}  // namespace platform
