#include "Platform/UIKit/LineBreaking.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/utext.h>

#include <memory>
#include <string>

namespace platform {

namespace {

constexpr double kWidthSlack = 1e-9;

// Chinese, strict: the rules a Chinese text is set by (small kana and the prolonged sound mark
// never start a line either). Made once per thread.
icu::BreakIterator* chineseLineBreaker() {
    thread_local const std::unique_ptr<icu::BreakIterator> breaker = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createLineInstance(icu::Locale("zh_CN@lb=strict"), status));
        if (U_FAILURE(status)) made.reset();
        return made;
    }();
    return breaker.get();
}

bool isHangingSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}

void appendUtf16(std::u16string& out, char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c < 0x10000) {
        out += char16_t(c);
        return;
    }
    c -= 0x10000;
    out += char16_t(0xD800 + (c >> 10));
    out += char16_t(0xDC00 + (c & 0x3FF));
}

}  // namespace

std::vector<size_t> characterBreakOpportunities(std::u32string_view text) {
    std::vector<size_t> breaks;
    breaks.reserve(text.size());
    for (size_t i = 1; i <= text.size(); ++i) breaks.push_back(i);
    return breaks;
}

std::vector<size_t> lineBreakOpportunities(std::u32string_view text) {
    if (text.empty()) return {};
    icu::BreakIterator* breaker = chineseLineBreaker();
    // Without ICU's data no rule can be read: any character may then start a line, so that
    // text still wraps rather than running out of its box.
    if (!breaker) return characterBreakOpportunities(text);

    std::u16string units;
    units.reserve(text.size());
    for (char32_t c : text) appendUtf16(units, c);
    UErrorCode status = U_ZERO_ERROR;
    UText source = UTEXT_INITIALIZER;
    utext_openUChars(&source, units.data(), int64_t(units.size()), &status);
    breaker->setText(&source, status);
    if (U_FAILURE(status)) {
        utext_close(&source);
        return characterBreakOpportunities(text);
    }

    // ICU answers in UTF-16 units, ascending: walk the code points alongside.
    std::vector<size_t> breaks;
    size_t point = 0;
    size_t unit = 0;
    for (int32_t boundary = breaker->next(); boundary != icu::BreakIterator::DONE;
         boundary = breaker->next()) {
        while (unit < size_t(boundary) && point < text.size()) {
            unit += text[point] >= 0x10000 && text[point] <= 0x10FFFF ? 2 : 1;
            ++point;
        }
        if (point > 0 && (breaks.empty() || breaks.back() < point)) breaks.push_back(point);
    }
    utext_close(&source);
    if (breaks.empty() || breaks.back() != text.size()) breaks.push_back(text.size());
    return breaks;
}

std::vector<LineSpan> fillLines(std::u32string_view text, std::span<const double> widths,
                                std::span<const size_t> breaks, double maxWidth) {
    std::vector<LineSpan> lines;
    const double limit = maxWidth + kWidthSlack;
    LineSpan line;      // the line being filled: [begin, end) shows so far
    double filled = 0;  // its width with the spaces after `end`
    auto hasText = [&] { return line.end > line.begin; };
    auto startLine = [&](size_t at) {
        lines.push_back(line);
        line = LineSpan{at, at, 0};
        filled = 0;
    };

    size_t pieceBegin = 0;
    for (const size_t pieceEnd : breaks) {
        if (pieceEnd <= pieceBegin || pieceEnd > text.size()) continue;
        // A piece: its text, then the spaces that may hang past the line's end.
        size_t textEnd = pieceEnd;
        while (textEnd > pieceBegin && isHangingSpace(text[textEnd - 1])) --textEnd;
        double textWidth = 0;
        for (size_t k = pieceBegin; k < textEnd; ++k) textWidth += widths[k];
        double spaceWidth = 0;
        for (size_t k = textEnd; k < pieceEnd; ++k) spaceWidth += widths[k];

        if (textEnd > pieceBegin) {
            // Spaces that open the paragraph count as a piece of its first line: a piece that
            // does not fit after them starts the next line, and they hang past the first one's
            // end, as at the end of any line, instead of taking a character's place.
            if ((hasText() || filled > 0) && filled + textWidth > limit) startLine(pieceBegin);
            if (filled + textWidth <= limit) {
                line.end = textEnd;
                line.width = filled + textWidth;
                filled += textWidth;
            } else {
                // Wider than a whole line: broken between characters.
                for (size_t k = pieceBegin; k < textEnd; ++k) {
                    if (hasText() && filled + widths[k] > limit) startLine(k);
                    filled += widths[k];
                    line.end = k + 1;
                    line.width = filled;
                }
            }
        }
        // Spaces alone only open a paragraph: they indent its first line when what follows fits.
        filled += spaceWidth;
        pieceBegin = pieceEnd;
    }
    lines.push_back(line);
    return lines;
}

}  // namespace platform
