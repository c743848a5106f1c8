/*
 * Stores a label's text as plain text plus an optional attributed copy, and every change asks for
 * a redraw. The font, colour and alignment setters also write into the attributed copy, so the two
 * stay in step. Sizes come from the installed text measurer, while the lines shown come from
 * fitText, which may shrink or widen a one-line text.
 */
#include "Platform/UIKit/Label.h"

#include <cmath>

#include "Platform/UIKit/LabelFitting.h"

namespace platform {

Label::Label() {
    setUserInteractionEnabled(false);
}

Label::Label(const Rect& frame) : View(frame) {
    setUserInteractionEnabled(false);
}

void Label::setText(std::string text) {
    text_ = std::move(text);
    // Plain text drops the attributed copy, so the label's font and colour style it again.
    attributedText_.reset();
    textDidChange();
}

AttributedString Label::attributedText() const {
    if (attributedText_) return *attributedText_;
    TextAttributes attributes;
    attributes.font = font_;
    attributes.foregroundColor = textColor_;
    return AttributedString(text_, attributes);
}

void Label::setAttributedText(AttributedString text) {
    // text_ mirrors the attributed string, so text() stays current.
    text_ = text.string();
    attributedText_ = std::move(text);
    textDidChange();
}

void Label::setFont(const Font& font) {
    font_ = font;
    if (attributedText_) attributedText_->addAttributes({.font = font});
    textDidChange();
}

void Label::setTextColor(const Color& color) {
    textColor_ = color;
    if (attributedText_) attributedText_->addAttributes({.foregroundColor = color});
    setNeedsDisplay();
}

void Label::setTextAlignment(TextAlignment alignment) {
    alignment_ = alignment;
    if (attributedText_) attributedText_->addAttributes({.alignment = alignment});
    setNeedsDisplay();
}

void Label::setNumberOfLines(int lines) {
    // Negative counts clamp to 0, which means as many lines as needed.
    numberOfLines_ = lines < 0 ? 0 : lines;
    textDidChange();
}

void Label::setLineBreakMode(LineBreakMode mode) {
    lineBreakMode_ = mode;
    textDidChange();
}

void Label::setAdjustsFontSizeToFitWidth(bool adjusts) {
    adjustsFontSize_ = adjusts;
    setNeedsDisplay();
}

void Label::setMinimumScaleFactor(double factor) {
    minimumScaleFactor_ = factor;
    setNeedsDisplay();
}

void Label::setWidensIntoFreeSpace(bool widens) {
    widensIntoFreeSpace_ = widens;
    setNeedsDisplay();
}

void Label::textDidChange() {
    setNeedsDisplay();
}

TextLayout Label::layoutText(double maxWidth) const {
    TextLayoutOptions options;
    options.maxWidth = maxWidth;
    options.numberOfLines = numberOfLines_;
    options.lineBreakMode = lineBreakMode_;
    return TextMeasurer::current().layout(attributedText(), font_, options);
}

TextLayout Label::textLayout() const {
    return fitText(*this).layout;
}

Size Label::sizeThatFits(Size size) const {
    // A one-line label measures at width 0, that is unwrapped, whatever width is offered. A
    // negative offered width, such as -5 for a multi-line label, becomes 0.
    const double width = numberOfLines_ == 1 ? 0 : std::fmax(size.width, 0);
    const Size measured = layoutText(width).size;
    // Rounds up, so a measurement of 10.2 by 14.6 asks for 11 by 15 points.
    return {std::ceil(measured.width), std::ceil(measured.height)};
}

Size Label::intrinsicContentSize() const {
    // A preferredMaxLayoutWidth of 0 gives the unwrapped size.
    return sizeThatFits({preferredMaxLayoutWidth_, 0});
}

}  // namespace platform
