/*
 * Builds and lays out the navigation bar's contents from its list of items. The top item supplies
 * the left and right bar buttons and the title, and the item below it supplies the back title.
 * Each setter stores its value and calls refresh. refresh sizes the background and hairline, adds
 * or removes item views against the list it last showed, then places them left to right, right to
 * left and centred. Items report their edits through a change handler that also ends in refresh.
 * Hit testing widens each bar button to a minimum tap area and sends unclaimed taps on the bar to
 * the nearest button.
 */
#include "Platform/UIKit/NavigationBar.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/StatusBar.h"

namespace platform {

namespace {

// Margin from the bar's left and right edges to the first item on each side; it also bounds the
// room the title gets.
constexpr double kEdge = 8;
// Space between neighbouring items on the same side.
constexpr double kBarItemGap = 6;
// Horizontal room the back button reserves for its chevron; the chevron's arm ends are drawn at
// kChevron - 2.
constexpr double kChevron = 13;
// The least a bar button's tap area measures each way, whatever it draws.
constexpr double kMinimumTapSide = 44;

// Grows a frame evenly to at least kMinimumTapSide on each axis; a negative inset enlarges.
// Example: a 30 x 20 frame is inset by -7 and -12, giving 44 x 44 around the same centre. A side
// already 44 or longer gets inset 0, so wide buttons are never shrunk.
Rect tapArea(const Rect& frame) {
    return frame.insetBy(-std::max(0.0, (kMinimumTapSide - frame.width()) / 2),
                         -std::max(0.0, (kMinimumTapSide - frame.height()) / 2));
}

// Distance from the point to the nearest point of the rectangle, zero anywhere inside it. On each
// axis, the largest of the three terms is the overshoot past whichever edge the point lies beyond,
// or 0 between the edges. Example: a rect spanning x 10..30 and a point at x 35 give dx = max(-25,
// 0, 5) = 5.
double distance(const Rect& rect, Point point) {
    const double dx = std::max({rect.minX() - point.x, 0.0, point.x - rect.maxX()});
    const double dy = std::max({rect.minY() - point.y, 0.0, point.y - rect.maxY()});
    return std::hypot(dx, dy);
}

// The point of `rect` nearest to `point` (inside it: a rectangle holds its left and top edges).
Point nearestInside(const Rect& rect, Point point) {
    // The far edges are pulled in by a thousandth so the result lies strictly inside, where the
    // button's own hitTest accepts it. The outer max keeps clamp's upper bound no lower than its
    // lower bound for rectangles thinner than that.
    constexpr double kInside = 1e-3;
    return {std::clamp(point.x, rect.minX(), std::max(rect.minX(), rect.maxX() - kInside)),
            std::clamp(point.y, rect.minY(), std::max(rect.minY(), rect.maxY() - kInside))};
}

// The back button: a chevron in the tint colour, then the back title.
class BackButton : public Button {
public:
    // The left content inset of kChevron + 5 keeps the title clear of the chevron drawn at the
    // button's left.
    BackButton() : Button(ButtonType::System) { setContentEdgeInsets({0, kChevron + 5, 0, 0}); }

    // Strokes an open chevron pointing left, 3 points thick with round ends. Its tip is at x 3 and
    // its arms end at x 11, 10 points above and below the vertical middle. It uses the current
    // title colour, so it follows the tint that refresh sets.
    void drawRect(GraphicsContext& context, const Rect& rect) override {
        const double mid = rect.height() / 2;
        context.setStrokeColor(currentTitleColor());
        context.setLineWidth(3);
        context.setLineCap(LineCap::Round);
        context.setLineJoin(LineJoin::Round);
        context.moveTo({kChevron - 2, mid - 10});
        context.addLineTo({3, mid});
        context.addLineTo({kChevron - 2, mid + 10});
        context.strokePath();
    }
};

}  // namespace

// Starts 320 wide just below the status bar; refresh later sizes the background and hairline to
// the real bounds. Only the background and hairline are added here; the back button, the title
// label and the item views join when refresh wants them.
NavigationBar::NavigationBar()
    : View(Rect{0, kStatusBarHeight, 320, kHeight}),
      background_(std::make_shared<ImageView>()),
      hairline_(std::make_shared<ImageView>()),
      backButton_(std::make_shared<BackButton>()),
      titleLabel_(std::make_shared<Label>()) {
    background_->setContentMode(ContentMode::ScaleToFill);
    hairline_->setBackgroundColor(Color::withWhite(0, 0.3));
    titleLabel_->setTextAlignment(TextAlignment::Center);
    // Copies backAction_ before calling it, so the running function survives if the call replaces
    // or clears backAction_. The lambda captures this without ownership; the button is a member of
    // this bar.
    backButton_->addAction(ControlEvent::TouchUpInside, [this](Control&) {
        if (backAction_) {
            const auto action = backAction_;
            action();
        }
    });
    addSubview(background_);
    addSubview(hairline_);
    // Going through the setters applies the default background colour, title font and title
    // colour, and their refresh lays out the still empty bar.
    setBarTintColor(std::nullopt);
    setTitleTextAttributes({});
}

// An explicit colour is used as is. Without one, the bar uses near-white at alpha 0.85 when
// translucent and 1 otherwise. There is no refresh here, since only the background's colour
// changes.
void NavigationBar::setBarTintColor(std::optional<Color> color) {
    barTint_ = std::move(color);
    if (barTint_) {
        background_->setBackgroundColor(*barTint_);
    } else {
        background_->setBackgroundColor(Color::withWhite(0.97, translucent_ ? 0.85 : 1));
    }
}

void NavigationBar::setTintColor(std::optional<Color> color) {
    View::setTintColor(std::move(color));
    refresh();
}

// Reapplies the stored tint so that a default colour picks up the new alpha.
void NavigationBar::setTranslucent(bool translucent) {
    translucent_ = translucent;
    setBarTintColor(barTint_);
}

// An unset font or colour falls back to bold 17 or black; refresh follows because the label's size
// may change.
void NavigationBar::setTitleTextAttributes(TextAttributes attributes) {
    titleAttributes_ = std::move(attributes);
    titleLabel_->setFont(titleAttributes_.font.value_or(Font::boldSystemFont(17)));
    titleLabel_->setTextColor(titleAttributes_.foregroundColor.value_or(Color::black()));
    refresh();
}

void NavigationBar::setBackgroundImage(Image image) {
    backgroundImage_ = std::move(image);
    background_->setImage(backgroundImage_);
    refresh();
}

void NavigationBar::setShadowImage(std::optional<Image> image) {
    shadowImage_ = std::move(image);
    refresh();
}

// The hairline hides only when a shadow image is set, the background image tests true, and the
// shadow image is null; every other combination shows it.
bool NavigationBar::showsHairline() const {
    return !(shadowImage_ && backgroundImage_ && shadowImage_->isNull());
}

// Clears the handler on every old item first, so an item no longer on the bar stops refreshing it.
// Only the new top and back items get a handler, since the bar shows only those two; edits to
// deeper items trigger no refresh.
void NavigationBar::setItems(std::vector<std::shared_ptr<NavigationItem>> items) {
    for (const auto& item : items_) item->setChangeHandler(nullptr);
    items_ = std::move(items);
    // An item may outlive this bar (its screen moved on), so it holds the bar weakly.
    const auto handler = [bar = weakSelf<NavigationBar>()] {
        // The weak capture means a change after the bar is gone is dropped.
        if (const auto b = bar.lock()) b->itemChanged();
    };
    if (const auto top = topItem()) top->setChangeHandler(handler);
    if (const auto back = backItem()) back->setChangeHandler(handler);
    refresh();
}

std::shared_ptr<NavigationItem> NavigationBar::topItem() const {
    return items_.empty() ? nullptr : items_.back();
}

std::shared_ptr<NavigationItem> NavigationBar::backItem() const {
    // The item directly below the top: with items A, B, C that is B. Null when there are fewer
    // than two items.
    return items_.size() < 2 ? nullptr : items_[items_.size() - 2];
}

void NavigationBar::itemChanged() {
    refresh();
}

bool NavigationBar::showsBackButton() const {
    const auto top = topItem();
    // Needs a top item with an item below it. The top item can switch the button off with
    // hidesBackButton, and any left bar button items replace it.
    return top && backItem() && !top->hidesBackButton() && top->leftBarButtonItems().empty();
}

std::shared_ptr<Button> NavigationBar::backButton() const {
    return showsBackButton() ? backButton_ : nullptr;
}

std::shared_ptr<View> NavigationBar::shownTitleView() const {
    const auto top = topItem();
    if (!top) return nullptr;
    if (top->titleView()) return top->titleView();
    // Same choice as refresh makes, except that an empty title yields null rather than the label.
    return top->title().empty() ? nullptr : titleLabel_;
}

void NavigationBar::layoutSubviews() {
    // Each layout pass rebuilds and repositions all contents, so a change of width re-centres the
    // title.
    refresh();
}

// Works in three phases: collect the wanted views into left, middle and right; reconcile the bar's
// subviews against shown_; then assign frames.
void NavigationBar::refresh() {
    const double width = bounds().width();
    // The background starts kStatusBarHeight above the bar and is that much taller, so it also
    // fills the area under the status bar.
    background_->setFrame({0, -kStatusBarHeight, width, kHeight + kStatusBarHeight});
    hairline_->setFrame({0, kHeight, width, 0.5});
    // A shadow image replaces the plain grey line only when a background image is also set;
    // otherwise the line stays translucent black.
    const bool customShadow = shadowImage_ && backgroundImage_;
    hairline_->setImage(customShadow ? *shadowImage_ : Image());
    hairline_->setBackgroundColor(customShadow ? Color::clear() : Color::withWhite(0, 0.3));
    hairline_->setHidden(!showsHairline());

    const auto top = topItem();
    const Color tint = tintColor();
    std::vector<std::shared_ptr<View>> wanted;
    std::vector<std::shared_ptr<View>> left;
    std::vector<std::shared_ptr<View>> right;
    std::shared_ptr<View> middle;
    if (top) {
        if (showsBackButton()) {
            const auto back = backItem();
            // Default back title, used when the back item has neither a back bar button item nor a
            // title. A back bar button item's title wins even when empty.
            std::string title = "返回";
            if (back->backBarButtonItem()) {
                title = back->backBarButtonItem()->title();
            } else if (!back->title().empty()) {
                title = back->title();
            }
            backButton_->setTitle(title);
            backButton_->setTitleColor(tint);
            backButton_->sizeToFit();
            // A bare arrow still needs room for a finger.
            backButton_->setFrame({0, 0, std::max(backButton_->frame().width(), kChevron + 20), kHeight});
            backButton_->setNeedsDisplay();
            left.push_back(backButton_);
        }
        // The views come from BarButtonItem::view, which makes each item's button once and then
        // reuses it.
        for (const auto& item : top->leftBarButtonItems()) left.push_back(item->view());
        for (const auto& item : top->rightBarButtonItems()) right.push_back(item->view());
        if (top->titleView()) {
            middle = top->titleView();
        } else {
            titleLabel_->setText(top->title());
            titleLabel_->sizeToFit();
            middle = titleLabel_;
        }
        // Buttons the bar made for its items take the bar's tint.
        for (const auto& list : {top->leftBarButtonItems(), top->rightBarButtonItems()}) {
            for (const auto& item : list) {
                if (!item->customView()) {
                    if (auto button = std::dynamic_pointer_cast<Button>(item->view()))
                        button->setTitleColor(tint);
                }
            }
        }
    }
    // Order is left items, title, right items; shown_ and the subview order follow it.
    wanted.insert(wanted.end(), left.begin(), left.end());
    if (middle) wanted.push_back(middle);
    wanted.insert(wanted.end(), right.begin(), right.end());

    // Removes only views shown last time that are no longer wanted and are still this bar's
    // subviews. A view that has since moved to another superview is left where it is.
    for (const auto& old : shown_) {
        if (std::find(wanted.begin(), wanted.end(), old) == wanted.end() && old->superview().get() == this) {
            old->removeFromSuperview();
        }
    }
    // Adds only views not yet in the bar. The background and hairline are never in shown_, so
    // reconciling never removes them.
    for (const auto& view : wanted) {
        if (view->superview().get() != this) addSubview(view);
    }
    shown_ = wanted;
    // buttons_ holds the back button and the left and right items for hitTest; the title is left
    // out, so it never takes a widened tap.
    buttons_ = left;
    buttons_.insert(buttons_.end(), right.begin(), right.end());

    // Left to right from the left edge, right to left from the right edge, title centred.
    double x = kEdge;
    // Each left view keeps its size and is centred vertically. Afterwards x is the first free
    // position past the last left item plus a gap, or kEdge when there are none.
    for (const auto& view : left) {
        const Rect f = view->frame();
        view->setFrame({x, (kHeight - f.height()) / 2, f.width(), f.height()});
        x += f.width() + kBarItemGap;
    }
    // Afterwards rightX is the left edge of the leftmost right item minus a gap, or width - kEdge
    // when there are none.
    double rightX = width - kEdge;
    for (const auto& view : right) {
        const Rect f = view->frame();
        rightX -= f.width();
        view->setFrame({rightX, (kHeight - f.height()) / 2, f.width(), f.height()});
        rightX -= kBarItemGap;
    }
    if (middle) {
        const Rect f = middle->frame();
        // A title view keeps the width its screen gave it, whatever room the bar left it before.
        TitleViewWidth* known = nullptr;
        // Only title views get remembered widths; the label is sized afresh by sizeToFit on each
        // pass. Expired entries are dropped before the search so a freed view's slot cannot match.
        if (middle != titleLabel_) {
            std::erase_if(titleViewWidths_, [](const TitleViewWidth& entry) { return entry.view.expired(); });
            for (auto& entry : titleViewWidths_) {
                if (entry.view.lock() == middle) known = &entry;
            }
            // A title view seen for the first time records its current frame width both as its own
            // width and as the width last placed.
            if (!known) known = &titleViewWidths_.emplace_back(TitleViewWidth{middle, f.width(), f.width()});
            // A frame that no longer matches the width the bar set means something else resized
            // it, so that width becomes its own. A width the bar narrowed earlier is not taken as
            // its own, so the view can grow back when room returns. Example: with own 200, placed
            // 120 and the frame still 120, the wanted width stays 200.
            if (f.width() != known->placed) known->own = f.width();  // the screen sized it anew
        }
        const double wanted = known ? known->own : f.width();
        // Centred on the bar when it fits there, else centred in the room between the items;
        // never wider than that room, so that it lies over no item (a label ends in "…").
        const double centred = std::max(0.0, 2 * std::min(width / 2 - x, rightX - width / 2));
        // Also clamped at zero when the items overlap, so the title then gets width 0.
        const double between = std::max(0.0, rightX - x);
        const double w = std::min(wanted, between);
        // Continuing the example: a 150-wide title fits within 200 and starts at (320 - 150) / 2 =
        // 85. A 220-wide title does not fit; between is 240, so w = min(220, 240) = 220 and the
        // title starts at 60 + (240 - 220) / 2 = 70.
        const double left = w <= centred ? (width - w) / 2 : x + (between - w) / 2;
        middle->setFrame({left, (kHeight - f.height()) / 2, w, f.height()});
        // Stores the width actually given, so the next pass can tell a width the bar set from one
        // set elsewhere.
        if (known) known->placed = w;
    }
}

// A subview that takes the point wins outright; only a hit on the bar itself is redirected. Among
// the candidate buttons whose widened area holds the point, the one nearest its real frame wins.
// On a tie the earlier one in buttons_ (left before right) stays, because the comparison is
// strict.
std::shared_ptr<View> NavigationBar::hitTest(Point point, Duration moment) {
    auto hit = View::hitTest(point, moment);
    if (hit.get() != this) return hit;
    std::shared_ptr<View> nearest;
    double best = std::numeric_limits<double>::infinity();
    for (const auto& button : buttons_) {
        // Skips buttons that are no longer in the bar, are hidden, or are nearly transparent
        // (alpha under 0.01), so unseen buttons take no taps.
        if (button->superview().get() != this || button->isHidden() || button->alpha() < 0.01) continue;
        const Rect frame = button->frame();
        if (!tapArea(frame).contains(point)) continue;
        if (const double d = distance(frame, point); d < best) {
            best = d;
            nearest = button;
        }
    }
    if (!nearest) return hit;
    // Moves the point to the nearest spot inside the button's frame and into the button's
    // coordinates, so a tap that landed only in the padding still reaches it. If the button
    // declines even then, the bar keeps the tap.
    const Point inside = convertPointToView(nearestInside(nearest->frame(), point), nearest.get());
    if (auto taken = nearest->hitTest(inside, moment)) return taken;
    return hit;
}

}  // namespace platform
