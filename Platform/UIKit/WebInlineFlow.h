#pragma once

#include <span>
#include <string>
#include <vector>

#include "Platform/UIKit/AttributedString.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/HtmlDocument.h"

namespace platform {

// A stretch of a page's texts and links (between the breaks and full-width controls of a block)
// set as one text: broken into lines by the platform's line-breaking rules across the items'
// edges, each item going on from where the one before it ends, with no gap between them. A
// link keeps to one line unless it is longer than a whole line.
//
// The result is the pieces each item shows on each line, for the page to place as views.
struct InlineFlow {
    struct Fragment {
        const HtmlItem* item = nullptr;  // a text or a link
        Font font;
        std::string text;      // what it shows
        size_t line = 0;       // the line it stands on (the first, when it fills several)
        size_t lineCount = 1;  // more than one: a text that wraps them itself at the flow's width
        double x = 0;          // from the line's start
        double width = 0;      // of its text on one line; the flow's width when it fills several
    };
    struct Line {
        double top = 0;  // below the first line's top
        double height = 0;
    };
    std::vector<Fragment> fragments;  // in reading order
    std::vector<Line> lines;

    // Lines `width` wide, `lineSpacing` apart. A fragment filling several lines must be shown
    // with wrappingText(), which wraps them with the same spacing.
    static InlineFlow make(std::span<const HtmlItem* const> items, const Font& blockFont, double width,
                           double lineSpacing);
    static AttributedString wrappingText(const std::string& text, double lineSpacing);

    // From the first line's top to the last one's bottom.
    double height() const { return lines.empty() ? 0 : lines.back().top + lines.back().height; }
};

// The font an item of a block shows in.
Font inlineItemFont(const HtmlItem& item, const Font& blockFont);

}  // namespace platform
