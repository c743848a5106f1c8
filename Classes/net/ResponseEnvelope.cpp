#include "Classes/net/ResponseEnvelope.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "Classes/net/NetConnection.h"
#include "Classes/shell/SessionStore.h"
#include "Platform/UIKit/ProgressHUD.h"

using platform::ProgressHUD;
using platform::ValueRef;

namespace ResponseEnvelope {

bool succeeded(ValueRef answer) {
    const ValueRef success = answer["success"];
    if (success.isBool()) return success.boolValue();
    if (success.isNumber()) return success.doubleValue() == 1;
    if (!success.isString()) return false;
    std::string text = success.text();
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text == "1" || text == "true" || text == "yes";
}

Judgement judge(std::string_view bytes) {
    auto answer = platform::parseJsonContainer(bytes);
    if (!answer || !answer->is_object() || answer->empty()) return {};
    const ValueRef envelope(*answer);
    const int32_t success = envelope["success"].intValue();
    Outcome outcome = Outcome::deliver;
    if (success == 6 && envelope["msg"]["logined"].intValue() == 0) {
        outcome = Outcome::sessionGone;
    } else if (success == 6) {
        outcome = Outcome::notLoggedIn;
    } else if (success == 5 || success == 7 || success == 8) {
        outcome = Outcome::serverFault;
    }
    return {outcome, std::move(*answer)};
}

bool act(Outcome outcome) {
    switch (outcome) {
        case Outcome::deliver:
            return true;
        case Outcome::sessionGone:
            SessionStore::clearData();
            // Nothing is said, but the screen that waits for this answer must not stay under
            // its spinner: no callback will come to take it down.
            if (const auto* showing = ProgressHUD::current();
                showing && showing->kind == ProgressHUD::Kind::Spinner) {
                ProgressHUD::dismiss();
            }
            return false;
        case Outcome::notLoggedIn:
            ProgressHUD::showErrorWithStatus(std::string(NetConnection::kNotLoggedIn));
            return false;
        case Outcome::serverFault:
            ProgressHUD::showErrorWithStatus(std::string(NetConnection::kServerFault));
            return false;
        case Outcome::unreadable:
            showTransportFailure();
            return false;
    }
    return false;
}

void showTransportFailure() {
    ProgressHUD::showErrorWithStatus(std::string(NetConnection::kSystemBusy));
}

}  // namespace ResponseEnvelope
