#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// An absolute address taken apart, as the platform's URL type gives its pieces: scheme and host
// in lower case, the port (the scheme's default when none is written), the path as written
// (still percent-encoded; "/" when empty), and the query and fragment without their "?" and "#".
struct UrlParts {
    std::string scheme;
    std::string host;
    int port = 0;
    std::string path;
    std::string query;
    std::string fragment;
    bool hasFragment = false;

    // "host:port", the part that says which server an address is on.
    std::string authority() const { return host + ":" + std::to_string(port); }
};

// The parts of an absolute http(s) address (other schemes too, when they name a host); nothing
// for a relative or malformed address.
std::optional<UrlParts> parseUrl(std::string_view url);

}  // namespace platform
