#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Platform/UIKit/Utf16.h"

// The card-number field of the first-binding recharge: the number shows in groups of four
// digits with one blank between groups, at most 20 digits.
namespace CardNumberEntry {

// The longest grouped text: 20 digits and 4 blanks.
inline constexpr size_t kMaxGroupedLength = 24;
// From this grouped length on (the 11th digit) the card's bank is looked up.
inline constexpr size_t kLookupFromLength = 13;
// A number shorter than this (fewer than 13 digits) is not paid with.
inline constexpr size_t kMinPayLength = 15;

// The digits alone.
std::string digitsOf(std::string_view grouped);
// The digits in groups of four, one blank after each full group, none at the end.
std::string grouped(std::string_view digits);
// The field's text after a typed change of `range` to `replacement`: nothing when the change
// is refused (a character other than a digit or a blank, or more than 20 digits).
std::optional<std::string> afterChange(std::string_view current, platform::TextRange range,
                                       std::string_view replacement);

}  // namespace CardNumberEntry
