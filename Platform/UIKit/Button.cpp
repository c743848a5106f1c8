/*
 * Stores titles, title colours, images and background images in maps keyed by the raw state flags,
 * and resolves a state through lookup, falling back to Normal. Each setter and each state change
 * calls refresh, which creates the title label, image view and background image view on first need
 * and pushes the resolved values into them, hiding any that has nothing to show. layoutSubviews
 * then places them, and sizeThatFits measures the visible ones plus the content insets.
 */
#include "Platform/UIKit/Button.h"

#include <algorithm>
#include <cmath>

namespace platform {

Button::Button() = default;

Button::Button(const Rect& frame) : Control(frame) {}

Button::Button(ButtonType type) : type_(type) {}

template <class T>
std::optional<T> Button::lookup(const std::map<unsigned, T>& values, ControlState state) {
    if (auto found = values.find(unsigned(state)); found != values.end()) return found->second;
    if (auto found = values.find(unsigned(ControlState::Normal)); found != values.end()) return found->second;
    return std::nullopt;
}

void Button::setTitle(const std::string& title, ControlState state) {
    titles_[unsigned(state)] = title;
    refresh();
}

std::string Button::title(ControlState state) const {
    return lookup(titles_, state).value_or("");
}

void Button::setTitleColor(const Color& color, ControlState state) {
    titleColors_[unsigned(state)] = color;
    refresh();
}

Color Button::titleColor(ControlState state) const {
    if (auto color = lookup(titleColors_, state)) return *color;
    // The platform's defaults: white on custom buttons, the tint on system ones (greyed when disabled).
    if (type_ == ButtonType::Custom) return Color::white();
    return hasState(state, ControlState::Disabled) ? Color::withWhite(0.5, 0.5) : tintColor();
}

void Button::setImage(const Image& image, ControlState state) {
    images_[unsigned(state)] = image;
    refresh();
}

Image Button::image(ControlState state) const {
    return lookup(images_, state).value_or(Image());
}

void Button::setBackgroundImage(const Image& image, ControlState state) {
    backgroundImages_[unsigned(state)] = image;
    refresh();
}

Image Button::backgroundImage(ControlState state) const {
    return lookup(backgroundImages_, state).value_or(Image());
}

bool Button::hasOwnLook(ControlState state) const {
    const unsigned key = unsigned(state);
    return titleColors_.contains(key) || images_.contains(key) || backgroundImages_.contains(key);
}

void Button::setContentEdgeInsets(const EdgeInsets& insets) {
    contentInsets_ = insets;
    setNeedsLayout();
}

void Button::setTitleEdgeInsets(const EdgeInsets& insets) {
    titleInsets_ = insets;
    setNeedsLayout();
}

void Button::setImageEdgeInsets(const EdgeInsets& insets) {
    imageInsets_ = insets;
    setNeedsLayout();
}

std::shared_ptr<Label> Button::titleLabel() {
    if (!titleLabel_) {
        titleLabel_ = std::make_shared<Label>();
        titleLabel_->setFont(Font::systemFont(15));
        titleLabel_->setTextAlignment(TextAlignment::Center);
        // Added last, so the title sits above the image and background views.
        addSubview(titleLabel_);
        refresh();
    }
    return titleLabel_;
}

std::shared_ptr<ImageView> Button::imageView() {
    if (!imageView_) {
        imageView_ = std::make_shared<ImageView>();
        imageView_->setContentMode(ContentMode::Center);
        // Kept above the background image view when that view exists, and below the title.
        insertSubview(imageView_, backgroundImageView_ ? 1 : 0);
        refresh();
    }
    return imageView_;
}

std::shared_ptr<ImageView> Button::backgroundImageView() {
    if (!backgroundImageView_) {
        backgroundImageView_ = std::make_shared<ImageView>();
        // Index 0 keeps the background beneath the image and the title.
        insertSubview(backgroundImageView_, 0);
        refresh();
    }
    return backgroundImageView_;
}

void Button::stateDidChange() {
    refresh();
}

void Button::refresh() {
    const ControlState current = state();
    const std::string title = this->title(current);
    // titleLabel() assigns titleLabel_ before its own refresh call, so that nested refresh skips
    // this branch and does not recurse further.
    if (!title.empty() && !titleLabel_) titleLabel();  // creates the label, which refreshes again
    if (!currentImage().isNull() && !imageView_) imageView();
    if (!currentBackgroundImage().isNull() && !backgroundImageView_) backgroundImageView();
    if (titleLabel_) {
        titleLabel_->setText(title);
        titleLabel_->setTextColor(titleColor(current));
        titleLabel_->setHidden(title.empty());
    }
    if (imageView_) {
        imageView_->setImage(image(current));
        // Hidden when neither the state nor Normal has an image, so contentSize and layout count
        // it as zero.
        imageView_->setHidden(imageView_->image().isNull());
    }
    if (backgroundImageView_) {
        backgroundImageView_->setImage(backgroundImage(current));
        backgroundImageView_->setHidden(backgroundImageView_->image().isNull());
    }
    setNeedsLayout();
}

Size Button::contentSize() const {
    Size imageSize = imageView_ && !imageView_->isHidden() ? imageView_->image().size() : Size{};
    // A hidden subview counts as zero in both dimensions.
    Size titleSize = titleLabel_ && !titleLabel_->isHidden() ? titleLabel_->sizeThatFits({}) : Size{};
    return {imageSize.width + titleSize.width, std::max(imageSize.height, titleSize.height)};
}

void Button::layoutSubviews() {
    if (backgroundImageView_) backgroundImageView_->setFrame(bounds());
    // Image and title side by side, centred in the content area; each element's edge insets
    // then move it (half the difference of opposite insets, as on the platform).
    const Rect content = bounds().inset(contentInsets_);
    const Size imageSize = imageView_ && !imageView_->isHidden() ? imageView_->image().size() : Size{};
    Size titleSize = titleLabel_ && !titleLabel_->isHidden() ? titleLabel_->sizeThatFits({}) : Size{};
    // Example: content 100 wide with a 20-wide image and a 120-wide title clamps the title to 80,
    // and left becomes midX minus 50.
    titleSize.width = std::min(titleSize.width, std::max(0.0, content.width() - imageSize.width));
    const double left = content.midX() - (imageSize.width + titleSize.width) / 2;
    auto shifted = [](Rect r, const EdgeInsets& e) {
        // Example: image insets of left 10 and right 0 move the image 5 to the right; equal
        // opposite insets move nothing.
        return r.offsetBy((e.left - e.right) / 2, (e.top - e.bottom) / 2);
    };
    if (imageView_) {
        imageView_->setFrame(shifted(
            {left, content.midY() - imageSize.height / 2, imageSize.width, imageSize.height}, imageInsets_));
    }
    if (titleLabel_) {
        titleLabel_->setFrame(shifted({left + imageSize.width, content.midY() - titleSize.height / 2,
                                       titleSize.width, titleSize.height},
                                      titleInsets_));
    }
}

Size Button::sizeThatFits(Size size) const {
    (void)size;
    const Size content = contentSize();
    Size fitted{content.width + contentInsets_.left + contentInsets_.right,
                content.height + contentInsets_.top + contentInsets_.bottom};
    const Image background = currentBackgroundImage();
    fitted.width = std::max(fitted.width, background.size().width);
    fitted.height = std::max(fitted.height, background.size().height);
    // Rounded up to whole points: content 40.3 wide with left and right insets of 8 gives 56.3,
    // then 57.
    return {std::ceil(fitted.width), std::ceil(fitted.height)};
}

Size Button::intrinsicContentSize() const {
    return sizeThatFits({});
}

}  // namespace platform
