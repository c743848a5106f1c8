#pragma once

#include <string_view>

// The flags of a cashier flow that choose what its return addresses open.
struct CashierFlags {
    bool isBind = false;      // recharge
    bool isrenzheng = false;  // real-name verification with card binding
    bool isP2P = false;       // card part of a claim purchase
    bool isJJB = false;       // card part of a wealth-tool purchase
    bool isFound = false;     // card part of a fund purchase
};

// What a navigation of the cashier page opens, by the first matching rule.
enum class CashierHandOff {
    None,                 // not a return address of this flow: the load goes on
    modalWaitController,  // "/dummy_url.htm" (the user left the cashier): pay-wait or account page
    pushReturn,           // fund purchase result
    pushJJBReturn,        // wealth-tool transfer-in result
    pushBindCardList,     // a new tab shell on 我的 after a card binding
    p2pReturn,            // claim purchase result
    pushRecorde,          // trade records after a recharge
};

// Which counter a hand-off counts on: the leave address has one of its own, the result
// addresses share the other.
enum class CashierCounter { None, Leave, Result };

inline constexpr std::string_view kCashierResultPath = "/pay/return_url.htm";
inline constexpr std::string_view kCashierFundResultPath = "/pay/toFundAccountReturn.htm";
inline constexpr std::string_view kCashierLeavePath = "/dummy_url.htm";

// The hand-off for an address the cashier page is about to load. A return address counts only
// as the exact path of an https address on one of the platform's hosts (its query and
// fragment aside): the same text in another address's query, in a longer path or on another
// host is an ordinary load, so no page can fake the end of a payment.
CashierHandOff cashierHandOffFor(std::string_view url, const CashierFlags& flags);
CashierCounter cashierCounterOf(CashierHandOff handOff);
const char* cashierHandOffName(CashierHandOff handOff);
