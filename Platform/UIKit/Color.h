#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace platform {

// A colour as RGB fractions (0 to 1) with an alpha, as the platform's colours are given.
// The default colour is the clear colour.
class Color {
public:
    constexpr Color() = default;

    // Fractions are clamped to 0...1.
    static Color rgba(double red, double green, double blue, double alpha = 1.0);
    // Components given as 0...255, as screens often write them ("RGB 236, 106, 0").
    static Color rgb255(double red, double green, double blue, double alpha = 1.0);
    // A grey level: 0 is black, 1 white.
    static Color withWhite(double white, double alpha = 1.0);
    // "#69c802", "69c802", "0x69c802", "#abc" or "#69c80280" (alpha last); nothing for any
    // other text.
    static std::optional<Color> fromHex(std::string_view text);

    // The platform's named colours.
    static Color clear() { return {}; }
    static Color black() { return withWhite(0); }
    static Color white() { return withWhite(1); }
    static Color gray() { return withWhite(0.5); }
    static Color lightGray() { return withWhite(2.0 / 3.0); }
    static Color darkGray() { return withWhite(1.0 / 3.0); }
    static Color red() { return rgba(1, 0, 0); }
    static Color green() { return rgba(0, 1, 0); }
    static Color blue() { return rgba(0, 0, 1); }
    static Color orange() { return rgba(1, 0.5, 0); }
    static Color yellow() { return rgba(1, 1, 0); }
    static Color magenta() { return rgba(1, 0, 1); }
    static Color purple() { return rgba(0.5, 0, 0.5); }
    // The background of grouped tables and of most plain screens.
    static Color groupTableViewBackground() { return rgb255(239, 239, 244); }
    // The system tint (buttons of the system type, switches, segmented controls).
    static Color systemTint() { return rgb255(0, 122, 255); }

    double redComponent() const { return red_; }
    double greenComponent() const { return green_; }
    double blueComponent() const { return blue_; }
    double alpha() const { return alpha_; }
    Color withAlpha(double alpha) const { return rgba(red_, green_, blue_, alpha); }
    bool isClear() const { return alpha_ == 0; }

    // "#rrggbb", with "aa" appended when the alpha is not 1.
    std::string hexString() const;

    // Components compared to within a thousandth, so that a colour built from 0...255
    // components equals the same colour built from fractions.
    bool operator==(const Color& other) const;

private:
    constexpr Color(double r, double g, double b, double a) : red_(r), green_(g), blue_(b), alpha_(a) {}

    double red_ = 0;
    double green_ = 0;
    double blue_ = 0;
    double alpha_ = 0;
};

std::ostream& operator<<(std::ostream& out, const Color& color);

}  // namespace platform
