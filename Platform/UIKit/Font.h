#pragma once

#include <ostream>
#include <string>

namespace platform {

// A font: the system font (regular or bold) or a named family ("Helvetica", "HelveticaNeue-Bold"),
// at a point size. Names are kept as given; the renderer maps them to installed fonts.
class Font {
public:
    // The system font at 17 points, the platform's default for labels and text fields.
    Font() = default;

    static Font systemFont(double size);
    static Font boldSystemFont(double size);
    // A font by name. Unknown names are kept: the renderer falls back to the system font.
    static Font named(std::string name, double size);

    // "System", "System-Bold" or the name given.
    std::string name() const;
    double pointSize() const { return size_; }
    bool isSystem() const { return family_.empty(); }
    // Bold system font, or a named font whose name says bold.
    bool isBold() const;
    Font withSize(double size) const;

    // The height of one line of text, as the installed text measurer gives it.
    double lineHeight() const;

    bool operator==(const Font&) const = default;

private:
    std::string family_;  // empty for the system font
    bool bold_ = false;   // only for the system font
    double size_ = 17;
};

std::ostream& operator<<(std::ostream& out, const Font& font);

}  // namespace platform
