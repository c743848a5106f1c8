#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/UIKit/Control.h"
#include "Platform/UIKit/Image.h"
#include "Platform/UIKit/TabBarItem.h"
#include "Platform/UIKit/View.h"

namespace platform {

class ImageView;
class Label;

// One tab's button in a tab bar: the item's image above its title; the selected image and
// the tint colour while its tab is chosen.
class TabBarButton : public Control {
public:
    explicit TabBarButton(std::shared_ptr<TabBarItem> item);

    const std::shared_ptr<TabBarItem>& item() const { return item_; }
    std::shared_ptr<ImageView> imageView() const { return imageView_; }
    std::shared_ptr<Label> titleLabel() const { return titleLabel_; }
    // Shows the item as it is now (chosen or not, tinted with `tint`).
    void refresh(const Color& tint);

    void layoutSubviews() override;

private:
    std::shared_ptr<TabBarItem> item_;
    std::shared_ptr<ImageView> imageView_;
    std::shared_ptr<Label> titleLabel_;
};

// The bar at the bottom of a tab bar controller, 49 points high, with one button per tab.
// Its background (colour or image) and the line on its top edge are ordinary subviews.
class TabBar : public View {
public:
    static constexpr double kHeight = 49;

    TabBar();

    const std::vector<std::shared_ptr<TabBarItem>>& items() const { return items_; }
    void setItems(std::vector<std::shared_ptr<TabBarItem>> items);
    std::shared_ptr<TabBarItem> selectedItem() const { return selected_; }
    void setSelectedItem(std::shared_ptr<TabBarItem> item);
    // The buttons, in tab order.
    const std::vector<std::shared_ptr<TabBarButton>>& buttons() const { return buttons_; }

    const std::optional<Color>& barTintColor() const { return barTint_; }
    void setBarTintColor(std::optional<Color> color);
    // The chosen tab's colour.
    void setTintColor(std::optional<Color> color);
    bool isTranslucent() const { return translucent_; }
    void setTranslucent(bool translucent);
    const Image& backgroundImage() const { return backgroundImage_; }
    void setBackgroundImage(Image image);

    // A tap on a tab's button: the tab's index.
    void setTapHandler(std::function<void(size_t)> handler) { tapped_ = std::move(handler); }

    void layoutSubviews() override;
    // The items' buttons as they are now.
    void refresh();

private:
    void rebuild();

    std::vector<std::shared_ptr<TabBarItem>> items_;
    std::shared_ptr<TabBarItem> selected_;
    std::vector<std::shared_ptr<TabBarButton>> buttons_;
    std::optional<Color> barTint_;
    bool translucent_ = true;
    Image backgroundImage_;
    std::function<void(size_t)> tapped_;
    std::shared_ptr<ImageView> background_;
    std::shared_ptr<View> topLine_;
};

}  // namespace platform
