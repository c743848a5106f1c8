#pragma once

#include <memory>

#include "Classes/forms/LiftingTextFieldDelegate.h"
#include "Classes/login/LoginRequest.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/TextField.h"
#include "Platform/UIKit/ViewController.h"

// The login screen: mobile number and login password. A successful login writes the session,
// gives the user back their gesture lock, and presents a new tab shell over everything that
// shows (this screen and whatever pushed it stay beneath). It also leads to the password reset
// and to the registration.
//
// Screens that need a session push a new one with nothing set on it; it never pops itself.
class LoginProViewController : public platform::ViewController, public LiftingTextFieldDelegate {
public:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // "登录": checks the two fields, then logs in.
    void GoBtnClick();
    // "忘记密码？": the password reset.
    void forgotBtnClick();
    // "注册账户": the registration.
    void registerBtnClick();
    // Gives the user who just logged in their gesture lock back from the gesture file; true when
    // the file held their pattern.
    bool checkIsSetGesture();
    void popAction();
    // A tap on the background puts the keyboard away.
    void clickAct();

private:
    platform::View& liftedView() override { return *view(); }
    void styleNavigationBar();
    void didLogin();

    std::shared_ptr<platform::TextField> phoneTF;
    std::shared_ptr<platform::TextField> pwdTF;
    std::shared_ptr<platform::Button> GoBtn;
    std::shared_ptr<platform::Button> forgotBtn;
    std::shared_ptr<platform::Button> registerBtn;
    LoginRequest login{platform::HUDMaskType::Black};
};
