#pragma once

#include <memory>
#include <string>

#include "Platform/UIKit/KeyInput.h"
#include "Platform/UIKit/TextInputTraits.h"
#include "Platform/UIKit/TextStyle.h"
#include "Platform/UIKit/Utf16.h"
#include "Platform/UIKit/View.h"

namespace platform {

class TextView;

// Optional members, as for text fields.
class TextViewDelegate {
public:
    virtual ~TextViewDelegate() = default;
    virtual bool textViewShouldBeginEditing(TextView& view) { return (void)view, true; }
    virtual void textViewDidBeginEditing(TextView& view) { (void)view; }
    virtual bool textViewShouldEndEditing(TextView& view) { return (void)view, true; }
    virtual void textViewDidEndEditing(TextView& view) { (void)view; }
    virtual bool shouldChangeTextInRange(TextView& view, TextRange range, const std::string& replacement) {
        (void)view, (void)range, (void)replacement;
        return true;
    }
    // After each change the user made.
    virtual void textViewDidChange(TextView& view) { (void)view; }
};

// A multi-line text, editable or read-only. Typing goes through the delegate as for text
// fields; a tap on an editable text view starts editing. The text view handles its own
// touches: they do not reach the screen behind it.
class TextView : public View, public KeyInput {
public:
    TextView();
    explicit TextView(const Rect& frame);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const Font& font() const { return font_; }
    void setFont(const Font& font) { font_ = font; }
    const Color& textColor() const { return textColor_; }
    void setTextColor(const Color& color) { textColor_ = color; }
    TextAlignment textAlignment() const { return alignment_; }
    void setTextAlignment(TextAlignment alignment) { alignment_ = alignment; }
    bool isEditable() const { return editable_; }
    void setEditable(bool editable);
    bool isSelectable() const { return selectable_; }
    void setSelectable(bool selectable) { selectable_ = selectable; }
    bool isScrollEnabled() const { return scrollEnabled_; }
    void setScrollEnabled(bool enabled) { scrollEnabled_ = enabled; }
    KeyboardType keyboardType() const { return keyboardType_; }
    void setKeyboardType(KeyboardType type) { keyboardType_ = type; }
    ReturnKeyType returnKeyType() const { return returnKeyType_; }
    void setReturnKeyType(ReturnKeyType type) { returnKeyType_ = type; }

    std::shared_ptr<TextViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<TextViewDelegate> delegate) { delegate_ = std::move(delegate); }
    bool isEditing() const { return editing_; }

    // Typing at the end of the text; only an editable text view takes it. Returns whether the
    // text changed.
    bool insertText(const std::string& text) override;
    bool deleteBackward() override;
    bool replace(TextRange range, const std::string& replacement);
    // The return key starts a new line.
    bool pressReturn() override { return insertText("\n"); }
    bool hasText() const override { return !text_.empty(); }

    bool canBecomeFirstResponder() const override { return editable_; }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    void didBecomeFirstResponder() override;
    void didResignFirstResponder() override;

    void touchesBegan(const Touches& touches) override;
    void touchesMoved(const Touches& touches) override;
    void touchesEnded(const Touches& touches) override;
    void touchesCancelled(const Touches& touches) override;

private:
    std::string text_;
    Font font_ = Font::systemFont(12);
    Color textColor_ = Color::black();
    TextAlignment alignment_ = TextAlignment::Natural;
    bool editable_ = true;
    bool selectable_ = true;
    bool scrollEnabled_ = true;
    KeyboardType keyboardType_ = KeyboardType::Default;
    ReturnKeyType returnKeyType_ = ReturnKeyType::Default;
    std::weak_ptr<TextViewDelegate> delegate_;
    bool editing_ = false;
};

}  // namespace platform
