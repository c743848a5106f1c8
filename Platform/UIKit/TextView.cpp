/*
 * Holds a multi-line text that is edited only through replace, which every typing path ends in.
 * insertText appends at the end and deleteBackward removes the last character, both expressed as
 * UTF-16 ranges. Editing follows first-responder status: a tap on an editable view asks to become
 * first responder, the delegate can veto beginning or ending, and the did- hooks set editing_ and
 * notify the delegate.
 */
#include "Platform/UIKit/TextView.h"

namespace platform {

TextView::TextView() = default;

TextView::TextView(const Rect& frame) : View(frame) {}

void TextView::setText(std::string text) {
    text_ = std::move(text);
    setNeedsDisplay();
}

void TextView::setEditable(bool editable) {
    editable_ = editable;
    // Turning editing off resigns first responder, but the delegate can still refuse to end
    // editing.
    if (!editable) resignFirstResponder();
}

bool TextView::insertText(const std::string& text) {
    return replace({utf16Length(text_), 0}, text);
}

bool TextView::deleteBackward() {
    if (text_.empty()) return false;
    return replace(lastCharacterRange(text_), "");
}

bool TextView::replace(TextRange range, const std::string& replacement) {
    // The first attempt only checks that the range is valid, so the delegate is never asked about
    // a range that cannot apply.
    if (!editable_ || !replaceUtf16Range(text_, range, replacement)) return false;
    // Delegate callbacks may drop the last owner of this view; the reference keeps it alive until
    // replace returns.
    const auto keepAlive = sharedSelf<TextView>();
    const auto delegate = this->delegate();
    if (delegate && !delegate->shouldChangeTextInRange(*this, range, replacement)) return false;
    // The replacement is computed again because the delegate may have changed text_ while it was
    // asked.
    auto changed = replaceUtf16Range(text_, range, replacement);
    if (!changed) return false;
    text_ = std::move(*changed);
    setNeedsDisplay();
    if (delegate) delegate->textViewDidChange(*this);
    return true;
}

bool TextView::becomeFirstResponder() {
    if (isFirstResponder()) return true;
    // Editing cannot begin on a read-only view, or on a view that is not in a window.
    if (!editable_ || !responderWindow()) return false;
    const auto keepAlive = sharedSelf<TextView>();
    if (const auto delegate = this->delegate(); delegate && !delegate->textViewShouldBeginEditing(*this))
        return false;
    return View::becomeFirstResponder();
}

bool TextView::resignFirstResponder() {
    if (!isFirstResponder()) return true;
    const auto keepAlive = sharedSelf<TextView>();
    if (const auto delegate = this->delegate(); delegate && !delegate->textViewShouldEndEditing(*this))
        return false;
    return View::resignFirstResponder();
}

void TextView::didBecomeFirstResponder() {
    editing_ = true;
    if (const auto delegate = this->delegate()) delegate->textViewDidBeginEditing(*this);
}

void TextView::didResignFirstResponder() {
    editing_ = false;
    if (const auto delegate = this->delegate()) delegate->textViewDidEndEditing(*this);
}

void TextView::touchesBegan(const Touches&) {}
void TextView::touchesMoved(const Touches&) {}

void TextView::touchesEnded(const Touches&) {
    if (editable_) becomeFirstResponder();
}

void TextView::touchesCancelled(const Touches&) {}

}  // namespace platform
