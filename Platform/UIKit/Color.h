#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace platform {

// A colour as RGB fractions (0 to 1) with an alpha, as the platform's colours are given.
// The default colour is the clear colour. The makers are constexpr so that a table of named
// colours can be compile-time constants.
class Color {
public:
    constexpr Color() = default;

    // Fractions are clamped to 0...1 (not a number reads 0).
    static constexpr Color rgba(double red, double green, double blue, double alpha = 1.0) {
        return Color(unit(red), unit(green), unit(blue), unit(alpha));
    }
    // Components given as 0...255, as screens often write them ("RGB 236, 106, 0").
    static constexpr Color rgb255(double red, double green, double blue, double alpha = 1.0) {
        return rgba(red / 255.0, green / 255.0, blue / 255.0, alpha);
    }
    // A grey level: 0 is black, 1 white.
    static constexpr Color withWhite(double white, double alpha = 1.0) {
        return rgba(white, white, white, alpha);
    }
    // "#69c802", "69c802", "0x69c802", "#abc" or "#69c80280" (alpha last); nothing for any
    // other text.
    static std::optional<Color> fromHex(std::string_view text);

    // The platform's named colours.
    static constexpr Color clear() { return {}; }
    static constexpr Color black() { return withWhite(0); }
    static constexpr Color white() { return withWhite(1); }
    static constexpr Color gray() { return withWhite(0.5); }
    static constexpr Color lightGray() { return withWhite(2.0 / 3.0); }
    static constexpr Color darkGray() { return withWhite(1.0 / 3.0); }
    static constexpr Color red() { return rgba(1, 0, 0); }
    static constexpr Color green() { return rgba(0, 1, 0); }
    static constexpr Color blue() { return rgba(0, 0, 1); }
    static constexpr Color orange() { return rgba(1, 0.5, 0); }
    static constexpr Color yellow() { return rgba(1, 1, 0); }
    static constexpr Color magenta() { return rgba(1, 0, 1); }
    static constexpr Color purple() { return rgba(0.5, 0, 0.5); }
    // The background of grouped tables and of most plain screens.
    static constexpr Color groupTableViewBackground() { return rgb255(239, 239, 244); }
    // The system tint (buttons of the system type, switches, segmented controls).
    static constexpr Color systemTint() { return rgb255(0, 122, 255); }

    constexpr double redComponent() const { return red_; }
    constexpr double greenComponent() const { return green_; }
    constexpr double blueComponent() const { return blue_; }
    constexpr double alpha() const { return alpha_; }
    constexpr Color withAlpha(double alpha) const { return rgba(red_, green_, blue_, alpha); }
    constexpr bool isClear() const { return alpha_ == 0; }

    // "#rrggbb", with "aa" appended when the alpha is not 1.
    std::string hexString() const;

    // Components compared to within a thousandth, so that a colour built from 0...255
    // components equals the same colour built from fractions.
    bool operator==(const Color& other) const;

private:
    constexpr Color(double r, double g, double b, double a) : red_(r), green_(g), blue_(b), alpha_(a) {}
    // v != v asks for not a number in a constant expression (std::isnan is not constexpr here).
    static constexpr double unit(double v) { return v != v ? 0.0 : v < 0 ? 0.0 : v > 1 ? 1.0 : v; }

    double red_ = 0;
    double green_ = 0;
    double blue_ = 0;
    double alpha_ = 0;
};

std::ostream& operator<<(std::ostream& out, const Color& color);

}  // namespace platform
