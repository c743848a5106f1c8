/*
 * Shows a centred dark box with a spinner and up to two lines of text over the whole of a view,
 * and finds and hides such boxes among a view's direct subviews. The static helpers create a HUD
 * or scan the subviews for HUDs that are still showing, then hide the ones that match. The setters
 * store text, fonts and mode and mark the layout dirty, so layoutSubviews sizes the box from
 * whatever parts are visible. show and hide drive an alpha fade and two main-run-loop timers:
 * hideTimer_ for a delayed hide, and fadeTimer_, which calls done after the fade; done removes the
 * HUD and runs the completion.
 */
#include "Platform/UIKit/TextHUD.h"

#include <algorithm>
#include <chrono>

#include "Platform/UIKit/ActivityIndicator.h"
#include "Platform/UIKit/HUDOwner.h"
#include "Platform/UIKit/Label.h"

namespace platform {

namespace {

// Used both as the animation length and as the fadeTimer_ delay, so done runs only once the
// fade-out has finished.
constexpr double kFade = 0.3;
// Padding inside the box around its content; layoutSubviews also keeps at least one margin between
// the box and each side of the HUD.
constexpr double kHudMargin = 20;
constexpr double kSpacing = 4;

// duration_cast truncates toward zero in Duration's units, so fractions below one unit are
// dropped.
Duration durationOfSeconds(double s) {
    return std::chrono::duration_cast<Duration>(std::chrono::duration<double>(s));
}

}  // namespace

TextHUD::TextHUD() : TextHUD(Rect{}) {}

TextHUD::TextHUD(const Rect& frame)
    : View(frame),
      box_(std::make_shared<View>()),
      indicator_(std::make_shared<ActivityIndicator>(ActivityIndicatorStyle::WhiteLarge)),
      label_(std::make_shared<Label>()),
      detailsLabel_(std::make_shared<Label>()) {
    // The HUD itself covers the whole view, so it stays transparent; only box_ is drawn, unless
    // setDimBackground darkens the cover.
    setBackgroundColor(Color::clear());
    box_->setBackgroundColor(Color::withWhite(0, 0.8));
    box_->setCornerRadius(10);
    for (const auto& l : {label_, detailsLabel_}) {
        l->setTextColor(Color::white());
        l->setTextAlignment(TextAlignment::Center);
    }
    label_->setFont(labelFont_);
    detailsLabel_->setFont(detailsFont_);
    detailsLabel_->setNumberOfLines(0);
    // mode_ starts as Indeterminate, so the spinner animates from construction; setMode stops it
    // for Text.
    indicator_->startAnimating();
    addSubview(box_);
    box_->addSubview(indicator_);
    box_->addSubview(label_);
    box_->addSubview(detailsLabel_);
}

std::shared_ptr<TextHUD> TextHUD::showHUDAddedTo(View& view, bool animated) {
    // Sized to the view's bounds so the cover spans it; didMoveToSuperview sets the same frame
    // again once it is added.
    auto hud = std::make_shared<TextHUD>(view.bounds());
    // The owner is recorded before the HUD is added, so hideShownBy can match it to a screen from
    // the start.
    hud->owner_ = detail::speakingScreen();
    view.addSubview(hud);
    hud->show(animated);
    return hud;
}

std::shared_ptr<TextHUD> TextHUD::showSpinnerAddedTo(View& view, const std::string& details) {
    auto hud = showHUDAddedTo(view, true);
    hud->setMode(Mode::Indeterminate);
    hud->setDetailsLabelText(details);
    hud->setRemoveFromSuperViewOnHide(true);
    return hud;
}

std::vector<std::shared_ptr<TextHUD>> TextHUD::allHUDsForView(const View& view) {
    std::vector<std::shared_ptr<TextHUD>> found;
    for (const auto& subview : view.subviews()) {
        // The cast skips subviews that are not HUDs, and isShowing skips HUDs still attached after
        // a hide (mid-fade, or kept because removeOnHide_ is false). The order follows subviews().
        if (auto hud = std::dynamic_pointer_cast<TextHUD>(subview); hud && hud->isShowing())
            found.push_back(hud);
    }
    return found;
}

std::shared_ptr<TextHUD> TextHUD::HUDForView(const View& view) {
    const auto all = allHUDsForView(view);
    // The last match is taken as the front-most; an empty list gives null.
    return all.empty() ? nullptr : all.back();
}

bool TextHUD::hideHUDForView(const View& view, bool animated) {
    const auto hud = HUDForView(view);
    if (!hud) return false;
    hud->hide(animated);
    return true;
}

size_t TextHUD::hideAllHUDsForView(const View& view, bool animated) {
    const auto all = allHUDsForView(view);
    for (const auto& hud : all) hud->hide(animated);
    return all.size();
}

size_t TextHUD::hideHUDsShownBy(const View& view, const ViewController& screen, bool animated) {
    return hideShownBy(view, screen, animated, [](const TextHUD&) { return true; });
}

size_t TextHUD::hideSpinnersShownBy(const View& view, const ViewController& screen, bool animated) {
    return hideShownBy(view, screen, animated,
                       [](const TextHUD& hud) { return hud.mode() == Mode::Indeterminate; });
}

// Shared by hideHUDsShownBy and hideSpinnersShownBy: a HUD is hidden only when it passes `wanted`
// and detail::isShownBy matches its owner to `screen`.
size_t TextHUD::hideShownBy(const View& view, const ViewController& screen, bool animated,
                            const std::function<bool(const TextHUD&)>& wanted) {
    size_t hidden = 0;
    // The loop runs over a copied list, so a HUD that removes itself from the view during
    // hide(false) does not disturb the iteration.
    for (const auto& hud : allHUDsForView(view)) {
        if (!wanted(*hud) || !detail::isShownBy(hud->owner(), screen)) continue;
        hud->hide(animated);
        ++hidden;
    }
    return hidden;
}

void TextHUD::setMode(Mode mode) {
    mode_ = mode;
    // The spinner animates only in Indeterminate mode; layoutSubviews also hides it in other
    // modes.
    if (mode == Mode::Indeterminate) {
        indicator_->startAnimating();
    } else {
        indicator_->stopAnimating();
    }
    setNeedsLayout();
}

void TextHUD::setLabelText(std::string text) {
    labelText_ = std::move(text);
    label_->setText(labelText_);
    setNeedsLayout();
}

void TextHUD::setDetailsLabelText(std::string text) {
    detailsText_ = std::move(text);
    detailsLabel_->setText(detailsText_);
    setNeedsLayout();
}

void TextHUD::setLabelFont(const Font& font) {
    labelFont_ = font;
    label_->setFont(font);
    setNeedsLayout();
}

void TextHUD::setDetailsLabelFont(const Font& font) {
    detailsFont_ = font;
    detailsLabel_->setFont(font);
    setNeedsLayout();
}

// Only the colour changes: the HUD covers the view whether it is dimmed or not.
void TextHUD::setDimBackground(bool dim) {
    dimBackground_ = dim;
    setBackgroundColor(dim ? Color::withWhite(0, 0.5) : Color::clear());
}

void TextHUD::show(bool animated) {
    // Cancelling both timers stops a pending delayed hide, or the done of an earlier fade-out,
    // from removing the HUD after it has reappeared.
    hideTimer_.invalidate();
    fadeTimer_.invalidate();
    showing_ = true;
    if (animated) {
        animate(kFade, [this] { setAlpha(1); });
    } else {
        setAlpha(1);
    }
}

void TextHUD::hide(bool animated) {
    // Runs before the showing_ check, so calling hide again cancels a pending delayed hide even
    // when the HUD is already hidden.
    hideTimer_.invalidate();
    // A second hide is a no-op, so done and the completion never run twice for one show.
    if (!showing_) return;
    showing_ = false;
    if (!animated) {
        setAlpha(0);
        // Without animation, done runs before hide returns, so the HUD may already be out of its
        // view.
        done();
        return;
    }
    animate(kFade, [this] { setAlpha(0); });
    fadeTimer_ = RunLoop::main().postAfter(durationOfSeconds(kFade), [this] { done(); });
}

void TextHUD::hide(bool animated, Duration delay) {
    // Assigning replaces any earlier wait. When the timer fires, hide(animated) runs and does
    // nothing if the HUD is already hidden.
    hideTimer_ = RunLoop::main().postAfter(delay, [this, animated] { hide(animated); });
}

void TextHUD::done() {
    // removeFromSuperview may drop the last shared owner; this reference keeps the HUD alive
    // through the completion.
    const auto keepAlive = sharedSelf<TextHUD>();
    fadeTimer_.invalidate();
    if (removeOnHide_) removeFromSuperview();
    if (completion_) {
        // The block is moved out and cleared before it is called, so it runs once, and it may set
        // a new completion without that being wiped.
        const auto completion = std::move(completion_);
        completion_ = nullptr;
        completion();
    }
}

void TextHUD::didMoveToSuperview() {
    // When the HUD is removed there is no parent, and the frame stays as it was.
    if (const auto parent = superview()) setFrame(parent->bounds());
}

void TextHUD::layoutSubviews() {
    // Example: bounds 320 wide give maxWidth 240, so the box is at most 280 wide, leaving 20 on
    // each side. Narrow views clamp to 0.
    const double maxWidth = std::max(0.0, bounds().width() - 4 * kHudMargin);
    const bool spinner = mode_ == Mode::Indeterminate;
    indicator_->setHidden(!spinner);
    const Size spin = spinner ? indicator_->intrinsicContentSize() : Size{0, 0};
    const Size main = labelText_.empty() ? Size{0, 0} : label_->sizeThatFits({maxWidth, 10000});
    const Size detail = detailsText_.empty() ? Size{0, 0} : detailsLabel_->sizeThatFits({maxWidth, 10000});

    const double contentWidth = std::min(maxWidth, std::max({spin.width, main.width, detail.width}));
    double contentHeight = spin.height + main.height + detail.height;
    // Spacing goes only between visible parts. Example: spinner plus details gives parts = 2, so
    // one kSpacing of 4 is added.
    const int parts = int(spinner) + int(!labelText_.empty()) + int(!detailsText_.empty());
    if (parts > 1) contentHeight += kSpacing * (parts - 1);

    const double boxWidth = contentWidth + 2 * kHudMargin;
    const double boxHeight = contentHeight + 2 * kHudMargin;
    box_->setFrame(
        {(bounds().width() - boxWidth) / 2, (bounds().height() - boxHeight) / 2, boxWidth, boxHeight});

    double y = kHudMargin;
    // Each part is centred horizontally in the box; y advances only for shown parts, so a hidden
    // part takes no vertical room.
    const auto place = [&](View& v, Size size, bool shown) {
        v.setFrame({(boxWidth - size.width) / 2, y, size.width, size.height});
        if (shown) y += size.height + kSpacing;
    };
    place(*indicator_, spin, spinner);
    // The labels get the full content width, so their centred alignment lines up with the box.
    place(*label_, {contentWidth, main.height}, !labelText_.empty());
    place(*detailsLabel_, {contentWidth, detail.height}, !detailsText_.empty());
}

}  // namespace platform
