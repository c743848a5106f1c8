/*
 * Formats the card-number field. afterChange applies a typed edit, keeps only the digits and
 * regroups them in fours. It refuses the edit when it would add a non-digit or exceed the grouped
 * length limit.
 */
#include "Classes/funding/CardNumberEntry.h"

#include <algorithm>

namespace CardNumberEntry {

std::string digitsOf(std::string_view grouped) {
    std::string digits;
    for (const char c : grouped) {
        if (c != ' ') digits += c;
    }
    return digits;
}

// For example, the 9 digits 123456789 become 1234 5678 9. The 8 digits 12345678 first give 1234
// 5678 with a trailing blank, which the last step drops.
std::string grouped(std::string_view digits) {
    std::string text;
    for (size_t start = 0; start < digits.size(); start += 4) {
        const std::string_view chunk = digits.substr(start, 4);
        text += chunk;
        if (chunk.size() == 4) text += ' ';
    }
    if (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

std::optional<std::string> afterChange(std::string_view current, platform::TextRange range,
                                       std::string_view replacement) {
    // Blanks in pasted or typed text are dropped, so 1234 5678 is accepted as eight digits. An
    // empty replacement, which is a deletion, passes.
    const std::string typed = digitsOf(replacement);
    if (!std::all_of(typed.begin(), typed.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const auto changed = platform::replaceUtf16Range(current, range, typed);
    if (!changed) return std::nullopt;
    const std::string digits = digitsOf(*changed);
    // The field only ever holds digits and blanks; anything else came from outside typing.
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::string text = grouped(digits);
    if (text.size() > kMaxGroupedLength) return std::nullopt;
    return text;
}

}  // namespace CardNumberEntry
