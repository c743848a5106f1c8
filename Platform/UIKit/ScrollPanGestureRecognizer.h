#pragma once

#include "Platform/UIKit/GestureRecognizer.h"

namespace platform {

class ScrollView;

// A scroll view's own recogniser: once the finger has moved past the drag threshold along an
// axis the scroll view can scroll, it drags the content with the finger; the touched view then
// gets touchesCancelled at once, so a drag never taps a row or a button. It sees the touches that
// begin on a control inside the scroll view too: a drag scrolls wherever it starts. A finger
// already dragging an inner scroll view does not drag an outer one.
class ScrollPanGestureRecognizer : public GestureRecognizer {
public:
    using GestureRecognizer::GestureRecognizer;

    void touchesBegan(const Touches& touches) override;
    void touchesMoved(const Touches& touches) override;
    void touchesEnded(const Touches& touches) override;
    void touchesCancelled(const Touches& touches) override;

    // The finger's travel since it went down, in window coordinates.
    Point translation() const;

protected:
    void didReset() override;

private:
    ScrollView* scrollView() const;
    bool innerScrollViewIsDragging(const Touch& touch) const;

    Point start_;
    Point last_;
    bool dragging_ = false;
};

}  // namespace platform
