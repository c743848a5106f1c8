#pragma once

#include <optional>
#include <string>

#include "Platform/Foundation/Value.h"
#include "Sandbox/src/Catalogue.h"
#include "Sandbox/src/Context.h"
#include "Sandbox/src/Offers.h"
#include "Sandbox/src/State.h"

namespace sandbox {

// A bank of the demo data, found by its code or by a card number's first digits.
std::optional<platform::Value> bankByCode(const Context& context, const std::string& bankCode);
// The bank of a whole card number (12 to 20 digits, the lengths the client takes), as
// bankByCardBin finds it.
std::optional<platform::Value> bankByCardNo(const Context& context, const std::string& cardNo);
// The bank of a card number's first six digits or more, however many follow (a number being
// typed): the bank whose card-bin the number begins with, else the bank that takes the numbers
// of unknown card-bins, so that any made-up number is some bank's card; nothing for a number
// of the one card-bin refused, kept for trying the refusal.
std::optional<platform::Value> bankByCardBin(const Context& context, const std::string& cardNo);
// The card-bin no bank takes, and the bank (by code) that takes any other unknown one.
inline constexpr const char* kRefusedCardBin = "999999";
inline constexpr const char* kUnknownCardBinBank = "102";

// Pays an unpaid order of the user: its balance part leaves the balance, a claim's bid becomes a
// holding, a transfer into the wealth tool joins it, a fund plan's purchase becomes a fund
// holding, and the balance log shows it: the card part and what a red packet or coupon pays come
// in, the whole amount goes out, so that the log adds up to the balance. The user's first
// investment is kept as such in the ledger and earns the catalogue's first-investment red packet
// (Offers.h) for a later bid. False, and nothing changed, when the order is not the user's
// unpaid order, the balance no longer covers its balance part, or it buys a fund period that is
// no longer on sale for its amount.
bool settleOrder(Context& context, User& user, Order& order);

// The card part of an order paid on the web cashier: `paid`, what the payment service took for
// the order `orderId`. That money is the user's whatever becomes of the order, so it is booked
// first, as the 充值 line a paid order's card part is. Then the user's unpaid order is paid as
// settleOrder pays it where it still can be for that card part; otherwise, while it waits for its
// payment, it fails and the money stays in the balance: its fund period's raise ended or filled
// meanwhile, or its balance part is no longer in the balance. A fund order that fails is on the
// fund order records as a failed purchase. An order that was paid or cancelled meanwhile stays as
// it is. The trade number of the card's line.
std::string settleCardPayment(Context& context, User& user, const std::string& orderId, Fen paid);

// The newcomer line (Offers.h): whether a claim is on it, and whether the user may buy it, as a
// claim's `canBid` says: 1 may (never invested), 2 bought it already, 3 invested in something
// else before.
bool isNewcomerLine(const ClaimView& claim);
int newcomerLineStanding(Context& context, const User& user);
// Why the user may not bid on the claim of the newcomer line (`withCoupon`: the bid names a
// coupon to pay with); nothing for a claim of another line or a bid that may go on.
std::optional<std::string> newcomerLineRefusal(Context& context, const User& user, const ClaimView& claim,
                                               bool withCoupon);

// Whether the paid order was the user's first investment.
bool isFirstInvestment(const User& user, const Order& order);

}  // namespace sandbox
