#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/PopupView.h"

namespace platform {

class AlertView;
class Label;
class TextField;

// What a screen hears of its alert's buttons. Both members are optional.
class AlertViewDelegate {
public:
    virtual ~AlertViewDelegate() = default;
    // The user tapped the button at `buttonIndex` (the alert then goes away).
    virtual void clickedButtonAtIndex(AlertView& alertView, int buttonIndex) {
        (void)alertView, (void)buttonIndex;
    }
    // The alert went away, by a tap or by dismissWithClickedButtonIndex.
    virtual void didDismissWithButtonIndex(AlertView& alertView, int buttonIndex) {
        (void)alertView, (void)buttonIndex;
    }
};

enum class AlertViewStyle { Default, PlainTextInput, SecureTextInput };
// How a styled alert comes in (kept for the renderer; the alert shows at once).
enum class AlertTransitionStyle { Fade, Bounce, SlideFromBottom, SlideFromTop, DropDown };

// A centred alert with a title, a message, optionally a text field, and buttons: the system
// alert with a delegate and a tag, alerts whose buttons carry their own actions, and the
// styled alert (title colour, corner radius, button font, buttons drawn with the app's
// images). Two buttons sit side by side, more are stacked, in index order.
class AlertView : public PopupView {
public:
    AlertView(std::string title, std::string message);
    // The system alert: the cancel button first (index 0, when given), then the others.
    AlertView(std::string title, std::string message, std::weak_ptr<AlertViewDelegate> delegate,
              const std::string& cancelButtonTitle, const std::vector<std::string>& otherButtonTitles = {});

    const std::string& title() const { return title_; }
    void setTitle(std::string title);
    const std::string& message() const { return message_; }
    void setMessage(std::string message);

    std::shared_ptr<AlertViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<AlertViewDelegate> delegate) { delegate_ = std::move(delegate); }

    AlertViewStyle alertViewStyle() const { return style_; }
    void setAlertViewStyle(AlertViewStyle style);
    // The alert's text field (index 0) for the text-input styles, else null.
    std::shared_ptr<TextField> textFieldAtIndex(size_t index) const;

    // The styled alert's looks.
    const Color& titleColor() const { return titleColor_; }
    void setTitleColor(const Color& color);
    double alertCornerRadius() const { return cornerRadius_; }
    void setAlertCornerRadius(double radius);
    const Font& buttonFont() const { return buttonFont_; }
    void setButtonFont(const Font& font);
    AlertTransitionStyle transitionStyle() const { return transition_; }
    void setTransitionStyle(AlertTransitionStyle style) { transition_ = style; }

    std::shared_ptr<Label> titleLabel() const { return titleLabel_; }
    std::shared_ptr<Label> messageLabel() const { return messageLabel_; }

    void layoutSubviews() override;

protected:
    void didClickButton(int index) override;
    void didDismiss(int index) override;
    void didAddButtonView(const std::shared_ptr<Button>& button, const AlertButton& spec) override;

private:
    std::string title_;
    std::string message_;
    std::weak_ptr<AlertViewDelegate> delegate_;
    AlertViewStyle style_ = AlertViewStyle::Default;
    Color titleColor_ = Color::black();
    double cornerRadius_ = 7;
    Font buttonFont_ = Font::systemFont(17);
    AlertTransitionStyle transition_ = AlertTransitionStyle::Fade;
    std::shared_ptr<Label> titleLabel_;
    std::shared_ptr<Label> messageLabel_;
    std::shared_ptr<TextField> textField_;
};

}  // namespace platform
