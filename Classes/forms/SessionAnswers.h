#pragma once

#include <string>

#include "Classes/net/Reply.h"
#include "Platform/UIKit/ProgressHUD.h"

// How the login, registration and password screens show what became of their requests. The
// older screens show their toasts bare, the newer ones over a black mask: `mask` says which.
namespace SessionAnswer {

void showError(const std::string& text, platform::HUDMaskType mask = platform::HUDMaskType::None);

// True when the server accepted the request. After a refusal the error toast shows the server's
// own text, or `unreadable` for an answer that does not read as a success; after a failure of
// the request nothing more is shown (the road showed its toast).
bool isAccepted(const Reply& result, platform::HUDMaskType mask, const std::string& unreadable);
bool isAccepted(const Reply& result, platform::HUDMaskType mask = platform::HUDMaskType::None);

}  // namespace SessionAnswer
