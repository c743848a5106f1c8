/*
 * Shows one image view per address side by side in a paging scroll view, with a page control laid
 * over the bottom edge. A private Pager listens to the scroll view. Scrolling moves the current
 * dot, a drag stops the advance timer, and the end of a drag restarts it. restartTimer is the only
 * place that starts the repeating advance. It runs only when auto-scroll is on, there are two or
 * more addresses, the interval is positive and the view is in a window. Each change of the address
 * list or placeholder rebuilds every image view and goes back to the first page.
 */
#include "Platform/UIKit/CycleScrollView.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "Platform/UIKit/TapGestureRecognizer.h"

namespace platform {

namespace {

// Gap in points between the dots and the bottom edge, and also the right edge when they are
// right-aligned.
constexpr double kPageControlMargin = 10;

}  // namespace

// The carousel's own ear on its scroll view. The carousel owns both, so the back link is safe.
class CycleScrollView::Pager : public ScrollViewDelegate {
public:
    explicit Pager(CycleScrollView& owner) : owner_(owner) {}
    void scrollViewDidScroll(ScrollView&) override { owner_.followScrolling(); }
    void scrollViewWillBeginDragging(ScrollView&) override { owner_.timer_.invalidate(); }
    void scrollViewDidEndDragging(ScrollView&, bool) override { owner_.restartTimer(); }

private:
    CycleScrollView& owner_;
};

CycleScrollView::CycleScrollView(const Rect& frame, std::weak_ptr<CycleScrollViewDelegate> delegate,
                                 Image placeholderImage)
    : View(frame),
      delegate_(std::move(delegate)),
      placeholder_(std::move(placeholderImage)),
      pager_(std::make_shared<Pager>(*this)),
      scrollView_(std::make_shared<ScrollView>(bounds())),
      pageControl_(std::make_shared<PageControl>()) {
    scrollView_->setPagingEnabled(true);
    scrollView_->setShowsHorizontalScrollIndicator(false);
    scrollView_->setShowsVerticalScrollIndicator(false);
    scrollView_->setScrollsToTop(false);
    // The scroll view gets the shared Pager; the Pager reaches back into this carousel through its
    // stored reference.
    scrollView_->setDelegate(pager_);
    scrollView_->addGestureRecognizer(
        std::make_shared<TapGestureRecognizer>([this](GestureRecognizer&) { imageTapped(); }));
    addSubview(scrollView_);
    pageControl_->setHidesForSinglePage(true);
    // The dots only display the page; touches on them reach nothing through the control itself.
    pageControl_->setUserInteractionEnabled(false);
    addSubview(pageControl_);
    // Run once at construction so the placeholder view exists before any addresses are set.
    rebuildImages();
}

CycleScrollView::~CycleScrollView() = default;

void CycleScrollView::setImageURLStringsGroup(std::vector<std::string> urls) {
    urls_ = std::move(urls);
    rebuildImages();
    restartTimer();
}

void CycleScrollView::setPlaceholderImage(const Image& image) {
    placeholder_ = image;
    rebuildImages();
}

void CycleScrollView::setBannerImageViewContentMode(ContentMode mode) {
    imageContentMode_ = mode;
    for (const auto& imageView : imageViews_) imageView->setContentMode(mode);
}

void CycleScrollView::setAutoScroll(bool autoScroll) {
    autoScroll_ = autoScroll;
    restartTimer();
}

void CycleScrollView::setAutoScrollTimeInterval(double seconds) {
    interval_ = seconds;
    restartTimer();
}

void CycleScrollView::setPageControlAliment(PageControlAlignment alignment) {
    alignment_ = alignment;
    setNeedsLayout();
}

int64_t CycleScrollView::currentIndex() const {
    const double width = scrollView_->bounds().width();
    if (width <= 0 || urls_.empty()) return 0;
    // Rounds to the nearest page by adding half a width: with width 375, offset 500 gives 687.5 /
    // 375 = 1.83, so page 1, and offset 600 gives 2.1, so page 2, then clamped to the last index.
    const auto index = int64_t(std::floor((scrollView_->contentOffset().x + width * 0.5) / width));
    return std::clamp<int64_t>(index, 0, int64_t(urls_.size()) - 1);
}

void CycleScrollView::scrollToIndex(int64_t index, bool animated) {
    if (urls_.empty()) return;
    index = std::clamp<int64_t>(index, 0, int64_t(urls_.size()) - 1);
    scrollView_->setContentOffset({double(index) * scrollView_->bounds().width(), 0}, animated);
}

void CycleScrollView::rebuildImages() {
    // The old views are detached before the new set is added, so the scroll view never holds two
    // sets.
    for (const auto& imageView : imageViews_) imageView->removeFromSuperview();
    imageViews_.clear();
    if (urls_.empty()) {
        auto imageView = std::make_shared<ImageView>();
        imageView->setImage(placeholder_);
        imageViews_.push_back(std::move(imageView));
    } else {
        for (const auto& url : urls_) {
            auto imageView = std::make_shared<ImageView>();
            imageView->setImageUrl(url, placeholder_);
            imageViews_.push_back(std::move(imageView));
        }
    }
    for (const auto& imageView : imageViews_) {
        imageView->setContentMode(imageContentMode_);
        imageView->setClipsToBounds(true);
        scrollView_->addSubview(imageView);
    }
    // With no addresses the page count is 0 while the single placeholder view is showing.
    pageControl_->setNumberOfPages(int(urls_.size()));
    pageControl_->setCurrentPage(0);
    scrollView_->setContentOffset({0, 0});
    setNeedsLayout();
    // Lays out at once so the new views have frames and the content size is right before any
    // scroll or timer reads the offset.
    layoutIfNeeded();
}

void CycleScrollView::layoutSubviews() {
    const Rect area = bounds();
    scrollView_->setFrame(area);
    for (size_t i = 0; i < imageViews_.size(); ++i) {
        // Page i sits at x = i times the width, and the content size below spans all of them, so
        // paging stops on each image.
        imageViews_[i]->setFrame({area.width() * double(i), 0, area.width(), area.height()});
    }
    scrollView_->setContentSize({area.width() * double(imageViews_.size()), area.height()});

    const Size dots = PageControl::sizeForNumberOfPages(pageControl_->numberOfPages());
    // Right alignment keeps the dots the margin away from the right edge; otherwise they are
    // centred horizontally.
    const double x = alignment_ == PageControlAlignment::Right
                         ? area.width() - dots.width - kPageControlMargin
                         : (area.width() - dots.width) / 2;
    pageControl_->setFrame({x, area.height() - dots.height - kPageControlMargin, dots.width, dots.height});
}

void CycleScrollView::didMoveToWindow() {
    // Joining a window starts the advance; leaving one makes window() null, so the same call only
    // stops it.
    restartTimer();
}

void CycleScrollView::restartTimer() {
    timer_.invalidate();
    if (!autoScroll_ || urls_.size() < 2 || interval_ <= 0 || window() == nullptr) return;
    const auto every = std::chrono::duration_cast<Duration>(std::chrono::duration<double>(interval_));
    // The timer holds only a weak reference, so a tick that fires after the carousel is gone does
    // nothing.
    timer_ = RunLoop::main().scheduleTimer(every, true, [weak = weakSelf<CycleScrollView>()] {
        if (const auto self = weak.lock()) self->advance();
    });
}

void CycleScrollView::advance() {
    if (urls_.empty()) return;
    const int64_t next = (currentIndex() + 1) % int64_t(urls_.size());
    // From the last image the index wraps to 0 (with 3 images, 2 goes to 0), and that jump is not
    // animated so it doesn't sweep back across the middle images.
    scrollToIndex(next, next != 0);
}

void CycleScrollView::followScrolling() {
    pageControl_->setCurrentPage(int(currentIndex()));
}

void CycleScrollView::imageTapped() {
    if (urls_.empty()) return;
    if (const auto listener = delegate_.lock())
        listener->cycleScrollViewDidSelectItemAtIndex(*this, currentIndex());
}

}  // namespace platform
