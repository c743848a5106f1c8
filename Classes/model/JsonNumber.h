#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

#include "Platform/Foundation/Value.h"

// A number field of a server record, holding the JSON number as the answer gave it, or nothing
// when the answer gave none (a null or a missing key), so that a screen can tell "no value"
// from zero and show it blank.
//
// Whole numbers are kept exactly as 64-bit integers. Other numbers are kept as the parser's
// double; decimalText() gives their shortest decimal text, which is the server's own digits for
// any number of up to 15 significant digits (every amount in yuan with two decimals below a
// trillion). Amounts are read through decimalText() into an exact decimal, never through
// doubleValue().
class JsonNumber {
public:
    JsonNumber() = default;  // empty
    template <std::integral Whole>
    explicit JsonNumber(Whole whole) {
        if constexpr (std::is_unsigned_v<Whole>) {
            if (uint64_t(whole) > uint64_t(INT64_MAX)) {
                value_ = uint64_t(whole);
                return;
            }
        }
        value_ = int64_t(whole);
    }
    explicit JsonNumber(double real) : value_(real) {}

    // The number of a JSON number or boolean (true 1, false 0); empty for anything else.
    static JsonNumber fromJson(const platform::Value& value);

    bool isEmpty() const { return std::holds_alternative<std::monostate>(value_); }

    // Truncated toward zero and clamped to 64 bits; 0 when empty.
    int64_t integerValue() const;
    // 0 when empty. For rates and display only, never for money.
    double doubleValue() const;
    // "12", "-3", "1000.1", "0.05"; the empty text when empty.
    std::string decimalText() const;

    bool operator==(const JsonNumber&) const = default;

private:
    std::variant<std::monostate, int64_t, uint64_t, double> value_;
};
