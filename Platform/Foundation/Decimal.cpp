#include "Platform/Foundation/Decimal.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

using Wide = __int128;

Wide powerOfTen(int exponent) {
    Wide result = 1;
    for (int i = 0; i < exponent; ++i) result *= 10;
    return result;
}

// The most negative mantissa has no positive counterpart: negating, rounding or printing it
// would overflow, so results are kept within the symmetric range.
constexpr Wide kMinWide = Wide(static_cast<unsigned __int128>(1) << 127);

Wide checkedMultiply(Wide a, Wide b) {
    Wide result = 0;
    if (__builtin_mul_overflow(a, b, &result) || result == kMinWide)
        throw std::overflow_error("decimal arithmetic overflow");
    return result;
}

Wide checkedAdd(Wide a, Wide b) {
    Wide result = 0;
    if (__builtin_add_overflow(a, b, &result) || result == kMinWide)
        throw std::overflow_error("decimal arithmetic overflow");
    return result;
}

// Divides and rounds half away from zero.
Wide divideRoundingHalfUp(Wide numerator, Wide denominator) {
    Wide quotient = numerator / denominator;
    Wide remainder = numerator % denominator;
    if (remainder < 0) remainder = -remainder;
    const Wide magnitude = denominator < 0 ? -denominator : denominator;
    if (remainder >= magnitude - remainder) quotient += ((numerator < 0) != (denominator < 0)) ? -1 : 1;
    return quotient;
}

std::string digitsOf(Wide magnitude) {
    if (magnitude == 0) return "0";
    std::string digits;
    while (magnitude > 0) {
        digits.push_back(char('0' + int(magnitude % 10)));
        magnitude /= 10;
    }
    std::reverse(digits.begin(), digits.end());
    return digits;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The shortest text of a double written without an exponent: "1e-05" is "0.00001", "1e+15"
// is "1000000000000000", "-1.5e-07" is "-0.00000015"; a text without one is returned as is.
std::string plainDecimalText(const std::string& text) {
    const size_t exponentAt = text.find_first_of("eE");
    if (exponentAt == std::string::npos) return text;
    std::string_view mantissa(text.data(), exponentAt);
    const int exponent = std::atoi(text.c_str() + exponentAt + 1);  // within a double's +-324
    std::string sign;
    if (!mantissa.empty() && (mantissa[0] == '-' || mantissa[0] == '+')) {
        if (mantissa[0] == '-') sign = "-";
        mantissa.remove_prefix(1);
    }
    const size_t point = mantissa.find('.');
    std::string digits(mantissa.substr(0, point));
    if (point != std::string_view::npos) digits += mantissa.substr(point + 1);
    // Where the point goes, counted in digits from the left.
    const long position = long(point == std::string_view::npos ? mantissa.size() : point) + exponent;
    if (position <= 0) return sign + "0." + std::string(size_t(-position), '0') + digits;
    if (size_t(position) >= digits.size())
        return sign + digits + std::string(size_t(position) - digits.size(), '0');
    return sign + digits.substr(0, size_t(position)) + "." + digits.substr(size_t(position));
}
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

std::optional<Decimal> Decimal::parseDigits(std::string_view text, bool allowSign, int maxIntegerDigits,
                                            int maxScale) {
    bool negative = false;
    if (allowSign && !text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    const size_t point = text.find('.');
    std::string_view integerPart = text.substr(0, point);
    std::string_view fractionPart =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (integerPart.empty() && fractionPart.empty()) return std::nullopt;
    if (!std::all_of(integerPart.begin(), integerPart.end(), isDigit) ||
        !std::all_of(fractionPart.begin(), fractionPart.end(), isDigit)) {
        return std::nullopt;
    }
    while (integerPart.size() > 1 && integerPart[0] == '0') integerPart.remove_prefix(1);
    // Zeros past what a decimal can hold change nothing ("1.000000000000000000000").
    while (int(fractionPart.size()) > maxScale && fractionPart.back() == '0') fractionPart.remove_suffix(1);
    if (int(integerPart.size()) > maxIntegerDigits || int(fractionPart.size()) > maxScale)
        return std::nullopt;
    Wide mantissa = 0;
    for (char c : integerPart) mantissa = mantissa * 10 + (c - '0');
    for (char c : fractionPart) mantissa = mantissa * 10 + (c - '0');
    return Decimal(negative ? -mantissa : mantissa, int(fractionPart.size()));
}

std::optional<Decimal> Decimal::parse(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return parseDigits(text, /*allowSign=*/true, 18, kMaxScale);
}

std::optional<Decimal> Decimal::parseUserAmount(std::string_view text) {
    if (text.empty() || !isDigit(text[0])) return std::nullopt;
    return parseDigits(text, /*allowSign=*/false, 15, 2);
}

std::optional<Decimal> Decimal::parseFigure(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    const size_t point = text.find('.');
    const size_t kept = point == std::string_view::npos ? text.size() : point + 1 + kFigureScale;
    if (kept >= text.size()) return parseDigits(text, /*allowSign=*/true, kFigureIntegerDigits, kFigureScale);
    // More decimals than a figure keeps (a server's binary-float tail, 0.30000000000000004):
    // rounded half up, away from zero, to the sixth. Only the first dropped digit decides, but
    // every dropped one must be a digit.
    const std::string_view dropped = text.substr(kept);
    if (!std::all_of(dropped.begin(), dropped.end(), isDigit)) return std::nullopt;
    auto figure = parseDigits(text.substr(0, kept), /*allowSign=*/true, kFigureIntegerDigits, kFigureScale);
    if (!figure || dropped.front() < '5') return figure;
    const bool negative = text.front() == '-';
    *figure = *figure + Decimal(Wide(negative ? -1 : 1), kFigureScale);
    // 999999999999.9999995 rounds up to a thirteenth digit.
    const Decimal bound(int64_t(1'000'000'000'000));
    if ((negative ? -*figure : *figure) >= bound) return std::nullopt;
    return figure;
}

std::optional<Decimal> Decimal::fromValue(ValueRef value) {
    if (value.isString()) return parseFigure(value.text());
    if (const Value* raw = value.get()) {
        if (raw->is_number_unsigned()) return parseFigure(std::to_string(raw->get<uint64_t>()));
        if (raw->is_number_integer()) return parseFigure(std::to_string(raw->get<int64_t>()));
        if (raw->is_number_float())
            return parseFigure(plainDecimalText(shortestDecimalText(raw->get<double>())));
    }
    return std::nullopt;
}

Decimal Decimal::fromCents(int64_t cents) {
    return Decimal(Wide(cents), 2);
}

Decimal Decimal::withScale(int scale) const {
    if (scale <= scale_) return *this;
    return Decimal(checkedMultiply(mantissa_, powerOfTen(scale - scale_)), scale);
}

Decimal Decimal::operator+(const Decimal& other) const {
    const int scale = std::max(scale_, other.scale_);
    return Decimal(checkedAdd(withScale(scale).mantissa_, other.withScale(scale).mantissa_), scale);
}

Decimal Decimal::operator-(const Decimal& other) const {
    return *this + (-other);
}

Decimal Decimal::operator-() const {
    return Decimal(-mantissa_, scale_);
}

Decimal Decimal::operator*(const Decimal& other) const {
    Decimal product(checkedMultiply(mantissa_, other.mantissa_), scale_ + other.scale_);
    return product.scale_ > kMaxScale ? product.rounded(kMaxScale) : product;
}

std::optional<Decimal> Decimal::dividedBy(const Decimal& divisor, int places) const {
    if (divisor.mantissa_ == 0) return std::nullopt;
    places = std::clamp(places, 0, kMaxScale);
    // (m1 / 10^s1) / (m2 / 10^s2) scaled by 10^places is m1 * 10^shift / m2 with
    // shift = s2 + places - s1. Multiplying m1 by 10^shift first could overflow although the
    // quotient fits, so the quotient's digits are worked out one at a time (long division).
    using Unsigned = unsigned __int128;
    const auto magnitude = [](Wide value) { return value < 0 ? Unsigned(-value) : Unsigned(value); };
    Unsigned numerator = magnitude(mantissa_);
    Unsigned denominator = magnitude(divisor.mantissa_);
    const int shift = divisor.scale_ + places - scale_;
    for (int i = shift; i < 0; ++i) {
        // A divisor that no longer fits is beyond twice the dividend: the quotient rounds to 0.
        if (__builtin_mul_overflow(denominator, Unsigned(10), &denominator)) return Decimal(Wide(0), places);
    }
    const Unsigned kLargest = Unsigned(~kMinWide);  // the largest mantissa kept
    Unsigned quotient = numerator / denominator;
    Unsigned remainder = numerator % denominator;
    for (int i = 0; i < shift; ++i) {
        // Ten times a remainder below the divisor fits unless the divisor has 38 digits.
        if (remainder > ~Unsigned(0) / 10) throw std::overflow_error("decimal arithmetic overflow");
        remainder *= 10;
        if (__builtin_mul_overflow(quotient, Unsigned(10), &quotient) ||
            __builtin_add_overflow(quotient, remainder / denominator, &quotient) || quotient > kLargest) {
            throw std::overflow_error("decimal arithmetic overflow");
        }
        remainder %= denominator;
    }
    // Half up, away from zero: the remainder is below the divisor, so twice it fits.
    if (remainder >= denominator - remainder) ++quotient;
    if (quotient > kLargest) throw std::overflow_error("decimal arithmetic overflow");
    const bool negative = (mantissa_ < 0) != (divisor.mantissa_ < 0);
    return Decimal(negative ? -Wide(quotient) : Wide(quotient), places);
}

bool Decimal::isWholeMultipleOf(const Decimal& step) const {
    // The nearest whole number of steps, taken back: the quotient has no decimals to lose, and
    // neither it nor the product comes near 38 digits for amounts and steps of this app.
    const auto steps = dividedBy(step, 0);
    return steps && *steps * step == *this;
}

Decimal Decimal::rounded(int places) const {
    places = std::clamp(places, 0, kMaxScale);
    if (places >= scale_) return withScale(places);
    return Decimal(divideRoundingHalfUp(mantissa_, powerOfTen(scale_ - places)), places);
}

Decimal Decimal::percentAsFraction() const {
    if (scale_ + 2 <= kMaxScale) return Decimal(mantissa_, scale_ + 2);
    return Decimal(divideRoundingHalfUp(mantissa_, 100), scale_);
}

std::strong_ordering Decimal::operator<=>(const Decimal& other) const {
    // Whole parts first, then the fractions at a common scale, so that comparing never
    // overflows.
    const Wide wholeA = mantissa_ / powerOfTen(scale_);
    const Wide wholeB = other.mantissa_ / powerOfTen(other.scale_);
    if (wholeA != wholeB) return wholeA < wholeB ? std::strong_ordering::less : std::strong_ordering::greater;
    const Wide fractionA = (mantissa_ % powerOfTen(scale_)) * powerOfTen(kMaxScale - scale_);
    const Wide fractionB =
        (other.mantissa_ % powerOfTen(other.scale_)) * powerOfTen(kMaxScale - other.scale_);
    if (fractionA == fractionB) return std::strong_ordering::equal;
    return fractionA < fractionB ? std::strong_ordering::less : std::strong_ordering::greater;
}

int64_t Decimal::cents() const {
    const Wide cents = rounded(2).mantissa_;
    if (cents > INT64_MAX || cents < INT64_MIN) throw std::overflow_error("amount too large for cents");
    return int64_t(cents);
}

std::string Decimal::toString() const {
    std::string digits = digitsOf(mantissa_ < 0 ? -mantissa_ : mantissa_);
    std::string text = mantissa_ < 0 ? "-" : "";
    const size_t scale = size_t(scale_);
    if (scale == 0) return text + digits;
    if (digits.size() <= scale) digits = std::string(scale + 1 - digits.size(), '0') + digits;
    const size_t whole = digits.size() - scale;
    return text + digits.substr(0, whole) + "." + digits.substr(whole);
}

std::string Decimal::formatted(int places) const {
    return rounded(places).toString();
}

std::string Decimal::formattedWithGrouping(int places) const {
    const std::string plain = formatted(places);
    const size_t start = plain[0] == '-' ? 1 : 0;
    const size_t point = std::min(plain.find('.'), plain.size());
    std::string grouped = plain.substr(0, start);
    for (size_t i = start; i < point; ++i) {
        if (i > start && (point - i) % 3 == 0) grouped.push_back(',');
        grouped.push_back(plain[i]);
    }
    return grouped + plain.substr(point);
}

}  // namespace platform
