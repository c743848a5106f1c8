#include "Platform/UIKit/TextMeasurer.h"

#include <algorithm>
#include <optional>

#include "Platform/Foundation/ProcessSlot.h"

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

// Breaks one paragraph (no line feeds) into lines no wider than maxWidth.
std::vector<Line> wrapParagraph(const Line& glyphs, double maxWidth, bool byCharacter) {
    std::vector<Line> lines;
    Line current;
    double currentWidth = 0;
    auto finish = [&] {
        trimTrailingSpaces(current);
        lines.push_back(std::move(current));
        current.clear();
        currentWidth = 0;
    };
    size_t i = 0;
    while (i < glyphs.size()) {
        // The next unbreakable piece: one wide character, a run of spaces, or a word.
        size_t j = i + 1;
        if (!byCharacter && !FixedMetricsTextMeasurer::isWide(glyphs[i].c)) {
            const bool spaces = isSpaceOrTab(glyphs[i].c);
            while (j < glyphs.size() && isSpaceOrTab(glyphs[j].c) == spaces &&
                   !FixedMetricsTextMeasurer::isWide(glyphs[j].c))
                ++j;
        }
        double pieceWidth = 0;
        for (size_t k = i; k < j; ++k) pieceWidth += glyphs[k].width;
        const bool spaces = isSpaceOrTab(glyphs[i].c);
        if (currentWidth + pieceWidth <= maxWidth + kSlack || (spaces && !current.empty())) {
            current.insert(current.end(), glyphs.begin() + long(i), glyphs.begin() + long(j));
            currentWidth += pieceWidth;
        } else if (spaces) {
            // Spaces at the start of a wrapped line are dropped.
        } else if (!current.empty()) {
            finish();
            continue;  // the piece starts the next line
        } else {
            // A word wider than the whole line is broken between characters (at least one a line).
            for (size_t k = i; k < j; ++k) {
                if (!current.empty() && currentWidth + glyphs[k].width > maxWidth + kSlack) finish();
                current.push_back(glyphs[k]);
                currentWidth += glyphs[k].width;
            }
        }
        i = j;
    }
    if (!current.empty() || lines.empty()) finish();
    return lines;
}

// Cuts a line so that it fits maxWidth, ending it with "…" when `ellipsis`. A one-glyph line
// too wide for its box keeps its glyph, clipped by the box: a lone "…" in place of a close
// button's "×" shows nothing of it. A longer line with no room for a character beside the
// ellipsis shows the ellipsis alone, so that a cut is never silent.
void truncate(Line& line, double maxWidth, bool ellipsis, const TextMeasurer& measurer,
              const Font& baseFont) {
    const Font& font = line.empty() ? baseFont : *line.back().font;
    const Glyph mark{kEllipsis, &font,
                     ellipsis ? measurer.textWidth(std::u32string(1, kEllipsis), font) : 0.0};
    const double limit = maxWidth > 0 ? maxWidth : widthOf(line) + mark.width;
    const std::optional<Glyph> only = line.size() == 1 ? std::optional<Glyph>(line.front()) : std::nullopt;
    while (!line.empty() && widthOf(line) + mark.width > limit + kSlack) line.pop_back();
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
    const auto attributes = text.attributesPerCodePoint();
    const TextAttributes first = attributes.empty() ? TextAttributes{} : attributes.front();
    const double lineSpacing = first.lineSpacing.value_or(options.lineSpacing);
    const LineBreakMode mode = first.lineBreakMode.value_or(options.lineBreakMode);

    // Split into paragraphs of measured glyphs.
    std::vector<Line> paragraphs(1);
    for (size_t k = 0; k < cps.size(); ++k) {
        const char32_t c = cps[k];
        if (c == U'\n' || c == U'\r') {
            if (c == U'\r' && k + 1 < cps.size() && cps[k + 1] == U'\n') ++k;
            paragraphs.emplace_back();
            continue;
        }
        const Font* font = attributes[k].font ? &*attributes[k].font : &baseFont;
        paragraphs.back().push_back({c, font, textWidth(std::u32string_view(&cps[k], 1), *font)});
    }
    if (paragraphs.size() > 1 && paragraphs.back().empty()) paragraphs.pop_back();

    const bool singleLine = options.numberOfLines == 1;
    const bool wraps = options.maxWidth > 0 && !singleLine;
    std::vector<Line> lines;
    for (auto& paragraph : paragraphs) {
        if (!wraps) {
            lines.push_back(std::move(paragraph));
            continue;
        }
        for (auto& line : wrapParagraph(paragraph, options.maxWidth, mode == LineBreakMode::CharWrapping))
            lines.push_back(std::move(line));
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
