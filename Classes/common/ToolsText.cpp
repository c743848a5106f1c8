/*
 * Text checks and reshaping for the forms: blank and true tests handed to the platform, a
 * mobile-number pattern, a masked phone number, version digits and a UTF-16 range cut.
 */
#include <regex>

#include "Classes/common/Tools.h"
#include "Platform/UIKit/Utf16.h"

bool Tools::isTrueString(platform::ValueRef value) {
    return platform::isTrueString(value);
}

bool Tools::isTrueString(std::string_view text) {
    return platform::isTrueString(text);
}

bool Tools::isBlankString(platform::ValueRef value) {
    return platform::isBlankString(value);
}

bool Tools::isBlankString(std::string_view text) {
    return platform::isBlankString(text);
}

bool Tools::isTrueObj(platform::ValueRef value) {
    return platform::isTrueObj(value);
}

bool Tools::checkPhoneNumber(std::string_view text) {
    if (isBlankString(text)) return false;
    // Digits only: the third digit of an 18x number is 0 or 5 to 9, never a comma or anything
    // else, and [0-9] (not \d) keeps other scripts' digits out.
    static const std::regex kMobile("^(13[0-9]|147|15[0-35-9]|18[05-9]|177)[0-9]{8}$");
    // regex_match must match the whole text: "17712345678" passes, "18412345678" fails on its
    // third digit, and so does any length other than 11.
    return std::regex_match(text.begin(), text.end(), kMobile);
}

std::string Tools::formatPhoneNum(std::string_view mobile) {
    // Lengths and offsets count UTF-16 units: "13812345678" becomes "138 **** 5678".
    if (platform::utf16Length(mobile) != 11) return {};
    const auto head = platform::utf16Substring(mobile, {0, 3});
    const auto tail = platform::utf16Substring(mobile, {7, 4});
    if (!head || !tail) return {};  // a character cut in half
    return *head + " **** " + *tail;
}

// "1.2.3" gives "123"; every other character stays as it is.
std::string Tools::formatVersionStr(std::string_view version) {
    std::string joined;
    for (char c : version) {
        if (c != '.') joined.push_back(c);
    }
    return joined;
}

std::string Tools::getStringWithRange(std::string_view text, int64_t Value1, int64_t Value2) {
    // Value1 is the start and Value2 the length, both in UTF-16 units as the platform range takes
    // them; a negative value or a range the platform refuses gives the empty string.
    if (Value1 < 0 || Value2 < 0) return {};
    auto part = platform::utf16Substring(text, {size_t(Value1), size_t(Value2)});
    return part ? *part : std::string();
}
