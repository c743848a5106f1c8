#include "Classes/forms/SessionAnswers.h"

#include "Classes/net/ResponseEnvelope.h"
#include "Classes/net/SystemBusy.h"

using platform::HUDMaskType;
using platform::ProgressHUD;

namespace SessionAnswer {

void showError(const std::string& text, HUDMaskType mask) {
    ProgressHUD::showErrorWithStatus(text, mask);
}

bool isAccepted(const Reply& result, HUDMaskType mask, const std::string& unreadable) {
    // The road has said what there was to say (its toast, or nothing for a lost session).
    if (result.failed()) return false;
    if (result.isError()) {
        showError(result.error().errorInfo, mask);
        return false;
    }
    if (!ResponseEnvelope::succeeded(result.dictionary())) {
        // The server's own reason when it gives one.
        const platform::ValueRef msg = result.dictionary()["msg"];
        showError(platform::isTrueString(msg) ? msg.text() : unreadable, mask);
        return false;
    }
    return true;
}

bool isAccepted(const Reply& result, HUDMaskType mask) {
    return isAccepted(result, mask, std::string(kSystemBusy));
}

}  // namespace SessionAnswer
