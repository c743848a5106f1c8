#pragma once

#include <memory>

#include "Classes/forms/SmsCodeSender.h"
#include "Classes/net/Reply.h"
#include "Classes/net/RequestScope.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TextField.h"
#include "Platform/UIKit/ViewController.h"

// Resets a forgotten login password: the server checks the number is registered and sends an
// SMS code to it, and the code sets the new password. The scene "FindPwdViewController" of the
// storyboard "Main"; it pops itself once the server accepted the new password.
class FindPwdViewController : public platform::ViewController,
                              public platform::TextFieldDelegate,
                              public SmsCodeSender {
public:
    static constexpr const char* kIdentifier = "FindPwdViewController";

    void viewDidLoad() override;

    // The code button: checks the number with the server, then has the code sent.
    void getCodeAction();
    // The done button: checks the fields in order, then sets the new password.
    void doneAction();

    // Return on the new password goes on to its repetition; return there submits.
    bool textFieldShouldReturn(platform::TextField& field) override;
    // A touch on the background ends editing.
    void touchesBegan(const platform::Touches& touches) override;

private:
    void buildForm();
    void didVerifyMobile(const Reply& result, const std::string& mobile);
    void didReset(const Reply& result);

    std::weak_ptr<platform::TextField> phoneTX;
    std::weak_ptr<platform::TextField> verfiyCodeTX;
    std::weak_ptr<platform::TextField> newPwdTX;
    std::weak_ptr<platform::TextField> confirPwdTX;
    std::weak_ptr<platform::Label> timeLB;
    std::weak_ptr<platform::Button> codeBtn;
    std::weak_ptr<platform::Button> doneBtn;

    RequestScope verify_;
    RequestScope reset_;
};
