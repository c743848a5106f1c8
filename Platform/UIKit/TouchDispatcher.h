#pragma once

#include <memory>
#include <vector>

#include "Platform/UIKit/Geometry.h"

namespace platform {
class GestureRecognizer;
class View;
class Window;
}  // namespace platform

namespace platform::detail {

// Delivers one finger's touch sequence in a window: the view under the first touch gets the
// whole sequence, the gesture recognisers of it and its ancestors watch it.
class TouchDispatcher {
public:
    std::shared_ptr<View> began(Window& window, Point point);
    void moved(Point point);
    void ended(Point point);
    void cancelled();
    bool isTracking() const { return view_ != nullptr; }

private:
    void clear();

    std::weak_ptr<Window> window_;
    std::shared_ptr<View> view_;
    std::vector<std::shared_ptr<GestureRecognizer>> recognizers_;
    Point last_;
};

}  // namespace platform::detail
