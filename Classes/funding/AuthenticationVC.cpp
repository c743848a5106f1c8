/*
 * Builds the identity step of a forgotten trade password: a name field and an identity-number
 * field with a next button. The two texts are checked locally first, then sent to the server for
 * verification; an accepted answer pushes the new-password screen from the second storyboard. The
 * fields and the button are held weakly, since the form's views own them. The cancel button and
 * backToIndex both leave through ForgottenTradePwdFlow, and identity_ runs the verification under
 * its one-at-a-time policy.
 */
#include "Classes/funding/AuthenticationVC.h"

#include "Classes/common/ViewControllerAdditions.h"
#include "Classes/forms/SessionAnswers.h"
#include "Classes/forms/SessionFormViews.h"
#include "Classes/funding/ForgottenTradePwdFlow.h"
#include "Classes/funding/TradePasswordChecks.h"
#include "Classes/funding/TradePasswordFormViews.h"
#include "Classes/funding/newTradePwdVC.h"
#include "Classes/login/LoginRoutes.h"
#include "Classes/net/APISDK.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/Storyboard.h"

using namespace platform;
using SessionForm::textOf;

void AuthenticationVC::viewDidLoad() {
    ViewController::viewDidLoad();
    view()->setBackgroundColor(Color::groupTableViewBackground());
    setTitleForNavigation(*this, "身份验证");
    // The cancel action captures the screen weakly, so the navigation button does not keep the
    // screen alive.
    ForgottenTradePwdFlow::setCancelButton(*this, [weak = weakSelf<AuthenticationVC>()] {
        if (const auto screen = weak.lock()) screen->backToIndex();
    });
    const auto delegate = weakSelf<TextFieldDelegate>();
    auto name = TradePasswordForm::textField(TradePasswordForm::kNamePlaceholder, delegate);
    auto idNumber = TradePasswordForm::textField(TradePasswordForm::kIdNumberPlaceholder, delegate);
    const auto form = TradePasswordForm::addFieldsForm(*view(), {{"姓名", name}, {"身份证号", idNumber}},
                                                       TradePasswordForm::kNextTitle);
    form.done->addTarget(sharedSelf<AuthenticationVC>(), &AuthenticationVC::doneAction,
                         ControlEvent::TouchUpInside);
    nameTX = name;
    authenticationTX = idNumber;
    doneBtn = form.done;
}

void AuthenticationVC::doneAction() {
    const std::string name = textOf(nameTX);
    const std::string idNumber = textOf(authenticationTX);
    // The local check runs first: a non-empty problem text is shown and nothing is sent.
    if (const std::string problem = TradePasswordCheck::identityProblem(name, idNumber); !problem.empty()) {
        return SessionAnswer::showError(problem);
    }
    identity_.start([&](auto done) { APISDK::getChangeTpwdPhoneCode_step3_name(name, idNumber, done); },
                    [this](const Reply& result) { didVerifyIdentity(result); });
}

void AuthenticationVC::didVerifyIdentity(const Reply& result) {
    // A session the server ended leads to the login; other failures have had their toast.
    if (answeredLoggedOut(result) || result.failed() || !SessionAnswer::isAccepted(result)) return;
    // Only a readable, accepted answer moves on; without a navigation stack nothing is pushed.
    if (const auto navigation = navigationController()) {
        navigation->pushViewController(
            Storyboard::named(kSecondStoryboard)->instantiate<newTradePwdVC>(newTradePwdVC::kIdentifier),
            true);
    }
}

void AuthenticationVC::backToIndex() {
    if (const auto navigation = navigationController()) ForgottenTradePwdFlow::returnToOpener(*navigation);
}

void AuthenticationVC::touchesBegan(const Touches& touches) {
    ViewController::touchesBegan(touches);
    // Either field may hold the keyboard, so both are asked to resign; a field already released is
    // skipped.
    for (const auto& field : {nameTX.lock(), authenticationTX.lock()}) {
        if (field) field->resignFirstResponder();
    }
}
