#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Classes/net/ApiResult.h"
#include "Classes/shell/RequestGate.h"
#include "Platform/UIKit/ProgressHUD.h"

// The registration both registration screens send: the checks of the code and the password,
// one request at a time, the registration, then the login with what was registered. An
// accepted login is stored in the session before the screen hears of it, with the gift flags
// of the registration; what follows is the screen's.
class RegistrationRequest {
public:
    struct Style {
        // The mask under the toasts (and the spinner).
        platform::HUDMaskType mask;
        // Whether "注册中" spins while the registration is on its way.
        bool showsSpinner;
    };

    struct Form {
        std::string mobile;
        std::string password;
        std::string code;
        std::string isAgree;  // "1" or "0"
        std::string inviter;  // a mobile number or an invitation code; may be empty
    };

    // What the accepted registration's `msg` gives for the first screen after it, each as the
    // answer wrote it (a null reads empty), absent where the answer lacks it.
    struct Gift {
        std::optional<std::string> eCouponId;
        std::optional<std::string> reason;
    };

    explicit RegistrationRequest(Style style) : style_(style) {}
    RegistrationRequest(const RegistrationRequest&) = delete;
    RegistrationRequest& operator=(const RegistrationRequest&) = delete;

    // `screen` is the screen that holds this request: the answers reach it only while the
    // screen lives, and `loggedIn` runs only then. The number is not checked here: the server
    // judges it.
    void send(std::weak_ptr<void> screen, const Form& form, std::function<void(const Gift&)> loggedIn);

private:
    using LoggedIn = std::function<void(const Gift&)>;
    void didRegister(const ApiResult& result, std::weak_ptr<void> screen, const Form& form,
                     LoggedIn loggedIn);
    void didLogin(const ApiResult& result, const Gift& gift, const LoggedIn& loggedIn);

    Style style_;
    RequestGate registerGate;
};
