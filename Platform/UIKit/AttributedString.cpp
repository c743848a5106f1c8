/*
 * Keeps UTF-8 text together with its length in UTF-16 units and a list of attribute runs in the
 * order they were added. Queries fold every run that covers a position from first to last, so a
 * later run's set fields override earlier ones. append shifts the other string's runs past the
 * current end.
 */
#include "Platform/UIKit/AttributedString.h"

namespace platform {

TextAttributes TextAttributes::mergedWith(const TextAttributes& over) const {
    // Starts from this set and takes each field that `over` has set; fields `over` leaves unset
    // keep the current value.
    TextAttributes merged = *this;
    if (over.font) merged.font = over.font;
    if (over.foregroundColor) merged.foregroundColor = over.foregroundColor;
    if (over.lineSpacing) merged.lineSpacing = over.lineSpacing;
    if (over.alignment) merged.alignment = over.alignment;
    if (over.lineBreakMode) merged.lineBreakMode = over.lineBreakMode;
    return merged;
}

AttributedString::AttributedString(std::string text, TextAttributes attributes)
    : text_(std::move(text)), length_(utf16Length(text_)) {
    // Default attributes add no run, so a plain string has an empty run list.
    if (length_ > 0 && attributes != TextAttributes{}) runs_.push_back({{0, length_}, attributes});
}

bool AttributedString::addAttributes(TextRange range, const TextAttributes& attributes) {
    if (range.end() < range.location || range.end() > length_) return false;
    // Both ends must map to a UTF-8 offset, so a position that falls inside a surrogate pair is
    // refused.
    if (!utf8Offset(text_, range.location) || !utf8Offset(text_, range.end())) return false;
    if (range.length > 0) runs_.push_back({range, attributes});
    return true;
}

void AttributedString::append(const AttributedString& other) {
    const size_t shift = length_;
    text_ += other.text_;
    length_ += other.length_;
    for (auto run : other.runs_) {
        run.range.location += shift;
        runs_.push_back(run);
    }
}

TextAttributes AttributedString::attributesAt(size_t position) const {
    TextAttributes merged;
    for (const auto& run : runs_) {
        // Example: runs [0,5) bold, then [2,4) red, give position 3 both fields and position 4
        // only bold.
        if (position >= run.range.location && position < run.range.end())
            merged = merged.mergedWith(run.attributes);
    }
    return merged;
}

std::vector<TextAttributes> AttributedString::attributesPerCodePoint() const {
    std::vector<TextAttributes> out;
    size_t position = 0;
    for (char32_t cp : codePoints(text_)) {
        out.push_back(attributesAt(position));
        // Code points from U+10000 up take two UTF-16 units, which keeps position in the same
        // units the runs use.
        position += cp >= 0x10000 ? 2 : 1;
    }
    return out;
}

}  // namespace platform
