/*
 * Implements the lenient readings of the platform's dynamic JSON value. Private helpers read the
 * leading integer, real or boolean of a text. ValueRef's readers switch on the value's type and
 * hand texts to those helpers. parseJsonContainer guards parsing with a depth scan and a repair of
 * lone surrogate escapes. Dates are 8-byte big-endian binary values of one subtype: makeDate
 * writes them, dateValue reads them, and stringValue prints them in UTC. The free helpers clamp
 * reals to 64-bit integers, print shortest decimals and test texts for blankness.
 */
#include "Platform/Foundation/Value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>
#include <limits>

#include "Platform/Foundation/JsonSurrogates.h"

namespace platform {

namespace {

// The same six characters that isspace accepts in the C locale.
bool isBlankChar(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Skips leading white space; returns the rest.
std::string_view skipBlanks(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && isBlankChar(text[i])) ++i;
    return text.substr(i);
}

// Reads blanks, an optional sign, then digits up to the first other character. For example, "
// -42abc" is -42, and "+" or "abc" is 0.
int64_t integerPrefix(std::string_view text) {
    text = skipBlanks(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    // Accumulate as a negative number so that INT64_MIN stays representable.
    int64_t value = 0;
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    for (char c : text) {
        if (c < '0' || c > '9') break;
        const int digit = c - '0';
        // value * 10 - digit would fall below kMin exactly when value is below (kMin + digit) /
        // 10, with division truncating toward zero. For example, with value -922337203685477580,
        // digit 8 reaches kMin exactly, and digit 9 clamps.
        if (value < (kMin + digit) / 10) {
            value = kMin;  // clamp, keep consuming
            continue;
        }
        value = value * 10 - digit;
    }
    if (negative) return value;
    // kMin has no positive counterpart, so a positive overflow such as "9223372036854775808" reads
    // as INT64_MAX.
    return value == kMin ? std::numeric_limits<int64_t>::max() : -value;
}

// What a numeral too large or too small for a double reads as: infinity when its decimal
// exponent is positive, else 0. `number` is unsigned digits, an optional point and decimals,
// and an optional exponent.
double outOfRangeMagnitude(std::string_view number) {
    // Finds the decimal exponent of the leading significant digit. Only its sign matters, because
    // this runs only when the number is already out of range.
    const size_t exponentAt = number.find_first_of("eE");
    std::string_view mantissa = number.substr(0, exponentAt);
    int64_t exponent = 0;
    if (exponentAt != std::string_view::npos) {
        std::string_view digits = number.substr(exponentAt + 1);
        const bool negative = !digits.empty() && digits[0] == '-';
        if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) digits.remove_prefix(1);
        // Capped at one billion, so that an absurdly long exponent cannot overflow int64_t.
        for (char c : digits) exponent = std::min<int64_t>(exponent * 10 + (c - '0'), 1'000'000'000);
        if (negative) exponent = -exponent;
    }
    const size_t point = mantissa.find('.');
    std::string_view whole = mantissa.substr(0, point);
    while (!whole.empty() && whole[0] == '0') whole.remove_prefix(1);
    // Whole digits raise the exponent. For example, "1e400" has exponent 401 and reads as
    // infinity, while "1e-400" has exponent -399 and reads as 0.
    if (!whole.empty()) {
        exponent += int64_t(whole.size());
    } else if (point != std::string_view::npos) {
        const std::string_view fraction = mantissa.substr(point + 1);
        const size_t firstDigit = fraction.find_first_not_of('0');
        // Leading fraction zeros lower the exponent: "0.001e-400" gives -403. A fraction of all
        // zeros is zero.
        if (firstDigit == std::string_view::npos) return 0;
        exponent -= int64_t(firstDigit);
    }
    return exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

double doublePrefix(std::string_view text) {
    text = skipBlanks(text);
    size_t end = 0;
    if (end < text.size() && (text[end] == '+' || text[end] == '-')) ++end;
    const size_t mantissaStart = end;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    if (end < text.size() && text[end] == '.') {
        ++end;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    }
    // No digits at all, as in "", "-", "." or "+.", reads as 0, like a text with no number.
    if (end == mantissaStart || (end == mantissaStart + 1 && text[mantissaStart] == '.')) return 0;
    // The exponent is taken only when a digit follows it, so "3e" and "3e+" read as 3.
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        if (exponent < text.size() && text[exponent] >= '0' && text[exponent] <= '9') {
            while (exponent < text.size() && text[exponent] >= '0' && text[exponent] <= '9') ++exponent;
            end = exponent;
        }
    }
    std::string_view number = text.substr(0, end);
    const bool negative = !number.empty() && number[0] == '-';
    // The sign is stripped and applied afterwards, because from_chars does not accept a leading
    // '+' and outOfRangeMagnitude expects unsigned digits.
    if (!number.empty() && (number[0] == '+' || number[0] == '-')) number.remove_prefix(1);
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    // from_chars leaves the value untouched when it is out of range; strtod's answer is wanted.
    if (result.ec == std::errc::result_out_of_range) value = outOfRangeMagnitude(number);
    return negative ? -value : value;
}

// Sign and leading zeros are skipped, so "  -0007" is true. "000" empties and is false, and "0.5"
// stops at '.' and is false.
bool textBoolValue(std::string_view text) {
    text = skipBlanks(text);
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) text.remove_prefix(1);
    while (!text.empty() && text[0] == '0') text.remove_prefix(1);
    if (text.empty()) return false;
    const char c = text[0];
    return c == 'Y' || c == 'y' || c == 'T' || c == 't' || (c >= '1' && c <= '9');
}

}  // namespace

// One pass counts open brackets outside strings. A stray closer at depth 0 is ignored rather than
// making the depth negative.
bool jsonNestsDeeperThan(std::string_view bytes, size_t limit) {
    size_t depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : bytes) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

std::optional<Value> parseJsonContainer(std::string_view bytes) {
    // Checked before parsing: nothing deeper may exist as a Value at all.
    if (jsonNestsDeeperThan(bytes, kMaxNestingDepth)) return std::nullopt;
    // A text cut inside an emoji reads with U+FFFD in place of the cut half.
    const std::optional<std::string> mended = replaceLoneSurrogateEscapes(bytes);
    // bytes now views mended, which lives until the function returns, after the parse.
    if (mended) bytes = *mended;
    // With exceptions off, a syntax error gives a discarded value instead of throwing.
    Value parsed = Value::parse(bytes.begin(), bytes.end(), nullptr, /*allow_exceptions=*/false);
    // A scalar at the top level is rejected, even when it is valid JSON.
    if (parsed.is_discarded() || !(parsed.is_object() || parsed.is_array())) return std::nullopt;
    return parsed;
}

ValueRef ValueRef::operator[](std::string_view key) const {
    // The ValueRef returned points into the viewed value and is valid only as long as that value
    // is.
    if (!isDictionary()) return {};
    auto found = value_->find(key);
    if (found == value_->end()) return {};
    return ValueRef(&*found);
}

ValueRef ValueRef::operator[](size_t index) const {
    // The index is checked first, so the lookup stays inside the array.
    if (!isArray() || index >= value_->size()) return {};
    return ValueRef(&(*value_)[index]);
}

size_t ValueRef::size() const {
    if (isArray() || isDictionary()) return value_->size();
    return 0;
}

int64_t ValueRef::integerValue() const {
    if (value_ == nullptr) return 0;
    switch (value_->type()) {
        case Value::value_t::number_integer:
            return value_->get<int64_t>();
        case Value::value_t::number_unsigned: {
            const auto unsignedValue = value_->get<uint64_t>();
            // Unsigned values above INT64_MAX clamp to it.
            return unsignedValue > uint64_t(std::numeric_limits<int64_t>::max())
                       ? std::numeric_limits<int64_t>::max()
                       : int64_t(unsignedValue);
        }
        case Value::value_t::number_float:
            // Reals go through clampToInt64: truncated toward zero, with NaN as 0.
            return clampToInt64(value_->get<double>());
        case Value::value_t::boolean:
            return value_->get<bool>() ? 1 : 0;
        case Value::value_t::string:
            return integerPrefix(value_->get_ref<const std::string&>());
        default:
            return 0;
    }
}

int32_t ValueRef::intValue() const {
    const int64_t wide = integerValue();
    if (wide > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (wide < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(wide);
}

double ValueRef::doubleValue() const {
    if (value_ == nullptr) return 0;
    switch (value_->type()) {
        case Value::value_t::number_integer:
        case Value::value_t::number_unsigned:
        case Value::value_t::number_float:
            // get<double> converts integers too. Integers beyond 2^53 lose their low digits.
            return value_->get<double>();
        case Value::value_t::boolean:
            return value_->get<bool>() ? 1 : 0;
        case Value::value_t::string:
            return doublePrefix(value_->get_ref<const std::string&>());
        default:
            return 0;
    }
}

bool ValueRef::boolValue() const {
    if (value_ == nullptr) return false;
    switch (value_->type()) {
        case Value::value_t::number_integer:
            return value_->get<int64_t>() != 0;
        case Value::value_t::number_unsigned:
            return value_->get<uint64_t>() != 0;
        case Value::value_t::number_float:
            return value_->get<double>() != 0;
        case Value::value_t::boolean:
            return value_->get<bool>();
        case Value::value_t::string:
            return textBoolValue(value_->get_ref<const std::string&>());
        default:
            return false;
    }
}

std::string ValueRef::stringValue() const {
    // A missing value and a JSON null print differently: "(null)" and "<null>".
    if (value_ == nullptr) return "(null)";
    switch (value_->type()) {
        case Value::value_t::null:
            return "<null>";
        case Value::value_t::string:
            return value_->get<std::string>();
        case Value::value_t::boolean:
            return value_->get<bool>() ? "1" : "0";
        case Value::value_t::number_integer:
            return std::to_string(value_->get<int64_t>());
        case Value::value_t::number_unsigned:
            return std::to_string(value_->get<uint64_t>());
        case Value::value_t::number_float:
            return shortestDecimalText(value_->get<double>());
        default:
            break;
    }
    // Binary values reach here. A date is formatted, and other data falls through with the
    // containers to compact JSON.
    if (auto date = dateValue()) {
        const std::time_t seconds = std::chrono::system_clock::to_time_t(*date);
        std::tm utc{};
        gmtime_r(&seconds, &utc);
        char buffer[48];
        std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S +0000", &utc);
        return buffer;
    }
    // An indent of -1 gives compact output, ensure_ascii false keeps UTF-8 as is, and replace
    // prints invalid bytes as U+FFFD instead of throwing.
    return value_->dump(-1, ' ', false, Value::error_handler_t::replace);
}

bool ValueRef::isDate() const {
    // Only exactly 8 bytes with the date subtype count as a date. Any other binary is data.
    return value_ != nullptr && value_->is_binary() && value_->get_binary().has_subtype() &&
           value_->get_binary().subtype() == kDateSubtype && value_->get_binary().size() == 8;
}

std::optional<std::chrono::system_clock::time_point> ValueRef::dateValue() const {
    if (!isDate()) return std::nullopt;
    uint64_t bits = 0;
    // The first byte is the most significant. Seven zero bytes followed by 0x01 are 1 microsecond.
    for (uint8_t byte : value_->get_binary()) bits = (bits << 8) | byte;
    // The cast back to a signed value restores instants before the epoch, which makeDate stored as
    // their two's-complement bits.
    const auto micros = std::chrono::microseconds(static_cast<int64_t>(bits));
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(micros));
}

Value makeDate(std::chrono::system_clock::time_point when) {
    const int64_t micros =
        std::chrono::duration_cast<std::chrono::microseconds>(when.time_since_epoch()).count();
    std::vector<std::uint8_t> bytes(8);
    auto bits = static_cast<uint64_t>(micros);
    // Fills from the last byte backwards, so the most significant byte comes first. A duration of
    // 1 microsecond becomes seven zero bytes and 0x01.
    for (int i = 7; i >= 0; --i) {
        bytes[size_t(i)] = static_cast<std::uint8_t>(bits & 0xff);
        bits >>= 8;
    }
    return Value::binary(std::move(bytes), kDateSubtype);
}

std::string ValueRef::text() const {
    return isString() ? value_->get<std::string>() : std::string();
}

int64_t clampToInt64(double number) {
    if (std::isnan(number)) return 0;
    // The literal rounds to 2^63 as a double, so every real at or beyond the range clamps. -2^63
    // is exact, and every value between the bounds casts defined.
    if (number >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
    if (number <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(number);
}

std::string shortestDecimalText(double number) {
    // An integral value under 1e15 prints in plain decimal. For example, 12.0 prints "12" and -0.0
    // prints "0", while 1e15 goes to to_chars and prints "1e+15".
    if (std::isfinite(number) && number == std::trunc(number) && std::fabs(number) < 1e15) {
        return std::to_string(static_cast<int64_t>(number));
    }
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, result.ptr);
}

bool isTrueString(std::string_view text) {
    // Only spaces and tabs count as blank here, so a text holding just a newline is a true string.
    if (text.empty() || text == " " || text == "(null)") return false;
    for (char c : text) {
        if (c != ' ' && c != '\t') return true;
    }
    return false;
}

bool isTrueString(ValueRef value) {
    if (!value.isString()) return false;
    return isTrueString(std::string_view(value.get()->get_ref<const std::string&>()));
}

bool isTrueObj(ValueRef value) {
    if (value.isNil()) return false;
    // Any value that is not a text is true, including the number 0, false, an empty array and a
    // date.
    if (!value.isString()) return true;
    return isTrueString(value);
}

}  // namespace platform
