#pragma once

#include <string>
#include <vector>

#include "Platform/UIKit/TextStyle.h"
#include "Platform/UIKit/Utf16.h"

namespace platform {

// A text with attributes over ranges of UTF-16 units, as the platform's attributed strings.
// Attributes added later override earlier ones where the ranges overlap.
class AttributedString {
public:
    struct Run {
        TextRange range;
        TextAttributes attributes;
        bool operator==(const Run&) const = default;
    };

    AttributedString() = default;
    explicit AttributedString(std::string text, TextAttributes attributes = {});

    const std::string& string() const { return text_; }
    // Length in UTF-16 units.
    size_t length() const { return length_; }
    const std::vector<Run>& runs() const { return runs_; }

    // Adds attributes over `range`; a range outside the text, or one cutting a character in
    // half, is refused (false) and nothing changes. An empty range is accepted and styles nothing.
    bool addAttributes(TextRange range, const TextAttributes& attributes);
    // Over the whole text.
    void addAttributes(const TextAttributes& attributes) { addAttributes({0, length_}, attributes); }
    void append(const AttributedString& other);

    // The merged attributes at a UTF-16 position (nothing set past the end).
    TextAttributes attributesAt(size_t utf16Position) const;
    // The attributes of each code point of the text, in order (for measuring and drawing).
    std::vector<TextAttributes> attributesPerCodePoint() const;

    bool operator==(const AttributedString&) const = default;

private:
    std::string text_;
    size_t length_ = 0;
    std::vector<Run> runs_;
};

}  // namespace platform
