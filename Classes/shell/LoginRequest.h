#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Classes/net/ApiResult.h"
#include "Classes/shell/RequestGate.h"
#include "Platform/UIKit/ProgressHUD.h"

// The login both login screens send: the checks of the two fields, one request at a time, the
// spinner and the answer's toasts. An accepted login is stored in the session before the
// screen hears of it; what follows is the screen's.
class LoginRequest {
public:
    // `mask`: the mask under the checks' toasts and the spinner.
    explicit LoginRequest(platform::HUDMaskType mask) : mask_(mask) {}
    LoginRequest(const LoginRequest&) = delete;
    LoginRequest& operator=(const LoginRequest&) = delete;

    // `screen` is the screen that holds this request: the answer reaches it only while the
    // screen lives, and `loggedIn` runs only then.
    void send(std::weak_ptr<void> screen, const std::string& mobile, const std::string& password,
              std::function<void()> loggedIn);

private:
    void didLogin(const ApiResult& result, const std::function<void()>& loggedIn);

    platform::HUDMaskType mask_;
    RequestGate loginGate;
};
