/*
 * Runs the change-of-number screen. buildForm lays out four fields and keeps weak references to
 * them. getCodeAction checks the two numbers and asks for an SMS code to the new one. doneAction
 * validates all four fields and then sends the change through update_. Only an accepted reply
 * reaches didUpdate, which moves the session's number and the stored gesture pattern to the new
 * number, pops the screen and shows the success toast.
 */
#include "Classes/login/ModPhoneViewController.h"

#include "Classes/forms/SessionAnswers.h"
#include "Classes/forms/SessionFormViews.h"
#include "Classes/login/LoginRoutes.h"
#include "Classes/login/SessionChecks.h"
#include "Classes/net/APISDK.h"
#include "Classes/session/GestureStore.h"
#include "Classes/session/Session.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/Utf16.h"

using namespace platform;
using SessionForm::textOf;

namespace {

// The wait starts only once the code is on its way.
constexpr SmsCodeSender::CodeRequestStyle kModPhoneCodeRequest{
    SmsCodeSender::CodeRequestStyle::WaitStarts::OnceSent, false, HUDMaskType::None};

}  // namespace

void ModPhoneViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("修改手机号");
    buildForm();
    // Must come after buildForm, because timeLB and codeBtn are assigned there; attaching earlier
    // would hand the countdown empty references.
    countdown.attach(timeLB, codeBtn);
}

// The form as the interface file lays it out.
void ModPhoneViewController::buildForm() {
    // The fields report to this screen only through a weak reference, so they do not keep it
    // alive.
    const auto delegate = weakSelf<TextFieldDelegate>();
    auto oldPhone = SessionForm::field({}, "请输入当前手机号", KeyboardType::NumberPad, delegate);
    auto newPhone = SessionForm::field({}, "请输入新手机号", KeyboardType::NumberPad, delegate);
    auto codeField = SessionForm::field({}, "请输入验证码", KeyboardType::NumberPad, delegate);
    auto pwd = SessionForm::field({}, "请输入登录密码", KeyboardType::ASCIICapable, delegate, true);

    const auto form = SessionForm::addCodeForm(
        *view(), {{"当前手机号", oldPhone}, {"新手机号", newPhone}, {"验证码", codeField}, {"登录密码", pwd}},
        2);
    // Both buttons are wired to member functions on the shared instance; the form's view hierarchy
    // holds the controls, and the members below only observe them weakly.
    const auto self = sharedSelf<ModPhoneViewController>();
    form.code.button->addTarget(self, &ModPhoneViewController::getCodeAction, ControlEvent::TouchUpInside);
    form.done->addTarget(self, &ModPhoneViewController::doneAction, ControlEvent::TouchUpInside);

    oldPhoneTX = oldPhone;
    newPhoneTX = newPhone;
    verfiyCodeTX = codeField;
    oldPwdTX = pwd;
    codeBtn = form.code.button;
    timeLB = form.code.timeLabel;
    doneBtn = form.done;
}

// The equality test runs before the length test. Two empty fields therefore answer "手机号不能相同", not
// "手机号码有误".
void ModPhoneViewController::getCodeAction() {
    const std::string oldMobile = textOf(oldPhoneTX);
    const std::string newMobile = textOf(newPhoneTX);
    if (oldMobile == newMobile) return SessionAnswer::showError("手机号不能相同");
    // Length is counted in UTF-16 units, so exactly 11 digits pass; a 10-digit or 12-digit entry
    // in either field fails.
    if (utf16Length(oldMobile) != 11 || utf16Length(newMobile) != 11) {
        return SessionAnswer::showError("手机号码有误");
    }
    // The code is requested for the new number, and the wait starts only once sending succeeds.
    requestCode(&APISDK::getModifyPhoneVerifyCode, newMobile, kModPhoneCodeRequest, verfiyCodeTX);
}

void ModPhoneViewController::doneAction() {
    const std::string oldMobile = textOf(oldPhoneTX);
    const std::string newMobile = textOf(newPhoneTX);
    const std::string code = textOf(verfiyCodeTX);
    const std::string pwd = textOf(oldPwdTX);
    if (const std::string problem =
            SessionCheck::mobileCodeAndPasswordProblem({oldMobile, newMobile}, code, pwd);
        !problem.empty()) {
        return SessionAnswer::showError(problem);
    }
    // The first callback issues the request with the values read above. The second handles the
    // reply and gets the two numbers by value, so it does not depend on this call's locals.
    update_.start(
        [&](auto done) { APISDK::updateMobile(oldMobile, code, pwd, newMobile, kSignPlaceholder, done); },
        [this, oldMobile, newMobile](const Reply& result) {
            // The road has shown its toast; a session that ended leads to the login.
            if (answeredLoggedOut(result) || result.failed()) return;
            // Reached only for a reply that neither ended the session nor failed.
            didUpdate(result, oldMobile, newMobile);
        });
}

void ModPhoneViewController::didUpdate(const Reply& result, const std::string& oldMobile,
                                       const std::string& newMobile) {
    // A reply the server did not accept changes nothing stored and leaves the screen open.
    if (!SessionAnswer::isAccepted(result)) return;

    // The session follows the number the server now knows the user by; the gesture entry is
    // keyed by the number the session held.
    std::string sessionMobile = Session::mobile();
    // With no number in the session, the typed current number keys the gesture lookup instead.
    if (sessionMobile.empty()) sessionMobile = oldMobile;
    Session::setMobile(newMobile);
    // If the old and new numbers are the same, the gesture entry already sits under the right key
    // and is left alone.
    if (sessionMobile != newMobile) {
        if (const auto pattern = GestureStore::patternFor(sessionMobile)) {
            // The old entry is removed only after the save under the new number succeeds, so a
            // failed save keeps the pattern under the old number rather than losing it.
            if (GestureStore::save(newMobile, *pattern)) GestureStore::remove(sessionMobile);
        }
    }

    // Leave first, so the toast belongs to the page underneath and stays its time.
    if (const auto navigation = navigationController()) navigation->popViewController(true);
    ProgressHUD::showSuccessWithStatus("修改成功");
}

// endEditing(true) makes whichever field is editing give up the keyboard.
void ModPhoneViewController::touchesBegan(const Touches& touches) {
    BaseViewController::touchesBegan(touches);
    view()->endEditing(true);
}
