#include "Classes/funding/TradPwdFormController.h"

#include <algorithm>

#include "Classes/common/ViewControllerAdditions.h"
#include "Classes/forms/KeyboardLift.h"
#include "Classes/forms/SessionAnswers.h"
#include "Classes/forms/SessionFormViews.h"
#include "Classes/funding/TradePasswordChecks.h"
#include "Classes/funding/TradePasswordFormViews.h"
#include "Classes/login/LoginRoutes.h"
#include "Classes/net/APISDK.h"
#include "Classes/session/Session.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;
using SessionForm::textOf;

namespace {

// The first trade password has no current one: the API operation then leaves the field out.
constexpr const char* kNoCurrentPassword = "NOT";

// The code is asked for at a tap; the wait starts once it is on its way.
constexpr SmsCodeSender::CodeRequestStyle kTradePwdCodeRequest{
    SmsCodeSender::CodeRequestStyle::WaitStarts::OnceSent, false, HUDMaskType::None};

// The code field moves the form up, so the keyboard leaves it in sight: at most to this top.
constexpr double kLiftedY = -80;
constexpr double kLiftDuration = 0.6;
constexpr double kSettleDuration = 0.3;

}  // namespace

void TradPwdFormController::viewDidLoad() {
    ViewController::viewDidLoad();
    view()->setBackgroundColor(Color::groupTableViewBackground());
    setTitleForNavigation(*this, variant_.title);
    const auto form =
        TradePasswordForm::addSetForm(*view(), weakSelf<TextFieldDelegate>(), variant_.asksCurrentPassword);
    const auto self = sharedSelf<TradPwdFormController>();
    form.codeButton->addTarget(self, &TradPwdFormController::getCodeAction, ControlEvent::TouchUpInside);
    form.done->addTarget(self, &TradPwdFormController::doneAction, ControlEvent::TouchUpInside);
    phoneLB = form.phone;
    verfiyCodeTX = form.code;
    oldPwdTX = form.current;
    newPwdTX = form.newPwd;
    confirPwdTX = form.confirm;
    codeBtn = form.codeButton;
    timeLB = form.timeLabel;
    doneBtn = form.done;
    countdown.attach(timeLB, codeBtn);

    form.phone->setText(TradePasswordCheck::maskedMobile(Session::mobile()));
}

void TradPwdFormController::getCodeAction() {
    const auto phone = phoneLB.lock();
    const std::string mobile = phone ? phone->text() : std::string();
    if (const std::string problem = TradePasswordCheck::codeRequestProblem(mobile); !problem.empty()) {
        return SessionAnswer::showError(problem);
    }
    requestCode(&APISDK::getTPVerifyCode, mobile, kTradePwdCodeRequest,
                variant_.focusesCodeField ? verfiyCodeTX : std::weak_ptr<TextField>());
}

void TradPwdFormController::doneAction() {
    const auto phone = phoneLB.lock();
    const std::string mobile = phone ? phone->text() : std::string();
    const std::string code = textOf(verfiyCodeTX);
    const std::string newPwd = textOf(newPwdTX);
    const std::string confirm = textOf(confirPwdTX);
    if (const std::string problem = variant_.check(mobile, code, newPwd, confirm); !problem.empty()) {
        return SessionAnswer::showError(problem);
    }
    // The current password goes out as typed; only the server knows it.
    const std::string current = variant_.asksCurrentPassword ? textOf(oldPwdTX) : kNoCurrentPassword;
    modify_.start(
        [&](auto done) { APISDK::modifyTPPasswordWithMobile(mobile, code, current, newPwd, confirm, done); },
        [this](const Reply& result) { didModify(result); });
}

void TradPwdFormController::didModify(const Reply& result) {
    // Only an answer that says it succeeded sets anything; the form stays as typed otherwise.
    // A failure has had its toast from the road.
    // A session the server ended leads to the login; other failures have had their toast.
    if (answeredLoggedOut(result) || result.failed() || !SessionAnswer::isAccepted(result)) return;
    didSetPassword();
    ProgressHUD::showSuccessWithStatus("设置成功");
    if (const auto navigation = navigationController()) navigation->popViewController(true);
}

// The form moves up only as far as the keyboard needs (no further than to kLiftedY), so the
// rows above the code field stay in sight where the keyboard leaves room for them, and it grows
// by as much, so that it still reaches the screen's foot instead of leaving a band under it.
bool TradPwdFormController::textFieldShouldBeginEditing(TextField& field) {
    if (&field == verfiyCodeTX.lock().get() && !restingFrame_) {
        const Rect resting = view()->frame();
        const Rect screen = Screen::main().bounds();
        const double fieldBottom = field.convertRectToView(field.bounds(), nullptr).maxY();
        const double needed = fieldBottom - (screen.height() - KeyboardLift::kKeyboardRoom);
        const double lift = std::clamp(needed, 0.0, std::max(0.0, resting.y() - kLiftedY));
        if (lift > 0) {
            restingFrame_ = resting;
            const double top = resting.y() - lift;
            const Rect lifted{resting.x(), top, resting.width(),
                              std::max(resting.height() + lift, screen.height() - top)};
            View::animate(kLiftDuration, [view = view(), lifted] { view->setFrame(lifted); });
        }
    }
    return true;
}

bool TradPwdFormController::textFieldShouldEndEditing(TextField& field) {
    if (&field == verfiyCodeTX.lock().get() && restingFrame_) {
        View::animate(kSettleDuration, [view = view(), frame = *restingFrame_] { view->setFrame(frame); });
        restingFrame_.reset();
    }
    return true;
}

void TradPwdFormController::touchesBegan(const Touches& touches) {
    ViewController::touchesBegan(touches);
    view()->endEditing(true);
}
