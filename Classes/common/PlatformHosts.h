#pragma once

#include <string_view>

// Whether an address is one of the platform's own, judged by scheme, host and port only: an
// https address whose host and port are those of a configured address. Text anywhere else in
// an address (its path, query or fragment) never makes it one of ours.

// On the host of the API base address, the web site or the web pages (the web cashier's
// return addresses count only there).
bool isPlatformAddress(std::string_view url);
// On the host of the web site or the web pages (only these receive the signed web-page query,
// which carries the session token).
bool isPlatformWebPageAddress(std::string_view url);
