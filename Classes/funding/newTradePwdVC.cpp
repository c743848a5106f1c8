/*
 * Runs the last screen of the forgotten-trade-password flow. viewDidLoad builds a two-field form
 * whose button calls doneAction, which checks both entries locally and then sends them through
 * reset_. didReset takes the reply and, when it is accepted, shows a success message and returns
 * to the opener through the flow. The fields and the button are held weakly, and touchesBegan
 * skips any field that is gone.
 */
#include "Classes/funding/newTradePwdVC.h"

#include "Classes/common/ViewControllerAdditions.h"
#include "Classes/forms/SessionAnswers.h"
#include "Classes/forms/SessionFormViews.h"
#include "Classes/funding/ForgottenTradePwdFlow.h"
#include "Classes/funding/TradePasswordChecks.h"
#include "Classes/funding/TradePasswordFormViews.h"
#include "Classes/login/LoginRoutes.h"
#include "Classes/net/APISDK.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ProgressHUD.h"

using namespace platform;
using SessionForm::textOf;

void newTradePwdVC::viewDidLoad() {
    ViewController::viewDidLoad();
    view()->setBackgroundColor(Color::groupTableViewBackground());
    setTitleForNavigation(*this, "设置新密码");
    // The cancel action holds the screen weakly, so the button does not keep it alive; once the
    // screen is gone, a tap does nothing.
    ForgottenTradePwdFlow::setCancelButton(*this, [weak = weakSelf<newTradePwdVC>()] {
        if (const auto screen = weak.lock()) screen->backToIndex();
    });
    // Both password fields report to this screen as their text-field delegate.
    const auto delegate = weakSelf<TextFieldDelegate>();
    auto pwd = TradePasswordForm::passwordField(TradePasswordForm::kNewPlaceholder, delegate);
    auto again = TradePasswordForm::passwordField(TradePasswordForm::kConfirmPlaceholder, delegate);
    const auto form =
        TradePasswordForm::addFieldsForm(*view(), {{"新密码", pwd}, {"确认密码", again}}, "确定");
    form.done->addTarget(sharedSelf<newTradePwdVC>(), &newTradePwdVC::doneAction,
                         ControlEvent::TouchUpInside);
    pwdTX = pwd;
    reSurePwdTX = again;
    doneBtn = form.done;
}

void newTradePwdVC::doneAction() {
    const std::string pwd = textOf(pwdTX);
    const std::string again = textOf(reSurePwdTX);
    // A non-empty problem text from the local check is shown as an error, and nothing is sent.
    if (const std::string problem = TradePasswordCheck::newPasswordProblem(pwd, again); !problem.empty()) {
        return SessionAnswer::showError(problem);
    }
    // Two unlike entries go out as they are: the server compares them.
    reset_.start([&](auto done) { APISDK::getChangeTpwdPhoneCode_step4_newPassword(pwd, again, done); },
                 [this](const Reply& result) { didReset(result); });
}

void newTradePwdVC::didReset(const Reply& result) {
    // A session the server ended leads to the login; other failures have had their toast.
    if (answeredLoggedOut(result) || result.failed() || !SessionAnswer::isAccepted(result)) return;
    // The session's trade-password flag stays: the user had one before and has one now.
    ProgressHUD::showSuccessWithStatus("重置新密码成功！");
    backToIndex();
}

void newTradePwdVC::backToIndex() {
    // Without a navigation controller the screen stays where it is.
    if (const auto navigation = navigationController()) ForgottenTradePwdFlow::returnToOpener(*navigation);
}

void newTradePwdVC::touchesBegan(const Touches& touches) {
    ViewController::touchesBegan(touches);
    // Each weak field is locked first; one that is already released is skipped.
    for (const auto& field : {pwdTX.lock(), reSurePwdTX.lock()}) {
        if (field) field->resignFirstResponder();
    }
}
