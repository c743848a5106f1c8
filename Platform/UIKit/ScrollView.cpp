/*
 * Implements the scroll view's content geometry, its offset changes, and dragging by finger or
 * wheel. The offset is the bounds origin, so every scroll passes through setBounds. That method
 * tells the subclass hook first, then observer subviews, then the delegate. A drag runs beginDrag,
 * then dragTo for each move, then endDrag. endDrag lets observers act on the release and then
 * moves the offset straight into range or onto a page. Two timers hold pending work:
 * scrollAnimationEnd_ reports an animated offset change once its time has passed, and wheelEnd_
 * ends a wheel drag after a quiet spell.
 */
#include "Platform/UIKit/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "Platform/UIKit/ScrollPanGestureRecognizer.h"

namespace platform {

namespace {

// Converts fractional seconds to Duration; duration_cast truncates to Duration's tick rather than
// rounding.
Duration seconds(double value) {
    return std::chrono::duration_cast<Duration>(std::chrono::duration<double>(value));
}

// Past an edge the content follows at half speed (with bounces) or stops (without).
double rubberBand(double raw, double low, double high, bool bounces) {
    // Example with low 0: a raw offset of -40 gives -20 with bounces and 0 without.
    if (raw < low) return bounces ? low - (low - raw) / 2 : low;
    if (raw > high) return bounces ? high + (raw - high) / 2 : high;
    return raw;
}

}  // namespace

// --- Observers (direct subviews that follow the scroll view) ---

template <class F>
void ScrollView::forEachObserver(F&& f) {
    // auto deduces a value, so this is a copy; observers that add or remove subviews during the
    // callback cannot disturb the loop.
    const auto subviews = this->subviews();
    for (const auto& subview : subviews) {
        if (auto* observer = dynamic_cast<ScrollViewObserver*>(subview.get())) f(*observer);
    }
}

void ScrollView::notifyGeometry() {
    forEachObserver([&](ScrollViewObserver& o) { o.scrollViewDidChangeGeometry(*this); });
}

ScrollView::ScrollView() : ScrollView(Rect{}) {}

ScrollView::ScrollView(const Rect& frame)
    : View(frame), pan_(std::make_shared<ScrollPanGestureRecognizer>()) {
    setClipsToBounds(true);
    addGestureRecognizer(pan_);
}

ScrollView::~ScrollView() = default;

// --- Content ---

void ScrollView::setContentSize(Size size) {
    if (size == contentSize_) return;
    contentSize_ = size;
    notifyGeometry();
}

void ScrollView::setContentInset(const EdgeInsets& inset) {
    if (inset == contentInset_) return;
    contentInset_ = inset;
    notifyGeometry();
}

void ScrollView::setBounds(const Rect& bounds) {
    const Rect old = this->bounds();
    View::setBounds(bounds);
    // Only a size change counts as geometry; an origin change is a scroll and is reported below.
    if (bounds.size != old.size) notifyGeometry();
    if (bounds.origin != old.origin) {
        // Held across the callbacks, so a delegate that drops the other references cannot destroy
        // the view mid-notification.
        const auto keepAlive = sharedSelf<ScrollView>();
        contentOffsetDidChange();
        forEachObserver([&](ScrollViewObserver& o) { o.scrollViewDidScroll(*this); });
        if (const auto d = delegate()) d->scrollViewDidScroll(*this);
    }
}

void ScrollView::setContentOffset(Point offset, bool animated) {
    lastOffsetAnimated_ = animated;
    // Cancelled even when the offset is unchanged, so a superseded animation never reports its
    // end.
    scrollAnimationEnd_.invalidate();
    if (offset == contentOffset()) return;
    const Rect target{offset, bounds().size};
    if (!animated) {
        setBounds(target);
        return;
    }
    View::animateNamed("contentOffset", kScrollAnimationDuration, [&] { setBounds(target); });
    scrollAnimationEnd_ =
        RunLoop::main().postAfter(seconds(kScrollAnimationDuration), [weak = weakSelf<ScrollView>()] {
            const auto self = weak.lock();
            if (!self) return;
            if (const auto d = self->delegate()) d->scrollViewDidEndScrollingAnimation(*self);
        });
}

Point ScrollView::minimumContentOffset() const {
    return {-contentInset_.left, -contentInset_.top};
}

Point ScrollView::maximumContentOffset() const {
    const Point low = minimumContentOffset();
    // Example: content height 1000, bounds height 400 and no bottom inset give a maximum y of 600.
    // A content height of 300 would give -100, and std::max lifts that to the minimum, so low
    // never exceeds high.
    return {std::max(low.x, contentSize_.width + contentInset_.right - bounds().width()),
            std::max(low.y, contentSize_.height + contentInset_.bottom - bounds().height())};
}

void ScrollView::scrollRectToVisible(const Rect& rect, bool animated) {
    const Rect visible = bounds();
    Point offset = visible.origin;
    // Along each axis: bring the far edge into view, then the near edge (which wins when the
    // rectangle is larger than the view).
    if (rect.maxX() > visible.maxX()) offset.x = rect.maxX() - visible.width();
    if (rect.minX() < offset.x) offset.x = rect.minX();
    if (rect.maxY() > visible.maxY()) offset.y = rect.maxY() - visible.height();
    if (rect.minY() < offset.y) offset.y = rect.minY();
    const Point low = minimumContentOffset(), high = maximumContentOffset();
    // Safe for std::clamp because maximumContentOffset never returns less than the minimum.
    offset = {std::clamp(offset.x, low.x, high.x), std::clamp(offset.y, low.y, high.y)};
    setContentOffset(offset, animated);
}

void ScrollView::setScrollEnabled(bool enabled) {
    scrollEnabled_ = enabled;
    pan_->setEnabled(enabled);
    // Only a wheel drag is ended here; a finger drag is not.
    if (!enabled && drag_ && drag_->fromWheel) endDrag();
}

// --- Dragging ---

bool ScrollView::canScrollHorizontally() const {
    if (!scrollEnabled_) return false;
    // Example: content 300 wide with insets 10 and 10 against bounds 320 does not scroll, since
    // 320 is not greater than 320.
    const bool larger = contentSize_.width + contentInset_.left + contentInset_.right > bounds().width();
    // alwaysBounce only counts while bounces is on.
    return larger || (bounces_ && alwaysBounceHorizontal_);
}

bool ScrollView::canScrollVertically() const {
    if (!scrollEnabled_) return false;
    const bool larger = contentSize_.height + contentInset_.top + contentInset_.bottom > bounds().height();
    return larger || (bounces_ && alwaysBounceVertical_);
}

void ScrollView::beginDrag(bool fromWheel) {
    // A second beginDrag during a drag is ignored, so startOffset keeps its first value.
    if (drag_) return;
    const auto keepAlive = sharedSelf<ScrollView>();
    scrollAnimationEnd_.invalidate();
    drag_ = Drag{contentOffset(), {}, fromWheel};
    dragDidBegin();
    if (const auto d = delegate()) d->scrollViewWillBeginDragging(*this);
}

void ScrollView::dragTo(Point travel) {
    if (!drag_) return;
    drag_->travel = travel;
    const Point low = minimumContentOffset(), high = maximumContentOffset();
    Point offset = contentOffset();
    if (canScrollHorizontally())
        offset.x = rubberBand(drag_->startOffset.x + travel.x, low.x, high.x, bounces_);
    if (canScrollVertically())
        offset.y = rubberBand(drag_->startOffset.y + travel.y, low.y, high.y, bounces_);
    setBounds({offset, bounds().size});
}

Point ScrollView::settledOffset(Point offset) const {
    const Point low = minimumContentOffset(), high = maximumContentOffset();
    Point settled{std::clamp(offset.x, low.x, high.x), std::clamp(offset.y, low.y, high.y)};
    if (pagingEnabled_) {
        const double width = bounds().width(), height = bounds().height();
        // Example: width 320 and offset 500 give 500 / 320 = 1.5625, which rounds to 2, so the
        // offset settles at 640 and is then clamped. A zero size is skipped to avoid dividing by
        // zero.
        if (width > 0) settled.x = std::clamp(std::round(settled.x / width) * width, low.x, high.x);
        if (height > 0) settled.y = std::clamp(std::round(settled.y / height) * height, low.y, high.y);
    }
    return settled;
}

void ScrollView::endDrag() {
    if (!drag_) return;
    const auto keepAlive = sharedSelf<ScrollView>();
    wheelEnd_.invalidate();
    // The controls that follow the scroll view act on the release while it still counts as a
    // drag (a refresh control that starts refreshing makes room for itself first).
    forEachObserver([&](ScrollViewObserver& o) { o.scrollViewWillEndDragging(*this); });
    // Reset before settling, so isDragging() is already false in didEndDragging and during
    // deceleration.
    drag_.reset();
    const Point target = settledOffset(contentOffset());
    // True only when the offset lies past an edge or off a page.
    const bool decelerate = target != contentOffset();
    const auto d = delegate();
    if (d) d->scrollViewDidEndDragging(*this, decelerate);
    if (!decelerate) return;
    // There is no animation: the flag is true only around this single setBounds, so didScroll
    // listeners see isDecelerating().
    decelerating_ = true;
    if (d) d->scrollViewWillBeginDecelerating(*this);
    setBounds({target, bounds().size});
    decelerating_ = false;
    // Fetched again, because the earlier callbacks may have replaced or released the delegate.
    if (const auto after = delegate()) after->scrollViewDidEndDecelerating(*this);
}

// --- The wheel ---

void ScrollView::scrollWheel(Point delta) {
    if (!scrollEnabled_) return;
    if (drag_ && !drag_->fromWheel) return;  // a finger is dragging
    if (!drag_) beginDrag(true);
    // A callback inside beginDrag, such as one that turns scrolling off, may already have ended
    // the drag.
    if (!drag_) return;
    // Wheel deltas add up. Example: travel (0,30) plus delta (0,10) becomes (0,40) from
    // startOffset.
    dragTo({drag_->travel.x + delta.x, drag_->travel.y + delta.y});
    // Each event schedules the end afresh, so the drag ends kWheelGestureEnd after the last event.
    wheelEnd_ = RunLoop::main().postAfter(kWheelGestureEnd, [weak = weakSelf<ScrollView>()] {
        if (const auto self = weak.lock()) self->endDrag();
    });
}

bool ScrollView::scrollWheel(View& root, Point point, Point delta) {
    auto hit = root.hitTest(point);
    // Walks from the hit view up through its superviews, so the innermost scroll view is tried
    // first.
    for (auto v = hit; v; v = v->superview()) {
        auto* sv = dynamic_cast<ScrollView*>(v.get());
        if (!sv) continue;
        // An axis counts only if the delta moves along it. A pure horizontal delta skips a
        // vertical-only scroll view and reaches an outer horizontal one.
        const bool fits =
            (delta.x != 0 && sv->canScrollHorizontally()) || (delta.y != 0 && sv->canScrollVertically());
        if (!fits) continue;
        sv->scrollWheel(delta);
        return true;
    }
    return false;
}

}  // namespace platform
