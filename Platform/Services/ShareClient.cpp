/*
 * Supplies the scheme helpers that ShareClient uses to recognise return URLs: urlSchemeOf cuts the
 * text before the first colon and checks its characters, and sameUrlScheme compares two schemes
 * without regard to case.
 */
#include "Platform/Services/ShareClient.h"

#include <algorithm>
#include <cctype>

namespace platform::services {

std::string_view urlSchemeOf(std::string_view url) {
    const auto colon = url.find(':');
    // No colon, or a colon in first place, means no scheme: both "abc" and "://x" give the empty
    // text.
    if (colon == std::string_view::npos || colon == 0) return {};
    const auto scheme = url.substr(0, colon);
    // A scheme starts with a letter and holds letters, digits, "+", "-" and "." only.
    if (!std::isalpha(static_cast<unsigned char>(scheme.front()))) return {};
    const bool valid = std::all_of(scheme.begin(), scheme.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
    });
    return valid ? scheme : std::string_view();
}

bool sameUrlScheme(std::string_view a, std::string_view b) {
    // An empty scheme never matches, so a URL without a scheme is never one of a client's own,
    // even against an empty urlScheme().
    return !a.empty() && a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace platform::services
