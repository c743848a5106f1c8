#pragma once

#include <memory>
#include <string>

#include "Classes/common/BaseViewController.h"
#include "Classes/forms/LiftingTextFieldDelegate.h"
#include "Classes/forms/SmsCodeSender.h"
#include "Classes/login/RegistrationRequest.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/ScrollView.h"
#include "Platform/UIKit/TextField.h"

// The older registration screen, opened by the storyboard launch screen: the same fields as
// RegisterProViewController on a full-screen scroll view without a navigation bar, with an
// agreement box that is sent as the agreement flag. After the registration and its automatic
// login it pushes the older home container with the registration's flags.
class RegisterViewController : public BaseViewController,
                               public LiftingTextFieldDelegate,
                               public platform::ScrollViewDelegate,
                               public SmsCodeSender {
public:
    static constexpr double kContentHeight = 736;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // "点击获取": an SMS code to the number, with the 60-second wait before the next one.
    void getVerfiyCodeAction();
    // "立即注册": checks the code and the password, registers, then logs in.
    void registerAction();
    // The agreement box.
    void agreeAction();
    // "《注册协议》" shows or hides the agreement; its "知道了" hides it.
    void xieyiAction();
    void knownAction();
    // "返回".
    void popAction();

    // "1" while the agreement box is ticked, "0" when not; sent with the registration.
    const std::string& isAgree() const { return isAgree_; }

private:
    platform::View& liftedView() override { return *view(); }
    void buildForm(double W);
    void buildAgreement(double W, double H);
    void didLogin(const RegistrationRequest::Gift& gift);

    std::shared_ptr<platform::ScrollView> bgScrollV;
    std::shared_ptr<platform::TextField> phoneTF;
    std::shared_ptr<platform::TextField> codeTF;
    std::shared_ptr<platform::TextField> pwdTF;
    std::shared_ptr<platform::TextField> inviteFriendPhone;
    std::shared_ptr<platform::Button> codeBtn;
    std::shared_ptr<platform::Label> timeLB;
    std::shared_ptr<platform::Button> nextStepBtn;
    std::shared_ptr<platform::Button> agreeBtn;
    std::shared_ptr<platform::Button> xieyiBtn;
    std::shared_ptr<platform::View> xieyiView;
    std::string isAgree_ = "1";
    RegistrationRequest registration{{platform::HUDMaskType::None, false}};
};
