#pragma once

#include <optional>

#include "Platform/UIKit/Color.h"
#include "Platform/UIKit/Font.h"

namespace platform {

enum class TextAlignment { Left, Center, Right, Justified, Natural };

enum class LineBreakMode {
    WordWrapping,
    CharWrapping,
    Clipping,
    TruncatingHead,
    TruncatingTail,
    TruncatingMiddle
};

// The attributes a stretch of attributed text may carry; an unset attribute takes the value
// of the view that shows the text.
struct TextAttributes {
    std::optional<Font> font = {};
    std::optional<Color> foregroundColor = {};
    // Paragraph style.
    std::optional<double> lineSpacing = {};
    std::optional<TextAlignment> alignment = {};
    std::optional<LineBreakMode> lineBreakMode = {};

    // Attributes set in `over` replace these.
    TextAttributes mergedWith(const TextAttributes& over) const;
    bool operator==(const TextAttributes&) const = default;
};

}  // namespace platform
