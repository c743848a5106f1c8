/*
 * Builds form bodies and query strings. percentEncode escapes one string through curl_easy_escape,
 * encodeForm joins the escaped key=value pairs with "&", and appendQuery splices such a form into
 * an address's query ahead of any fragment.
 */
#include "Platform/Net/FormEncoding.h"

#include <climits>
#include <memory>

#include <curl/curl.h>

namespace platform {

std::string percentEncode(std::string_view text) {
    if (text.empty()) return {};
    // curl_easy_escape takes an int length; a form value is never near that.
    const int length = text.size() > size_t(INT_MAX) ? INT_MAX : int(text.size());
    std::unique_ptr<char, decltype(&curl_free)> escaped(curl_easy_escape(nullptr, text.data(), length),
                                                        &curl_free);
    // A null result from libcurl yields an empty string, the same as empty input.
    return escaped ? std::string(escaped.get()) : std::string();
}

std::string encodeForm(const FormFields& fields) {
    std::string body;
    for (const auto& [key, value] : fields) {
        if (!body.empty()) body += '&';
        body += percentEncode(key);
        body += '=';
        body += percentEncode(value);
    }
    return body;
}

std::string appendQuery(std::string_view url, const FormFields& fields) {
    if (fields.empty()) return std::string(url);
    const size_t hash = url.find('#');
    const std::string_view base = url.substr(0, hash);
    const std::string_view fragment = hash == std::string_view::npos ? std::string_view() : url.substr(hash);
    std::string result(base);
    if (base.find('?') == std::string_view::npos) {
        result += '?';
    } else if (!base.ends_with('?') && !base.ends_with('&')) {
        result += '&';
    }
    result += encodeForm(fields);
    result += fragment;
    return result;
}

}  // namespace platform
