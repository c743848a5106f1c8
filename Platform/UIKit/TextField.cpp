/*
 * Implements a one-line field whose typed changes go through replace. There the enabled check, the
 * delegate's veto and the keyboard-type filter come first; the replacement is then applied anew to
 * the current text, and EditingChanged is sent. Editing follows first-responder changes, each
 * asked of and told to the delegate. The editing state decides whether the left view and the clear
 * button show.
 */
#include "Platform/UIKit/TextField.h"

namespace platform {

namespace {

// WhileEditing shows only during editing and UnlessEditing only outside it; the final return
// covers a value outside the enum.
bool modeShows(TextFieldViewMode mode, bool editing) {
    switch (mode) {
        case TextFieldViewMode::Never:
            return false;
        case TextFieldViewMode::WhileEditing:
            return editing;
        case TextFieldViewMode::UnlessEditing:
            return !editing;
        case TextFieldViewMode::Always:
            return true;
    }
    return false;
}

}  // namespace

TextField::TextField() = default;

TextField::TextField(const Rect& frame) : Control(frame) {}

void TextField::setText(std::string text) {
    text_ = std::move(text);
    setNeedsDisplay();
}

void TextField::setPlaceholder(std::string placeholder) {
    placeholder_ = AttributedString(std::move(placeholder));
}

void TextField::setAttributedPlaceholder(AttributedString placeholder) {
    placeholder_ = std::move(placeholder);
}

void TextField::setLeftView(std::shared_ptr<View> view) {
    // The old view leaves the field's subviews before the new one is added, and a null view just
    // removes it.
    if (leftView_) leftView_->removeFromSuperview();
    leftView_ = std::move(view);
    if (leftView_) addSubview(leftView_);
    setNeedsLayout();
}

void TextField::setLeftViewMode(TextFieldViewMode mode) {
    leftViewMode_ = mode;
    setNeedsLayout();
}

bool TextField::insertText(const std::string& text) {
    // Appends: the range starts at the text's length in UTF-16 units and has length zero.
    return replace({utf16Length(text_), 0}, text);
}

bool TextField::deleteBackward() {
    if (text_.empty()) return false;
    // Removes the last character, as lastCharacterRange measures it, through the same checks as
    // typing.
    return replace(lastCharacterRange(text_), "");
}

bool TextField::replace(TextRange range, const std::string& replacement) {
    if (!isEnabled()) return false;
    // A range outside the text gives no result, so the delegate is never asked about it.
    auto changed = replaceUtf16Range(text_, range, replacement);
    if (!changed) return false;
    // Keeps the field alive while delegate calls and actions run, in case one of them drops the
    // last reference to it.
    const auto keepAlive = sharedSelf<TextField>();
    if (const auto delegate = this->delegate();
        delegate && !delegate->shouldChangeCharactersInRange(*this, range, replacement))
        return false;
    // Typed or pasted, what the field's keyboard cannot type does not go in. The delegate is
    // asked first: a screen may take such a paste apart itself (regroup a card number) or say
    // what is wrong with it.
    if (!keyboardCanType(keyboardType_, replacement)) return false;
    // A delegate that agrees may still have set the text itself: apply to the text as it is now.
    changed = replaceUtf16Range(text_, range, replacement);
    if (!changed) return false;
    text_ = std::move(*changed);
    setNeedsDisplay();
    sendActions(ControlEvent::EditingChanged);
    return true;
}

bool TextField::pressReturn() {
    const auto keepAlive = sharedSelf<TextField>();
    const auto delegate = this->delegate();
    const bool agreed = !delegate || delegate->textFieldShouldReturn(*this);
    // Editing ends only if some action listens for EditingDidEndOnExit; otherwise the field stays
    // first responder although the delegate agreed.
    if (agreed && actionCount(ControlEvent::EditingDidEndOnExit) > 0) {
        sendActions(ControlEvent::EditingDidEndOnExit);
        resignFirstResponder();
    }
    return agreed;
}

bool TextField::pressClear() {
    const auto keepAlive = sharedSelf<TextField>();
    if (!isEnabled()) return false;
    if (const auto delegate = this->delegate(); delegate && !delegate->textFieldShouldClear(*this))
        return false;
    // An empty field counts as cleared but sends no EditingChanged.
    if (text_.empty()) return true;
    text_.clear();
    setNeedsDisplay();
    sendActions(ControlEvent::EditingChanged);
    return true;
}

bool TextField::isClearButtonVisible() const {
    return !text_.empty() && modeShows(clearButtonMode_, editing_);
}

std::string TextField::displayedText() const {
    if (!secure_) return text_;
    std::string bullets;
    // Counts code points, not bytes: "héllo", 6 bytes in UTF-8, shows 5 bullets.
    for (size_t i = 0, n = codePoints(text_).size(); i < n; ++i) bullets += "\u2022";
    return bullets;
}

Rect TextField::textRectForBounds(const Rect& bounds) const {
    Rect rect = bounds;
    // Whatever draws the border, the field's own style or its layer, the text keeps off it.
    if (borderStyle_ != TextBorderStyle::None || borderWidth() > 0) rect = rect.insetBy(kBorderInset, 0);
    if (isLeftViewVisible()) {
        // The text starts after the left view's right edge, or at the border inset if that is
        // farther right, and keeps its right edge. Example: bounds 0 to 200 with a border give 7
        // to 193; a left view ending at 30 makes it 30 to 193.
        const double left = leftView_->frame().maxX();
        rect = {std::max(rect.x(), left), rect.y(), rect.maxX() - std::max(rect.x(), left), rect.height()};
    }
    return rect;
}

bool TextField::becomeFirstResponder() {
    // Already editing: succeeds without asking the delegate again.
    if (isFirstResponder()) return true;
    // A disabled field, or one with no window to be first responder in, is refused before the
    // delegate is asked.
    if (!isEnabled() || !responderWindow()) return false;
    const auto keepAlive = sharedSelf<TextField>();
    if (const auto delegate = this->delegate(); delegate && !delegate->textFieldShouldBeginEditing(*this))
        return false;
    return Control::becomeFirstResponder();
}

bool TextField::resignFirstResponder() {
    // Not editing, so there is nothing to end and the delegate is not asked.
    if (!isFirstResponder()) return true;
    const auto keepAlive = sharedSelf<TextField>();
    if (const auto delegate = this->delegate(); delegate && !delegate->textFieldShouldEndEditing(*this))
        return false;
    return Control::resignFirstResponder();
}

void TextField::didBecomeFirstResponder() {
    // Set before the layout request and the delegate call, so the left view's mode and the
    // delegate both see the field as editing.
    editing_ = true;
    setNeedsLayout();
    if (const auto delegate = this->delegate()) delegate->textFieldDidBeginEditing(*this);
    sendActions(ControlEvent::EditingDidBegin);
}

void TextField::didResignFirstResponder() {
    editing_ = false;
    setNeedsLayout();
    if (const auto delegate = this->delegate()) delegate->textFieldDidEndEditing(*this);
    sendActions(ControlEvent::EditingDidEnd);
}

bool TextField::isLeftViewVisible() const {
    return leftView_ && modeShows(leftViewMode_, editing_);
}

void TextField::layoutSubviews() {
    if (!leftView_) return;
    const Rect current = leftView_->frame();
    // Centred vertically at the left edge at its own size; the mode decides only whether it is
    // hidden.
    leftView_->setFrame({0, (bounds().height() - current.height()) / 2, current.width(), current.height()});
    leftView_->setHidden(!isLeftViewVisible());
}

void TextField::touchUpInside(const Touch& touch) {
    Control::touchUpInside(touch);
    // A touch that ends inside the field starts editing after the control's own handling.
    becomeFirstResponder();
}

}  // namespace platform
