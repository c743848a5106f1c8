#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/RunLoop.h"
#include "Platform/UIKit/AnimationLog.h"
#include "Platform/UIKit/Color.h"
#include "Platform/UIKit/Geometry.h"
#include "Platform/UIKit/GraphicsContext.h"
#include "Platform/UIKit/Responder.h"
#include "Platform/UIKit/Touch.h"

namespace platform {

class GestureRecognizer;
class Window;

enum class ContentMode {
    ScaleToFill,
    ScaleAspectFit,
    ScaleAspectFill,
    Redraw,
    Center,
    Top,
    Bottom,
    Left,
    Right,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
};

// Hears of the layout passes of a view it manages (its owner responder): a view controller.
class ViewLayoutListener {
public:
    virtual ~ViewLayoutListener() = default;
    virtual void ownedViewWillLayout() = 0;
    virtual void ownedViewDidLayout() = 0;
};

// A rectangle of the screen and the root of every visible thing: a retained tree of views that
// the renderer paints and tests read.
//
// Views are shared objects: create them with std::make_shared. A view owns its subviews; the
// link to the superview is a non-owning back link that the superview clears when it lets the
// subview go, so subviews may be added already in a constructor. The window link is weak.
//
// Geometry follows the platform: `frame` is in the superview's coordinates and is derived from
// `center`, `bounds` and `transform` (applied around the centre); `bounds` is the view's own
// coordinate space.
//
// Subclasses extend through the virtual hooks: layoutSubviews, drawRect, hitTest/pointInside,
// the touch methods of Responder, sizeThatFits/intrinsicContentSize and the move notifications.
class View : public Responder {
public:
    // A dimension without an intrinsic size.
    static constexpr double kNoIntrinsicMetric = -1;

    View();
    explicit View(const Rect& frame);
    ~View() override;

    // --- Geometry ---
    Rect frame() const;
    virtual void setFrame(const Rect& frame);
    const Rect& bounds() const { return bounds_; }
    virtual void setBounds(const Rect& bounds);
    Point center() const { return center_; }
    void setCenter(Point center);
    // Scale and translation as screens set them; applied around the centre.
    const AffineTransform& transform() const { return transform_; }
    void setTransform(const AffineTransform& transform);

    // --- Appearance ---
    const Color& backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(const Color& color);
    double alpha() const { return alpha_; }
    void setAlpha(double alpha);
    // Hidden by itself, or held out of sight by its window while the screen it was laid on the
    // window for is covered (Window::layOverScreen); setHidden changes only the view's own state.
    bool isHidden() const { return hidden_ || heldOutOfSight_; }
    void setHidden(bool hidden);
    bool clipsToBounds() const { return clipsToBounds_; }
    void setClipsToBounds(bool clips) { clipsToBounds_ = clips; }
    double cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(double radius) { cornerRadius_ = radius; }
    double borderWidth() const { return borderWidth_; }
    void setBorderWidth(double width) { borderWidth_ = width; }
    const Color& borderColor() const { return borderColor_; }
    void setBorderColor(const Color& color) { borderColor_ = color; }
    ContentMode contentMode() const { return contentMode_; }
    void setContentMode(ContentMode mode) { contentMode_ = mode; }
    // The tint: this view's own, else the superview's, else the system tint.
    Color tintColor() const;
    void setTintColor(std::optional<Color> color) { tintColor_ = color; }

    int64_t tag() const { return tag_; }
    void setTag(int64_t tag) { tag_ = tag; }
    // This view or the first descendant (depth first, in subview order) with the tag.
    std::shared_ptr<View> viewWithTag(int64_t tag);

    bool isUserInteractionEnabled() const { return userInteractionEnabled_; }
    void setUserInteractionEnabled(bool enabled) { userInteractionEnabled_ = enabled; }

    // --- The tree ---
    std::shared_ptr<View> superview() const;
    const std::vector<std::shared_ptr<View>>& subviews() const { return subviews_; }
    // The window the view is shown in, if any (a window is its own window).
    virtual std::shared_ptr<Window> window() const;

    // Adding a view that already has a superview moves it. Adding the view itself or one of its
    // ancestors is refused (it would make a cycle).
    void addSubview(std::shared_ptr<View> view);
    // At a position in the subviews (0 is the back); a position past the end adds at the front.
    void insertSubview(std::shared_ptr<View> view, size_t index);
    // Just above or below a sibling; when `sibling` is not a subview, the view is added at the front.
    void insertSubviewAbove(std::shared_ptr<View> view, const View& sibling);
    void insertSubviewBelow(std::shared_ptr<View> view, const View& sibling);
    void removeFromSuperview();
    void bringSubviewToFront(const View& view);
    void sendSubviewToBack(const View& view);
    bool isDescendantOf(const View& view) const;  // true for the view itself

    // Move notifications, for subclasses.
    virtual void willMoveToSuperview(View* newSuperview) { (void)newSuperview; }
    virtual void didMoveToSuperview() {}
    virtual void willMoveToWindow(Window* newWindow) { (void)newWindow; }
    virtual void didMoveToWindow() {}
    virtual void didAddSubview(View& subview) { (void)subview; }
    virtual void willRemoveSubview(View& subview) { (void)subview; }

    // --- Coordinates ---
    // A null view means window coordinates (for a view outside any window: the coordinates of
    // its root view's superview space).
    Point convertPointToView(Point point, const View* view) const;
    Point convertPointFromView(Point point, const View* view) const;
    Rect convertRectToView(const Rect& rect, const View* view) const;
    Rect convertRectFromView(const Rect& rect, const View* view) const;

    // --- Hit testing ---
    // The deepest visible, interactive view under `point` (in this view's bounds coordinates)
    // for a touch that happened at `moment` (the clock's monotonic time): later subviews are on
    // top; hidden views, views with alpha below 0.01, views with user interaction off and views
    // that were moving at that moment (isMovingAt) are skipped together with their subviews, so
    // a touch there goes to what lies beneath.
    virtual std::shared_ptr<View> hitTest(Point point, Duration moment);
    // The same for a touch now.
    std::shared_ptr<View> hitTest(Point point);
    virtual bool pointInside(Point point) const;

    // A view that an animation block moves takes no touch until that animation has ended, as on
    // the phone: a sheet sliding in where a button was never takes the second tap of a double
    // tap. "Moves" means its place or size in its superview changes inside View::animate or
    // animateNamed: the frame, the centre, the bounds' size or the transform. A fade or a
    // colour change does not, nor does a change of the bounds' origin alone, which is how a
    // scroll view scrolls (animated or not; its content moves, the view stays). Keyed layer
    // animations (addAnimation: rings, shakes, marquees, repeating ones) never hold touches
    // back. The view is at rest again at the animation's end (delay + duration) on the run
    // loop's clock.
    bool isMoving() const;
    // Whether a touch that happened at `moment` (the clock's monotonic time) finds the view
    // moving: before the end of its latest motion. A touch handled late is judged by when it
    // happened, not by when it is handled; one that came before a motion that has begun since
    // counts as during it, as it was meant for the view where it stood.
    bool isMovingAt(Duration moment) const;
    // How long until this view and every view inside it are at rest; zero when none moves. A
    // window also waits for the pages in transition in it (Window::timeUntilAtRest).
    virtual Duration timeUntilAtRest() const;

    // --- Layout ---
    // Marks the view for a layout pass, which its window runs on the main run loop (or call
    // layoutIfNeeded). Bounds size changes and added subviews mark a view by themselves.
    void setNeedsLayout();
    bool needsLayout() const { return needsLayout_; }
    // Runs the layout pass of this view and its subviews now, where it is needed.
    void layoutIfNeeded();
    virtual void layoutSubviews() {}
    // The size that best fits the content within `size`; by default the current size.
    virtual Size sizeThatFits(Size size) const;
    void sizeToFit();
    // The natural size of the content; kNoIntrinsicMetric where there is none.
    virtual Size intrinsicContentSize() const { return {kNoIntrinsicMetric, kNoIntrinsicMetric}; }

    // --- Drawing ---
    // Marks the view's content for redrawing; drawRect runs at the next display pass or when
    // the drawing is read.
    void setNeedsDisplay();
    bool needsDisplay() const { return needsDisplay_; }
    // The commands of the view's own drawing (drawRect), redrawn first when needed.
    const GraphicsContext& drawing();
    void displayIfNeeded();
    // Draws the view's content; `rect` is the area to draw (the bounds).
    virtual void drawRect(GraphicsContext& context, const Rect& rect) {
        (void)context;
        (void)rect;
    }

    // --- Gesture recognisers (owned by the view) ---
    void addGestureRecognizer(std::shared_ptr<GestureRecognizer> recognizer);
    void removeGestureRecognizer(const GestureRecognizer& recognizer);
    const std::vector<std::shared_ptr<GestureRecognizer>>& gestureRecognizers() const { return recognizers_; }

    // --- Responder ---
    // The controller that manages this view becomes its next responder (else the superview);
    // when it is a ViewLayoutListener it hears of each layoutSubviews.
    void setOwnerResponder(std::weak_ptr<Responder> owner) { owner_ = std::move(owner); }
    std::shared_ptr<Responder> ownerResponder() const { return owner_.lock(); }
    std::shared_ptr<Responder> nextResponder() const override;
    std::shared_ptr<Window> responderWindow() const override { return window(); }
    // Makes the first responder resign when it is this view or inside it. With `force` it
    // resigns without being asked (its end-of-editing callbacks still run). True when no first
    // responder is left inside.
    bool endEditing(bool force);

    // --- Animations ---
    // The changes are applied at once and recorded in the AnimationLog (with the views they
    // touched); the completion runs on the main run loop after delay + duration, with true.
    // The views the changes move take no touch until then (isMoving).
    static void animate(double duration, const std::function<void()>& changes,
                        std::function<void(bool)> completion = {});
    static void animate(double duration, double delay, const std::function<void()>& changes,
                        std::function<void(bool)> completion = {});
    // A named animation (the platform's begin/commit animations).
    static void animateNamed(const std::string& name, double duration, const std::function<void()>& changes,
                             std::function<void(bool)> completion = {});
    // The same, turning `view` over with `transition` meanwhile (its picture cached or not).
    struct Transition {
        AnimationTransition kind = AnimationTransition::None;
        std::shared_ptr<View> view;
        bool cache = false;
    };
    static void animateNamed(const std::string& name, double duration, const Transition& transition,
                             const std::function<void()>& changes, std::function<void(bool)> completion = {});
    // A keyed animation of this view's layer (a keyframe or stroke animation): `finalState`
    // is applied at once, the animation is recorded under `key`, and `completion(true)` runs
    // after `duration`. Adding another under the same key replaces it: the replaced one's
    // completion gets false.
    void addAnimation(const std::string& key, double duration, const std::function<void()>& finalState = {},
                      std::function<void(bool)> completion = {});
    void removeAnimation(const std::string& key);  // its completion gets false
    void removeAllAnimations();
    std::vector<std::string> animationKeys() const;
    // The side-to-side shake of a refused input, recorded as "shake".
    void shake();

protected:
    // Whether a property change inside an animation block moves the view (see isMoving).
    enum class AnimatedChange { appearance, motion };
    // Called by property setters that an animation block may change.
    void noteAnimatedChange(AnimatedChange change);

private:
    friend class Window;

    struct KeyedAnimation {
        ScopedTimer timer;
        std::function<void(bool)> completion;
    };

    void insertSubviewAt(std::shared_ptr<View> view, size_t index);
    void detachFromSuperview();
    void moveToWindow(Window* oldWindow, const std::shared_ptr<Window>& newWindow);
    Point pointToRootSpace(Point point) const;
    Point pointFromRootSpace(Point point) const;
    void scheduleUpdate();
    void finishKeyedAnimation(const std::string& key, bool finished);

    Point center_;
    Rect bounds_;
    AffineTransform transform_;
    Color backgroundColor_;
    double alpha_ = 1;
    bool hidden_ = false;
    bool heldOutOfSight_ = false;  // by its window, see isHidden
    bool clipsToBounds_ = false;
    double cornerRadius_ = 0;
    double borderWidth_ = 0;
    Color borderColor_ = Color::black();
    ContentMode contentMode_ = ContentMode::ScaleToFill;
    std::optional<Color> tintColor_;
    int64_t tag_ = 0;
    bool userInteractionEnabled_ = true;

    View* superview_ = nullptr;
    std::vector<std::shared_ptr<View>> subviews_;
    std::weak_ptr<Window> window_;
    std::weak_ptr<Responder> owner_;

    bool needsLayout_ = true;
    bool needsDisplay_ = true;
    GraphicsContext drawing_;

    std::vector<std::shared_ptr<GestureRecognizer>> recognizers_;
    std::map<std::string, KeyedAnimation> animations_;
    // The end of the latest animation block that moved the view, on the clock's monotonic time.
    Duration restsAt_{0};
};

// Lets time pass through `pass` (a run loop's or a test's way to let a span go by) until no view
// in `root` moves (timeUntilAtRest: in a window, no page is in transition either), as a user
// looks before touching. The end of one motion may start another (a slide's completion slides
// the next view in, a push ends and the page pushes another): each is waited out in turn, up to
// 10 s in all, since a view that moves for ever never takes a touch anyway.
void waitUntilAtRest(const View& root, const std::function<void(Duration)>& pass);

}  // namespace platform
