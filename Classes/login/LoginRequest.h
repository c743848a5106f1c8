#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Classes/net/Reply.h"
#include "Classes/net/RequestScope.h"
#include "Platform/UIKit/ProgressHUD.h"

// The login both login screens send: the checks of the two fields, one request at a time, the
// spinner and the answer's toasts. An accepted login is stored in the session before the
// screen hears of it; what follows is the screen's.
class LoginRequest {
public:
    // `mask`: the mask under the checks' toasts and the spinner.
    // A screen that goes with its login on the way takes the login's spinner with it (the
    // request's scope owns it).
    explicit LoginRequest(platform::HUDMaskType mask) : mask_(mask) {}
    LoginRequest(const LoginRequest&) = delete;
    LoginRequest& operator=(const LoginRequest&) = delete;

    // The screen holds this request: the answer reaches it, and `loggedIn` runs, only while the
    // screen lives. A tap while a login is on its way is ignored.
    void send(const std::string& mobile, const std::string& password, std::function<void()> loggedIn);

private:
    void didLogin(const Reply& result, const std::function<void()>& loggedIn);

    platform::HUDMaskType mask_;
    RequestScope login_{RequestScope::Policy::oneAtATime};
};
