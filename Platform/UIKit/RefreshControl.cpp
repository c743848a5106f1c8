#include "Platform/UIKit/RefreshControl.h"
#include "Platform/UIKit/Speaker.h"

#include <algorithm>

namespace platform {

RefreshControl::RefreshControl(double height)
    : height_(height),
      titleLabel_(std::make_shared<Label>()),
      indicator_(std::make_shared<ActivityIndicator>(ActivityIndicatorStyle::Gray)) {
    titleLabel_->setFont(Font::boldSystemFont(14));
    titleLabel_->setTextColor(Color::rgb255(90, 90, 90));
    titleLabel_->setTextAlignment(TextAlignment::Center);
    addSubview(titleLabel_);
    addSubview(indicator_);
}

ScrollView* RefreshControl::scrollView() const {
    return dynamic_cast<ScrollView*>(superview().get());
}

void RefreshControl::setTitle(const std::string& title, RefreshState state) {
    titles_[state] = title;
    if (state == state_) titleLabel_->setText(title);
}

void RefreshControl::setState(RefreshState state) {
    state_ = state;
    titleLabel_->setText(titles_[state]);
    if (state == RefreshState::Refreshing) {
        indicator_->startAnimating();
    } else {
        indicator_->stopAnimating();
    }
    setNeedsLayout();
}

void RefreshControl::beginRefreshing() {
    if (state_ == RefreshState::Refreshing || !acceptsPulls()) return;
    const auto keepAlive = sharedSelf<RefreshControl>();
    setState(RefreshState::Refreshing);
    if (ScrollView* sv = scrollView(); sv && !open_) {
        open_ = true;
        open(*sv);
    }
    // The action may end the refreshing at once, or release the screen that holds the
    // control: it runs last, on a copy.
    const Action action = action_;
    if (!action) return;
    // A pull is the user's gesture on this list: what the action sends or says is its screen's.
    const Speaking speaking(speakerOf(*this));
    action();
}

void RefreshControl::endRefreshing() {
    if (state_ != RefreshState::Refreshing) return;
    setState(RefreshState::Idle);
    closeIfOpen();
}

void RefreshControl::closeIfOpen() {
    if (!open_) return;
    open_ = false;
    if (ScrollView* sv = scrollView()) close(*sv);
}

void RefreshControl::layoutSubviews() {
    const Rect b = bounds();
    titleLabel_->setFrame(b);
    const Size spinner = indicator_->sizeThatFits({});
    // Left of the centred title.
    indicator_->setFrame({std::max(0.0, b.width() / 2 - 100 - spinner.width),
                          (b.height() - spinner.height) / 2, spinner.width, spinner.height});
}

void RefreshControl::didMoveToSuperview() {
    if (ScrollView* sv = scrollView()) setFrame(placement(*sv));
}

void RefreshControl::willMoveToSuperview(View* newSuperview) {
    // A control taken off its scroll view gives back the room it held.
    if (newSuperview != superview().get()) closeIfOpen();
}

void RefreshControl::scrollViewDidScroll(ScrollView& scrollView) {
    // Only the user's pull (finger or wheel) arms the control.
    if (!scrollView.isDragging()) return;
    if (state_ != RefreshState::Idle && state_ != RefreshState::Pulling) return;
    setState(pullDistance(scrollView) >= height_ ? RefreshState::Pulling : RefreshState::Idle);
}

void RefreshControl::scrollViewDidChangeGeometry(ScrollView& scrollView) {
    setFrame(placement(scrollView));
}

void RefreshControl::scrollViewWillEndDragging(ScrollView& scrollView) {
    (void)scrollView;
    if (state_ == RefreshState::Pulling) beginRefreshing();
}

}  // namespace platform
