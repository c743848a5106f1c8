#include "Platform/UIKit/TextMeasurer.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

#include "Platform/Foundation/ProcessSlot.h"
#include "Platform/UIKit/LineBreaking.h"

namespace platform {

namespace {

detail::ProcessSlot<TextMeasurer, FixedMetricsTextMeasurer>& textMeasurerSlot() {
    static detail::ProcessSlot<TextMeasurer, FixedMetricsTextMeasurer> s;
    return s;
}

constexpr char32_t kEllipsis = U'\u2026';
constexpr double kSlack = 1e-9;

struct Glyph {
    char32_t c;
    const Font* font;
    double width;
};

using Line = std::vector<Glyph>;

bool isSpaceOrTab(char32_t c) {
    return c == U' ' || c == U'\t';
}

double widthOf(const Line& line) {
    double w = 0;
    for (const auto& g : line) w += g.width;
    return w;
}

void trimTrailingSpaces(Line& line) {
    while (!line.empty() && isSpaceOrTab(line.back().c)) line.pop_back();
}

// Spaces give way before any character of a line too wide for `maxWidth`: those at its end hang
// past it, and those that open it narrow (one by one, from the first) to the room the text after
// them leaves, down to none.
void yieldSpaces(Line& line, double maxWidth) {
    trimTrailingSpaces(line);
    double width = widthOf(line);
    size_t opening = 0;
    while (opening < line.size() && isSpaceOrTab(line[opening].c) && width > maxWidth + kSlack)
        width -= line[opening++].width;
    line.erase(line.begin(), line.begin() + long(opening));
}

// The font of each code point of `text`: that of the last range setting one, else `baseFont`.
std::vector<const Font*> fontsPerCodePoint(const AttributedString& text, const std::u32string& points,
                                           const Font& baseFont) {
    std::vector<const Font*> fonts(points.size(), &baseFont);
    if (text.runs().empty()) return fonts;
    // Where each code point starts, in UTF-16 units (the ranges' measure).
    std::vector<size_t> starts;
    starts.reserve(points.size() + 1);
    size_t unit = 0;
    for (char32_t c : points) {
        starts.push_back(unit);
        unit += c >= 0x10000 ? 2 : 1;
    }
    for (const auto& run : text.runs()) {
        if (!run.attributes.font) continue;
        const auto first = std::lower_bound(starts.begin(), starts.end(), run.range.location);
        const auto last = std::lower_bound(first, starts.end(), run.range.end());
        for (auto at = first; at != last; ++at) fonts[size_t(at - starts.begin())] = &*run.attributes.font;
    }
    return fonts;
}

// The lines of one paragraph (points [begin, end) of the text, no line feed among them) wrapped
// at `maxWidth`, at the text's break opportunities `breaks` that fall inside it.
std::vector<Line> wrapParagraph(const std::vector<Glyph>& glyphs, std::u32string_view points, size_t begin,
                                size_t end, std::span<const size_t> breaks, double maxWidth) {
    std::vector<size_t> inside;
    for (auto at = std::upper_bound(breaks.begin(), breaks.end(), begin); at != breaks.end() && *at < end;
         ++at)
        inside.push_back(*at - begin);
    inside.push_back(end - begin);
    std::vector<double> widths;
    widths.reserve(end - begin);
    for (size_t k = begin; k < end; ++k) widths.push_back(glyphs[k].width);
    std::vector<Line> lines;
    for (const LineSpan& span : fillLines(points.substr(begin, end - begin), widths, inside, maxWidth)) {
        lines.emplace_back(glyphs.begin() + long(begin + span.begin),
                           glyphs.begin() + long(begin + span.end));
    }
    return lines;
}

// Cuts a line so that it fits maxWidth, ending it with "…" when `ellipsis`; whether it is too
// wide or the last of the lines a label keeps, its spaces give way (yieldSpaces) before any
// character does. A one-glyph line too wide for its box keeps its glyph, clipped by the box: a
// lone "…" in place of a close button's "×" shows nothing of it. A longer line with no room for
// a character beside the ellipsis shows the ellipsis alone, so that a cut is never silent.
void truncate(Line& line, double maxWidth, bool ellipsis, const TextMeasurer& measurer,
              const Font& baseFont) {
    const Font& font = line.empty() ? baseFont : *line.back().font;
    const Glyph mark{kEllipsis, &font,
                     ellipsis ? measurer.textWidth(std::u32string(1, kEllipsis), font) : 0.0};
    const double limit = maxWidth > 0 ? maxWidth : widthOf(line) + mark.width;
    yieldSpaces(line, limit - mark.width);
    const std::optional<Glyph> only = line.size() == 1 ? std::optional<Glyph>(line.front()) : std::nullopt;
    // The glyphs that fit beside the mark, summed once from the start: a long one-line text
    // is not measured again for every glyph taken off.
    size_t keep = 0;
    double width = 0;
    for (const Glyph& glyph : line) {
        if (width + glyph.width + mark.width > limit + kSlack) break;
        width += glyph.width;
        ++keep;
    }
    line.resize(keep);
    trimTrailingSpaces(line);
    if (line.empty() && only && !isSpaceOrTab(only->c)) {
        line.push_back(*only);
        return;
    }
    if (ellipsis) line.push_back(mark);
}

}  // namespace

TextMeasurer& TextMeasurer::current() {
    return *textMeasurerSlot().get();
}
std::shared_ptr<TextMeasurer> TextMeasurer::currentShared() {
    return textMeasurerSlot().get();
}
void TextMeasurer::install(std::shared_ptr<TextMeasurer> measurer) {
    textMeasurerSlot().install(std::move(measurer));
}

TextLayout TextMeasurer::layout(const std::string& text, const Font& font,
                                const TextLayoutOptions& options) const {
    return layout(AttributedString(text), font, options);
}

Size TextMeasurer::measure(const std::string& text, const Font& font, double maxWidth,
                           int numberOfLines) const {
    TextLayoutOptions options;
    options.maxWidth = maxWidth;
    options.numberOfLines = numberOfLines;
    return layout(text, font, options).size;
}

TextLayout TextMeasurer::layout(const AttributedString& text, const Font& baseFont,
                                const TextLayoutOptions& options) const {
    TextLayout result;
    if (text.string().empty()) return result;

    const std::u32string cps = codePoints(text.string());
    const TextAttributes first = text.attributesAt(0);
    const double lineSpacing = first.lineSpacing.value_or(options.lineSpacing);
    const LineBreakMode mode = first.lineBreakMode.value_or(options.lineBreakMode);

    // Every code point measured, and the paragraphs between line feeds as ranges of them.
    const std::vector<const Font*> fonts = fontsPerCodePoint(text, cps, baseFont);
    std::vector<Glyph> glyphs;
    glyphs.reserve(cps.size());
    std::vector<std::pair<size_t, size_t>> paragraphs;
    size_t paragraphStart = 0;
    for (size_t k = 0; k < cps.size(); ++k) {
        const char32_t c = cps[k];
        glyphs.push_back({c, fonts[k], textWidth(std::u32string_view(&cps[k], 1), *fonts[k])});
        if (c != U'\n' && c != U'\r') continue;
        paragraphs.emplace_back(paragraphStart, k);
        if (c == U'\r' && k + 1 < cps.size() && cps[k + 1] == U'\n') {
            ++k;
            glyphs.push_back({cps[k], fonts[k], 0});
        }
        paragraphStart = k + 1;
    }
    if (paragraphStart < cps.size() || paragraphs.empty())
        paragraphs.emplace_back(paragraphStart, cps.size());

    const bool singleLine = options.numberOfLines == 1;
    const bool wraps = options.maxWidth > 0 && !singleLine;
    std::vector<Line> lines;
    if (wraps) {
        // The whole text is broken once, when a paragraph is wider than the line (most texts
        // fit, and breaking costs more than measuring); each paragraph takes the opportunities
        // inside it.
        std::vector<size_t> breaks;
        for (const auto& [begin, end] : paragraphs) {
            Line whole(glyphs.begin() + long(begin), glyphs.begin() + long(end));
            if (widthOf(whole) <= options.maxWidth + kSlack) {
                trimTrailingSpaces(whole);
                lines.push_back(std::move(whole));
                continue;
            }
            if (breaks.empty()) {
                breaks = mode == LineBreakMode::CharWrapping ? characterBreakOpportunities(cps)
                                                             : lineBreakOpportunities(cps);
            }
            for (auto& line : wrapParagraph(glyphs, cps, begin, end, breaks, options.maxWidth))
                lines.push_back(std::move(line));
        }
    } else {
        for (const auto& [begin, end] : paragraphs)
            lines.emplace_back(glyphs.begin() + long(begin), glyphs.begin() + long(end));
    }

    const bool ellipsis = mode == LineBreakMode::TruncatingTail || mode == LineBreakMode::TruncatingHead ||
                          mode == LineBreakMode::TruncatingMiddle;
    if (options.numberOfLines > 0 && lines.size() > size_t(options.numberOfLines)) {
        lines.resize(size_t(options.numberOfLines));
        result.truncated = true;
        truncate(lines.back(), options.maxWidth, ellipsis, *this, baseFont);
    }
    if (options.maxWidth > 0) {
        for (auto& line : lines) {
            if (widthOf(line) <= options.maxWidth + kSlack) continue;
            yieldSpaces(line, options.maxWidth);
            if (widthOf(line) > options.maxWidth + kSlack) {
                result.truncated = true;
                truncate(line, options.maxWidth, ellipsis, *this, baseFont);
            }
        }
    }

    double height = 0;
    double width = 0;
    for (const auto& line : lines) {
        double lineHeightValue = line.empty() ? lineHeight(baseFont) : 0;
        std::u32string chars;
        for (const auto& g : line) {
            lineHeightValue = std::max(lineHeightValue, lineHeight(*g.font));
            chars += g.c;
        }
        const double w = widthOf(line);
        result.lines.push_back(toUtf8(chars));
        result.lineWidths.push_back(w);
        result.lineHeights.push_back(lineHeightValue);
        width = std::max(width, w);
        height += lineHeightValue;
    }
    if (lines.size() > 1) height += lineSpacing * double(lines.size() - 1);
    result.size = {width, height};
    return result;
}

bool FixedMetricsTextMeasurer::isWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) ||    // Hangul Jamo
           (c >= 0x2E80 && c <= 0x303F) ||    // CJK radicals, punctuation
           (c >= 0x3040 && c <= 0x33FF) ||    // kana, CJK compatibility
           (c >= 0x3400 && c <= 0x4DBF) ||    // CJK extension A
           (c >= 0x4E00 && c <= 0x9FFF) ||    // CJK unified ideographs
           (c >= 0xA960 && c <= 0xA97F) ||    // Hangul Jamo extended
           (c >= 0xAC00 && c <= 0xD7AF) ||    // Hangul syllables
           (c >= 0xF900 && c <= 0xFAFF) ||    // CJK compatibility ideographs
           (c >= 0xFE30 && c <= 0xFE4F) ||    // CJK compatibility forms
           (c >= 0xFF00 && c <= 0xFF60) ||    // full-width forms
           (c >= 0xFFE0 && c <= 0xFFE6) ||    // full-width signs
           (c >= 0x1F300 && c <= 0x1FAFF) ||  // emoji
           (c >= 0x20000 && c <= 0x3FFFD);    // CJK extensions B and later
}

double FixedMetricsTextMeasurer::textWidth(std::u32string_view text, const Font& font) const {
    double ems = 0;
    for (char32_t c : text) {
        if (c == U'\n' || c == U'\r') continue;
        ems += isWide(c) ? 1.0 : kNarrowWidth;
    }
    return ems * font.pointSize();
}

}  // namespace platform
