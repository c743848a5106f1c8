#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A server that cuts a text inside an emoji sends half of its UTF-16 pair as an escape
// ("\ud83d" with no "\udc00".."\udfff" after it, or the low half alone). That is valid JSON,
// but the JSON library refuses the whole answer for it. The phone's reader takes such a lone
// half as the replacement character U+FFFD, and so does ours: this rewrites every lone
// surrogate escape inside the strings of a JSON text (keys and values) as "\ufffd", leaving a
// well-formed pair, every other escape and everything outside strings as it is. "\\ud83d" is an
// escaped backslash followed by the letters "ud83d", not an escape. The text need not be valid
// JSON; the parser judges the rest (bytes that are not UTF-8 among them).
//
// Nothing when the text holds no lone surrogate escape (most answers), else the rewritten text.
std::optional<std::string> replaceLoneSurrogateEscapes(std::string_view json);

}  // namespace platform
