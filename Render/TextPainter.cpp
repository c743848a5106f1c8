/*
 * Draws laid-out lines of attributed text. AttributeCursor walks the source text alongside the
 * laid-out lines to give each laid-out character the attributes of the character it came from;
 * paintText groups neighbouring characters of equal font and colour into runs and draws each
 * line's runs along one baseline; paintPlainText lays out a plain string and hands it to
 * paintText.
 */
#include "Render/TextPainter.h"

#include <QPainter>
#include <algorithm>

#include "Platform/UIKit/Utf16.h"
#include "Render/FontMapping.h"
#include "Render/QtConversions.h"

namespace render {

namespace {

using platform::TextAttributes;

bool isSkippable(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r';
}

// Finds, for every character of the laid-out lines, the attributes of the character of the
// original text it came from. Lines lose spaces at wrap points and line feeds, and a
// truncated line gains an ellipsis and loses the rest of its paragraph.
class AttributeCursor {
public:
    AttributeCursor(const std::u32string& source, const std::vector<TextAttributes>& attributes)
        : source_(source), attributes_(attributes) {}

    const TextAttributes& next(char32_t c) {
        // Only whitespace that does not match may be skipped: for the source "ab cd" wrapped into
        // "ab" and "cd", the 'c' skips the space at index 2 and is found at index 3.
        size_t probe = position_;
        while (probe < source_.size() && source_[probe] != c && isSkippable(source_[probe])) ++probe;
        if (probe < source_.size() && source_[probe] == c) {
            position_ = probe + 1;
            last_ = &attributes_[probe];
            return *last_;
        }
        // Not in the text: the ellipsis of a truncated line; the rest of the paragraph is gone.
        while (position_ < source_.size() && source_[position_] != U'\n') ++position_;
        // The ellipsis takes the attributes of the character before it, or empty attributes when
        // it comes first.
        return last_ ? *last_ : empty_;
    }

private:
    const std::u32string& source_;
    const std::vector<TextAttributes>& attributes_;
    size_t position_ = 0;
    const TextAttributes* last_ = nullptr;
    TextAttributes empty_;
};

struct Run {
    platform::Font font;
    platform::Color color;
    std::u32string chars;
};

double alignedX(platform::TextAlignment alignment, const QRectF& box, double width) {
    switch (alignment) {
        case platform::TextAlignment::Center:
            return box.x() + (box.width() - width) / 2;
        case platform::TextAlignment::Right:
            return box.right() - width;
        default:
            return box.x();
    }
}

}  // namespace

double baselineOffset(const platform::Font& font, double lineHeight) {
    const QFontMetricsF& metrics = fontMetrics(font);
    return (lineHeight - (metrics.ascent() + metrics.descent())) / 2 + metrics.ascent();
}

void paintText(QPainter& painter, const TextBlock& block, const QRectF& box) {
    if (!block.layout || !block.text || block.layout->lines.empty()) return;
    const platform::TextLayout& layout = *block.layout;
    const std::u32string source = platform::codePoints(block.text->string());
    const std::vector<TextAttributes> attributes = block.text->attributesPerCodePoint();
    // Alignment and line spacing are read from the first character only and apply to the whole
    // block.
    const TextAttributes first = attributes.empty() ? TextAttributes{} : attributes.front();
    const platform::TextAlignment alignment = first.alignment.value_or(block.alignment);
    const double spacing = first.lineSpacing.value_or(block.lineSpacing);
    const platform::TextMeasurer& measurer = platform::TextMeasurer::current();

    double y = box.y();
    // Top placement starts at the box's top; Center centres the layout's whole height in the box.
    if (block.placement == VerticalPlacement::Center) y = box.center().y() - layout.size.height / 2;

    // One cursor serves all lines, so each line resumes matching where the previous one stopped.
    AttributeCursor cursor(source, attributes);
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const std::u32string chars = platform::codePoints(layout.lines[i]);
        std::vector<Run> runs;
        for (char32_t c : chars) {
            const TextAttributes& a = cursor.next(c);
            const platform::Font font = a.font.value_or(block.font);
            const platform::Color color = a.foregroundColor.value_or(block.color);
            if (runs.empty() || !(runs.back().font == font) || !(runs.back().color == color))
                runs.push_back({font, color, {}});
            runs.back().chars += c;
        }
        const double lineHeight = layout.lineHeights[i];
        double baseline = 0;
        // The lowest baseline among the runs is used, so runs of mixed fonts share one baseline.
        for (const Run& run : runs) baseline = std::max(baseline, baselineOffset(run.font, lineHeight));
        if (runs.empty()) baseline = baselineOffset(block.font, lineHeight);
        double x = alignedX(alignment, box, layout.lineWidths[i]);
        for (const Run& run : runs) {
            painter.setFont(qtFont(run.font));
            painter.setPen(qtColor(run.color));
            painter.drawText(QPointF(x, y + baseline),
                             QString::fromUcs4(run.chars.data(), qsizetype(run.chars.size())));
            // Runs advance by the measurer's widths, the same ones the layout used, rather than by
            // Qt's own advance.
            x += measurer.textWidth(run.chars, run.font);
        }
        y += lineHeight + spacing;
    }
}

void paintPlainText(QPainter& painter, const std::string& text, const platform::Font& font,
                    const platform::Color& color, platform::TextAlignment alignment, const QRectF& box,
                    VerticalPlacement placement, int numberOfLines) {
    // An empty text paints nothing.
    if (text.empty()) return;
    platform::TextLayoutOptions options;
    options.maxWidth = box.width();
    options.numberOfLines = numberOfLines;
    // Lines beyond numberOfLines are cut, the last shown one ending in an ellipsis.
    options.lineBreakMode = platform::LineBreakMode::TruncatingTail;
    const platform::AttributedString attributed(text);
    const platform::TextLayout layout = platform::TextMeasurer::current().layout(attributed, font, options);
    TextBlock block;
    block.text = &attributed;
    block.layout = &layout;
    block.font = font;
    block.color = color;
    block.alignment = alignment;
    block.placement = placement;
    paintText(painter, block, box);
}

}  // namespace render
