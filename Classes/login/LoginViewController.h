#pragma once

#include <memory>

#include "Classes/common/BaseViewController.h"
#include "Classes/login/LoginRequest.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/TextField.h"

// The older login screen of the storyboard (scene "LoginViewController" of "Main"), without a
// navigation bar. It logs in as LoginProViewController does, then either pops itself
// (`isCustom`) or pushes the older home container.
class LoginViewController : public BaseViewController, public platform::TextFieldDelegate {
public:
    static constexpr const char* kIdentifier = "LoginViewController";

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // The login button: the two checks, then the login.
    void loginAction();
    // Gives the user who just logged in their gesture lock back from the gesture file.
    void checkIsSetGesture();

    // Set by the interface file: pop back after the login instead of opening the home container.
    bool isCustom() const { return isCustom_; }
    void setIsCustom(bool custom) { isCustom_ = custom; }

    bool textFieldShouldReturn(platform::TextField& field) override;
    // A touch on the background ends editing.
    void touchesBegan(const platform::Touches& touches) override;

private:
    void buildForm();
    void didLogin();

    std::weak_ptr<platform::TextField> phoneTF;
    std::weak_ptr<platform::TextField> pwdTF;
    std::weak_ptr<platform::Button> loginBtn;
    bool isCustom_ = false;
    // The stack whose bar this screen hides while it shows.
    std::weak_ptr<platform::NavigationController> shownIn;
    LoginRequest login{platform::HUDMaskType::None};
};
