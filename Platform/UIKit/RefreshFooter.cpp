/*
 * Implements the load-more footer on RefreshControl: the pull is how far the offset passes the
 * maximum offset, and the footer sits under the content or at the bottom of the visible area when
 * the content is shorter. While refreshing it adds room_ to the bottom inset, and close removes
 * exactly that amount. install and of keep one footer per scroll view by searching its subviews.
 * NoMoreData stops beginRefreshing through acceptsPulls until resetNoMoreData.
 */
#include "Platform/UIKit/RefreshFooter.h"

#include <algorithm>

namespace platform {

namespace {

constexpr double kFooterCloseDuration = 0.4;

}  // namespace

RefreshFooter::RefreshFooter() : RefreshControl(kHeight) {
    setTitle("上拉可以加载更多", RefreshState::Idle);
    setTitle("松开立即加载更多", RefreshState::Pulling);
    setTitle("正在加载更多的数据...", RefreshState::Refreshing);
    setTitle("已经全部加载完毕", RefreshState::NoMoreData);
}

// A footer found by of keeps its view and state; only the action is replaced.
std::shared_ptr<RefreshFooter> RefreshFooter::install(ScrollView& scrollView, Action action) {
    auto footer = of(scrollView);
    if (!footer) {
        footer = std::make_shared<RefreshFooter>();
        scrollView.addSubview(footer);
    }
    footer->setAction(std::move(action));
    return footer;
}

std::shared_ptr<RefreshFooter> RefreshFooter::of(const ScrollView& scrollView) {
    for (const auto& subview : scrollView.subviews()) {
        if (auto footer = std::dynamic_pointer_cast<RefreshFooter>(subview)) return footer;
    }
    return nullptr;
}

// Goes to NoMoreData from any state. A later endRefreshing does nothing, because the state is no
// longer Refreshing.
void RefreshFooter::endRefreshingWithNoMoreData() {
    setState(RefreshState::NoMoreData);
    closeIfOpen();
}

void RefreshFooter::resetNoMoreData() {
    // Only leaves NoMoreData, so a refreshing or pulled footer is untouched.
    if (state() == RefreshState::NoMoreData) setState(RefreshState::Idle);
}

double RefreshFooter::pullDistance(const ScrollView& scrollView) const {
    // Offset 520 against maximum 520 gives 0. Offset 560 gives 40, which is below kHeight 44, so
    // the footer stays Idle.
    return scrollView.contentOffset().y - scrollView.maximumContentOffset().y;
}

Rect RefreshFooter::placement(const ScrollView& scrollView) const {
    const EdgeInsets inset = scrollView.contentInset();
    // While open, the bottom inset already holds room_. Taking it out measures the closed layout,
    // so opening doesn't move the footer.
    const double ownRoom = isOpen() ? room_ : 0;
    // Right under the content, or at the bottom of the view while the content is shorter.
    const double visibleBottom = scrollView.bounds().height() - inset.top - (inset.bottom - ownRoom);
    return {0, std::max(scrollView.contentSize().height, visibleBottom), scrollView.bounds().width(),
            height()};
}

void RefreshFooter::open(ScrollView& scrollView) {
    // The footer's height plus any gap above it. With content 300 and the footer placed at 536,
    // maxY is 580, so room_ is 280. With content 800, room_ is 44.
    room_ = placement(scrollView).maxY() - scrollView.contentSize().height;
    EdgeInsets inset = scrollView.contentInset();
    inset.bottom += room_;
    scrollView.setContentInset(inset);
    // A finger still down keeps the offset; otherwise the offset animates to the new maximum so
    // the footer shows.
    if (!scrollView.isDragging())
        scrollView.setContentOffset({scrollView.contentOffset().x, scrollView.maximumContentOffset().y},
                                    true);
}

void RefreshFooter::close(ScrollView& scrollView) {
    EdgeInsets inset = scrollView.contentInset();
    inset.bottom -= room_;
    // Zeroed so that placement measures the closed inset again.
    room_ = 0;
    View::animate(kFooterCloseDuration, [&] {
        scrollView.setContentInset(inset);
        const double bottom = scrollView.maximumContentOffset().y;
        // Pulls the offset back only if it lies past the new maximum.
        if (!scrollView.isDragging() && scrollView.contentOffset().y > bottom)
            scrollView.setContentOffset({scrollView.contentOffset().x, bottom});
    });
}

}  // namespace platform
