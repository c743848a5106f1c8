#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/UIKit/AttributedString.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/Geometry.h"
#include "Platform/UIKit/TextStyle.h"

namespace platform {

struct TextLayoutOptions {
    double maxWidth = 0;    // 0 or less: no limit, lines break only at line feeds
    int numberOfLines = 0;  // 0: as many as the text needs; 1: never wraps
    LineBreakMode lineBreakMode = LineBreakMode::WordWrapping;
    double lineSpacing = 0;  // extra space between lines (a paragraph style in the text wins)
};

// Text broken into lines. Truncated text ends its last line with "…" (every truncating mode
// is laid out as tail truncation; clipping just cuts). Spaces never cost a character: those
// that end a line hang past its end, and a line too wide gives up its opening spaces before
// any character.
struct TextLayout {
    std::vector<std::string> lines;
    std::vector<double> lineWidths;
    std::vector<double> lineHeights;
    Size size;  // the widest line, and the lines' heights plus the spacing between them
    bool truncated = false;
};

// Measures text: the width of a stretch of text on one line and the height of a line, and on
// top of them the breaking of a text into lines. The process has one installed measurer; the
// default has fixed, deterministic metrics (the basis of every layout in tests), and the
// renderer may install one with real font metrics.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;

    virtual double textWidth(std::u32string_view text, const Font& font) const = 0;
    virtual double lineHeight(const Font& font) const = 0;

    TextLayout layout(const AttributedString& text, const Font& baseFont,
                      const TextLayoutOptions& options) const;
    TextLayout layout(const std::string& text, const Font& font, const TextLayoutOptions& options) const;
    // The size of a text wrapped at `maxWidth` (no limit when 0) in at most `numberOfLines` lines.
    Size measure(const std::string& text, const Font& font, double maxWidth = 0, int numberOfLines = 0) const;

    static TextMeasurer& current();
    static std::shared_ptr<TextMeasurer> currentShared();
    // Installing nothing puts the fixed-metrics measurer back.
    static void install(std::shared_ptr<TextMeasurer> measurer);
};

// The deterministic metrics: a wide (CJK, full-width) character is one em wide, every other
// character half an em; a line is 1.2 em high.
class FixedMetricsTextMeasurer final : public TextMeasurer {
public:
    static constexpr double kNarrowWidth = 0.5;
    static constexpr double kLineHeight = 1.2;

    double textWidth(std::u32string_view text, const Font& font) const override;
    double lineHeight(const Font& font) const override { return font.pointSize() * kLineHeight; }

    // Han, kana, hangul, CJK punctuation, full-width forms and emoji.
    static bool isWide(char32_t c);
};

}  // namespace platform
