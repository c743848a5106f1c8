/*
 * Builds a tab bar from items. setItems rebuilds one TabBarButton per item and hooks each item's
 * change handler to refresh; setSelectedItem and setTintColor also call refresh, which marks the
 * button whose item is the selected one and lays everything out. Taps reach the tap handler as the
 * button's index, not its item. The background colour depends on both barTint_ and translucent_,
 * so either setter reapplies it.
 */
#include "Platform/UIKit/TabBar.h"

#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/Label.h"

namespace platform {

namespace {

const Color kUnselectedColor = Color::withWhite(0.57);

}  // namespace

TabBarButton::TabBarButton(std::shared_ptr<TabBarItem> item)
    : item_(std::move(item)),
      imageView_(std::make_shared<ImageView>()),
      titleLabel_(std::make_shared<Label>()) {
    imageView_->setContentMode(ContentMode::Center);
    titleLabel_->setFont(Font::systemFont(10));
    titleLabel_->setTextAlignment(TextAlignment::Center);
    addSubview(imageView_);
    addSubview(titleLabel_);
}

void TabBarButton::refresh(const Color& tint) {
    const bool chosen = isSelected();
    // The selected image is used only while chosen and only when the item has one; otherwise the
    // normal image.
    const Image& image = chosen && item_->selectedImage() ? item_->selectedImage() : item_->image();
    imageView_->setImage(image);
    imageView_->setTintColor(chosen ? tint : kUnselectedColor);
    titleLabel_->setText(item_->title());
    titleLabel_->setTextColor(chosen ? tint : kUnselectedColor);
    setNeedsLayout();
}

void TabBarButton::layoutSubviews() {
    const Rect area = bounds();
    // In a 49-point bar the 30-point image starts at y 4 and the 12-point title at y 34, ending 3
    // points above the bottom.
    imageView_->setFrame({0, 4, area.width(), 30});
    titleLabel_->setFrame({0, area.height() - 15, area.width(), 12});
}

TabBar::TabBar()
    : View(Rect{0, 0, 320, kHeight}),
      background_(std::make_shared<ImageView>()),
      topLine_(std::make_shared<View>()) {
    topLine_->setBackgroundColor(Color::withWhite(0, 0.3));
    addSubview(background_);
    addSubview(topLine_);
    // Applies the default background, 0.97 white at 0.85 alpha, since the bar starts translucent.
    setBarTintColor(std::nullopt);
}

void TabBar::setItems(std::vector<std::shared_ptr<TabBarItem>> items) {
    // Old items' handlers are cleared so items dropped from the bar no longer refresh it.
    for (const auto& item : items_) item->setChangeHandler(nullptr);
    items_ = std::move(items);
    // An item may outlive this bar, so it holds the bar weakly.
    for (const auto& item : items_) {
        item->setChangeHandler([bar = weakSelf<TabBar>()] {
            if (const auto b = bar.lock()) b->refresh();
        });
    }
    rebuild();
}

void TabBar::setSelectedItem(std::shared_ptr<TabBarItem> item) {
    selected_ = std::move(item);
    refresh();
}

void TabBar::setBarTintColor(std::optional<Color> color) {
    barTint_ = std::move(color);
    // An explicit bar tint wins; otherwise near-white, partly transparent only while translucent.
    background_->setBackgroundColor(barTint_ ? *barTint_ : Color::withWhite(0.97, translucent_ ? 0.85 : 1));
}

void TabBar::setTintColor(std::optional<Color> color) {
    View::setTintColor(std::move(color));
    refresh();
}

void TabBar::setTranslucent(bool translucent) {
    translucent_ = translucent;
    setBarTintColor(barTint_);
}

void TabBar::setBackgroundImage(Image image) {
    backgroundImage_ = std::move(image);
    background_->setImage(backgroundImage_);
}

void TabBar::rebuild() {
    // Old buttons leave the view before new ones are built, so no stale button remains.
    for (const auto& button : buttons_) button->removeFromSuperview();
    buttons_.clear();
    for (size_t i = 0; i < items_.size(); ++i) {
        auto button = std::make_shared<TabBarButton>(items_[i]);
        // The buttons belong to the bar, so their actions may point back at it.
        button->addAction(ControlEvent::TouchUpInside, [this, i](Control&) {
            if (tapped_) {
                // Copying the handler keeps it alive even if the call replaces it through
                // setTapHandler.
                const auto tapped = tapped_;
                tapped(i);
            }
        });
        addSubview(button);
        buttons_.push_back(std::move(button));
    }
    refresh();
}

void TabBar::refresh() {
    const Color tint = tintColor();
    for (const auto& button : buttons_) {
        // Items compare by pointer, so a selected item not among items_ marks no button.
        button->setSelected(button->item() == selected_);
        button->refresh(tint);
    }
    // Lays out at once rather than only marking layout as needed.
    layoutSubviews();
}

void TabBar::layoutSubviews() {
    const Rect area = bounds();
    background_->setFrame(area);
    topLine_->setFrame({0, 0, area.width(), 0.5});
    if (buttons_.empty()) return;
    // On a 320-point bar, four buttons are 80 points wide each, at x 0, 80, 160 and 240.
    const double width = area.width() / double(buttons_.size());
    for (size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i]->setFrame({width * double(i), 0, width, area.height()});
    }
}

}  // namespace platform
