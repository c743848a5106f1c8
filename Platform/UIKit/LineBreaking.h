#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

// Where a text may go on to a new line, by the Unicode line-breaking rules with the Chinese
// rules for punctuation (ICU's line breaker for Chinese, strict): a line never starts with
// closing punctuation ("，。：；！？）」…") nor ends with opening punctuation ("（「《"), and
// numbers, amounts ("¥1.50", "12.00%") and Latin words are never broken. Spaces stay at the
// end of the line they follow.
//
// The positions (code point indices) where a new line may start, ascending, each in
// (0, text.size()]; the text's end is always the last. A line feed is a mandatory break, which
// callers handle by breaking their text into paragraphs first.
//
// Each thread keeps one breaker (ICU's are costly to make and not to be shared between
// threads), so breaking a text costs one pass over it.
std::vector<size_t> lineBreakOpportunities(std::u32string_view text);

// The same for wrapping by characters: a new line may start before any character.
std::vector<size_t> characterBreakOpportunities(std::u32string_view text);

// One line of a paragraph: the code points [begin, end) show on it, `width` wide. The spaces
// after `end` that ended a wrapped line show nowhere.
struct LineSpan {
    size_t begin = 0;
    size_t end = 0;
    double width = 0;

    bool operator==(const LineSpan&) const = default;
};

// Fills lines no wider than `maxWidth` (> 0), one after the other: each line takes as many of
// the pieces between the `breaks` (as lineBreakOpportunities gives them) as fit. Spaces that end
// a piece may stand past the width and are dropped where the line ends; spaces that open the
// paragraph indent its first line only when its first piece fits after them, else they make
// a line of their own that shows nothing (never costing a character). A piece wider than a
// whole line is broken between characters, at least one character to a line. `widths` holds the
// width of each code point of `text`. A paragraph always has one line, if empty.
std::vector<LineSpan> fillLines(std::u32string_view text, std::span<const double> widths,
                                std::span<const size_t> breaks, double maxWidth);

}  // namespace platform
