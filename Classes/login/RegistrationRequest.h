#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Classes/net/Reply.h"
#include "Classes/net/RequestScope.h"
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

    // A screen that goes with its registration on the way takes the spinner with it (the
    // request's scope owns it).
    explicit RegistrationRequest(Style style) : style_(style) {}
    RegistrationRequest(const RegistrationRequest&) = delete;
    RegistrationRequest& operator=(const RegistrationRequest&) = delete;

    // The screen holds this request: the answers reach it, and `loggedIn` runs, only while the
    // screen lives. A tap while the registration or its login is on its way is ignored. The
    // number is not checked here: the server judges it.
    void send(const Form& form, std::function<void(const Gift&)> loggedIn);

private:
    using LoggedIn = std::function<void(const Gift&)>;
    void didRegister(const Reply& result, const Form& form, LoggedIn loggedIn);
    void didLogin(const Reply& result, const Gift& gift, const LoggedIn& loggedIn);

    Style style_;
    // The registration and then its login: one at a time.
    RequestScope register_{RequestScope::Policy::oneAtATime};
};
