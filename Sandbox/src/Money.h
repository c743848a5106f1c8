#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sandbox {

// Amounts in the sandbox are whole fen (cents of a yuan), never binary floating point.
using Fen = int64_t;

// The largest amount the sandbox takes and the largest balance it keeps: a hundred billion
// yuan. Far above any demo flow, far below where sums of fen could overflow, and small enough
// that a balance sent as a JSON number keeps every fen.
inline constexpr Fen kMaxAmount = Fen(100'000'000'000) * 100;

// Reads a plain amount in yuan: digits with at most two decimals ("12", "12.5", "0.05"), at
// most kMaxAmount. Anything else (signs, blanks, exponents, three decimals) is refused.
std::optional<Fen> parseYuan(std::string_view text);
// "1234.50": two decimals, no grouping.
std::string formatYuan(Fen amount);
// "1,234.50": with thousands separators, as display texts of the platform show amounts.
std::string formatYuanGrouped(Fen amount);

// Reads a rate in percent with up to four decimals; the result counts ten-thousandths of a
// percent ("12.5" is 125000).
std::optional<int64_t> parseRate(std::string_view text);

// Interest of `principal` at `rateTenThousandths` (percent * 10000) per year over
// `numerator / denominator` of a year, rounded half up to whole fen.
Fen yearlyInterest(Fen principal, int64_t rateTenThousandths, int64_t numerator, int64_t denominator);

}  // namespace sandbox
