#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Foundation/RunLoop.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/View.h"

namespace platform {

class ActivityIndicator;
class Label;
class ViewController;

// The text HUD: a dark rounded box in the middle of the view it is added to, with a spinner
// and texts (Indeterminate) or texts only (Text). It covers the whole view, so nothing beneath
// takes a tap while it shows; with dimBackground the cover is also darkened.
//
// It shows until hidden, or until the delay given to hide(animated, delay) has passed on the
// main run loop. Once hidden it no longer shows (its alpha is 0 at once) and, unless told
// otherwise, removes itself from the view when the fade has run (0.3 s when animated).
class TextHUD : public View {
public:
    enum class Mode { Indeterminate, Text };

    TextHUD();
    explicit TextHUD(const Rect& frame);

    // A new HUD added to `view` (on top of its subviews) and shown.
    static std::shared_ptr<TextHUD> showHUDAddedTo(View& view, bool animated);
    // A new spinner with `details` under it, added to `view` and shown (fading in); it leaves
    // `view` once hidden.
    static std::shared_ptr<TextHUD> showSpinnerAddedTo(View& view, const std::string& details);
    // The HUDs among `view`'s direct subviews that still show, front-most last.
    static std::vector<std::shared_ptr<TextHUD>> allHUDsForView(const View& view);
    // The front-most showing HUD of `view`, or null.
    static std::shared_ptr<TextHUD> HUDForView(const View& view);
    // Hides the front-most one; false when there was none.
    static bool hideHUDForView(const View& view, bool animated);
    // Hides every one; returns how many.
    static size_t hideAllHUDsForView(const View& view, bool animated);
    // Hides the HUDs of `view` that `screen` (or a screen inside it) showed; other screens'
    // HUDs stay. Returns how many.
    static size_t hideHUDsShownBy(const View& view, const ViewController& screen, bool animated);
    // The same for the spinners alone (Indeterminate): a text HUD stays its time.
    static size_t hideSpinnersShownBy(const View& view, const ViewController& screen, bool animated);

    // The screen that showed it: the one whose code added it (detail::speakingScreen).
    const std::weak_ptr<ViewController>& owner() const { return owner_; }

    Mode mode() const { return mode_; }
    void setMode(Mode mode);
    // The main line, under the spinner.
    const std::string& labelText() const { return labelText_; }
    void setLabelText(std::string text);
    // The smaller line below it.
    const std::string& detailsLabelText() const { return detailsText_; }
    void setDetailsLabelText(std::string text);
    const Font& labelFont() const { return labelFont_; }
    void setLabelFont(const Font& font);
    const Font& detailsLabelFont() const { return detailsFont_; }
    void setDetailsLabelFont(const Font& font);
    bool dimBackground() const { return dimBackground_; }
    void setDimBackground(bool dim);
    bool removeFromSuperViewOnHide() const { return removeOnHide_; }
    void setRemoveFromSuperViewOnHide(bool remove) { removeOnHide_ = remove; }
    // Runs once the HUD has been hidden (after the fade).
    void setCompletionBlock(std::function<void()> completion) { completion_ = std::move(completion); }

    void show(bool animated);
    void hide(bool animated);
    // Hides after `delay` on the main run loop (a later hide or show replaces the wait).
    void hide(bool animated, Duration delay);
    // Shown and not yet hidden.
    bool isShowing() const { return showing_; }

    std::shared_ptr<Label> label() const { return label_; }
    std::shared_ptr<Label> detailsLabel() const { return detailsLabel_; }
    std::shared_ptr<ActivityIndicator> indicator() const { return indicator_; }

    void layoutSubviews() override;
    void didMoveToSuperview() override;

private:
    static size_t hideShownBy(const View& view, const ViewController& screen, bool animated,
                              const std::function<bool(const TextHUD&)>& wanted);
    void done();

    Mode mode_ = Mode::Indeterminate;
    std::weak_ptr<ViewController> owner_;
    std::string labelText_;
    std::string detailsText_;
    Font labelFont_ = Font::boldSystemFont(16);
    Font detailsFont_ = Font::boldSystemFont(12);
    bool dimBackground_ = false;
    bool removeOnHide_ = true;
    bool showing_ = false;
    std::function<void()> completion_;
    ScopedTimer hideTimer_;
    ScopedTimer fadeTimer_;
    std::shared_ptr<View> box_;
    std::shared_ptr<ActivityIndicator> indicator_;
    std::shared_ptr<Label> label_;
    std::shared_ptr<Label> detailsLabel_;
};

}  // namespace platform
