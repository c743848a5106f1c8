#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Classes/model/ClaimDetail.h"
#include "Classes/model/JsonNumber.h"
#include "Platform/Foundation/Decimal.h"
#include "Platform/Foundation/Value.h"

// The texts and exact amounts the claim detail page derives from a claim.
namespace detailformat {

// Product lines with rules of their own (a claim's `titleName`).
inline constexpr const char* kTrialLine = "zhaocaijing";   // newcomer trial: the amount is 2000
inline constexpr const char* kCappedLine = "wangcaijing";  // at most 5000 yuan
inline constexpr const char* kOpenLine = "jucaijing";

// What an amount that breaks the step rule gets, and a typed text that is no plain amount (digits,
// at most two decimals).
inline constexpr const char* kStepMessage = "金额应为递增金额的倍数!";
inline constexpr const char* kNotAnAmountMessage = "请输入正确的金额";

// The yield rate as shown: a short text as it is ("8", "8.5") with "%", a longer one with two
// decimals, rounded exactly ("12.5" is 12.50%, "10.456" is 10.46%); blank when not given.
std::string rateText(const JsonNumber& yieldRate);

// "投标后" followed by the redemption and the transfer periods the claim offers
// ("投标后30日可赎回90日可转让").
std::string liquidityText(const ClaimDetail& detail);

// The buy button's title for a claim that is no longer open; null for a status without one.
const char* statusTitle(int64_t claimStatus);

// A number of the claim as an exact decimal (nothing when not given).
std::optional<platform::Decimal> decimalOf(const JsonNumber& number);

// A display text of the server ("3.00", "1,200.50") as an exact decimal.
std::optional<platform::Decimal> decimalOfDisplayText(const std::string& text);

// Whether `amount` less `minimum` is a whole multiple of `step`. No step (missing or zero)
// admits no amount.
bool isWholeSteps(const platform::Decimal& amount, const platform::Decimal& minimum,
                  const std::optional<platform::Decimal>& step);
// The step rule for the text typed: the amount less the claim's minimum is a whole multiple of its
// step. A text that is no plain amount counts as none.
bool passesStepRule(const ClaimDetail& detail, const std::string& typed);

// Why a purchase of the text `typed` of the claim is refused before the user's account is looked
// at, by the checks in their order: the purchase permission (`canBid`), a text that is no amount,
// the minimum (an empty field is below any), what is left of the claim, the capped line's 5000
// and, unless all-in filled the field, the step rule. Nothing when every check passes.
std::optional<std::string> purchaseRefusal(const ClaimDetail& detail, const std::string& typed, bool allIn);

// What the `msg` of an expected-income answer shows.
struct ExpectedIncome {
    // "预计收益：12.50 元", with ",奖励收益：3.00 元 (+1.0%)" for a bonus; none when the answer
    // has no interest.
    std::optional<std::string> line;
    std::string bonusRate;  // "+1.0%", or empty
    bool hasBonus = false;  // a bonus of a yuan or more
};
ExpectedIncome expectedIncome(platform::ValueRef msg);

}  // namespace detailformat
