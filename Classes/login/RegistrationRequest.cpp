#include "Classes/login/RegistrationRequest.h"

#include "Classes/forms/SessionAnswers.h"
#include "Classes/login/SessionChecks.h"
#include "Classes/net/APISDK.h"
#include "Classes/net/ResponseEnvelope.h"
#include "Classes/net/SystemBusy.h"
#include "Classes/session/Session.h"
#include "Platform/Services/AdvertisingIdentifier.h"

using platform::ProgressHUD;
using platform::ValueRef;

void RegistrationRequest::send(const Form& form, LoggedIn loggedIn) {
    if (register_.inFlight()) return;
    if (const std::string problem = SessionCheck::codeAndPasswordProblem(form.code, form.password);
        !problem.empty()) {
        return SessionAnswer::showError(problem, style_.mask);
    }
    const std::string idfa = platform::services::AdvertisingIdentifier::UUIDString();
    std::optional<Spinner> spinner;
    if (style_.showsSpinner) spinner = Spinner{"注册中", style_.mask};
    // The login that follows uses what was registered, whatever the fields hold by then.
    register_.start(
        [&](auto done) {
            APISDK::registerWithMobile(form.mobile, form.password, form.code, form.isAgree, form.inviter,
                                       idfa, done);
        },
        [this, form, loggedIn = std::move(loggedIn)](const Reply& result) {
            didRegister(result, form, loggedIn);
        },
        std::move(spinner));
}

void RegistrationRequest::didRegister(const Reply& result, const Form& form, LoggedIn loggedIn) {
    if (!SessionAnswer::isAccepted(result, style_.mask, "注册失败！")) return;
    ProgressHUD::showSuccessWithStatus("注册成功", style_.mask);
    // Handed on as the registration answer wrote them, a null included.
    const ValueRef registration = result.dictionary()["msg"];
    Gift gift;
    if (!registration["eCouponId"].isMissing()) gift.eCouponId = registration["eCouponId"].stringValue();
    if (!registration["reason"].isMissing()) gift.reason = registration["reason"].stringValue();
    // Still one at a time: the registration's own ending has just closed it.
    register_.start([&](auto done) { APISDK::loginWithMobile(form.mobile, form.password, done); },
                    [this, gift = std::move(gift), loggedIn = std::move(loggedIn)](const Reply& login) {
                        didLogin(login, gift, loggedIn);
                    });
}

void RegistrationRequest::didLogin(const Reply& result, const Gift& gift, const LoggedIn& loggedIn) {
    if (result.failed()) return;  // the road has shown its toast
    // Registered either way: after a refusal the user can log in on the login screen.
    if (result.isError()) return SessionAnswer::showError(result.error().errorInfo, style_.mask);
    const ValueRef answer = result.dictionary();
    if (!ResponseEnvelope::succeeded(answer) || !Session::storeLoginAnswer(answer)) {
        return SessionAnswer::showError(std::string(kSystemBusy), style_.mask);
    }
    loggedIn(gift);
}
