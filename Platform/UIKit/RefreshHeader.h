#pragma once

#include <memory>

#include "Platform/UIKit/RefreshControl.h"

namespace platform {

// The pull-to-refresh control: above the content, shown by pulling the content down from the
// top. Titles "下拉可以刷新", "松开立即刷新", "正在刷新数据中...".
class RefreshHeader : public RefreshControl {
public:
    static constexpr double kHeight = 54;

    RefreshHeader();

    // Puts a header on `scrollView` once; installing again only replaces the action.
    static std::shared_ptr<RefreshHeader> install(ScrollView& scrollView, Action action);
    // The scroll view's header, if it has one.
    static std::shared_ptr<RefreshHeader> of(const ScrollView& scrollView);

protected:
    double pullDistance(const ScrollView& scrollView) const override;
    Rect placement(const ScrollView& scrollView) const override;
    void open(ScrollView& scrollView) override;
    void close(ScrollView& scrollView) override;
};

}  // namespace platform
