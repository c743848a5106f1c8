/*
 * Builds and lays out a centred alert box. The constructor puts title and message labels in box(),
 * the style setter adds or drops a single text field, and PopupView's hooks add buttons and
 * forward clicks and dismissals to the weakly held delegate. Text and field changes call
 * setNeedsLayout. layoutSubviews then stacks everything top-down at a fixed width and centres the
 * box by the height it found.
 */
#include "Platform/UIKit/AlertView.h"

#include <algorithm>

#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TextField.h"

namespace platform {

namespace {

// Content inside the padding is 270 - 2*16 = 238 wide.
constexpr double kWidth = 270;
constexpr double kPadding = 16;
constexpr double kButtonHeight = 44;
constexpr double kFieldHeight = 28;

}  // namespace

AlertView::AlertView(std::string title, std::string message)
    : titleLabel_(std::make_shared<Label>()), messageLabel_(std::make_shared<Label>()) {
    titleLabel_->setFont(Font::boldSystemFont(17));
    titleLabel_->setTextAlignment(TextAlignment::Center);
    // Zero lines lets the text wrap freely; layoutSubviews measures its height from the text.
    titleLabel_->setNumberOfLines(0);
    messageLabel_->setFont(Font::systemFont(14));
    messageLabel_->setTextAlignment(TextAlignment::Center);
    messageLabel_->setNumberOfLines(0);
    box()->addSubview(titleLabel_);
    box()->addSubview(messageLabel_);
    // Applies the default radius of 7 before any setter runs.
    box()->setCornerRadius(cornerRadius_);
    setTitle(std::move(title));
    setMessage(std::move(message));
}

AlertView::AlertView(std::string title, std::string message, std::weak_ptr<AlertViewDelegate> delegate,
                     const std::string& cancelButtonTitle, const std::vector<std::string>& otherButtonTitles)
    : AlertView(std::move(title), std::move(message)) {
    delegate_ = std::move(delegate);
    // With an empty cancel title no cancel button is added, so the first other button takes index
    // 0.
    if (!cancelButtonTitle.empty()) addButton(cancelButtonTitle, AlertActionStyle::Cancel);
    for (const auto& other : otherButtonTitles) addButton(other);
}

void AlertView::setTitle(std::string title) {
    title_ = std::move(title);
    titleLabel_->setText(title_);
    setNeedsLayout();
}

void AlertView::setMessage(std::string message) {
    message_ = std::move(message);
    messageLabel_->setText(message_);
    setNeedsLayout();
}

void AlertView::setAlertViewStyle(AlertViewStyle style) {
    style_ = style;
    if (style == AlertViewStyle::Default) {
        if (textField_) textField_->removeFromSuperview();
        // The field is discarded, so a later text-input style builds a fresh, empty one.
        textField_.reset();
    } else {
        if (!textField_) {
            textField_ = std::make_shared<TextField>();
            textField_->setBorderStyle(TextBorderStyle::Line);
            textField_->setBackgroundColor(Color::white());
            box()->addSubview(textField_);
        }
        // Switching between the two input styles keeps the same field and its text, only toggling
        // secure entry.
        textField_->setSecureTextEntry(style == AlertViewStyle::SecureTextInput);
    }
    setNeedsLayout();
}

std::shared_ptr<TextField> AlertView::textFieldAtIndex(size_t index) const {
    // There is at most one field, so every index but 0 gives null, and so does index 0 in Default
    // style.
    return index == 0 ? textField_ : nullptr;
}

void AlertView::setTitleColor(const Color& color) {
    titleColor_ = color;
    titleLabel_->setTextColor(color);
}

void AlertView::setAlertCornerRadius(double radius) {
    cornerRadius_ = radius;
    box()->setCornerRadius(radius);
}

void AlertView::setButtonFont(const Font& font) {
    buttonFont_ = font;
    // This reaches every existing button, cancel included, while didAddButtonView gives the font
    // only to non-cancel buttons added later.
    for (int i = 0; i < numberOfButtons(); ++i) buttonView(i)->titleLabel()->setFont(font);
}

void AlertView::didAddButtonView(const std::shared_ptr<Button>& button, const AlertButton& spec) {
    if (spec.style != AlertActionStyle::Cancel) button->titleLabel()->setFont(buttonFont_);
    box()->addSubview(button);
}

void AlertView::didClickButton(int index) {
    if (const auto d = delegate()) d->clickedButtonAtIndex(*this, index);
}

void AlertView::didDismiss(int index) {
    if (const auto d = delegate()) d->didDismissWithButtonIndex(*this, index);
}

void AlertView::layoutSubviews() {
    const double inner = kWidth - 2 * kPadding;
    // The title starts 4 below the top padding.
    double y = kPadding + 4;
    const auto place = [&](const std::shared_ptr<Label>& label) {
        // An empty label gets zero height and adds no spacing, so a title-only alert leaves no gap
        // for the message.
        if (label->text().empty()) {
            label->setFrame({kPadding, y, inner, 0});
            return;
        }
        // A height of 10000 leaves the height effectively unbounded; each shown label then adds
        // its height plus 6.
        const Size size = label->sizeThatFits({inner, 10000});
        label->setFrame({kPadding, y, inner, size.height});
        y += size.height + 6;
    };
    place(titleLabel_);
    place(messageLabel_);
    if (textField_) {
        textField_->setFrame({kPadding, y + 4, inner, kFieldHeight});
        y += kFieldHeight + 10;
    }
    // Adds 10, e.g. title 20 high and message 34 high: y goes 20, 46, 86, then 96 where the
    // buttons begin.
    y += kPadding - 6;

    const int count = numberOfButtons();
    // Exactly two buttons share one row, 135 wide each; any other count, one or three alike,
    // stacks full-width rows of 44.
    if (count == 2) {
        for (int i = 0; i < 2; ++i) buttonView(i)->setFrame({i * kWidth / 2, y, kWidth / 2, kButtonHeight});
        y += kButtonHeight;
    } else {
        for (int i = 0; i < count; ++i) {
            buttonView(i)->setFrame({0, y, kWidth, kButtonHeight});
            y += kButtonHeight;
        }
    }
    const Rect area = bounds();
    // Centred horizontally; vertically centred by its total height but never nearer than 20 to the
    // top, e.g. a box 600 high in a 480-high view sits at 20.
    box()->setFrame({area.x() + (area.width() - kWidth) / 2,
                     area.y() + std::max(20.0, (area.height() - y) / 2), kWidth, y});
}

}  // namespace platform
