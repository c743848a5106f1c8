#include "Classes/shell/LoginRequest.h"

#include "Classes/net/APISDK.h"
#include "Classes/net/NetConnection.h"
#include "Classes/net/ResponseEnvelope.h"
#include "Classes/shell/LoginSession.h"
#include "Classes/shell/SessionAnswers.h"
#include "Classes/shell/SessionChecks.h"

using platform::ProgressHUD;
using platform::ValueRef;

void LoginRequest::send(std::weak_ptr<void> screen, const std::string& mobile, const std::string& password,
                        std::function<void()> loggedIn) {
    if (loginGate.isInFlight()) return;
    if (const std::string problem = SessionCheck::loginProblem(mobile, password); !problem.empty()) {
        return SessionAnswer::showError(problem, mask_);
    }
    loginGate.enter();
    ProgressHUD::showWithStatus("登录中", mask_);
    // `this` is part of the screen, so it lives as long as the screen does.
    APISDK::loginWithMobile(
        mobile, password,
        [this, screen = std::move(screen), loggedIn = std::move(loggedIn)](const ApiResult& result) {
            if (result.failed()) return;  // the road has shown its toast
            if (const auto alive = screen.lock()) return didLogin(result, loggedIn);
            if (ProgressHUD::isVisible()) ProgressHUD::dismiss();
        });
}

void LoginRequest::didLogin(const ApiResult& result, const std::function<void()>& loggedIn) {
    loginGate.leave();
    if (result.isError()) return ProgressHUD::showErrorWithStatus(result.error().errorInfo);
    const ValueRef answer = result.dictionary();
    // An answer that cannot be read as a login is a refusal, never a login, and says so.
    if (!answer["msg"].isDictionary() || !ResponseEnvelope::succeeded(answer)) {
        const ValueRef msg = answer["msg"];
        return ProgressHUD::showErrorWithStatus(isTrueString(msg) ? msg.text()
                                                                  : std::string(NetConnection::kSystemBusy));
    }
    ProgressHUD::dismiss();
    LoginSession::storeLoginAnswer(answer);
    loggedIn();
}
