#pragma once

#include <memory>
#include <string>

#include "Classes/common/BaseViewController.h"
#include "Classes/common/SessionScreens.h"
#include "Classes/forms/SmsCodeSender.h"
#include "Classes/net/Reply.h"
#include "Classes/net/RequestScope.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TextField.h"

// Changes the logged-in user's mobile number: an SMS code goes to the new number, and the code
// with the login password makes the change. The scene "ModPhoneViewController" of the
// storyboard "Main" (the account pages open it); it pops itself once the server accepted the
// change.
//
// From then on the session and the gesture lock belong to the new number: it is stored under
// `kUserMobile` at once (the next password change sends it) and the user's gesture entry moves
// to it (the next login finds the lock).
class ModPhoneViewController : public BaseViewController,
                               public platform::TextFieldDelegate,
                               public SmsCodeSender,
                               public LoginRequiredScreen {
public:
    static constexpr const char* kIdentifier = "ModPhoneViewController";
    // What goes as the `sign` argument of the change; the API client signs the request itself.
    static constexpr const char* kSignPlaceholder = "sign";

    void viewDidLoad() override;

    // The code button: checks the two numbers, then has a code sent to the new one.
    void getCodeAction();
    // The done button: checks the fields in order, then changes the number.
    void doneAction();

    // A touch on the background ends editing.
    void touchesBegan(const platform::Touches& touches) override;

private:
    void buildForm();
    void didUpdate(const Reply& result, const std::string& oldMobile, const std::string& newMobile);

    std::weak_ptr<platform::TextField> oldPhoneTX;
    std::weak_ptr<platform::TextField> newPhoneTX;
    std::weak_ptr<platform::TextField> verfiyCodeTX;
    std::weak_ptr<platform::TextField> oldPwdTX;
    std::weak_ptr<platform::Button> codeBtn;
    std::weak_ptr<platform::Label> timeLB;
    std::weak_ptr<platform::Button> doneBtn;

    RequestScope update_;
};
