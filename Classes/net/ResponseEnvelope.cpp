/*
 * Reads an answer's `success` leniently: a bool as itself, a number only when exactly 1, and a
 * text when, lowercased, it is "1", "true" or "yes", so "TRUE" counts but "1.0" and 2 do not.
 */
#include "Classes/net/ResponseEnvelope.h"

#include <algorithm>
#include <cctype>
#include <string>

using platform::ValueRef;

namespace ResponseEnvelope {

bool succeeded(ValueRef answer) {
    const ValueRef success = answer["success"];
    if (success.isBool()) return success.boolValue();
    if (success.isNumber()) return success.doubleValue() == 1;
    if (!success.isString()) return false;
    std::string text = success.text();
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text == "1" || text == "true" || text == "yes";
}

}  // namespace ResponseEnvelope
