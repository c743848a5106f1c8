#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Classes/ui/JJKField.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/View.h"

// The order-confirm page's trade-password panel: a back arrow, the secure password field, the
// confirm button and the forgotten-password link. It checks nothing and sends nothing; it hands
// what the user did to the page through its blocks, each run only when set:
//   paySuccese(password)  confirm, with the field's text as typed (the field keeps it, so a
//                         refused payment can be tried again);
//   backBlocks            back (the field is emptied first);
//   forgetPassWord        the forgotten-password link.
// "NotificationKeyBoardShow" focuses the field and "KEYBOARD_HIDDEN" ends its editing, for as
// long as the panel lives. The typed password is never logged.
class CommitPayView : public platform::View {
    struct Private {};

public:
    static constexpr const char* kKeyboardShowNotification = "NotificationKeyBoardShow";
    static constexpr const char* kKeyboardHiddenNotification = "KEYBOARD_HIDDEN";

    static std::shared_ptr<CommitPayView> initWithFrame(const platform::Rect& frame);
    CommitPayView(Private, const platform::Rect& frame);

    void keyboardWillShow();
    void keyboardWillHidden();
    void back();
    void confirmPay();
    void clickForgetPassWord();
    // Forgets the typed password (the page calls it when the pay sheet goes down).
    void clearPassword();

    void touchesBegan(const platform::Touches& touches) override;
    void layoutSubviews() override;

    std::function<void(const std::string&)> paySuccese;
    std::function<void()> backBlocks;
    std::function<void()> forgetPassWord;

    const std::shared_ptr<platform::Button>& returnBtn() const { return returnBtn_; }
    const std::shared_ptr<JJKField>& field() const { return field_; }
    const std::shared_ptr<platform::Button>& confirmBtn() const { return confirmBtn_; }
    const std::shared_ptr<platform::Button>& forgetBtn() const { return forgetBtn_; }

private:
    void addChildView();
    void connect();

    std::shared_ptr<platform::Button> returnBtn_;
    std::shared_ptr<JJKField> field_;
    std::shared_ptr<platform::Button> confirmBtn_;
    std::shared_ptr<platform::Button> forgetBtn_;
};
