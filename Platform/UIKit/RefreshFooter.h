#pragma once

#include <memory>

#include "Platform/UIKit/RefreshControl.h"

namespace platform {

// The load-more control: below the content (at the bottom of the view while the content is
// shorter), shown by pulling the content up past its end; with the wheel, by scrolling on
// past the end. Titles "上拉可以加载更多", "松开立即加载更多", "正在加载更多的数据...", and
// "已经全部加载完毕" once the list is complete.
class RefreshFooter : public RefreshControl {
public:
    static constexpr double kHeight = 44;

    RefreshFooter();

    // Puts a footer on `scrollView` once; installing again only replaces the action.
    static std::shared_ptr<RefreshFooter> install(ScrollView& scrollView, Action action);
    // The scroll view's footer, if it has one.
    static std::shared_ptr<RefreshFooter> of(const ScrollView& scrollView);

    // Ends refreshing (if it was) and marks the list complete: pulls no longer load.
    void endRefreshingWithNoMoreData();
    // Back to loading on a pull (after a refresh of the whole list).
    void resetNoMoreData();

protected:
    double pullDistance(const ScrollView& scrollView) const override;
    Rect placement(const ScrollView& scrollView) const override;
    void open(ScrollView& scrollView) override;
    void close(ScrollView& scrollView) override;
    bool acceptsPulls() const override { return state() != RefreshState::NoMoreData; }

private:
    // The inset the footer added while refreshing: its height, and below content shorter
    // than the view also the empty space above it, so it shows.
    double room_ = 0;
};

}  // namespace platform
