#include "Classes/net/AnswerFigures.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "Platform/Foundation/Decimal.h"

using platform::Decimal;
using platform::Value;

namespace {

bool isDigitChar(char c) {
    return c >= '0' && c <= '9';
}

// A text written as a decimal number with a point: optional blanks and sign, digits that may
// be grouped with commas, a point and at least one digit. The digits without the commas, or
// nothing when the text is no such number.
std::optional<std::string> decimalWithPoint(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    std::string digits;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        digits.push_back(text.front());
        text.remove_prefix(1);
    }
    const size_t point = text.find('.');
    if (point == std::string_view::npos || point + 1 == text.size()) return std::nullopt;
    const std::string_view whole = text.substr(0, point), fraction = text.substr(point + 1);
    if (!std::ranges::all_of(fraction, isDigitChar)) return std::nullopt;
    if (!std::ranges::all_of(whole, [](char c) { return isDigitChar(c) || c == ','; })) return std::nullopt;
    if (!whole.empty() && !isDigitChar(whole.front())) return std::nullopt;  // ",5.0" is no number
    std::ranges::copy_if(whole, std::back_inserter(digits), isDigitChar);
    digits.push_back('.');
    digits.append(fraction);
    return digits;
}

// A real number whose value is a whole number that a JSON integer could hold
// (1797129000000.0, 1.797129e12): an integer written another way.
bool isIntegerAsReal(double real) {
    // 2^63 and 2^64: the bounds of the signed and unsigned integers the reader keeps.
    constexpr double kSignedLow = -9223372036854775808.0, kUnsignedHigh = 18446744073709551616.0;
    return std::isfinite(real) && real == std::trunc(real) && real >= kSignedLow && real < kUnsignedHigh;
}

// The digits of decimalWithPoint are those of a whole number ("1797129000000.000").
bool isWholeNumberText(std::string_view digits) {
    const size_t point = digits.find('.');
    return std::ranges::all_of(digits.substr(point + 1), [](char c) { return c == '0'; });
}

bool figureWithinRange(const Value& value) {
    if (value.is_number_float()) {
        const double real = value.get<double>();
        return isIntegerAsReal(real) || Decimal::fromValue(platform::ValueRef(value)).has_value();
    }
    if (!value.is_string()) return true;
    const auto digits = decimalWithPoint(value.get_ref<const std::string&>());
    return !digits || isWholeNumberText(*digits) ||
           Decimal::fromValue(platform::ValueRef(Value(*digits))).has_value();
}

// The real number rounded to the decimals a figure keeps, as the nearest double to the rounded
// figure: 4.8500000000000005 becomes 4.85 and 40.00000000000001 becomes 40.0. A real beyond the
// figure bounds stays as it came, for withinRange to judge.
void roundTail(Value& real) {
    const auto figure = Decimal::fromValue(platform::ValueRef(real));
    if (!figure) return;
    const std::string text = figure->toString();
    double rounded = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), rounded).ec != std::errc()) return;
    if (rounded != real.get<double>()) real = rounded;
}

}  // namespace

namespace AnswerFigures {

std::optional<Value> parse(std::string_view bytes) {
    std::optional<Value> answer = platform::parseJsonContainer(bytes);
    if (!answer) return answer;
    // Walked with a stack of its own: an answer may nest as deep as the parser allows.
    std::vector<Value*> pending{&*answer};
    while (!pending.empty()) {
        Value& value = *pending.back();
        pending.pop_back();
        if (value.is_structured()) {
            for (auto& element : value) pending.push_back(&element);
        } else if (value.is_number_float()) {
            roundTail(value);
        }
    }
    return answer;
}

bool withinRange(const Value& answer) {
    // Walked with a stack of its own: an answer may nest as deep as the parser allows.
    std::vector<const Value*> pending{&answer};
    while (!pending.empty()) {
        const Value& value = *pending.back();
        pending.pop_back();
        if (value.is_structured()) {
            for (const auto& element : value) pending.push_back(&element);
        } else if (!figureWithinRange(value)) {
            return false;
        }
    }
    return true;
}

}  // namespace AnswerFigures
