#include "Platform/Foundation/JsonSurrogates.h"

#include <cstdint>

namespace platform {

namespace {

constexpr std::string_view kReplacement = "\\ufffd";
// "\uXXXX": a backslash, a "u" and four hex digits.
constexpr size_t kEscapeLength = 6;

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The UTF-16 unit of the "\uXXXX" escape at `at`, or nothing when there is none there.
std::optional<uint32_t> unitEscapedAt(std::string_view text, size_t at) {
    if (at + kEscapeLength > text.size() || text[at] != '\\' || text[at + 1] != 'u') return std::nullopt;
    uint32_t unit = 0;
    for (size_t k = at + 2; k < at + kEscapeLength; ++k) {
        const int digit = hexDigit(text[k]);
        if (digit < 0) return std::nullopt;
        unit = unit * 16 + uint32_t(digit);
    }
    return unit;
}

bool isHighSurrogate(uint32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(uint32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

std::optional<std::string> replaceLoneSurrogateEscapes(std::string_view json) {
    std::optional<std::string> rewritten;
    bool inString = false;
    for (size_t at = 0; at < json.size();) {
        const char c = json[at];
        if (!inString) {
            inString = c == '"';
            ++at;
            continue;
        }
        if (c == '"') {
            inString = false;
            ++at;
            continue;
        }
        if (c != '\\') {
            ++at;
            continue;
        }
        const std::optional<uint32_t> unit = unitEscapedAt(json, at);
        if (!unit) {
            // Any other escape, "\\" and "\"" among them, is two characters.
            at += 2;
            continue;
        }
        if (isHighSurrogate(*unit)) {
            const std::optional<uint32_t> next = unitEscapedAt(json, at + kEscapeLength);
            if (next && isLowSurrogate(*next)) {
                at += 2 * kEscapeLength;  // a whole pair: one character
                continue;
            }
        }
        if (isHighSurrogate(*unit) || isLowSurrogate(*unit)) {
            // Same length as what it replaces: the positions after it stay where they were.
            if (!rewritten) rewritten.emplace(json);
            rewritten->replace(at, kEscapeLength, kReplacement);
        }
        at += kEscapeLength;
    }
    return rewritten;
}

}  // namespace platform
