#pragma once

#include <memory>

#include "Classes/common/SessionScreens.h"
#include "Classes/net/Reply.h"
#include "Classes/net/RequestScope.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/TextField.h"
#include "Platform/UIKit/ViewController.h"

// The second step of replacing a forgotten trade password (storyboard "SecondStoryboard",
// scene "AuthenticationVC"): the name and the identity number the server checks against the
// user's real-name record; then the new password. " 取消 " returns to the opener.
class AuthenticationVC : public platform::ViewController,
                         public platform::TextFieldDelegate,
                         public LoginRequiredScreen {
public:
    static constexpr const char* kIdentifier = "AuthenticationVC";

    void viewDidLoad() override;

    // The next button: the name, then an identity number of at least fourteen characters.
    void doneAction();
    // Leaves the flow for the opener.
    void backToIndex();

    // A touch on the background puts the keyboard away.
    void touchesBegan(const platform::Touches& touches) override;

private:
    void didVerifyIdentity(const Reply& result);

    std::weak_ptr<platform::TextField> nameTX;
    std::weak_ptr<platform::TextField> authenticationTX;
    std::weak_ptr<platform::Button> doneBtn;
    RequestScope identity_{RequestScope::Policy::oneAtATime};
};
