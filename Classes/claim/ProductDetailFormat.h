#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Classes/model/ClaimDetail.h"
#include "Classes/model/JsonNumber.h"
#include "Platform/Foundation/Decimal.h"

// The texts and exact amounts the claim detail page derives from a claim.
namespace detailformat {

// Product lines with rules of their own (a claim's `titleName`).
inline constexpr const char* kTrialLine = "zhaocaijing";   // newcomer trial: the amount is 2000
inline constexpr const char* kCappedLine = "wangcaijing";  // at most 5000 yuan
inline constexpr const char* kOpenLine = "jucaijing";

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

}  // namespace detailformat
