/*
 * Converts between decimal text and whole-fen integers, and computes interest without floating
 * point. parseScaled reads digits into an integer scaled by a power of ten: parseYuan uses two
 * decimals and refuses anything above kMaxAmount, and parseRate uses four. formatYuan prints fen
 * as yuan and formatYuanGrouped regroups its whole part, while yearlyInterest multiplies in 128
 * bits and rounds half up.
 */
#include "Sandbox/src/Money.h"

#include <cstdlib>

namespace sandbox {

namespace {

// Reads digits with at most `maxDecimals` decimals into an integer scaled by 10^maxDecimals.
std::optional<int64_t> parseScaled(std::string_view text, int maxDecimals) {
    if (text.empty()) return std::nullopt;
    int64_t whole = 0;
    size_t i = 0;
    size_t digits = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) {
        if (whole > 100'000'000'000'000) return std::nullopt;  // far beyond any amount here
        whole = whole * 10 + (text[i] - '0');
    }
    if (digits == 0) return std::nullopt;
    int64_t fraction = 0;
    int decimals = 0;
    if (i < text.size()) {
        // Anything but a dot after the digits is refused, such as "1,000" or "12a".
        if (text[i] != '.') return std::nullopt;
        ++i;
        if (i == text.size()) return std::nullopt;
        for (; i < text.size(); ++i, ++decimals) {
            // A decimal past the allowed count fails rather than being rounded: with two decimals
            // allowed, "12.345" is refused.
            if (text[i] < '0' || text[i] > '9' || decimals == maxDecimals) return std::nullopt;
            fraction = fraction * 10 + (text[i] - '0');
        }
    }
    // Pads the fraction to the full scale, so "12.5" at two decimals gives 12 * 100 + 50 = 1250.
    for (; decimals < maxDecimals; ++decimals) fraction *= 10;
    int64_t scale = 1;
    for (int d = 0; d < maxDecimals; ++d) scale *= 10;
    return whole * scale + fraction;
}

}  // namespace

std::optional<Fen> parseYuan(std::string_view text) {
    auto amount = parseScaled(text, 2);
    if (amount && *amount > kMaxAmount) return std::nullopt;
    return amount;
}

std::optional<int64_t> parseRate(std::string_view text) {
    return parseScaled(text, 4);
}

std::string formatYuan(Fen amount) {
    const bool negative = amount < 0;
    // Negates amount + 1 and then adds 1 back, so the lowest int64 value gets its magnitude
    // without overflow.
    const uint64_t magnitude = negative ? uint64_t(-(amount + 1)) + 1 : uint64_t(amount);
    std::string cents = std::to_string(magnitude % 100);
    if (cents.size() < 2) cents.insert(0, "0");
    return (negative ? "-" : "") + std::to_string(magnitude / 100) + "." + cents;
}

std::string formatYuanGrouped(Fen amount) {
    const std::string plain = formatYuan(amount);
    const size_t start = plain[0] == '-' ? 1 : 0;
    const size_t dot = plain.find('.');
    std::string grouped = plain.substr(0, start);
    for (size_t i = start; i < dot; ++i) {
        // A comma goes before each digit that has a multiple of three digits after it, so
        // "1234567.50" becomes "1,234,567.50".
        if (i > start && (dot - i) % 3 == 0) grouped += ',';
        grouped += plain[i];
    }
    return grouped + plain.substr(dot);
}

Fen yearlyInterest(Fen principal, int64_t rateTenThousandths, int64_t numerator, int64_t denominator) {
    if (principal <= 0 || rateTenThousandths <= 0 || numerator <= 0 || denominator <= 0) return 0;
    // principal (fen) * rate (percent * 10^4) / (100 * 10^4) * numerator / denominator.
    const __int128 product = __int128(principal) * rateTenThousandths * numerator;
    const __int128 divisor = __int128(1'000'000) * denominator;
    // Adding the divisor to twice the product rounds half up. For example, 100000 fen at 50000
    // over 30/365 gives 1.5e11 / 3.65e8 = 410.96, which rounds to 411.
    return int64_t((product * 2 + divisor) / (divisor * 2));
}

}  // namespace sandbox
