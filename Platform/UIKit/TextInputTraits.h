#pragma once

#include <string_view>

namespace platform {

// How the keyboard of a text input looks. The pads can type only what is on their keys (see
// keyboardCanType); the other keyboards type anything.
enum class KeyboardType {
    Default,
    ASCIICapable,
    NumbersAndPunctuation,
    URL,
    NumberPad,
    PhonePad,
    NamePhonePad,
    EmailAddress,
    DecimalPad,
};

// Whether every character of `text` is on the keys of `type`: ASCII digits on the number pad,
// digits and "." on the decimal pad, digits, "+", "*" and "#" on the phone pad; anything on the
// other keyboards. An empty text is typable everywhere (a deletion).
bool keyboardCanType(KeyboardType type, std::string_view text);

enum class ReturnKeyType { Default, Go, Google, Join, Next, Route, Search, Send, Yahoo, Done, EmergencyCall };

}  // namespace platform
