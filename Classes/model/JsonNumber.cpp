/*
 * Keeps a JSON number as the signed integer, unsigned integer or double the parser produced, and
 * reads it back as an integer, a double or decimal text. Values other than numbers and booleans
 * leave it empty, and an empty number reads as 0 or "".
 */
#include "Classes/model/JsonNumber.h"

#include <limits>

JsonNumber JsonNumber::fromJson(const platform::Value& value) {
    JsonNumber number;
    switch (value.type()) {
        case platform::Value::value_t::number_integer:
            number.value_ = value.get<int64_t>();
            break;
        case platform::Value::value_t::number_unsigned: {
            const auto whole = value.get<uint64_t>();
            // An unsigned value that fits int64_t is stored signed, so 5 reads the same from
            // either parser path; only values above the int64_t maximum keep the unsigned form.
            if (whole <= uint64_t(std::numeric_limits<int64_t>::max())) {
                number.value_ = int64_t(whole);
            } else {
                number.value_ = whole;
            }
            break;
        }
        case platform::Value::value_t::number_float:
            number.value_ = value.get<double>();
            break;
        case platform::Value::value_t::boolean:
            // A boolean becomes 1 or 0, so true reads like the integer 1.
            number.value_ = int64_t(value.get<bool>() ? 1 : 0);
            break;
        default:
            break;
    }
    return number;
}

int64_t JsonNumber::integerValue() const {
    if (const auto* whole = std::get_if<int64_t>(&value_)) return *whole;
    // A stored unsigned is always above the int64_t maximum, so it saturates to that maximum
    // instead of wrapping to a negative number.
    if (std::holds_alternative<uint64_t>(value_)) return std::numeric_limits<int64_t>::max();
    if (const auto* real = std::get_if<double>(&value_)) return platform::clampToInt64(*real);
    return 0;
}

double JsonNumber::doubleValue() const {
    if (const auto* whole = std::get_if<int64_t>(&value_)) return double(*whole);
    // Beyond 2^53 the conversion to double rounds, so large integers lose low digits here but not
    // in decimalText.
    if (const auto* big = std::get_if<uint64_t>(&value_)) return double(*big);
    if (const auto* real = std::get_if<double>(&value_)) return *real;
    return 0;
}

std::string JsonNumber::decimalText() const {
    if (const auto* whole = std::get_if<int64_t>(&value_)) return std::to_string(*whole);
    if (const auto* big = std::get_if<uint64_t>(&value_)) return std::to_string(*big);
    if (const auto* real = std::get_if<double>(&value_)) return platform::shortestDecimalText(*real);
    return {};
}
