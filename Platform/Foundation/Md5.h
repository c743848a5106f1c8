#pragma once

#include <string>
#include <string_view>

namespace platform {

// The MD5 digest of `bytes` as 32 lower-case hexadecimal digits. Used where a peer speaks MD5
// (the request signature); never for anything that must stay secret.
std::string md5Hex(std::string_view bytes);

}  // namespace platform
