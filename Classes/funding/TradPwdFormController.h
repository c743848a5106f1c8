#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Classes/common/SessionScreens.h"
#include "Classes/forms/SmsCodeSender.h"
#include "Classes/net/Reply.h"
#include "Classes/net/RequestScope.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TextField.h"
#include "Platform/UIKit/ViewController.h"

// What the set and change screens of the trade password share: the user's number shown
// masked (and sent as shown: the server knows the user by the token), an SMS code to that
// number with the 60-second wait before the next, the new password twice, and the submit
// that pops the screen once the server accepted it. Nothing is handed to the screen.
class TradPwdFormController : public platform::ViewController,
                              public platform::TextFieldDelegate,
                              public SmsCodeSender,
                              public LoginRequiredScreen {
public:
    void viewDidLoad() override;

    // The code button: has a code sent to the shown number.
    void getCodeAction();
    // The submit button: checks the form in order, then sends the new password.
    void doneAction();

    // The code field lifts the form above the keyboard while it is edited.
    bool textFieldShouldBeginEditing(platform::TextField& field) override;
    bool textFieldShouldEndEditing(platform::TextField& field) override;
    // A touch on the background ends editing.
    void touchesBegan(const platform::Touches& touches) override;

protected:
    using Check = std::string (*)(std::string_view mobile, std::string_view code, std::string_view newPwd,
                                  std::string_view confirm);
    struct Variant {
        const char* title;
        bool asksCurrentPassword;  // the change screen
        bool focusesCodeField;     // a sent code puts the cursor into the code field
        Check check;
    };
    explicit TradPwdFormController(const Variant& variant) : variant_(variant) {}

    // The server accepted the new password; before the success toast.
    virtual void didSetPassword() {}

private:
    void didModify(const Reply& result);

    Variant variant_;
    std::weak_ptr<platform::Label> phoneLB;
    std::weak_ptr<platform::TextField> verfiyCodeTX;
    std::weak_ptr<platform::TextField> oldPwdTX;
    std::weak_ptr<platform::TextField> newPwdTX;
    std::weak_ptr<platform::TextField> confirPwdTX;
    std::weak_ptr<platform::Button> codeBtn;
    std::weak_ptr<platform::Label> timeLB;
    std::weak_ptr<platform::Button> doneBtn;
    // Where the view rests while the code field is not being edited.
    std::optional<platform::Rect> restingFrame_;
    // The new password goes once per tap, and not again while it is on its way.
    RequestScope modify_{RequestScope::Policy::oneAtATime};
};
