#pragma once

#include <optional>
#include <string>

#include "Platform/Foundation/Value.h"
#include "Sandbox/src/Context.h"

namespace sandbox {

// A bank of the demo data, found by its code or by a card number's first digits.
std::optional<platform::Value> bankByCode(const Context& context, const std::string& bankCode);
std::optional<platform::Value> bankByCardNo(const Context& context, const std::string& cardNo);
// The bank of a card number's first digits, however many follow (a number being typed).
std::optional<platform::Value> bankByCardBin(const Context& context, const std::string& cardNo);

// Trade kinds of the balance log.
namespace trade {
constexpr int kRecharge = 1;
constexpr int kWithdraw = 2;
constexpr int kInvest = 3;
constexpr int kReward = 6;
}  // namespace trade

// Adds an entry to the user's balance log (newest first); `amount` is signed.
void addTradeLog(User& user, Context& context, int tradeType, const std::string& typeText,
                 const std::string& desc, Fen amount);
// The extra interest a claim's reward rate earns on `amount` over the claim's term (0 for an
// unknown claim), paid with the rest at maturity.
Fen rewardInterest(Context& context, const std::string& claimSn, Fen amount);
// Records a bid of the user on a claim, what it will pay back and the holding it becomes.
void addBid(User& user, Context& context, const std::string& claimSn, const std::string& title, Fen amount,
            Fen interest, int64_t maturityMs);
// The bid as one of the user's P2P holdings being repaid (records "claimHoldings", newest
// first, in the shape of the demo holdings): principal, interest and the claim's reward interest
// at maturity, in one period.
void addClaimHolding(User& user, Context& context, int64_t detailId, const std::string& claimSn,
                     const std::string& title, Fen amount, Fen interest, int64_t maturityMs);

// Pays an unpaid order of the user: its balance part leaves the balance, a claim's bid is
// recorded (with the order's id), a fund plan's purchase joins the user's fund orders, and
// the balance log shows it: the card part and what a red packet or coupon pays come in, the
// whole amount goes out, so that the log adds up to the balance. The user's first investment
// (no investment in the balance log before it) is kept as "firstInvestment" in the records
// and earns a cash red packet for a later bid. False, and nothing changed, when the order is
// not the user's unpaid order or the balance no longer covers its balance part.
bool settleOrder(Context& context, User& user, Order& order);

// Whether the paid order was the user's first investment.
bool isFirstInvestment(const User& user, const Order& order);

}  // namespace sandbox
