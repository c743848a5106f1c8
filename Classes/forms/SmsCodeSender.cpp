#include "Classes/forms/SmsCodeSender.h"

#include "Classes/forms/SessionAnswers.h"
#include "Platform/UIKit/TextField.h"

using platform::ProgressHUD;

void SmsCodeSender::requestCode(CodeEndpoint endpoint, const std::string& mobile,
                                const CodeRequestStyle& style, std::weak_ptr<platform::TextField> codeField) {
    std::optional<Spinner> spinner;
    if (style.showsSpinner) spinner = Spinner{"请稍后", style.mask};
    if (style.waitStarts == CodeRequestStyle::WaitStarts::AtTheTap) checkTime();
    code_.start([&](auto done) { endpoint(mobile, done); },
                [this, style, codeField = std::move(codeField)](const Reply& result) {
                    didGetCode(result, style, codeField);
                },
                std::move(spinner));
}
void SmsCodeSender::didGetCode(const Reply& result, const CodeRequestStyle& style,
                               const std::weak_ptr<platform::TextField>& codeField) {
    const bool waitRuns = style.waitStarts == CodeRequestStyle::WaitStarts::AtTheTap;
    // A failure (whose toast the road has shown) or a refusal sent no code: there is nothing to
    // wait for, so the wait begun at the tap ends and the button is back at once.
    if (!SessionAnswer::isAccepted(result, style.mask)) {
        if (waitRuns) countdown.stop();
        return;
    }
    ProgressHUD::showSuccessWithStatus("验证码已发，请注意查收！", style.mask);
    if (const auto field = codeField.lock()) field->becomeFirstResponder();
    if (!waitRuns) checkTime();
}
