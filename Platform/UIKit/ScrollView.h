#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "Platform/Foundation/RunLoop.h"
#include "Platform/UIKit/View.h"

namespace platform {

class ScrollView;
class ScrollPanGestureRecognizer;

// What a screen may hear of a scroll view's scrolling. Every member is optional.
//
// A drag by the finger (or the wheel) reports, in this order: willBeginDragging, didScroll for
// each move, didEndDragging; when the offset then has to settle (on a page, or back from past
// an edge) willDecelerate is true and willBeginDecelerating, didScroll and didEndDecelerating
// follow at once. An animated setContentOffset / scrollRectToVisible reports
// didEndScrollingAnimation when its animation time has passed.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView& scrollView) { (void)scrollView; }
    virtual void scrollViewWillBeginDragging(ScrollView& scrollView) { (void)scrollView; }
    virtual void scrollViewDidEndDragging(ScrollView& scrollView, bool willDecelerate) {
        (void)scrollView, (void)willDecelerate;
    }
    virtual void scrollViewWillBeginDecelerating(ScrollView& scrollView) { (void)scrollView; }
    virtual void scrollViewDidEndDecelerating(ScrollView& scrollView) { (void)scrollView; }
    virtual void scrollViewDidEndScrollingAnimation(ScrollView& scrollView) { (void)scrollView; }
};

// A direct subview that follows its scroll view (the pull-to-refresh and load-more controls).
// The scroll view tells every such subview before it tells its delegate.
class ScrollViewObserver {
public:
    virtual ~ScrollViewObserver() = default;
    virtual void scrollViewDidScroll(ScrollView& scrollView) { (void)scrollView; }
    // The content size, the content inset or the scroll view's size changed.
    virtual void scrollViewDidChangeGeometry(ScrollView& scrollView) { (void)scrollView; }
    // The finger (or the wheel) let go; the offset has not settled yet.
    virtual void scrollViewWillEndDragging(ScrollView& scrollView) { (void)scrollView; }
};

// A view whose content is larger than itself and moves under it. The content offset is the
// bounds origin, so subviews are laid out in content coordinates and hit testing and point
// conversion take the offset into account; the view clips to its bounds.
//
// The user scrolls by dragging (the window's touch sequence, through the pan gesture
// recogniser) or with the wheel of the desktop program. Past an edge the content follows the
// finger at half speed while `bounces` is on (else it stops at the edge) and springs back on
// release; with paging it settles on the nearest page. There is no momentum: where the finger
// lets go is where the content stays.
class ScrollView : public View {
public:
    // How long an animated offset change takes.
    static constexpr double kScrollAnimationDuration = 0.3;
    // How far a finger must move before a drag begins (closer, it is a tap).
    static constexpr double kDragThreshold = 10;
    // A wheel scroll ends when no wheel event came for this long.
    static constexpr Duration kWheelGestureEnd = std::chrono::milliseconds(200);

    ScrollView();
    explicit ScrollView(const Rect& frame);
    ~ScrollView() override;

    // --- Content ---
    Size contentSize() const { return contentSize_; }
    void setContentSize(Size size);
    Point contentOffset() const { return bounds().origin; }
    // Not clamped, as on the platform. An animated change is recorded in the AnimationLog as
    // "contentOffset" and applied at once; the delegate hears didEndScrollingAnimation when
    // its time has passed (unless another change superseded it).
    void setContentOffset(Point offset, bool animated = false);
    // Whether the last setContentOffset asked for an animation.
    bool lastContentOffsetAnimated() const { return lastOffsetAnimated_; }
    // Extra room around the content (a bar over the top, a refreshing control).
    const EdgeInsets& contentInset() const { return contentInset_; }
    void setContentInset(const EdgeInsets& inset);
    // The range a drag settles in: from (-left, -top) to the offset that shows the content's
    // far edges plus the insets (never below the minimum).
    Point minimumContentOffset() const;
    Point maximumContentOffset() const;

    // Scrolls as little as needed to show `rect` (content coordinates), within the range.
    void scrollRectToVisible(const Rect& rect, bool animated);

    // --- Behaviour ---
    bool isPagingEnabled() const { return pagingEnabled_; }
    void setPagingEnabled(bool paging) { pagingEnabled_ = paging; }
    bool bounces() const { return bounces_; }
    void setBounces(bool bounces) { bounces_ = bounces; }
    // Drag past the edges along an axis even when the content fits (with `bounces`).
    bool alwaysBounceVertical() const { return alwaysBounceVertical_; }
    void setAlwaysBounceVertical(bool bounce) { alwaysBounceVertical_ = bounce; }
    bool alwaysBounceHorizontal() const { return alwaysBounceHorizontal_; }
    void setAlwaysBounceHorizontal(bool bounce) { alwaysBounceHorizontal_ = bounce; }
    // Off: the user cannot scroll (finger or wheel); code still can.
    bool isScrollEnabled() const { return scrollEnabled_; }
    void setScrollEnabled(bool enabled);
    bool showsHorizontalScrollIndicator() const { return showsHorizontalIndicator_; }
    void setShowsHorizontalScrollIndicator(bool shows) { showsHorizontalIndicator_ = shows; }
    bool showsVerticalScrollIndicator() const { return showsVerticalIndicator_; }
    void setShowsVerticalScrollIndicator(bool shows) { showsVerticalIndicator_ = shows; }
    bool scrollsToTop() const { return scrollsToTop_; }
    void setScrollsToTop(bool scrolls) { scrollsToTop_ = scrolls; }

    // --- State ---
    bool isDragging() const { return drag_.has_value(); }
    // A finger is down on the scroll view's content (dragging or not yet).
    bool isTracking() const { return tracking_; }
    bool isDecelerating() const { return decelerating_; }

    void setDelegate(std::weak_ptr<ScrollViewDelegate> delegate) { delegate_ = std::move(delegate); }
    std::shared_ptr<ScrollViewDelegate> delegate() const { return delegate_.lock(); }

    // The recogniser that turns the window's touches into drags (off while scrolling is off).
    ScrollPanGestureRecognizer& panGestureRecognizer() const { return *pan_; }

    // --- The wheel of the desktop program ---
    // Scrolls by `delta` points (positive y shows content further down). A run of wheel
    // events is one drag: it may pull past an edge (with `bounces`), and it ends, settling
    // like a released finger, when no wheel event came for kWheelGestureEnd.
    void scrollWheel(Point delta);
    // Sends a wheel event at `point` (in `root`'s coordinates) to the innermost scroll view
    // under it that can scroll that way. False when there is none.
    static bool scrollWheel(View& root, Point point, Point delta);

    void setBounds(const Rect& bounds) override;

protected:
    // For subclasses: the offset changed (before observers and delegate hear of it), a drag
    // began, the visible size changed.
    virtual void contentOffsetDidChange() {}
    virtual void dragDidBegin() {}

private:
    friend class ScrollPanGestureRecognizer;

    struct Drag {
        Point startOffset;
        Point travel;  // in content direction: positive moves the offset up
        bool fromWheel = false;
    };

    // The drag machinery, driven by the pan recogniser and the wheel.
    bool canScrollHorizontally() const;
    bool canScrollVertically() const;
    void beginDrag(bool fromWheel);
    void dragTo(Point travel);
    void endDrag();
    Point settledOffset(Point offset) const;
    void notifyGeometry();
    template <class F>
    void forEachObserver(F&& f);

    Size contentSize_;
    EdgeInsets contentInset_;
    bool pagingEnabled_ = false;
    bool bounces_ = true;
    bool alwaysBounceVertical_ = false;
    bool alwaysBounceHorizontal_ = false;
    bool scrollEnabled_ = true;
    bool showsHorizontalIndicator_ = true;
    bool showsVerticalIndicator_ = true;
    bool scrollsToTop_ = true;
    bool lastOffsetAnimated_ = false;
    bool tracking_ = false;
    bool decelerating_ = false;
    std::optional<Drag> drag_;
    std::weak_ptr<ScrollViewDelegate> delegate_;
    std::shared_ptr<ScrollPanGestureRecognizer> pan_;
    ScopedTimer scrollAnimationEnd_;
    ScopedTimer wheelEnd_;
};

}  // namespace platform
