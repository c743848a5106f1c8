#include "Platform/UIKit/WebInlineFlow.h"

#include <algorithm>
#include <utility>

#include "Platform/UIKit/LineBreaking.h"
#include "Platform/UIKit/TextMeasurer.h"
#include "Platform/UIKit/Utf16.h"

namespace platform {

namespace {

// The most lines one fragment wraps.
constexpr size_t kMaxWrappedLines = 32;

// The items as one text: their code points one after the other, where each begins, and the
// width of every code point in its item's font.
struct FlowText {
    std::u32string points;
    std::vector<size_t> starts;  // of each item, and the end of the text last
    std::vector<Font> fonts;     // of each item
    std::vector<double> widths;  // of each code point

    FlowText(std::span<const HtmlItem* const> items, const Font& blockFont) {
        for (const HtmlItem* item : items) {
            starts.push_back(points.size());
            points += codePoints(item->text);
            fonts.push_back(inlineItemFont(*item, blockFont));
        }
        starts.push_back(points.size());
        const TextMeasurer& measurer = TextMeasurer::current();
        widths.resize(points.size());
        for (size_t i = 0; i < items.size(); ++i) {
            for (size_t k = starts[i]; k < starts[i + 1]; ++k)
                widths[k] = measurer.textWidth(std::u32string_view(&points[k], 1), fonts[i]);
        }
    }

    double width(size_t from, size_t to) const {
        double sum = 0;
        for (size_t k = from; k < to; ++k) sum += widths[k];
        return sum;
    }
};

// The text's break opportunities, less those inside a link: a link goes to the next line whole.
// A text that fits its line needs none but its end.
std::vector<size_t> breaksOutsideLinks(const FlowText& text, std::span<const HtmlItem* const> items,
                                       double width) {
    if (text.width(0, text.points.size()) <= width) return {text.points.size()};
    std::vector<size_t> breaks = lineBreakOpportunities(text.points);
    size_t item = 0;
    std::erase_if(breaks, [&](size_t at) {
        while (item + 1 < items.size() && text.starts[item + 1] <= at) ++item;
        return items[item]->kind == HtmlItem::Kind::Link && text.starts[item] < at &&
               at < text.starts[item + 1];
    });
    return breaks;
}

// Whether a label of `text` at `width` wraps into exactly `lines` (the last without the spaces
// that end it, which a label drops too).
bool wrapsInto(const std::string& text, const Font& font, double width, double lineSpacing,
               std::vector<std::string> lines) {
    while (!lines.back().empty() && lines.back().back() == ' ') lines.back().pop_back();
    TextLayoutOptions options;
    options.maxWidth = width;
    options.numberOfLines = 0;
    options.lineBreakMode = LineBreakMode::WordWrapping;
    return TextMeasurer::current().layout(InlineFlow::wrappingText(text, lineSpacing), font, options).lines ==
           lines;
}

}  // namespace

Font inlineItemFont(const HtmlItem& item, const Font& blockFont) {
    return item.bold && !blockFont.isBold() ? Font::boldSystemFont(blockFont.pointSize()) : blockFont;
}

AttributedString InlineFlow::wrappingText(const std::string& text, double lineSpacing) {
    return AttributedString(text, TextAttributes{.lineSpacing = lineSpacing});
}

InlineFlow InlineFlow::make(std::span<const HtmlItem* const> items, const Font& blockFont, double width,
                            double lineSpacing) {
    InlineFlow flow;
    if (items.empty()) return flow;
    const FlowText text(items, blockFont);
    const std::vector<size_t> breaks = breaksOutsideLinks(text, items, width);
    const TextMeasurer& measurer = TextMeasurer::current();

    // Each line cut where its items meet. `ranges` keeps where each piece lies in the text.
    std::vector<Fragment> pieces;
    std::vector<std::pair<size_t, size_t>> ranges;
    size_t item = 0;
    double top = 0;
    for (const LineSpan& span : fillLines(text.points, text.widths, breaks, width)) {
        if (span.end <= span.begin) continue;
        while (item + 1 < items.size() && text.starts[item + 1] <= span.begin) ++item;
        const size_t line = flow.lines.size();
        double x = 0;
        double height = 0;
        for (size_t i = item; i < items.size() && text.starts[i] < span.end; ++i) {
            const size_t from = std::max(span.begin, text.starts[i]);
            const size_t to = std::min(span.end, text.starts[i + 1]);
            if (to <= from) continue;
            const double pieceWidth = text.width(from, to);
            pieces.push_back({items[i], text.fonts[i],
                              toUtf8(std::u32string_view(text.points).substr(from, to - from)), line, 1, x,
                              pieceWidth});
            ranges.emplace_back(from, to);
            x += pieceWidth;
            height = std::max(height, measurer.lineHeight(text.fonts[i]));
        }
        flow.lines.push_back({top, height});
        top += height + lineSpacing;
    }

    // A text's pieces on lines of their own, and on the line after them, become one fragment
    // that wraps them itself (a paragraph reads as one), where it wraps them just so. A very long
    // text is cut into a few such fragments, so that what is laid out again for a frame stays
    // small however long the text.
    for (size_t first = 0; first < pieces.size();) {
        size_t last = first;
        if (pieces[first].item->kind == HtmlItem::Kind::Text && pieces[first].x == 0) {
            while (last + 1 < pieces.size() && pieces[last + 1].item == pieces[first].item &&
                   last + 1 - first < kMaxWrappedLines)
                ++last;
        }
        if (last > first) {
            std::vector<std::string> lines;
            for (size_t k = first; k <= last; ++k) lines.push_back(pieces[k].text);
            const std::string whole =
                toUtf8(std::u32string_view(text.points)
                           .substr(ranges[first].first, ranges[last].second - ranges[first].first));
            if (wrapsInto(whole, pieces[first].font, width, lineSpacing, std::move(lines))) {
                Fragment merged = pieces[first];
                merged.text = whole;
                merged.lineCount = last - first + 1;
                merged.width = width;
                flow.fragments.push_back(std::move(merged));
                first = last + 1;
                continue;
            }
        }
        for (size_t k = first; k <= last; ++k) flow.fragments.push_back(std::move(pieces[k]));
        first = last + 1;
    }
    return flow;
}

}  // namespace platform
