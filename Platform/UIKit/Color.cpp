/*
 * Parses hex colour text into a Color, formats a colour back as lowercase hex, and compares
 * colours component by component within a tolerance. Parsing checks each digit through hexDigit
 * and byteAt, which return -1 for any character that is not hexadecimal, so a single bad character
 * rejects the whole text.
 */
#include "Platform/UIKit/Color.h"

#include <cmath>
#include <cstdio>

namespace platform {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

int byteAt(std::string_view digits, size_t index) {
    const int high = hexDigit(digits[index]), low = hexDigit(digits[index + 1]);
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

}  // namespace

std::optional<Color> Color::fromHex(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // Only one prefix is removed, so "#0xabc" keeps "0xabc", whose five characters are refused.
    if (text.starts_with('#')) {
        text.remove_prefix(1);
    } else if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
    }
    if (text.size() == 3) {
        int parts[3];
        for (int i = 0; i < 3; ++i) {
            const int v = hexDigit(text[size_t(i)]);
            if (v < 0) return std::nullopt;
            // Multiplying by 17 repeats the digit: "a" (10) becomes 170, the same as "aa".
            parts[i] = v * 17;
        }
        return rgb255(parts[0], parts[1], parts[2]);
    }
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Alpha defaults to 255 (opaque) when six digits are given; with eight digits the last pair
    // overwrites it.
    int parts[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < text.size() / 2; ++i) {
        parts[i] = byteAt(text, i * 2);
        if (parts[i] < 0) return std::nullopt;
    }
    return rgb255(parts[0], parts[1], parts[2], parts[3] / 255.0);
}

std::string Color::hexString() const {
    auto byte = [](double v) { return static_cast<unsigned>(std::lround(v * 255)); };
    char buffer[16];
    // An alpha within 1e-9 of 1 counts as opaque; the 16-byte buffer holds the nine characters of
    // the longer form plus its terminator.
    if (std::fabs(alpha_ - 1.0) < 1e-9) {
        std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", byte(red_), byte(green_), byte(blue_));
    } else {
        std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x%02x", byte(red_), byte(green_), byte(blue_),
                      byte(alpha_));
    }
    return buffer;
}

bool Color::operator==(const Color& other) const {
    constexpr double tolerance = 1e-3;
    // Example: rgb255(0, 122, 255) has green 0.47843, within a thousandth of 0.478, so it equals
    // rgba(0, 0.478, 1).
    return std::fabs(red_ - other.red_) < tolerance && std::fabs(green_ - other.green_) < tolerance &&
           std::fabs(blue_ - other.blue_) < tolerance && std::fabs(alpha_ - other.alpha_) < tolerance;
}

std::ostream& operator<<(std::ostream& out, const Color& color) {
    return out << color.hexString();
}

}  // namespace platform
