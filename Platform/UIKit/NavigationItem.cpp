/*
 * Bar button items make a system button for their title or image on first request, unless they
 * were given a custom view. Each navigation item setter stores its value and then calls the one
 * change handler the navigation bar installs. A bar button item keeps its action in a shared slot
 * that its button reaches weakly.
 */
#include "Platform/UIKit/NavigationItem.h"

#include "Platform/UIKit/Button.h"

namespace platform {

BarButtonItem::BarButtonItem(std::string title, Style style, Action action)
    : title_(std::move(title)), style_(style), action_(std::make_shared<Action>(std::move(action))) {}

BarButtonItem::BarButtonItem(Image image, Style style, Action action)
    : image_(std::move(image)), style_(style), action_(std::make_shared<Action>(std::move(action))) {}

// A custom view item gets an empty action; its view handles its own input.
BarButtonItem::BarButtonItem(std::shared_ptr<View> customView)
    : action_(std::make_shared<Action>()), customView_(std::move(customView)) {}

// The stored value is passed on to a button that already exists and to a custom view that is a
// Control; view() applies it to a button made later.
void BarButtonItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (button_) button_->setEnabled(enabled);
    if (auto control = std::dynamic_pointer_cast<Control>(customView_)) control->setEnabled(enabled);
}

// Makes the button once and returns that same button afterwards. Done style uses a bold 17-point
// font, and plain style a regular one.
std::shared_ptr<View> BarButtonItem::view() {
    if (customView_) return customView_;
    if (!button_) {
        button_ = Button::withType(ButtonType::System);
        if (!title_.empty()) button_->setTitle(title_);
        if (image_) button_->setImage(image_);
        button_->titleLabel()->setFont(style_ == Style::Done ? Font::boldSystemFont(17)
                                                             : Font::systemFont(17));
        button_->setEnabled(enabled_);
        // Holds the action weakly, so nothing runs once the item's action slot is gone or the
        // action is empty.
        button_->addAction(ControlEvent::TouchUpInside, [action = std::weak_ptr<Action>(action_)](Control&) {
            const auto shared = action.lock();
            if (shared && *shared) {
                const auto run = *shared;  // the action may replace itself
                run();
            }
        });
        button_->sizeToFit();
    }
    return button_;
}

void NavigationItem::changed() const {
    // Only one handler is kept; with none set, edits are stored silently.
    if (changed_) changed_();
}

void NavigationItem::setTitle(std::string title) {
    title_ = std::move(title);
    changed();
}

void NavigationItem::setTitleView(std::shared_ptr<View> view) {
    titleView_ = std::move(view);
    changed();
}

std::shared_ptr<BarButtonItem> NavigationItem::leftBarButtonItem() const {
    return left_.empty() ? nullptr : left_.front();
}

void NavigationItem::setLeftBarButtonItem(std::shared_ptr<BarButtonItem> item, bool animated) {
    std::vector<std::shared_ptr<BarButtonItem>> items;
    if (item) items.push_back(std::move(item));
    setLeftBarButtonItems(std::move(items), animated);
}

// The animated flag is ignored, and the change applies at once.
void NavigationItem::setLeftBarButtonItems(std::vector<std::shared_ptr<BarButtonItem>> items, bool) {
    left_ = std::move(items);
    changed();
}

std::shared_ptr<BarButtonItem> NavigationItem::rightBarButtonItem() const {
    return right_.empty() ? nullptr : right_.front();
}

void NavigationItem::setRightBarButtonItem(std::shared_ptr<BarButtonItem> item, bool animated) {
    std::vector<std::shared_ptr<BarButtonItem>> items;
    if (item) items.push_back(std::move(item));
    setRightBarButtonItems(std::move(items), animated);
}

void NavigationItem::setRightBarButtonItems(std::vector<std::shared_ptr<BarButtonItem>> items, bool) {
    right_ = std::move(items);
    changed();
}

void NavigationItem::setBackBarButtonItem(std::shared_ptr<BarButtonItem> item) {
    back_ = std::move(item);
    changed();
}

// The animated flag is ignored here as well.
void NavigationItem::setHidesBackButton(bool hides, bool) {
    hidesBackButton_ = hides;
    changed();
}

}  // namespace platform
