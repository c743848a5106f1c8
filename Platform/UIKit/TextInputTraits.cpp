#include "Platform/UIKit/TextInputTraits.h"

#include <algorithm>

namespace platform {

namespace {

bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

bool keyboardCanType(KeyboardType type, std::string_view text) {
    // Bytes of other characters (emoji, full-width digits) are never ASCII, so a pad refuses them.
    switch (type) {
        case KeyboardType::NumberPad:
            return std::all_of(text.begin(), text.end(), isAsciiDigit);
        case KeyboardType::DecimalPad:
            return std::all_of(text.begin(), text.end(), [](char c) { return isAsciiDigit(c) || c == '.'; });
        case KeyboardType::PhonePad:
            return std::all_of(text.begin(), text.end(),
                               [](char c) { return isAsciiDigit(c) || c == '+' || c == '*' || c == '#'; });
        default:
            return true;
    }
}

}  // namespace platform
