/*
 * Resets a forgotten password in two stages. getCodeAction has the server check the number under
 * verify_, and didVerifyMobile then has the code sent through requestCode with kCodeRequest.
 * doneAction checks the fields, then sends the reset under reset_, and didReset pops the screen
 * once the answer is accepted. buildForm fills the weak field and button pointers that viewDidLoad
 * hands to countdown, so it has to run before attach.
 */
#include "Classes/login/FindPwdViewController.h"

#include "Classes/common/ViewControllerAdditions.h"
#include "Classes/forms/SessionAnswers.h"
#include "Classes/forms/SessionFormViews.h"
#include "Classes/login/SessionChecks.h"
#include "Classes/net/APISDK.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/Utf16.h"

using namespace platform;
using SessionForm::textOf;

namespace {

// The code is sent once the number proved registered; the wait starts only once it is on its way.
constexpr SmsCodeSender::CodeRequestStyle kCodeRequest{SmsCodeSender::CodeRequestStyle::WaitStarts::OnceSent,
                                                       false, HUDMaskType::None};

}  // namespace

void FindPwdViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    view()->setBackgroundColor(Color::groupTableViewBackground());
    setTitleForNavigation(*this, "重置登录密码");
    buildForm();
    // timeLB and codeBtn are still empty until buildForm has assigned them, hence this order.
    countdown.attach(timeLB, codeBtn);
}

// The form as the interface file lays it out.
void FindPwdViewController::buildForm() {
    const auto delegate = weakSelf<TextFieldDelegate>();
    auto phone = SessionForm::field({}, "请输入手机号", KeyboardType::NumberPad, delegate);
    auto codeField = SessionForm::field({}, "请输入验证码", KeyboardType::NumberPad, delegate);
    auto newPwd = SessionForm::field({}, "请输入新密码", KeyboardType::ASCIICapable, delegate, true);
    auto confirm = SessionForm::field({}, "请再次输入新密码", KeyboardType::ASCIICapable, delegate, true);

    // The rows come back in the order given; the code row's button and time label are returned in
    // form.code.
    const auto form = SessionForm::addCodeForm(
        *view(), {{"手机号", phone}, {"验证码", codeField}, {"新密码", newPwd}, {"确认密码", confirm}}, 1);
    const auto self = sharedSelf<FindPwdViewController>();
    form.code.button->addTarget(self, &FindPwdViewController::getCodeAction, ControlEvent::TouchUpInside);
    form.done->addTarget(self, &FindPwdViewController::doneAction, ControlEvent::TouchUpInside);

    // Kept only as weak pointers, so every later use has to lock them first, as
    // textFieldShouldReturn does.
    phoneTX = phone;
    verfiyCodeTX = codeField;
    newPwdTX = newPwd;
    confirPwdTX = confirm;
    codeBtn = form.code.button;
    timeLB = form.code.timeLabel;
    doneBtn = form.done;
}

void FindPwdViewController::getCodeAction() {
    const std::string mobile = textOf(phoneTX);
    // utf16Length counts UTF-16 units, so an 11-digit number gives 11 and passes. Any other
    // length, including an empty field (0), stops here before any request is made.
    if (utf16Length(mobile) != 11) return SessionAnswer::showError("手机号码有误");
    // mobile is captured by value in the completion because the answer arrives after getCodeAction
    // has returned.
    verify_.start([&](auto done) { APISDK::verfiyMobile(mobile, done); },
                  [this, mobile](const Reply& result) {
                      if (result.failed()) return;  // the road has shown its toast
                      didVerifyMobile(result, mobile);
                  });
}

void FindPwdViewController::didVerifyMobile(const Reply& result, const std::string& mobile) {
    // An answer that arrived but carries an error shows the server's errorInfo, and no code is
    // requested.
    if (result.isError()) return SessionAnswer::showError(result.error().errorInfo);
    requestCode(&APISDK::getFindPWDVerifyCode, mobile, kCodeRequest, verfiyCodeTX);
}

void FindPwdViewController::doneAction() {
    const std::string mobile = textOf(phoneTX);
    const std::string code = textOf(verfiyCodeTX);
    const std::string newPwd = textOf(newPwdTX);
    const std::string confirm = textOf(confirPwdTX);
    // The mobile, code and password checks come first; only the first problem found is shown.
    if (const std::string problem = SessionCheck::mobileCodeAndPasswordProblem({mobile}, code, newPwd);
        !problem.empty()) {
        return SessionAnswer::showError(problem);
    }
    // The match is checked after the other checks; the repetition is also sent to the server.
    if (newPwd != confirm) return SessionAnswer::showError("两次密码不一致！");
    reset_.start([&](auto done) { APISDK::resetPasswordWithMobile(newPwd, confirm, mobile, code, done); },
                 [this](const Reply& result) {
                     if (result.failed()) return;  // the road has shown its toast
                     didReset(result);
                 });
}

void FindPwdViewController::didReset(const Reply& result) {
    // A reply that is not accepted ends here: no success HUD and no pop.
    if (!SessionAnswer::isAccepted(result)) return;
    ProgressHUD::showSuccessWithStatus("重置成功！");
    // Without a navigation controller the success HUD still shows, but the screen stays where it
    // is.
    if (const auto navigation = navigationController()) navigation->popViewController(true);
}

bool FindPwdViewController::textFieldShouldReturn(TextField& field) {
    // Either field may be gone; a lock then yields null, and the address of a live field never
    // equals null, so nothing happens for it.
    const auto newPwd = newPwdTX.lock();
    const auto confirm = confirPwdTX.lock();
    // Return on the new password moves focus only while the repetition still exists; return on the
    // phone or code field only returns true.
    if (&field == newPwd.get() && confirm) {
        confirm->becomeFirstResponder();
    } else if (&field == confirm.get()) {
        doneAction();
    }
    return true;
}

void FindPwdViewController::touchesBegan(const Touches& touches) {
    ViewController::touchesBegan(touches);
    view()->endEditing(true);
}
