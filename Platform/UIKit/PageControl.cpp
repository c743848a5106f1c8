/*
 * Keeps the page count at zero or more and the current page inside it, sizes the dots at a fixed
 * pitch per page, and turns a tap into a one-page step that sends ValueChanged only when the page
 * really moved.
 */
#include "Platform/UIKit/PageControl.h"

#include <algorithm>

namespace platform {

namespace {

constexpr double kDotPitch = 16;  // a 7-point dot and the gap to the next
constexpr double kHeight = 37;

}  // namespace

void PageControl::setNumberOfPages(int pages) {
    pages_ = std::max(pages, 0);
    // Re-clamps the current page against the new count: on page 4, setting 3 pages moves it to 2,
    // and setting 0 pages moves it to 0.
    setCurrentPage(current_);
}

void PageControl::setCurrentPage(int page) {
    // The upper bound is at least 0, so the clamp range stays valid when there are no pages.
    current_ = std::clamp(page, 0, std::max(pages_ - 1, 0));
    setNeedsDisplay();
}

Size PageControl::sizeForNumberOfPages(int pages) {
    // For example, 5 pages take 80 by 37.
    return {kDotPitch * std::max(pages, 0), kHeight};
}

Size PageControl::sizeThatFits(Size size) const {
    (void)size;
    return sizeForNumberOfPages(pages_);
}

void PageControl::touchUpInside(const Touch& touch) {
    const bool forward = touch.locationInView(this).x >= bounds().midX();
    const int before = current_;
    setCurrentPage(current_ + (forward ? 1 : -1));
    // At the first or last page the clamp leaves the page unchanged, so nothing is sent.
    if (current_ == before) return;
    // Holds the control while the actions run.
    const auto keepAlive = sharedSelf<PageControl>();
    sendActions(ControlEvent::ValueChanged);
}

}  // namespace platform
