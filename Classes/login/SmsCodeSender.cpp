/*
 * Asks an endpoint to send an SMS code and handles the answer for the screen that owns this
 * sender. The style decides whether a spinner shows and whether checkTime runs at the tap or only
 * after an accepted answer.
 */
#include "Classes/login/SmsCodeSender.h"

#include "Classes/login/SessionAnswers.h"
#include "Platform/UIKit/TextField.h"

using platform::ProgressHUD;

void SmsCodeSender::requestCode(std::weak_ptr<void> screen, CodeEndpoint endpoint, const std::string& mobile,
                                const CodeRequestStyle& style, std::weak_ptr<platform::TextField> codeField) {
    if (style.showsSpinner) ProgressHUD::showWithStatus("请稍后", style.mask);
    if (style.waitStarts == CodeRequestStyle::WaitStarts::AtTheTap) checkTime();
    // `this` is part of the screen, so it lives as long as the screen does.
    endpoint(mobile, [this, screen = std::move(screen), style,
                      codeField = std::move(codeField)](const ApiResult& result) {
        if (result.failed()) return;  // the road has shown its toast
        // Locking the weak screen pointer means a screen gone before the answer gets no callbacks;
        // only its spinner, if one was shown, is dismissed.
        if (const auto alive = screen.lock()) return didGetCode(result, style, codeField);
        if (style.showsSpinner) SessionAnswer::dismissOrphanSpinner();
    });
}

void SmsCodeSender::didGetCode(const ApiResult& result, const CodeRequestStyle& style,
                               const std::weak_ptr<platform::TextField>& codeField) {
    const bool waitRuns = style.waitStarts == CodeRequestStyle::WaitStarts::AtTheTap;
    if (!SessionAnswer::isAccepted(result, style.mask)) {
        // When checkTime already ran at the tap, a refused request brings back the repeat button
        // so the user can ask again.
        if (waitRuns) showRepeatButton();
        return;
    }
    ProgressHUD::showSuccessWithStatus("验证码已发，请注意查收！", style.mask);
    if (const auto field = codeField.lock()) field->becomeFirstResponder();
    // In the other mode checkTime runs only here, once the code was sent.
    if (!waitRuns) checkTime();
}
