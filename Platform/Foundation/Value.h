#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

// The dynamic value of the platform: a parsed JSON answer, a property-list value, a dictionary
// of form fields. Dictionaries keep their insertion order.
using Value = nlohmann::ordered_json;

// An empty dictionary with room for `entries` entries. A dictionary that outgrows its room
// copies its entries, nested values and all (their keys are constant, so they cannot move):
// one that takes large values, such as a whole saved state, is made with its room first.
inline Value dictionaryWithRoom(size_t entries) {
    Value dictionary = Value::object();
    dictionary.get_ref<Value::object_t&>().reserve(entries);
    return dictionary;
}

// How deep arrays and dictionaries may nest in what the platform reads (JSON answers, files,
// property lists). Copying, printing and freeing a value recurse once per level, so a hostile
// input nested far deeper would exhaust the stack; real answers and files nest a few levels.
inline constexpr size_t kMaxNestingDepth = 512;

// Parses bytes the way the platform's JSON reader does: only a top-level object or array is
// accepted (a bare value such as `null` or `3` does not parse), nested at most
// kMaxNestingDepth deep. A lone surrogate escape in a string reads as U+FFFD
// (replaceLoneSurrogateEscapes); bytes that are not UTF-8 do not parse. Nothing on failure.
std::optional<Value> parseJsonContainer(std::string_view bytes);
// True when the JSON text nests arrays and objects deeper than `limit`. Brackets inside
// strings do not count; the text need not be valid JSON (the parser judges that).
bool jsonNestsDeeperThan(std::string_view bytes, size_t limit);

// A read-only view of a value that may be absent, such as a missing dictionary key. All the
// platform's lenient readings live here, so that every screen reads answers the same way:
//
//   ValueRef(answer)["msg"]["logined"].integerValue()
//
// Looking up a key in something that is not a dictionary, or an index past the end of an
// array, gives a missing value; reading a missing value never throws.
class ValueRef {
public:
    ValueRef() = default;                             // missing
    ValueRef(const Value& value) : value_(&value) {}  // NOLINT: implicit by design
    ValueRef(const Value* value) : value_(value) {}   // nullptr is missing

    // Kinds. "Nil" covers both the JSON null and a missing value.
    bool isMissing() const { return value_ == nullptr; }
    bool isNull() const { return value_ != nullptr && value_->is_null(); }
    bool isNil() const { return value_ == nullptr || value_->is_null(); }
    bool isDictionary() const { return value_ != nullptr && value_->is_object(); }
    bool isArray() const { return value_ != nullptr && value_->is_array(); }
    bool isString() const { return value_ != nullptr && value_->is_string(); }
    bool isNumber() const { return value_ != nullptr && value_->is_number(); }
    bool isBool() const { return value_ != nullptr && value_->is_boolean(); }
    // A date (see makeDate() below).
    bool isDate() const;

    // Navigation.
    ValueRef operator[](std::string_view key) const;
    ValueRef operator[](size_t index) const;
    ValueRef operator[](int index) const { return index < 0 ? ValueRef() : (*this)[size_t(index)]; }
    // Number of elements of an array or entries of a dictionary; 0 for anything else.
    size_t size() const;

    // The value itself (nullptr when missing), or a copy (null when missing).
    const Value* get() const { return value_; }
    Value copy() const { return value_ ? *value_ : Value(); }

    // Integer reading: a number is truncated toward zero; a text is read by its leading
    // digits after optional blanks and a sign ("12abc" is 12, "0.50" is 0, "abc" is 0);
    // true is 1, false 0; null, missing, arrays and dictionaries are 0. Out-of-range values
    // are clamped.
    int64_t integerValue() const;
    int64_t longLongValue() const { return integerValue(); }
    int32_t intValue() const;
    // Floating reading: a number as is; a text by its leading numeric prefix
    // ("3.5%" is 3.5, "abc" is 0; beyond the range of a double, "1e400" is infinity and
    // "1e-400" is 0); true 1, false 0; anything else 0.
    double doubleValue() const;
    float floatValue() const { return static_cast<float>(doubleValue()); }
    // Boolean reading: a number is true when not zero; a text is true when, after leading
    // blanks, an optional sign and leading zeros, it starts with Y, y, T, t or a digit 1 to 9.
    bool boolValue() const;

    // The text a format's %@ would print: a text as is, an integer in decimal, a real number
    // in its shortest decimal text ("0.5", "12"), true "1", false "0", null "<null>",
    // missing "(null)", a date as "2026-12-01 02:00:00 +0000" (UTC), arrays and dictionaries
    // as compact JSON. Never throws: bytes that are not UTF-8 inside a container print as
    // U+FFFD.
    std::string stringValue() const;
    // The text when the value is a text, else the empty text.
    std::string text() const;
    // The instant of a date value; nothing for anything else.
    std::optional<std::chrono::system_clock::time_point> dateValue() const;

private:
    const Value* value_ = nullptr;
};

// Text tests of the platform's helpers. A "true string" is present, not null, not the text
// "(null)", and keeps characters after blanks and tabs are trimmed from both ends. Values
// that are not texts are not true strings.
bool isTrueString(ValueRef value);
inline bool isBlankString(ValueRef value) {
    return !isTrueString(value);
}
bool isTrueString(std::string_view text);
inline bool isBlankString(std::string_view text) {
    return !isTrueString(text);
}
// NO for missing and null, YES for anything that is not a text, else isTrueString.
bool isTrueObj(ValueRef value);

// Property lists and the user-defaults store hold dates, which JSON lacks: a date is a binary
// value of subtype kDateSubtype whose 8 bytes are the signed microseconds since 1970
// (big-endian). Binary values of any other subtype are property-list data.
inline constexpr std::uint64_t kDateSubtype = 0x44415445;  // "DATE"
Value makeDate(std::chrono::system_clock::time_point when);

// A real number as an integer: truncated toward zero, clamped to 64 bits, NaN 0. The checked
// way to make an outside real (an answer's, a page's) an integer: a plain cast of one beyond
// the range is undefined.
int64_t clampToInt64(double number);

// The shortest decimal text of a double ("0.5", "12", "1e+21").
std::string shortestDecimalText(double number);

}  // namespace platform
