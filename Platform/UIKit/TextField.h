#pragma once

#include <memory>
#include <string>

#include "Platform/UIKit/AttributedString.h"
#include "Platform/UIKit/Control.h"
#include "Platform/UIKit/KeyInput.h"
#include "Platform/UIKit/TextInputTraits.h"
#include "Platform/UIKit/Utf16.h"

namespace platform {

class TextField;

// What a screen may say about the editing of a text field. Every member is optional: the
// defaults allow everything, as when the delegate does not answer.
class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    virtual bool textFieldShouldBeginEditing(TextField& field) { return (void)field, true; }
    virtual void textFieldDidBeginEditing(TextField& field) { (void)field; }
    virtual bool textFieldShouldEndEditing(TextField& field) { return (void)field, true; }
    virtual void textFieldDidEndEditing(TextField& field) { (void)field; }
    // A change typed by the user: `range` of the current text (in UTF-16 units) is to be
    // replaced by `replacement`. Answering false drops the change.
    virtual bool shouldChangeCharactersInRange(TextField& field, TextRange range,
                                               const std::string& replacement) {
        (void)field, (void)range, (void)replacement;
        return true;
    }
    virtual bool textFieldShouldClear(TextField& field) { return (void)field, true; }
    virtual bool textFieldShouldReturn(TextField& field) { return (void)field, true; }
};

enum class TextFieldViewMode { Never, WhileEditing, UnlessEditing, Always };
enum class TextBorderStyle { None, Line, Bezel, RoundedRect };

// A one-line text input. Setting the text in code asks nobody; typing (insertText,
// deleteBackward, replace: the keyboard of the desktop program and of tests, a paste) goes
// through the delegate, which may refuse a change, then takes only what the field's keyboard
// can type (a number pad: digits), and sends EditingChanged for each change made. Editing
// begins when the field becomes its window's first responder (a tap on it does that) and
// ends when it resigns, with the delegate asked and told each time and EditingDidBegin /
// EditingDidEnd sent.
class TextField : public Control, public KeyInput {
public:
    TextField();
    explicit TextField(const Rect& frame);

    // Room kept between a field's border and its text, as a phone's bordered field keeps.
    static constexpr double kBorderInset = 7;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const std::string& placeholder() const { return placeholder_.string(); }
    void setPlaceholder(std::string placeholder);
    // A placeholder with its own colour or font.
    const AttributedString& attributedPlaceholder() const { return placeholder_; }
    void setAttributedPlaceholder(AttributedString placeholder);

    const Font& font() const { return font_; }
    void setFont(const Font& font) { font_ = font; }
    const Color& textColor() const { return textColor_; }
    void setTextColor(const Color& color) { textColor_ = color; }
    TextAlignment textAlignment() const { return alignment_; }
    void setTextAlignment(TextAlignment alignment) { alignment_ = alignment; }
    bool isSecureTextEntry() const { return secure_; }
    void setSecureTextEntry(bool secure) { secure_ = secure; }
    KeyboardType keyboardType() const { return keyboardType_; }
    void setKeyboardType(KeyboardType type) { keyboardType_ = type; }
    ReturnKeyType returnKeyType() const { return returnKeyType_; }
    void setReturnKeyType(ReturnKeyType type) { returnKeyType_ = type; }
    TextFieldViewMode clearButtonMode() const { return clearButtonMode_; }
    void setClearButtonMode(TextFieldViewMode mode) { clearButtonMode_ = mode; }
    TextBorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(TextBorderStyle style) { borderStyle_ = style; }
    // A view shown at the left edge (an icon), as a subview.
    const std::shared_ptr<View>& leftView() const { return leftView_; }
    void setLeftView(std::shared_ptr<View> view);
    TextFieldViewMode leftViewMode() const { return leftViewMode_; }
    void setLeftViewMode(TextFieldViewMode mode);

    std::shared_ptr<TextFieldDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<TextFieldDelegate> delegate) { delegate_ = std::move(delegate); }

    bool isEditing() const { return editing_; }

    // Typing at the end of the text. Each returns whether the text changed: a disabled field,
    // a refusing delegate or a range outside the text change nothing.
    bool insertText(const std::string& text) override;
    bool deleteBackward() override;
    bool replace(TextRange range, const std::string& replacement);
    // The return key: asks textFieldShouldReturn; when it agrees, EditingDidEndOnExit is sent
    // and, if anything listens to it, editing ends. Returns the delegate's answer.
    bool pressReturn() override;
    bool hasText() const override { return !text_.empty(); }
    // The clear button: asks textFieldShouldClear, then empties the text (EditingChanged).
    bool pressClear();
    // Whether the clear button shows now.
    bool isClearButtonVisible() const;

    // What the field shows: a bullet per character for secure entry, else the text.
    std::string displayedText() const;
    // Where the text, the placeholder and the edited text go within `bounds`: a few points in
    // from a border (the field's style or its layer's), and after a showing left view.
    virtual Rect textRectForBounds(const Rect& bounds) const;
    virtual Rect placeholderRectForBounds(const Rect& bounds) const { return textRectForBounds(bounds); }
    virtual Rect editingRectForBounds(const Rect& bounds) const { return textRectForBounds(bounds); }

    bool canBecomeFirstResponder() const override { return true; }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    void didBecomeFirstResponder() override;
    void didResignFirstResponder() override;

    void layoutSubviews() override;

protected:
    void touchUpInside(const Touch& touch) override;

private:
    bool isLeftViewVisible() const;

    std::string text_;
    AttributedString placeholder_;
    Font font_;
    Color textColor_ = Color::black();
    TextAlignment alignment_ = TextAlignment::Natural;
    bool secure_ = false;
    KeyboardType keyboardType_ = KeyboardType::Default;
    ReturnKeyType returnKeyType_ = ReturnKeyType::Default;
    TextFieldViewMode clearButtonMode_ = TextFieldViewMode::Never;
    TextBorderStyle borderStyle_ = TextBorderStyle::None;
    std::shared_ptr<View> leftView_;
    TextFieldViewMode leftViewMode_ = TextFieldViewMode::Never;
    std::weak_ptr<TextFieldDelegate> delegate_;
    bool editing_ = false;
};

}  // namespace platform
