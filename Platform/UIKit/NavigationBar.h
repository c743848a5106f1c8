#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/UIKit/Image.h"
#include "Platform/UIKit/NavigationItem.h"
#include "Platform/UIKit/TextStyle.h"
#include "Platform/UIKit/View.h"

namespace platform {

class Button;
class ImageView;
class Label;

// The bar at the top of a navigation stack, 44 points high below the status bar. It shows the
// top item: a back button (the item below's back title, tapping it pops), the left items, the
// title (or the title view) in the middle, no wider than the room between the items (a label
// too long for it ends in "…"), and the right items. Everything it shows is an
// ordinary subview: the background (its colour, or the background image, reaching up under
// the status bar), the hairline at its bottom edge, and the items' views.
class NavigationBar : public View {
public:
    static constexpr double kHeight = 44;

    NavigationBar();

    // --- Looks ---
    // The bar's colour; without one the platform's light translucent grey.
    const std::optional<Color>& barTintColor() const { return barTint_; }
    void setBarTintColor(std::optional<Color> color);
    // The colour of the back button and of the buttons the bar makes for its items.
    void setTintColor(std::optional<Color> color);
    // Translucent bars let the content run underneath; opaque ones push it below the bar.
    bool isTranslucent() const { return translucent_; }
    void setTranslucent(bool translucent);
    // The title's font and colour (unset ones take bold 17 pt and black).
    const TextAttributes& titleTextAttributes() const { return titleAttributes_; }
    void setTitleTextAttributes(TextAttributes attributes);
    // Drawn over the bar's colour, stretched (the default bar metrics).
    const Image& backgroundImage() const { return backgroundImage_; }
    void setBackgroundImage(Image image);
    // The line under the bar. A custom shadow image counts only together with a background
    // image (an empty one then hides the line), as on the platform.
    const std::optional<Image>& shadowImage() const { return shadowImage_; }
    void setShadowImage(std::optional<Image> image);
    bool showsHairline() const;

    // --- Items (the navigation controller keeps them in step with its stack) ---
    const std::vector<std::shared_ptr<NavigationItem>>& items() const { return items_; }
    void setItems(std::vector<std::shared_ptr<NavigationItem>> items);
    std::shared_ptr<NavigationItem> topItem() const;
    std::shared_ptr<NavigationItem> backItem() const;
    // Runs when the back button is tapped.
    void setBackAction(std::function<void()> action) { backAction_ = std::move(action); }

    // --- What shows now (for the renderer and tests) ---
    // The back button, or null when the top item shows none.
    std::shared_ptr<Button> backButton() const;
    std::shared_ptr<Label> titleLabel() const { return titleLabel_; }
    // The title view or title label in the middle, or null.
    std::shared_ptr<View> shownTitleView() const;
    std::shared_ptr<ImageView> backgroundView() const { return background_; }
    std::shared_ptr<ImageView> hairlineView() const { return hairline_; }

    void layoutSubviews() override;
    // The bar's buttons take taps over at least 44 x 44 points around what they draw, as a
    // finger needs: a tap on the bar that no view of it takes goes to the nearest bar button
    // whose tap area holds it.
    using View::hitTest;
    std::shared_ptr<View> hitTest(Point point, Duration moment) override;

private:
    void refresh();
    void itemChanged();
    bool showsBackButton() const;

    std::optional<Color> barTint_;
    bool translucent_ = true;
    TextAttributes titleAttributes_;
    Image backgroundImage_;
    std::optional<Image> shadowImage_;
    std::vector<std::shared_ptr<NavigationItem>> items_;
    std::function<void()> backAction_;

    std::shared_ptr<ImageView> background_;
    std::shared_ptr<ImageView> hairline_;
    std::shared_ptr<Button> backButton_;
    std::shared_ptr<Label> titleLabel_;
    std::vector<std::shared_ptr<View>> shown_;  // the item views now in the bar
    // The items' title views: the width each one's screen gave it, and the width the bar last
    // gave it.
    struct TitleViewWidth {
        std::weak_ptr<View> view;
        double own = 0;
        double placed = 0;
    };
    std::vector<TitleViewWidth> titleViewWidths_;
    std::vector<std::shared_ptr<View>> buttons_;  // the back button and the left and right items
};

}  // namespace platform
