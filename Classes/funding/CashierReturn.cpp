/*
 * Maps an address the cashier page is about to load to the hand-off it triggers, and that hand-off
 * to a counter and a log name. cashierHandOffFor checks the host and then the exact path before it
 * looks at any flag, so the flags only choose among result screens once the address is already a
 * return address. The other two functions only translate its answer.
 */
#include "Classes/funding/CashierReturn.h"

#include <optional>

#include "Classes/common/PlatformHosts.h"
#include "Platform/Net/UrlParts.h"

CashierHandOff cashierHandOffFor(std::string_view url, const CashierFlags& flags) {
    // An address that isPlatformAddress rejects is an ordinary load, whatever its path says.
    if (!isPlatformAddress(url)) return CashierHandOff::None;
    const auto parts = platform::parseUrl(url);
    if (!parts) return CashierHandOff::None;
    const std::string_view path = parts->path;
    // The leave path is checked before any flag, so it hands off in every flow.
    if (path == kCashierLeavePath) return CashierHandOff::modalWaitController;
    // The fund result path counts only in a fund purchase; in any other flow it falls through to
    // the next test and, not being the result path, loads as usual.
    if (flags.isFound && path == kCashierFundResultPath) return CashierHandOff::pushReturn;
    if (path != kCashierResultPath) return CashierHandOff::None;
    // The flags are tried in this order, so a flow with both isJJB and isP2P set goes to the
    // wealth-tool result, and a result address with no flag set loads on.
    if (flags.isJJB) return CashierHandOff::pushJJBReturn;
    if (flags.isrenzheng) return CashierHandOff::pushBindCardList;
    if (flags.isP2P) return CashierHandOff::p2pReturn;
    if (flags.isBind) return CashierHandOff::pushRecorde;
    return CashierHandOff::None;
}

CashierCounter cashierCounterOf(CashierHandOff handOff) {
    switch (handOff) {
        case CashierHandOff::None:
            return CashierCounter::None;
        case CashierHandOff::modalWaitController:
            return CashierCounter::Leave;
        default:
            return CashierCounter::Result;
    }
}

const char* cashierHandOffName(CashierHandOff handOff) {
    switch (handOff) {
        case CashierHandOff::None:
            return "none";
        case CashierHandOff::modalWaitController:
            return "modalWaitController";
        case CashierHandOff::pushReturn:
            return "pushReturn";
        case CashierHandOff::pushJJBReturn:
            return "pushJJBReturn";
        case CashierHandOff::pushBindCardList:
            return "pushBindCardList";
        case CashierHandOff::p2pReturn:
            return "p2pReturn";
        case CashierHandOff::pushRecorde:
            return "pushRecorde";
    }
    // Reached only for a value outside the enum's named members, each of which the switch returns
    // for.
    return "none";
}
