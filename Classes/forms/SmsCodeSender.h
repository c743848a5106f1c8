#pragma once

#include <memory>
#include <string>

#include "Classes/forms/ResendCountdown.h"
#include "Classes/net/Reply.h"
#include "Classes/net/RequestScope.h"
#include "Platform/UIKit/ProgressHUD.h"

namespace platform {
class TextField;
}  // namespace platform

// What every screen that has an SMS code sent does with the request: it asks the screen's
// endpoint for the code, shows the answer, and runs the 60-second wait before the next one.
// The screen derives from it beside its view-controller base; the countdown's operations
// become the screen's own.
class SmsCodeSender {
public:
    // An API operation that has a code sent to a number.
    using CodeEndpoint = void (*)(const std::string& mobile, ReplyCallback callback);

    // How the screen's request goes.
    struct CodeRequestStyle {
        // At the tap, so that the button cannot be tapped twice while the code is asked for
        // (a failure gives it back at once); or only once the code is on its way.
        enum class WaitStarts { AtTheTap, OnceSent } waitStarts;
        // Whether "请稍后" spins while the code is asked for.
        bool showsSpinner;
        platform::HUDMaskType mask;
    };

    // The resend countdown.
    void checkTime() { countdown.checkTime(); }
    void updateTime() { countdown.updateTime(); }
    void showRepeatButton() { countdown.showRepeatButton(); }
    const ResendCountdown& resendCountdown() const { return countdown; }

protected:
    // A screen that goes with its code request on the way takes the request's spinner with it
    // (the request's scope owns it).
    SmsCodeSender() = default;
    ~SmsCodeSender() = default;
    SmsCodeSender(const SmsCodeSender&) = delete;
    SmsCodeSender& operator=(const SmsCodeSender&) = delete;

    // Asks `endpoint` for a code to `mobile`. This is part of the screen, so the answer reaches
    // the screen only while it lives. A sent code puts the cursor into `codeField`.
    void requestCode(CodeEndpoint endpoint, const std::string& mobile, const CodeRequestStyle& style,
                     std::weak_ptr<platform::TextField> codeField);

    ResendCountdown countdown;  // timer1, timer2, count

private:
    void didGetCode(const Reply& result, const CodeRequestStyle& style,
                    const std::weak_ptr<platform::TextField>& codeField);

    RequestScope code_;
};
