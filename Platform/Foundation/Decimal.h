#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Foundation/Value.h"

namespace platform {

// An exact decimal number for money and rates: amounts in yuan ("1000.00", "0.5"), rates in
// percent ("8.5"). Never binary floating point. It keeps the decimals it was given ("1000.00"
// prints back as "1000.00"), compares by value ("1.0" == "1.00"), and rounds half up, away from
// zero, only when asked.
//
//   auto amount = Decimal::parseUserAmount(field.text());          // what the user typed
//   auto rate = Decimal::fromValue(ValueRef(claim)["yieldRate"]);  // the server's "8.5"
//   Decimal income = (*amount * *rate * Decimal(days)).dividedBy(Decimal(36500), 2);
//   label.setText(income.formatted(2));                             // "23.29"
//
// Up to 18 digits before and 18 after the point. Arithmetic whose exact result would not fit
// in 38 digits (a 128-bit mantissa, its most negative value left out) throws
// std::overflow_error; amounts and rates of this app are far from it.
//
// A figure the server sends is read within narrower bounds (fromValue): at most 12 digits
// before the point (below a trillion yuan, more than any amount of this app) and 6 after it
// (rates and unit values have four; more are rounded to six). Two such figures, or one and an
// amount a user can type, multiply and divide far inside the 38 digits.
class Decimal {
public:
    static constexpr int kMaxScale = 18;
    static constexpr int kFigureIntegerDigits = 12;
    static constexpr int kFigureScale = 6;

    Decimal() = default;  // 0
    explicit Decimal(int64_t integer) : mantissa_(integer) {}

    // The server's text: optional blanks, an optional sign, digits with an optional point and
    // any decimals up to 18, optional blanks ("1000.00", "-3", "0.123", ".5"). Nothing for
    // anything else: empty, letters, "1,000", "1e3", several points.
    static std::optional<Decimal> parse(std::string_view text);
    // What a user types as an amount: digits, an optional point and at most two decimals
    // ("100", "100.", "100.5", "0.01"); no sign, no blanks, no grouping, at most 15 digits
    // before the point. Nothing for anything else.
    static std::optional<Decimal> parseUserAmount(std::string_view text);
    // An amount or rate as the server sends it, within the figure bounds: a text as parse()
    // reads it, an integer exactly, a real number by its shortest decimal text (3.1 is 3.1, not
    // 3.0999...; 1e-05 is 0.00001 and 1e+11 is 100000000000). Decimals past the sixth are
    // rounded half up to six, whatever their number ("0.05000000" is 0.050000; a binary-float
    // tail, 0.30000000000000004, is 0.300000; "0.1234567" is 0.123457).
    // Nothing for null, missing, booleans, containers, unreadable texts and figures beyond the
    // bounds (more than 12 digits before the point, also once rounded).
    static std::optional<Decimal> fromValue(ValueRef value);
    static Decimal fromCents(int64_t cents);

    Decimal operator+(const Decimal& other) const;
    Decimal operator-(const Decimal& other) const;
    Decimal operator*(const Decimal& other) const;
    Decimal operator-() const;
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
    Decimal& operator*=(const Decimal& other) { return *this = *this * other; }

    // This divided by `divisor`, rounded half up to `places` decimals; nothing when the
    // divisor is zero. Worked out digit by digit, so it throws only when the quotient itself
    // does not fit.
    std::optional<Decimal> dividedBy(const Decimal& divisor, int places) const;
    // Whether this is a whole number of `step`s, exactly (0 is); false for a zero step.
    bool isWholeMultipleOf(const Decimal& step) const;
    // Rounded half up (away from zero) to `places` decimals, keeping exactly that many.
    Decimal rounded(int places) const;
    // A rate in percent as a fraction: 8.5 becomes 0.085 (exact).
    Decimal percentAsFraction() const;

    std::strong_ordering operator<=>(const Decimal& other) const;
    bool operator==(const Decimal& other) const { return (*this <=> other) == 0; }

    bool isZero() const { return mantissa_ == 0; }
    bool isNegative() const { return mantissa_ < 0; }
    int scale() const { return scale_; }
    // Whole cents, rounded half up. Throws std::overflow_error beyond 64 bits.
    int64_t cents() const;

    // The digits held, without grouping: "1000.00", "0.5", "-3".
    std::string toString() const;
    // Rounded half up to `places` decimals and shown with exactly that many: "1000.00".
    std::string formatted(int places = 2) const;
    // The same with a comma between thousands: "1,234,567.89", "-1,000.00".
    std::string formattedWithGrouping(int places = 2) const;

private:
    using Wide = __int128;
    static std::optional<Decimal> parseFigure(std::string_view text);
    Decimal(Wide mantissa, int scale) : mantissa_(mantissa), scale_(scale) {}
    static std::optional<Decimal> parseDigits(std::string_view text, bool allowSign, int maxIntegerDigits,
                                              int maxScale);
    Decimal withScale(int scale) const;  // more decimals, exactly (throws on overflow)

    Wide mantissa_ = 0;  // value = mantissa_ / 10^scale_
    int scale_ = 0;
};

}  // namespace platform
