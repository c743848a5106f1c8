/*
 * Builds fonts through factories that set the size and either the bold flag (system font) or a
 * family name. name() and isBold() read the family when one is set, and the flag otherwise.
 */
#include "Platform/UIKit/Font.h"

#include "Platform/UIKit/TextMeasurer.h"

namespace platform {

Font Font::systemFont(double size) {
    Font font;
    font.size_ = size;
    return font;
}

Font Font::boldSystemFont(double size) {
    Font font;
    font.size_ = size;
    font.bold_ = true;
    return font;
}

Font Font::named(std::string name, double size) {
    Font font;
    font.family_ = std::move(name);
    font.size_ = size;
    return font;
}

std::string Font::name() const {
    if (!family_.empty()) return family_;
    return bold_ ? "System-Bold" : "System";
}

bool Font::isBold() const {
    if (family_.empty()) return bold_;
    // A named family counts as bold by substring: "HelveticaNeue-Bold" does, "Helvetica" doesn't.
    return family_.find("Bold") != std::string::npos || family_.find("bold") != std::string::npos;
}

Font Font::withSize(double size) const {
    Font font = *this;
    font.size_ = size;
    return font;
}

double Font::lineHeight() const {
    return TextMeasurer::current().lineHeight(*this);
}

std::ostream& operator<<(std::ostream& out, const Font& font) {
    return out << font.name() << " " << font.pointSize();
}

}  // namespace platform
