#pragma once

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Texts are UTF-8 std::string inside the program; the platform counts lengths and ranges in
// UTF-16 code units (a Chinese character is 1, an emoji outside the basic plane is 2). These
// helpers translate between the two. Invalid UTF-8 bytes count as one replacement character
// each.

// A range of UTF-16 code units, as text-input callbacks give it.
struct TextRange {
    size_t location = 0;
    size_t length = 0;

    size_t end() const { return location + length; }
    bool operator==(const TextRange&) const = default;
};

std::ostream& operator<<(std::ostream& out, const TextRange& range);

// The number of UTF-16 code units of a UTF-8 text.
size_t utf16Length(std::string_view utf8);

// The code points of a UTF-8 text.
std::u32string codePoints(std::string_view utf8);
std::string toUtf8(std::u32string_view codePoints);
std::u16string toUtf16(std::string_view utf8);
// Unpaired surrogates become U+FFFD.
std::string fromUtf16(std::u16string_view utf16);

// The byte offset in `utf8` of a UTF-16 position; nothing when the position is past the end or
// falls inside a surrogate pair (half of a character cannot be addressed in UTF-8).
std::optional<size_t> utf8Offset(std::string_view utf8, size_t utf16Position);

// The part of the text in `range`; nothing when the range is outside the text or cuts a
// character in half.
std::optional<std::string> utf16Substring(std::string_view utf8, TextRange range);

// The text with `range` replaced by `replacement`; nothing when the range is outside the text
// or cuts a character in half (the caller then leaves the text as it was).
std::optional<std::string> replaceUtf16Range(std::string_view utf8, TextRange range,
                                             std::string_view replacement);

// The range of the last character (1 or 2 units), for a delete-backward; an empty range at 0
// for an empty text.
TextRange lastCharacterRange(std::string_view utf8);

}  // namespace platform
