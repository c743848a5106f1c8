#pragma once

#include <string>
#include <string_view>

namespace platform {

// Web addresses as the web view reads them: split into their parts, resolved against a page,
// escaped where they hold what may not stand in an address. Addresses are text throughout;
// nothing here looks a host up or fetches anything.
struct WebAddress {
    std::string scheme;     // lower case, without ":"; empty for a relative reference
    std::string authority;  // "host:port", without "//"
    std::string path;
    std::string query;     // without "?"
    std::string fragment;  // without "#"
    bool hasAuthority = false;
    bool hasQuery = false;
    bool hasFragment = false;

    static WebAddress parse(std::string_view text);
    std::string toString() const;
    // The address without its fragment.
    std::string withoutFragment() const;
};

// `reference` (absolute, or relative like a page's links and form actions) resolved against
// the absolute `base` address, dot segments removed.
std::string resolveWebAddress(std::string_view base, std::string_view reference);

// The scheme of an address in lower case ("" when it has none).
std::string webAddressScheme(std::string_view address);

// True for an absolute http or https address with a host.
bool isWebAddress(std::string_view address);

// Percent-escapes, as UTF-8, the bytes that may not stand in an address (non-ASCII text such
// as a Chinese name, spaces, quotes, angle brackets and the like). The reserved characters
// ("?", "&", "=", "/", ":", "#", ...) and existing "%" escapes are left as they are, so an
// address already escaped comes back unchanged.
std::string escapeWebAddress(std::string_view address);

}  // namespace platform
