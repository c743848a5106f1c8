/*
 * Keeps a tree of views, each owning its subviews by shared pointer and reaching its superview by
 * raw pointer, and placed by a centre, a bounds rectangle and a transform. Reparenting runs the
 * will/did callbacks around the change and passes a new window down the subtree. Points are
 * converted level by level through root space, and hit testing walks subviews front to back.
 * Layout and drawing are lazy: setters raise flags, the window schedules a pass, and
 * layoutIfNeeded and displayIfNeeded do the work.
 */
#include "Platform/UIKit/View.h"

#include <algorithm>
#include <cmath>

#include "Platform/UIKit/GestureRecognizer.h"
#include "Platform/UIKit/Speaker.h"
#include "Platform/UIKit/Window.h"

namespace platform {

View::View() = default;

View::View(const Rect& frame) {
    setFrame(frame);
}

// Subviews and recognisers keep raw back-pointers to this view; clearing them leaves any that are
// owned elsewhere pointing at nothing.
View::~View() {
    for (auto& subview : subviews_) subview->superview_ = nullptr;
    for (auto& recognizer : recognizers_) recognizer->view_ = nullptr;
}

// --- Geometry ---

Rect View::frame() const {
    // The bounds size is centred on the origin, transformed, then moved to the centre: bounds
    // 100x50 at centre (60, 40) with no transform give the frame (10, 15, 100, 50).
    const Rect local{-bounds_.width() / 2, -bounds_.height() / 2, bounds_.width(), bounds_.height()};
    const Rect placed = transform_.isIdentity() ? local : transform_.apply(local);
    return placed.offsetBy(center_.x, center_.y);
}

void View::setFrame(const Rect& frame) {
    // With a transform other than a plain scale the frame is not well defined; the centre and
    // the unscaled size are kept, as the platform does for scales.
    Size size = frame.size;
    // Divides out the scale so the bounds keep the unscaled size: with a = 2, a frame 200 wide
    // gives bounds 100 wide; a zero scale skips the division.
    if (!transform_.isIdentity() && transform_.a != 0 && transform_.d != 0) {
        size = {frame.width() / std::fabs(transform_.a), frame.height() / std::fabs(transform_.d)};
    }
    setCenter(frame.center());
    setBounds({bounds_.origin, size});
}

void View::setBounds(const Rect& bounds) {
    if (bounds == bounds_) return;
    const bool resized = bounds.size != bounds_.size;
    // The origin alone is a scroll: the content moves, the view stays where it is.
    noteAnimatedChange(resized ? AnimatedChange::motion : AnimatedChange::appearance);
    bounds_ = bounds;
    // Only a size change invalidates layout and drawing; a scroll does not redraw.
    if (resized) {
        setNeedsLayout();
        setNeedsDisplay();
    }
}

void View::setCenter(Point center) {
    if (center == center_) return;
    noteAnimatedChange(AnimatedChange::motion);
    center_ = center;
}

void View::setTransform(const AffineTransform& transform) {
    // An unchanged transform is still reported, but as an appearance change rather than motion.
    noteAnimatedChange(transform == transform_ ? AnimatedChange::appearance : AnimatedChange::motion);
    transform_ = transform;
}

// --- Appearance ---

void View::setBackgroundColor(const Color& color) {
    noteAnimatedChange(AnimatedChange::appearance);
    backgroundColor_ = color;
}

void View::setAlpha(double alpha) {
    noteAnimatedChange(AnimatedChange::appearance);
    alpha_ = std::clamp(alpha, 0.0, 1.0);
}

void View::setHidden(bool hidden) {
    hidden_ = hidden;
}

Color View::tintColor() const {
    // The nearest view with its own tint wins, this one included; when no view up the chain has
    // one, the system tint is used.
    for (const View* v = this; v; v = v->superview_) {
        if (v->tintColor_) return *v->tintColor_;
    }
    return Color::systemTint();
}

std::shared_ptr<View> View::viewWithTag(int64_t tag) {
    // Depth-first, with this view before its subviews and the subviews in array order; the first
    // match is returned.
    if (tag_ == tag) return sharedSelf<View>();
    for (const auto& subview : subviews_) {
        if (auto found = subview->viewWithTag(tag)) return found;
    }
    return nullptr;
}

// --- The tree ---

std::shared_ptr<View> View::superview() const {
    // superview_ is a raw pointer, so a shared one is made from the parent's own self reference.
    return superview_ ? superview_->sharedSelf<View>() : nullptr;
}

std::shared_ptr<Window> View::window() const {
    return window_.lock();
}

void View::addSubview(std::shared_ptr<View> view) {
    insertSubviewAt(std::move(view), subviews_.size());
}

void View::insertSubview(std::shared_ptr<View> view, size_t index) {
    insertSubviewAt(std::move(view), index);
}

void View::insertSubviewAbove(std::shared_ptr<View> view, const View& sibling) {
    const auto found =
        std::find_if(subviews_.begin(), subviews_.end(), [&](const auto& v) { return v.get() == &sibling; });
    // An unknown sibling puts the view at the end, the frontmost place.
    insertSubviewAt(std::move(view),
                    found == subviews_.end() ? subviews_.size() : size_t(found - subviews_.begin()) + 1);
}

void View::insertSubviewBelow(std::shared_ptr<View> view, const View& sibling) {
    const auto found =
        std::find_if(subviews_.begin(), subviews_.end(), [&](const auto& v) { return v.get() == &sibling; });
    // An unknown sibling also puts the view at the end, so it goes in front rather than behind.
    insertSubviewAt(std::move(view),
                    found == subviews_.end() ? subviews_.size() : size_t(found - subviews_.begin()));
}

void View::insertSubviewAt(std::shared_ptr<View> view, size_t index) {
    // isDescendantOf counts this view itself, so adding a view to itself or into its own subtree
    // is ignored.
    if (!view || isDescendantOf(*view)) return;  // no cycles
    if (view->superview_ == this) {
        // Only the order changes.
        const auto current = std::find(subviews_.begin(), subviews_.end(), view);
        const size_t from = size_t(current - subviews_.begin());
        subviews_.erase(current);
        // The index counted the view while it was still in place: with [A, B, C], moving A to 3
        // erases it to give [B, C], the index becomes 2, and A is appended.
        if (index > from) --index;
        subviews_.insert(subviews_.begin() + long(std::min(index, subviews_.size())), view);
        return;
    }
    view->willMoveToSuperview(this);
    // Read before the move, to tell whether the new parent sits in a different window.
    const std::shared_ptr<Window> oldWindow = view->window();
    if (View* old = view->superview_) {
        old->willRemoveSubview(*view);
        old->subviews_.erase(std::find(old->subviews_.begin(), old->subviews_.end(), view));
        old->setNeedsLayout();
    }
    subviews_.insert(subviews_.begin() + long(std::min(index, subviews_.size())), view);
    view->superview_ = this;
    const auto newWindow = window();
    // Window callbacks and first-responder handling run only when the window really changes, so
    // they are skipped for a move between two views of one window.
    if (oldWindow != newWindow) view->moveToWindow(oldWindow.get(), newWindow);
    view->didMoveToSuperview();
    didAddSubview(*view);
    setNeedsLayout();
    view->setNeedsLayout();
}

void View::removeFromSuperview() {
    detachFromSuperview();
}

void View::detachFromSuperview() {
    if (!superview_) return;
    // Erasing from the parent's subviews_ may drop the last owning reference; this one keeps the
    // view alive until the callbacks below finish.
    const auto keepAlive = sharedSelf<View>();
    willMoveToSuperview(nullptr);
    View* parent = superview_;
    parent->willRemoveSubview(*this);
    parent->subviews_.erase(std::find_if(parent->subviews_.begin(), parent->subviews_.end(),
                                         [&](const auto& v) { return v.get() == this; }));
    // Whose view it was is read while it still hangs from its screen.
    const Speaking speaking(speakerOf(*this));
    superview_ = nullptr;
    parent->setNeedsLayout();
    // window_ is not yet cleared, so this reads the window being left.
    if (const auto oldWindow = window()) moveToWindow(oldWindow.get(), nullptr);
    didMoveToSuperview();
}

void View::bringSubviewToFront(const View& view) {
    const auto found =
        std::find_if(subviews_.begin(), subviews_.end(), [&](const auto& v) { return v.get() == &view; });
    // An unknown view is ignored; reordering alone schedules no layout.
    if (found == subviews_.end()) return;
    auto moved = *found;
    subviews_.erase(found);
    subviews_.push_back(std::move(moved));
}

void View::sendSubviewToBack(const View& view) {
    const auto found =
        std::find_if(subviews_.begin(), subviews_.end(), [&](const auto& v) { return v.get() == &view; });
    if (found == subviews_.end()) return;
    auto moved = *found;
    subviews_.erase(found);
    subviews_.insert(subviews_.begin(), std::move(moved));
}

bool View::isDescendantOf(const View& view) const {
    // The walk starts at this view, so a view counts as its own descendant.
    for (const View* v = this; v; v = v->superview_) {
        if (v == &view) return true;
    }
    return false;
}

void View::moveToWindow(Window* oldWindow, const std::shared_ptr<Window>& newWindow) {
    willMoveToWindow(newWindow.get());
    if (oldWindow && oldWindow != newWindow.get()) {
        // A view that leaves its window stops being its first responder. What its screen does
        // as the editing ends is that screen's, which may be leaving the front.
        if (oldWindow->firstResponder().get() == this) {
            Speaker speaker = speakerOf(*this);
            // Cut off from its screen already (its superview taken off): the screen it was taken from.
            if (const Speaker* detaching = currentSpeaker(); !speaker.named && detaching)
                speaker = *detaching;
            const Speaking speaking(std::move(speaker));
            // If the view refuses to resign, the window is made to resign it.
            if (!resignFirstResponder()) oldWindow->forceResignFirstResponder();
        }
    }
    window_ = newWindow;
    // Iterates over a copy, since the callbacks may add or remove subviews.
    const auto subviews = subviews_;
    for (const auto& subview : subviews) subview->moveToWindow(oldWindow, newWindow);
    didMoveToWindow();
    // Flags set while there was no window scheduled nothing, so the new window is asked for a pass
    // now.
    if (newWindow && (needsLayout_ || needsDisplay_)) newWindow->scheduleUpdatePass();
}

// --- Coordinates ---

namespace {

Point boundsCenter(const Rect& bounds) {
    return {bounds.x() + bounds.width() / 2, bounds.y() + bounds.height() / 2};
}

}  // namespace

Point View::pointToRootSpace(Point point) const {
    // For each level below the root, the point is taken relative to the bounds centre,
    // transformed, then offset by the centre: bounds (0, 0, 100, 50) at centre (60, 40) map (0, 0)
    // to (10, 15).
    for (const View* v = this; v->superview_; v = v->superview_) {
        const Point bc = boundsCenter(v->bounds_);
        const Point moved = v->transform_.apply(Point{point.x - bc.x, point.y - bc.y});
        point = {moved.x + v->center_.x, moved.y + v->center_.y};
    }
    return point;
}

Point View::pointFromRootSpace(Point point) const {
    std::vector<const View*> chain;
    for (const View* v = this; v->superview_; v = v->superview_) chain.push_back(v);
    // Undoes pointToRootSpace from the root down, using each inverse transform in reverse order.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const View* v = *it;
        const Point local =
            v->transform_.inverted().apply(Point{point.x - v->center_.x, point.y - v->center_.y});
        const Point bc = boundsCenter(v->bounds_);
        point = {local.x + bc.x, local.y + bc.y};
    }
    return point;
}

Point View::convertPointToView(Point point, const View* view) const {
    const Point root = pointToRootSpace(point);
    // A null view stands for root space.
    return view ? view->pointFromRootSpace(root) : root;
}

Point View::convertPointFromView(Point point, const View* view) const {
    const Point root = view ? view->pointToRootSpace(point) : point;
    return pointFromRootSpace(root);
}

Rect View::convertRectToView(const Rect& rect, const View* view) const {
    const Point a = convertPointToView({rect.minX(), rect.minY()}, view);
    const Point b = convertPointToView({rect.maxX(), rect.maxY()}, view);
    const Point c = convertPointToView({rect.maxX(), rect.minY()}, view);
    const Point d = convertPointToView({rect.minX(), rect.maxY()}, view);
    // All four corners are converted because a rotation can make any of them the extreme; the
    // result is their bounding box.
    const double left = std::min({a.x, b.x, c.x, d.x}), right = std::max({a.x, b.x, c.x, d.x});
    const double top = std::min({a.y, b.y, c.y, d.y}), bottom = std::max({a.y, b.y, c.y, d.y});
    return {left, top, right - left, bottom - top};
}

Rect View::convertRectFromView(const Rect& rect, const View* view) const {
    const Point a = convertPointFromView({rect.minX(), rect.minY()}, view);
    const Point b = convertPointFromView({rect.maxX(), rect.maxY()}, view);
    const Point c = convertPointFromView({rect.maxX(), rect.minY()}, view);
    const Point d = convertPointFromView({rect.minX(), rect.maxY()}, view);
    const double left = std::min({a.x, b.x, c.x, d.x}), right = std::max({a.x, b.x, c.x, d.x});
    const double top = std::min({a.y, b.y, c.y, d.y}), bottom = std::max({a.y, b.y, c.y, d.y});
    return {left, top, right - left, bottom - top};
}

// --- Hit testing ---

std::shared_ptr<View> View::hitTest(Point point) {
    return hitTest(point, Clock::current().monotonicNow());
}

std::shared_ptr<View> View::hitTest(Point point, Duration moment) {
    // Hidden, nearly transparent (alpha below 0.01), non-interactive, missed or moving views take
    // no touch, and neither do their subviews.
    if (isHidden() || alpha_ < 0.01 || !userInteractionEnabled_ || !pointInside(point) || isMovingAt(moment))
        return nullptr;
    const auto subviews = subviews_;
    // Tries the last subview in the array first, converting the point into its bounds space as
    // pointFromRootSpace does.
    for (auto it = subviews.rbegin(); it != subviews.rend(); ++it) {
        const View& subview = **it;
        const Point local = subview.transform_.inverted().apply(
            Point{point.x - subview.center_.x, point.y - subview.center_.y});
        const Point bc = boundsCenter(subview.bounds_);
        if (auto hit = (*it)->hitTest({local.x + bc.x, local.y + bc.y}, moment)) return hit;
    }
    return sharedSelf<View>();
}

bool View::pointInside(Point point) const {
    return bounds_.contains(point);
}

// --- Layout ---

void View::setNeedsLayout() {
    needsLayout_ = true;
    scheduleUpdate();
}

void View::layoutIfNeeded() {
    const auto keepAlive = sharedSelf<View>();
    if (needsLayout_) {
        // The flag is cleared before layoutSubviews, so a setNeedsLayout from inside it stays set
        // for a later pass.
        needsLayout_ = false;
        const auto listener = std::dynamic_pointer_cast<ViewLayoutListener>(owner_.lock());
        if (listener) listener->ownedViewWillLayout();
        layoutSubviews();
        if (listener) listener->ownedViewDidLayout();
    }
    const auto subviews = subviews_;
    for (const auto& subview : subviews) subview->layoutIfNeeded();
}

Size View::sizeThatFits(Size size) const {
    (void)size;
    // The default ignores the proposed size and keeps the current one.
    return bounds_.size;
}

void View::sizeToFit() {
    const Size fitted = sizeThatFits(bounds_.size);
    const Rect current = frame();
    setFrame({current.origin, fitted});
}

void View::scheduleUpdate() {
    // Without a window nothing is scheduled; moveToWindow picks up the flag later.
    if (const auto w = window()) w->scheduleUpdatePass();
}

// --- Drawing ---

void View::setNeedsDisplay() {
    needsDisplay_ = true;
    scheduleUpdate();
}

void View::displayIfNeeded() {
    if (!needsDisplay_) return;
    needsDisplay_ = false;
    // A fresh context replaces the last drawing; empty bounds leave it blank without calling
    // drawRect.
    drawing_ = GraphicsContext(bounds_);
    if (!bounds_.isEmpty()) drawRect(drawing_, bounds_);
}

const GraphicsContext& View::drawing() {
    displayIfNeeded();
    return drawing_;
}

// --- Gesture recognisers ---

void View::addGestureRecognizer(std::shared_ptr<GestureRecognizer> recognizer) {
    // Adding a recogniser twice to one view does nothing; one held by another view is taken from
    // that view first.
    if (!recognizer || recognizer->view_ == this) return;
    if (recognizer->view_) recognizer->view_->removeGestureRecognizer(*recognizer);
    recognizer->view_ = this;
    recognizers_.push_back(std::move(recognizer));
}

void View::removeGestureRecognizer(const GestureRecognizer& recognizer) {
    const auto found = std::find_if(recognizers_.begin(), recognizers_.end(),
                                    [&](const auto& r) { return r.get() == &recognizer; });
    if (found == recognizers_.end()) return;
    (*found)->view_ = nullptr;
    recognizers_.erase(found);
}

// --- Responder ---

std::shared_ptr<Responder> View::nextResponder() const {
    if (auto owner = owner_.lock()) return owner;
    return superview();
}

bool View::endEditing(bool force) {
    const auto window = this->window();
    // No window, or a first responder outside this subtree, leaves nothing to end and counts as
    // success.
    if (!window) return true;
    const auto current = window->firstResponder();
    const auto view = std::dynamic_pointer_cast<View>(current);
    if (!view || !view->isDescendantOf(*this)) return true;
    // Without force, the result is whether the responder agreed to resign.
    if (!force) return view->resignFirstResponder();
    window->forceResignFirstResponder();
    return true;
}

}  // namespace platform
