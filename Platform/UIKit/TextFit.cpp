#include "Platform/UIKit/TextFit.h"

#include <algorithm>
#include <cmath>

#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/LabelFitting.h"
#include "Platform/UIKit/TextMeasurer.h"
#include "Platform/UIKit/Utf16.h"
#include "Platform/UIKit/View.h"

namespace platform {

namespace {

// Less than this of a crossing, in points, is antialiasing, not an overlap.
constexpr double kOverlapTolerance = 1;
// The room the letters of a word leave at either end of their advance, in the font's size.
constexpr double kSideBearing = 0.05;

bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u00a0' || c == U'\u3000';
}

// The part of `rect` (window points) that the views clipping `view` let show.
Rect visiblePart(const View& view, Rect rect) {
    for (auto ancestor = view.superview(); ancestor; ancestor = ancestor->superview()) {
        if (!ancestor->clipsToBounds()) continue;
        rect = rect.intersection(ancestor->convertRectToView(ancestor->bounds(), nullptr));
    }
    return rect;
}

bool covers(const Rect& cover, const Rect& rect) {
    return cover.insetBy(-kOverlapTolerance, -kOverlapTolerance).contains(rect);
}

// Whether a text too wide for its label still shows every letter: a one-glyph text (a close
// button's "×") is kept whole and drawn past the label's edges, unless a view clips it there.
bool keptWhole(const Label& label, const FittedText& shown) {
    if (shown.layout.lines != std::vector<std::string>{label.text()}) return false;
    const Rect own = label.convertRectToView(label.bounds(), nullptr);
    return std::ranges::all_of(shownLetterBoxes(label), [&](const Rect& letters) {
        const Rect shows = visiblePart(label, letters);
        return covers(label.clipsToBounds() ? shows.intersection(own) : shows, letters);
    });
}

}  // namespace

std::optional<Rect> shownTextBox(const Label& label) {
    if (label.text().empty()) return std::nullopt;
    const FittedText shown = fitText(label);
    const TextLayout& layout = shown.layout;
    if (layout.lines.empty()) return std::nullopt;
    const Rect bounds = shown.box;
    const double width = std::min(layout.size.width * shown.scale, bounds.width());
    double x = bounds.minX();
    if (label.textAlignment() == TextAlignment::Center) x += (bounds.width() - width) / 2;
    if (label.textAlignment() == TextAlignment::Right) x += bounds.width() - width;
    const double height = layout.size.height * shown.scale;
    // The letters take the font's size of each line, not the line's leading.
    const double leading =
        std::max(0.0, TextMeasurer::current().lineHeight(label.font()) - label.font().pointSize()) *
        shown.scale;
    const double top = bounds.midY() - height / 2 + leading / 2;
    const Rect box{x, top, width, std::max(0.0, height - leading)};
    return label.convertRectToView(box, nullptr);
}

std::optional<std::string> cutFault(const Label& label) {
    if (label.text().empty()) return std::nullopt;
    const FittedText shown = fitText(label);
    if (shown.layout.lines.empty()) return std::nullopt;
    const bool cut =
        shown.layout.truncated || shown.layout.size.width * shown.scale > shown.box.width() + 0.5;
    if (!cut || keptWhole(label, shown)) return std::nullopt;
    return "\"" + label.text() + "\" is cut to its label's width (" + std::to_string(int(shown.box.width())) +
           " points)";
}

std::optional<std::string> linesFault(const Label& label) {
    if (label.text().empty()) return std::nullopt;
    const FittedText shown = fitText(label);
    const double lineHeight = TextMeasurer::current().lineHeight(label.font()) * shown.scale;
    if (shown.layout.lines.size() < 2 ||
        shown.layout.size.height * shown.scale <= label.bounds().height() + lineHeight / 2)
        return std::nullopt;
    return "\"" + label.text() + "\" needs " + std::to_string(shown.layout.lines.size()) +
           " lines, more than its label's height holds";
}

std::vector<Rect> shownLetterBoxes(const Label& label) {
    std::vector<Rect> boxes;
    if (label.text().empty()) return boxes;
    const FittedText shown = fitText(label);
    const TextLayout& layout = shown.layout;
    const size_t count =
        std::min(layout.lines.size(), std::min(layout.lineWidths.size(), layout.lineHeights.size()));
    if (count == 0) return boxes;
    const TextMeasurer& measurer = TextMeasurer::current();
    const Font& font = label.font();
    double linesHeight = 0;
    for (size_t i = 0; i < count; ++i) linesHeight += layout.lineHeights[i];
    const double spacing =
        count > 1 ? std::max(0.0, (layout.size.height - linesHeight) / double(count - 1)) : 0;
    // A line's height holds the font's leading; the letters take the font's size of it, and
    // their ink starts and ends a little inside their advance.
    const double fontLine = measurer.lineHeight(font);
    const double letters = fontLine > 0 ? std::min(1.0, font.pointSize() / fontLine) : 1;
    const double bearing = kSideBearing * font.pointSize() * shown.scale;
    const Rect bounds = shown.box;
    const double scale = shown.scale;
    // As the renderer draws it: the lines centred in the label's (fitted) box, a shrunk text
    // scaled about the box's left edge.
    double y = bounds.midY() - layout.size.height * scale / 2;
    for (size_t i = 0; i < count; ++i) {
        const double width = layout.lineWidths[i] * scale;
        const double height = layout.lineHeights[i] * scale;
        double x = bounds.minX();
        if (label.textAlignment() == TextAlignment::Center) x += (bounds.width() - width) / 2;
        if (label.textAlignment() == TextAlignment::Right) x += bounds.width() - width;
        const double glyphs = height * letters;
        const double top = y + (height - glyphs) / 2;
        // Words placed by the label's font, stretched to the line's width (an attributed text
        // may set other fonts in it).
        const std::u32string line = codePoints(layout.lines[i]);
        const std::u32string_view all(line);
        const double plain = measurer.textWidth(all, font);
        const double stretch = plain > 0 ? width / plain : 0;
        for (size_t start = 0; start < line.size();) {
            if (isSpace(line[start])) {
                ++start;
                continue;
            }
            size_t end = start;
            while (end < line.size() && !isSpace(line[end])) ++end;
            const double left = measurer.textWidth(all.substr(0, start), font) * stretch + bearing;
            const double right = measurer.textWidth(all.substr(0, end), font) * stretch - bearing;
            if (right > left)
                boxes.push_back(label.convertRectToView({x + left, top, right - left, glyphs}, nullptr));
            start = end;
        }
        y += height + spacing * scale;
    }
    return boxes;
}

}  // namespace platform
