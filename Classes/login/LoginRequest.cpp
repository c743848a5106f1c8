#include "Classes/login/LoginRequest.h"

#include "Classes/forms/SessionAnswers.h"
#include "Classes/login/SessionChecks.h"
#include "Classes/net/APISDK.h"
#include "Classes/net/ResponseEnvelope.h"
#include "Classes/net/SystemBusy.h"
#include "Classes/session/Session.h"

using platform::ProgressHUD;
using platform::ValueRef;

void LoginRequest::send(const std::string& mobile, const std::string& password,
                        std::function<void()> loggedIn) {
    if (login_.inFlight()) return;
    if (const std::string problem = SessionCheck::loginProblem(mobile, password); !problem.empty()) {
        return SessionAnswer::showError(problem, mask_);
    }
    login_.start([&](auto done) { APISDK::loginWithMobile(mobile, password, done); },
                 [this, loggedIn = std::move(loggedIn)](const Reply& result) { didLogin(result, loggedIn); },
                 Spinner{"登录中", mask_});
}

void LoginRequest::didLogin(const Reply& result, const std::function<void()>& loggedIn) {
    if (result.failed()) return;  // the road has shown its toast
    if (result.isError()) return ProgressHUD::showErrorWithStatus(result.error().errorInfo);
    const ValueRef answer = result.dictionary();
    // An answer that cannot be read as a login is a refusal, never a login, and says so: one
    // that says success but hands over no token included (the session takes nothing from it).
    if (!ResponseEnvelope::succeeded(answer) || !Session::storeLoginAnswer(answer)) {
        const ValueRef msg = answer["msg"];
        return ProgressHUD::showErrorWithStatus(isTrueString(msg) ? msg.text() : std::string(kSystemBusy));
    }
    loggedIn();
}
