/*
 * The first screen of trade-password recovery. `viewDidLoad` builds a two-field form, wires the
 * code and next buttons, and keeps weak references to the form's controls. It also attaches the
 * countdown to the time label and the code button, then tells the server a recovery has started.
 * The code button checks the typed number before asking for an SMS code. The next button checks
 * the number and the code, sends the code through `verify_`, and on acceptance `didVerifyCode`
 * pushes the identity step from "SecondStoryboard".
 */
#include "Classes/funding/MobileNumberVerificationVC.h"

#include "Classes/common/ViewControllerAdditions.h"
#include "Classes/forms/SessionAnswers.h"
#include "Classes/forms/SessionFormViews.h"
#include "Classes/funding/AuthenticationVC.h"
#include "Classes/funding/ForgottenTradePwdFlow.h"
#include "Classes/funding/TradePasswordChecks.h"
#include "Classes/funding/TradePasswordFormViews.h"
#include "Classes/login/LoginRoutes.h"
#include "Classes/net/APISDK.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/Storyboard.h"

using namespace platform;
using SessionForm::textOf;

namespace {

// The countdown waits until the code has been sent, and no HUD mask is shown while the request
// runs.
constexpr SmsCodeSender::CodeRequestStyle kCodeRequest{SmsCodeSender::CodeRequestStyle::WaitStarts::OnceSent,
                                                       false, HUDMaskType::None};
constexpr double kTimeLabelRadius = 3;

}  // namespace

void MobileNumberVerificationVC::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    // The bar is made visible, without animation, each time the screen appears.
    if (const auto navigation = navigationController()) navigation->setNavigationBarHidden(false, false);
}

void MobileNumberVerificationVC::viewDidLoad() {
    ViewController::viewDidLoad();
    view()->setBackgroundColor(Color::groupTableViewBackground());
    setTitleForNavigation(*this, "手机号验证");
    // The fields get a weak delegate, so they do not keep the screen alive.
    const auto delegate = weakSelf<TextFieldDelegate>();
    auto phone = TradePasswordForm::numberField(TradePasswordForm::kMobilePlaceholder, delegate);
    auto code = TradePasswordForm::numberField(TradePasswordForm::kCodePlaceholder, delegate);
    const auto form = TradePasswordForm::addFieldsForm(*view(), {{"手机号", phone}, {"验证码", code}},
                                                       TradePasswordForm::kNextTitle, 1);
    const auto self = sharedSelf<MobileNumberVerificationVC>();
    form.codeButton->addTarget(self, &MobileNumberVerificationVC::getCodeAction, ControlEvent::TouchUpInside);
    form.done->addTarget(self, &MobileNumberVerificationVC::doneAction, ControlEvent::TouchUpInside);
    form.timeLabel->setCornerRadius(kTimeLabelRadius);
    form.timeLabel->setClipsToBounds(true);
    // These are weak references, so the screen does not extend the controls' lifetime. `textOf`
    // reads through them.
    phoneTX = phone;
    verfiyCodeTX = code;
    codeBtn = form.codeButton;
    timeLB = form.timeLabel;
    doneBtn = form.done;
    // The countdown is bound to the label and the button that were just stored.
    countdown.attach(timeLB, codeBtn);
    // The recovery start is sent every time the view loads.
    forgetTradePwd();
}

void MobileNumberVerificationVC::forgetTradePwd() {
    // Only a refusal is shown; the steps that follow need nothing from the answer.
    start_.start([](auto done) { APISDK::forgetTradePwd_callback(done); },
                 [](const Reply& result) {
                     if (result.isError()) SessionAnswer::showError(result.error().errorInfo);
                 });
}

void MobileNumberVerificationVC::getCodeAction() {
    const std::string mobile = textOf(phoneTX);
    // An empty problem text means the number passed. Otherwise the text is shown and no request is
    // made.
    if (const std::string problem = TradePasswordCheck::codeRequestProblem(mobile); !problem.empty()) {
        return SessionAnswer::showError(problem);
    }
    requestCode(&APISDK::getChangeTpwdPhoneCode, mobile, kCodeRequest, verfiyCodeTX);
}

void MobileNumberVerificationVC::doneAction() {
    const std::string code = textOf(verfiyCodeTX);
    if (const std::string problem = TradePasswordCheck::mobileStepProblem(textOf(phoneTX), code);
        !problem.empty()) {
        return SessionAnswer::showError(problem);
    }
    // The server knows the number from the code request; only the code goes.
    verify_.start([&](auto done) { APISDK::getChangeTpwdPhoneCode_step2_verfiyCode(code, done); },
                  [this](const Reply& result) { didVerifyCode(result); });
}

void MobileNumberVerificationVC::didVerifyCode(const Reply& result) {
    // A session the server ended leads to the login; other failures have had their toast.
    if (answeredLoggedOut(result) || result.failed() || !SessionAnswer::isAccepted(result)) return;
    const auto navigation = navigationController();
    // Without a navigation controller, the screen stays where it is.
    if (!navigation) return;
    navigation->pushViewController(
        Storyboard::named(kSecondStoryboard)->instantiate<AuthenticationVC>(AuthenticationVC::kIdentifier),
        true);
}

bool MobileNumberVerificationVC::textFieldShouldReturn(TextField&) {
    // Returning true lets the return key act normally, and nothing else happens.
    return true;
}

void MobileNumberVerificationVC::touchesBegan(const Touches& touches) {
    ViewController::touchesBegan(touches);
    view()->endEditing(true);
}
