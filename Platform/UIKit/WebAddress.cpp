/*
 * Reads, rebuilds, resolves and escapes web addresses as plain text. parse splits the scheme,
 * fragment, query and authority off in that order, and what remains is the path. toString puts the
 * parts back with their separators. resolveWebAddress parses both addresses and builds the target
 * from their parts, removing dot segments from its path. Helpers work byte by byte on ASCII.
 */
#include "Platform/UIKit/WebAddress.h"

#include <cctype>
#include <vector>

namespace platform {

namespace {

std::string asciiLowercase(std::string_view text) {
    std::string result(text);
    // The cast keeps bytes above 0x7f out of the negative range, which tolower cannot take.
    for (char& c : result) c = char(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

// The scheme's length when `text` starts with one ("https:" gives 5), else 0.
size_t schemeLength(std::string_view text) {
    // "mailto:x" gives 6, while ":x", "a b:x" and text without ":" give 0.
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text[0]))) return 0;
    for (size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ':') return i;
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return 0;
    }
    return 0;
}

// Removes "." and ".." segments (the standard's remove_dot_segments).
std::string removeDotSegments(std::string_view path) {
    std::vector<std::string> output;
    const bool absolute = path.starts_with('/');
    size_t start = absolute ? 1 : 0;
    bool trailingSlash = false;
    // The "<=" lets an empty last segment be read, so "/a/" keeps its slash: output is "a" then
    // "". "/a/b/../c" gives "/a/c", and "/a/b/.." gives "/a/" through trailingSlash.
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view segment = path.substr(start, end - start);
        trailingSlash = false;
        if (segment == ".") {
            trailingSlash = true;
        } else if (segment == "..") {
            if (!output.empty()) output.pop_back();
            trailingSlash = true;
        } else {
            output.emplace_back(segment);
        }
        if (end == path.size()) break;
        start = end + 1;
    }
    std::string result = absolute ? "/" : "";
    for (size_t i = 0; i < output.size(); ++i) {
        if (i > 0) result += '/';
        result += output[i];
    }
    if (trailingSlash && !result.ends_with('/')) result += '/';
    return result;
}

std::string mergePaths(const WebAddress& base, std::string_view reference) {
    if (base.hasAuthority && base.path.empty()) return "/" + std::string(reference);
    const size_t slash = base.path.rfind('/');
    if (slash == std::string::npos) return std::string(reference);
    // Base path "/a/b" with reference "c" gives "/a/c"; the last segment is replaced.
    return base.path.substr(0, slash + 1) + std::string(reference);
}

}  // namespace

WebAddress WebAddress::parse(std::string_view text) {
    WebAddress address;
    if (const size_t length = schemeLength(text); length > 0) {
        address.scheme = asciiLowercase(text.substr(0, length));
        text.remove_prefix(length + 1);
    }
    if (const size_t hash = text.find('#'); hash != std::string_view::npos) {
        address.hasFragment = true;
        address.fragment = std::string(text.substr(hash + 1));
        text = text.substr(0, hash);
    }
    if (const size_t question = text.find('?'); question != std::string_view::npos) {
        address.hasQuery = true;
        address.query = std::string(text.substr(question + 1));
        text = text.substr(0, question);
    }
    if (text.starts_with("//")) {
        address.hasAuthority = true;
        text.remove_prefix(2);
        // The authority ends at the first "/"; "//host" leaves an empty path.
        const size_t slash = std::min(text.find('/'), text.size());
        address.authority = std::string(text.substr(0, slash));
        text.remove_prefix(slash);
    }
    address.path = std::string(text);
    return address;
}

std::string WebAddress::toString() const {
    std::string text = withoutFragment();
    if (hasFragment) text += "#" + fragment;
    return text;
}

std::string WebAddress::withoutFragment() const {
    std::string text;
    // Parts present but empty still print their sign, so "x?" comes back as "x?".
    if (!scheme.empty()) text += scheme + ":";
    if (hasAuthority) text += "//" + authority;
    text += path;
    if (hasQuery) text += "?" + query;
    return text;
}

std::string resolveWebAddress(std::string_view base, std::string_view reference) {
    const WebAddress ref = WebAddress::parse(reference);
    // An absolute reference ignores the base; only its dot segments are removed.
    if (!ref.scheme.empty()) {
        WebAddress target = ref;
        target.path = removeDotSegments(ref.path);
        return target.toString();
    }
    const WebAddress from = WebAddress::parse(base);
    WebAddress target;
    target.scheme = from.scheme;
    // "//other/x" keeps the base's scheme and takes everything else from the reference.
    if (ref.hasAuthority) {
        target.hasAuthority = true;
        target.authority = ref.authority;
        target.path = removeDotSegments(ref.path);
        target.hasQuery = ref.hasQuery;
        target.query = ref.query;
    } else {
        target.hasAuthority = from.hasAuthority;
        target.authority = from.authority;
        if (ref.path.empty()) {
            target.path = from.path;
            target.hasQuery = ref.hasQuery || from.hasQuery;
            target.query = ref.hasQuery ? ref.query : from.query;
        } else {
            target.path =
                removeDotSegments(ref.path.starts_with('/') ? ref.path : mergePaths(from, ref.path));
            target.hasQuery = ref.hasQuery;
            target.query = ref.query;
        }
    }
    // The fragment always comes from the reference, even when it has none.
    target.hasFragment = ref.hasFragment;
    target.fragment = ref.fragment;
    return target.toString();
}

std::string webAddressScheme(std::string_view address) {
    const size_t length = schemeLength(address);
    return length == 0 ? std::string() : asciiLowercase(address.substr(0, length));
}

bool isWebAddress(std::string_view address) {
    const WebAddress parsed = WebAddress::parse(address);
    return (parsed.scheme == "http" || parsed.scheme == "https") && parsed.hasAuthority &&
           !parsed.authority.empty();
}

std::string escapeWebAddress(std::string_view address) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(address.size());
    for (const char c : address) {
        const auto byte = static_cast<unsigned char>(c);
        // Only printable ASCII other than space and the listed characters passes; "%" passes too,
        // which keeps existing escapes. A space becomes "%20" and byte 0xE4 becomes "%E4".
        const bool allowed = byte > 0x20 && byte < 0x7f && c != '"' && c != '<' && c != '>' && c != '\\' &&
                             c != '^' && c != '`' && c != '{' && c != '|' && c != '}';
        if (allowed) {
            escaped += c;
        } else {
            escaped += '%';
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 0xf];
        }
    }
    return escaped;
}

}  // namespace platform
