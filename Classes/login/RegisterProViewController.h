#pragma once

#include <memory>
#include <string>

#include "Classes/forms/LiftingTextFieldDelegate.h"
#include "Classes/forms/SmsCodeSender.h"
#include "Classes/login/RegistrationRequest.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TextField.h"
#include "Platform/UIKit/ViewController.h"

// The registration screen: mobile number, SMS code, login password and an optional inviter.
// A registration logs the new user in at once and presents a new tab shell with the
// registration gift over everything that shows; "跳过" presents a plain one. The screen that
// pushed it stays beneath; it never pops itself.
class RegisterProViewController : public platform::ViewController,
                                  public LiftingTextFieldDelegate,
                                  public SmsCodeSender {
public:
    void viewDidLoad() override;

    // "点击获取": an SMS code to the number, with the 60-second wait before the next one.
    void getVerfiyCodeAction();
    // "同意协议并注册": checks the code and the password, registers, then logs in.
    void GoBtnClick();
    // "《注册协议》" shows or hides the agreement; its "知道了" hides it.
    void xieyiBtnClick();
    void knownAction();
    // "登录": the login screen.
    void loginBtnClick();
    // The eye: shows or hides the password.
    void yanjingBtnClick();
    // "跳过": a new tab shell, nothing stored.
    void rightButtonClick();

    // A tap on the background puts the keyboard away.
    void clickAct();

private:
    platform::View& liftedView() override { return *view(); }
    void buildForm(double W);
    void buildAgreement(double W, double H);
    void didLogin(const RegistrationRequest::Gift& gift);

    std::shared_ptr<platform::TextField> phoneTF;
    std::shared_ptr<platform::TextField> yanzhengTF;
    std::shared_ptr<platform::TextField> pwdTF;
    std::shared_ptr<platform::TextField> yaoqingTF;
    std::shared_ptr<platform::Button> codeBtn;
    std::shared_ptr<platform::Label> timeLB;
    std::shared_ptr<platform::Button> yanjingBtn;
    std::shared_ptr<platform::Button> GoBtn;
    std::shared_ptr<platform::Button> xieyiBtn;
    std::shared_ptr<platform::Button> loginBtn;
    std::shared_ptr<platform::View> xieyiView;
    RegistrationRequest registration{{platform::HUDMaskType::Black, true}};
};
