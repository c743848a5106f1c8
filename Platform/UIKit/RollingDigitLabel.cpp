/*
 * Keeps one Label column per code point of the text, reusing columns by position. Trailing extra
 * columns are removed, missing ones are created in the current font and colour, and changed ones
 * get the keyed roll animation. fitWidth sizes the view to the column count times characterWidth_,
 * and layoutSubviews sets the columns side by side at full height.
 */
#include "Platform/UIKit/RollingDigitLabel.h"

#include <algorithm>

#include "Platform/UIKit/Utf16.h"

namespace platform {

RollingDigitLabel::RollingDigitLabel() : RollingDigitLabel(Rect{}) {}

RollingDigitLabel::RollingDigitLabel(const Rect& frame) : View(frame) {
    setClipsToBounds(true);
    setUserInteractionEnabled(false);
}

void RollingDigitLabel::setText(std::string text) {
    // Same text: no animation and no relayout.
    if (text == text_) return;
    // A multi-byte character takes one column.
    const std::u32string characters = codePoints(text);
    text_ = std::move(text);

    // Shrinking drops columns from the end: for "123" to "45", the third column goes and the first
    // two roll.
    while (columns_.size() > characters.size()) {
        columns_.back()->removeFromSuperview();
        columns_.pop_back();
    }
    for (size_t i = 0; i < characters.size(); ++i) {
        const std::string character = toUtf8(std::u32string(1, characters[i]));
        // True only for a column still to be made; a new column falls through to the animation.
        if (i == columns_.size()) {
            auto column = std::make_shared<Label>();
            column->setTextAlignment(TextAlignment::Center);
            column->setLineBreakMode(LineBreakMode::Clipping);
            column->setFont(font_);
            column->setTextColor(textColor_);
            addSubview(column);
            columns_.push_back(std::move(column));
        } else if (columns_[i]->text() == character) {
            continue;  // an unchanged character stands still
        }
        const auto& column = columns_[i];
        column->addAnimation(kRollAnimation, animationDuration_,
                             [&column, &character] { column->setText(character); });
    }
    fitWidth();
}

void RollingDigitLabel::setFont(const Font& font) {
    font_ = font;
    for (const auto& column : columns_) column->setFont(font);
}

void RollingDigitLabel::setTextColor(const Color& color) {
    textColor_ = color;
    for (const auto& column : columns_) column->setTextColor(color);
}

void RollingDigitLabel::setCharacterWidth(double width) {
    // A negative width becomes 0 and collapses the view.
    characterWidth_ = std::max(width, 0.0);
    fitWidth();
}

void RollingDigitLabel::fitWidth() {
    Rect frame = this->frame();
    // Three columns at 30 points give 90; the origin and height stay.
    frame.size.width = characterWidth_ * double(columns_.size());
    setFrame(frame);
    setNeedsLayout();
}

void RollingDigitLabel::layoutSubviews() {
    for (size_t i = 0; i < columns_.size(); ++i) {
        columns_[i]->setFrame({characterWidth_ * double(i), 0, characterWidth_, bounds().height()});
    }
}

}  // namespace platform
