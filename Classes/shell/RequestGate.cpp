/*
 * Tracks one request by a flag, a deadline and a mark in the HUD history. isInFlight clears the
 * flag lazily, once the deadline passes or once an error toast with one of the transport's failure
 * texts has appeared since enter.
 */
#include "Classes/shell/RequestGate.h"

#include <chrono>
#include <string_view>

#include "Classes/net/NetConnection.h"
#include "Platform/UIKit/ProgressHUD.h"

using platform::ProgressHUD;

namespace {

// Room for the answer's trip through the main run loop after the transport's own time-out.
constexpr platform::Duration kGrace = std::chrono::seconds(1);

// Only error toasts count; a spinner or success toast with the same text does not.
bool isTransportFailureToast(const ProgressHUD::Item& item) {
    if (item.kind != ProgressHUD::Kind::Error) return false;
    const std::string_view text = item.status;
    return text == NetConnection::kSystemBusy || text == NetConnection::kServerFault ||
           text == NetConnection::kNotLoggedIn;
}

}  // namespace

bool RequestGate::enter() {
    if (isInFlight()) return false;
    inFlight_ = true;
    // Toasts shown before this request are skipped when the history is scanned.
    hudMark_ = ProgressHUD::history().size();
    deadline_ = platform::Clock::current().monotonicNow() + NetConnection::kPostTimeout + kGrace;
    return true;
}

bool RequestGate::isInFlight() {
    if (!inFlight_) return false;
    if (platform::Clock::current().monotonicNow() >= deadline_) return inFlight_ = false;
    const auto& history = ProgressHUD::history();
    for (size_t i = hudMark_; i < history.size(); ++i) {
        if (isTransportFailureToast(history[i])) return inFlight_ = false;
    }
    return true;
}
