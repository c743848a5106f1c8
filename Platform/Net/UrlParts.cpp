/*
 * Splits an address into a lowercase scheme and host, a port, a path, a query and a fragment using
 * libcurl's URL parser. It returns nullopt when libcurl rejects the address or reports no scheme
 * or host.
 */
#include "Platform/Net/UrlParts.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include <curl/curl.h>

namespace platform {

namespace {

using UrlHandle = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

std::optional<std::string> part(CURLU* url, CURLUPart which, unsigned int flags = 0) {
    char* text = nullptr;
    if (curl_url_get(url, which, &text, flags) != CURLUE_OK || !text) return std::nullopt;
    std::string value(text);
    curl_free(text);
    return value;
}

// Each character passes through unsigned char because std::tolower is undefined for negative
// values other than EOF.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

std::optional<UrlParts> parseUrl(std::string_view url) {
    UrlHandle handle(curl_url(), &curl_url_cleanup);
    if (!handle) return std::nullopt;
    const std::string text(url);
    // CURLU_NON_SUPPORT_SCHEME lets addresses with schemes libcurl cannot fetch parse too.
    if (curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return std::nullopt;
    }
    UrlParts parts;
    auto scheme = part(handle.get(), CURLUPART_SCHEME);
    auto host = part(handle.get(), CURLUPART_HOST);
    if (!scheme || !host) return std::nullopt;
    parts.scheme = lower(*scheme);
    parts.host = lower(*host);
    if (auto port = part(handle.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT)) {
        parts.port = std::atoi(port->c_str());
    }
    parts.path = part(handle.get(), CURLUPART_PATH).value_or("/");
    if (parts.path.empty()) parts.path = "/";
    parts.query = part(handle.get(), CURLUPART_QUERY).value_or("");
    // hasFragment records whether libcurl reported a fragment at all, apart from its text.
    if (auto fragment = part(handle.get(), CURLUPART_FRAGMENT)) {
        parts.fragment = *fragment;
        parts.hasFragment = true;
    }
    return parts;
}

}  // namespace platform
