#pragma once

#include <memory>

#include "Classes/common/SessionScreens.h"
#include "Classes/forms/SmsCodeSender.h"
#include "Classes/net/Reply.h"
#include "Classes/net/RequestScope.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TextField.h"
#include "Platform/UIKit/ViewController.h"

// The first step of replacing a forgotten trade password (storyboard "SecondStoryboard",
// scene "MobileNumberVerificationVC"): it starts the recovery on the server, has an SMS code
// sent to the number the user types and has the server check it, then goes on to the
// identity step. Its back button returns to the opener.
class MobileNumberVerificationVC : public platform::ViewController,
                                   public platform::TextFieldDelegate,
                                   public SmsCodeSender,
                                   public LoginRequiredScreen {
public:
    static constexpr const char* kIdentifier = "MobileNumberVerificationVC";

    void viewDidLoad() override;
    // The bar shows whatever the opener left.
    void viewWillAppear(bool animated) override;

    // Tells the server a recovery begins (also when the screen loads).
    void forgetTradePwd();
    // The code button.
    void getCodeAction();
    // The next button: the number and the code are checked, then the code by the server.
    void doneAction();

    bool textFieldShouldReturn(platform::TextField& field) override;
    // A touch on the background ends editing.
    void touchesBegan(const platform::Touches& touches) override;

private:
    void didVerifyCode(const Reply& result);

    std::weak_ptr<platform::TextField> phoneTX;
    std::weak_ptr<platform::TextField> verfiyCodeTX;
    std::weak_ptr<platform::Button> codeBtn;
    std::weak_ptr<platform::Label> timeLB;
    std::weak_ptr<platform::Button> doneBtn;
    RequestScope start_;
    RequestScope verify_{RequestScope::Policy::oneAtATime};
};
