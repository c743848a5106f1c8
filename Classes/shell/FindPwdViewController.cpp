/*
 * Resets the login password by phone: the user enters an 11-character number, asks for a code,
 * then enters the code and the new password twice. Asking for a code takes two requests in a row:
 * the number is verified first, then the code is requested. The countdown, attached to the code
 * button and its label, starts only when the server reports success and stops when the screen
 * disappears. Each request's callback holds the screen weakly, so an answer for a screen that is
 * already gone is ignored. A successful reset pops the screen.
 */
#include "Classes/shell/FindPwdViewController.h"

#include "Classes/net/APISDK.h"
#include "Classes/net/NetConnection.h"
#include "Classes/shell/SessionFormViews.h"
#include "Classes/shell/ViewControllerAdditions.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/Utf16.h"

using namespace platform;
using SessionForm::textOf;

namespace {

// Every failure, whether found locally or reported by the server, is shown the same way, as an
// error HUD.
void showError(const std::string& text) {
    ProgressHUD::showErrorWithStatus(text);
}

}  // namespace

void FindPwdViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    view()->setBackgroundColor(Color::groupTableViewBackground());
    setTitleForNavigation(*this, "重置登录密码");
    buildForm();
    // The countdown needs the label and button that buildForm makes, so it is attached after the
    // form is built.
    countdown.attach(timeLB, codeBtn);
}

// The form as the interface file lays it out.
void FindPwdViewController::buildForm() {
    // Widths come from the view's width at load. The done button spans it less 20 on each side.
    const double W = view()->bounds().width();
    const auto delegate = weakSelf<TextFieldDelegate>();
    auto phone = SessionForm::field({}, "请输入手机号", KeyboardType::NumberPad, delegate);
    auto code = SessionForm::field({}, "请输入验证码", KeyboardType::NumberPad, delegate);
    auto newPwd = SessionForm::field({}, "请输入新密码", KeyboardType::ASCIICapable, delegate, true);
    auto confirm = SessionForm::field({}, "请再次输入新密码", KeyboardType::ASCIICapable, delegate, true);

    auto panel = SessionForm::rowsPanel(20, W, 4);
    SessionForm::addRow(*panel, 0, "手机号", phone);
    // The code row's field is narrowed to 115, which leaves room on its right for the 95-wide
    // button and label. Both sit 5 past the field, at its height.
    const Rect codeFrame = SessionForm::addRow(*panel, 1, "验证码", code, 115);
    SessionForm::addRow(*panel, 2, "新密码", newPwd);
    SessionForm::addRow(*panel, 3, "确认密码", confirm);

    const Rect buttonFrame{codeFrame.maxX() + 5, codeFrame.y(), 95, 30};
    auto button = SessionForm::textButton(buttonFrame, "获取验证码", SessionForm::blue());
    button->addTarget(sharedSelf<FindPwdViewController>(), &FindPwdViewController::getCodeAction,
                      ControlEvent::TouchUpInside);
    // The label lies exactly over the button and starts hidden, so the countdown can show one in
    // place of the other.
    auto label = std::make_shared<Label>(buttonFrame);
    label->setTextAlignment(TextAlignment::Center);
    label->setTextColor(SessionForm::blue());
    label->setHidden(true);
    panel->addSubview(button);
    panel->addSubview(label);
    view()->addSubview(panel);

    auto done = SessionForm::mainButton({20, panel->frame().maxY() + 30, W - 40, 45}, "确定");
    done->addTarget(sharedSelf<FindPwdViewController>(), &FindPwdViewController::doneAction,
                    ControlEvent::TouchUpInside);
    view()->addSubview(done);

    // The fields are kept as weak references, read through lock or textOf. The views themselves
    // belong to the view tree.
    phoneTX = phone;
    verfiyCodeTX = code;
    newPwdTX = newPwd;
    confirPwdTX = confirm;
    codeBtn = button;
    timeLB = label;
    doneBtn = done;
}

void FindPwdViewController::viewDidDisappear(bool animated) {
    ViewController::viewDidDisappear(animated);
    countdown.stop();
}

void FindPwdViewController::getCodeAction() {
    const std::string mobile = textOf(phoneTX);
    // The length counts UTF-16 units. "13800138000" passes with 11, while a 10-digit entry stops
    // here without any request.
    if (utf16Length(mobile) != 11) return showError("手机号码有误");
    APISDK::verfiyMobile(mobile, [weak = weakSelf<FindPwdViewController>(), mobile](const ApiResult& result) {
        if (const auto screen = weak.lock()) screen->didVerifyMobile(result, mobile);
    });
}

void FindPwdViewController::didVerifyMobile(const ApiResult& result, const std::string& mobile) {
    // A failed verification shows the server's errorInfo, and no code is requested.
    if (result.isError()) return showError(result.error().errorInfo);
    APISDK::getFindPWDVerifyCode(mobile, [weak = weakSelf<FindPwdViewController>()](const ApiResult& answer) {
        if (const auto screen = weak.lock()) screen->didGetCode(answer);
    });
}

void FindPwdViewController::didGetCode(const ApiResult& result) {
    if (result.isError()) return showError(result.error().errorInfo);
    // An answer that is not an error but lacks a true "success" shows the generic busy message.
    if (!result.dictionary()["success"].boolValue())
        return showError(std::string(NetConnection::kSystemBusy));
    ProgressHUD::showSuccessWithStatus("验证码已发，请注意查收！");
    if (const auto code = verfiyCodeTX.lock()) code->becomeFirstResponder();
    // The wait starts only once the code is on its way.
    checkTime();
}

void FindPwdViewController::doneAction() {
    const std::string mobile = textOf(phoneTX);
    const std::string code = textOf(verfiyCodeTX);
    const std::string newPwd = textOf(newPwdTX);
    const std::string confirm = textOf(confirPwdTX);
    // The checks run in this order and only the first failure is shown. For example, a 4-character
    // code with a 5-character password fails on the password, and "abcdef" against "abcdeg" fails
    // on the mismatch.
    if (utf16Length(mobile) != 11) return showError("手机号码有误！");
    if (utf16Length(code) <= 3) return showError("验证码有误！");
    if (utf16Length(newPwd) <= 5) return showError("密码至少为6位！");
    if (newPwd != confirm) return showError("两次密码不一致！");
    // Both password entries are sent, along with the number and code as they read at the tap.
    APISDK::resetPasswordWithMobile(newPwd, confirm, mobile, code,
                                    [weak = weakSelf<FindPwdViewController>()](const ApiResult& result) {
                                        if (const auto screen = weak.lock()) screen->didReset(result);
                                    });
}

void FindPwdViewController::didReset(const ApiResult& result) {
    if (result.isError()) return showError(result.error().errorInfo);
    if (!result.dictionary()["success"].boolValue())
        return showError(std::string(NetConnection::kSystemBusy));
    ProgressHUD::showSuccessWithStatus("重置成功！");
    // The screen pops back only when it sits in a navigation stack.
    if (const auto navigation = navigationController()) navigation->popViewController(true);
}

// Return in the new-password field moves to the confirm field, and return in the confirm field
// submits as the done button does. Any other field just accepts the return.
bool FindPwdViewController::textFieldShouldReturn(TextField& field) {
    const auto newPwd = newPwdTX.lock();
    const auto confirm = confirPwdTX.lock();
    if (&field == newPwd.get() && confirm) {
        confirm->becomeFirstResponder();
    } else if (&field == confirm.get()) {
        doneAction();
    }
    return true;
}

void FindPwdViewController::touchesBegan(const Touches& touches) {
    ViewController::touchesBegan(touches);
    // A tap on the background closes the keyboard, whichever field has it.
    view()->endEditing(true);
}
