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
}  // namespace trade

// Adds an entry to the user's balance log (newest first); `amount` is signed.
void addTradeLog(User& user, Context& context, int tradeType, const std::string& typeText,
                 const std::string& desc, Fen amount);
// Records a bid of the user on a claim and what it will pay back.
void addBid(User& user, Context& context, const std::string& claimSn, const std::string& title, Fen amount,
            Fen interest, int64_t maturityMs);

// Pays an unpaid order of the user: its balance part leaves the balance, a claim's bid is
// recorded (with the order's id), a fund plan's purchase joins the user's fund orders, and
// the balance log shows it. False, and nothing changed, when
// the order is not the user's unpaid order or the balance no longer covers its balance part.
bool settleOrder(Context& context, User& user, Order& order);

}  // namespace sandbox
