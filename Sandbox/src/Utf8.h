#pragma once

#include <string_view>

namespace sandbox {

// True when the bytes are well-formed UTF-8: no stray continuation bytes, no overlong forms, no
// surrogates, nothing above U+10FFFF. The platform's texts are UTF-8; anything else in a request
// is refused on arrival so that it never reaches the state or the journal.
bool isUtf8(std::string_view bytes);

}  // namespace sandbox
