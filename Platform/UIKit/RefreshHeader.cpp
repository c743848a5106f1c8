/*
 * Implements the pull-to-refresh header on RefreshControl. The header sits fixed just above the
 * content origin, and the pull is measured from the offset at rest under the top inset. Opening
 * adds the header's height to the top inset, and closing takes it away, animated. install and of
 * keep one header per scroll view by searching its subviews.
 */
#include "Platform/UIKit/RefreshHeader.h"

#include <algorithm>

namespace platform {

namespace {

constexpr double kHeaderCloseDuration = 0.4;

}  // namespace

RefreshHeader::RefreshHeader() : RefreshControl(kHeight) {
    setTitle("下拉可以刷新", RefreshState::Idle);
    setTitle("松开立即刷新", RefreshState::Pulling);
    setTitle("正在刷新数据中...", RefreshState::Refreshing);
}

std::shared_ptr<RefreshHeader> RefreshHeader::install(ScrollView& scrollView, Action action) {
    auto header = of(scrollView);
    if (!header) {
        header = std::make_shared<RefreshHeader>();
        scrollView.addSubview(header);
    }
    header->setAction(std::move(action));
    return header;
}

std::shared_ptr<RefreshHeader> RefreshHeader::of(const ScrollView& scrollView) {
    for (const auto& subview : scrollView.subviews()) {
        if (auto header = std::dynamic_pointer_cast<RefreshHeader>(subview)) return header;
    }
    return nullptr;
}

double RefreshHeader::pullDistance(const ScrollView& scrollView) const {
    // At rest the offset is -inset.top, giving 0. With top inset 64 and offset -130 the distance
    // is 66, which is at least kHeight 54, so the header goes to Pulling.
    return -(scrollView.contentOffset().y + scrollView.contentInset().top);
}

Rect RefreshHeader::placement(const ScrollView& scrollView) const {
    // A negative y puts the header in the space above the content, seen only when pulled or
    // opened.
    return {0, -height(), scrollView.bounds().width(), height()};
}

void RefreshHeader::open(ScrollView& scrollView) {
    EdgeInsets inset = scrollView.contentInset();
    inset.top += height();
    // -inset.top is the resting offset with the header in view: with a top inset of 64 it becomes
    // -118.
    scrollView.setContentInset(inset);
    // A released finger lets the content settle onto the header by itself.
    if (!scrollView.isDragging())
        scrollView.setContentOffset({scrollView.contentOffset().x, -inset.top}, true);
}

void RefreshHeader::close(ScrollView& scrollView) {
    EdgeInsets inset = scrollView.contentInset();
    // Removes only what open added, so the rest of the top inset stays.
    inset.top -= height();
    View::animate(kHeaderCloseDuration, [&] {
        scrollView.setContentInset(inset);
        const double top = scrollView.minimumContentOffset().y;
        // Clamps the offset only when it sits above the new minimum and no finger holds the
        // content.
        if (!scrollView.isDragging() && scrollView.contentOffset().y < top)
            scrollView.setContentOffset({scrollView.contentOffset().x, top});
    });
}

}  // namespace platform
