/*
 * Defines the HttpRequest builders and field lookup, the names of transport errors, and the
 * HttpResponse builders and header lookup. Each builder starts from the struct's defaults and sets
 * only what it takes, so a failure keeps status 0 and sent true unless unsent clears it.
 */
#include "Platform/Net/HttpMessages.h"

#include <algorithm>
#include <cctype>

namespace platform {

HttpRequest HttpRequest::post(std::string url, FormFields fields, Duration timeout) {
    return HttpRequest{HttpMethod::Post, std::move(url), std::move(fields), timeout};
}

HttpRequest HttpRequest::get(std::string url, Duration timeout) {
    return HttpRequest{HttpMethod::Get, std::move(url), {}, timeout};
}

std::optional<std::string> HttpRequest::field(std::string_view name) const {
    // A linear scan; since keys may repeat, the first field with the name wins.
    for (const auto& [key, value] : fields) {
        if (key == name) return value;
    }
    return std::nullopt;
}

const char* httpErrorName(HttpError error) {
    switch (error) {
        case HttpError::None:
            return "none";
        case HttpError::Timeout:
            return "timeout";
        case HttpError::Connection:
            return "connection";
        case HttpError::Tls:
            return "tls";
        case HttpError::Other:
            return "other";
    }
    // Reached only for a value outside the listed enumerators.
    return "other";
}

std::optional<std::string> HttpResponse::header(std::string_view name) const {
    const auto sameLetters = [](char a, char b) {
        // Casting to unsigned char keeps bytes above 127 from reaching tolower as negative values.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    for (const auto& [key, value] : headers) {
        // ranges::equal also compares lengths, so "Loc" does not match "Location". Of repeated
        // headers, the first wins.
        if (std::ranges::equal(key, name, sameLetters)) return value;
    }
    return std::nullopt;
}

HttpResponse HttpResponse::answer(int status, std::string body) {
    HttpResponse response;
    response.status = status;
    response.body = std::move(body);
    return response;
}

HttpResponse HttpResponse::failure(HttpError error, std::string text) {
    HttpResponse response;
    response.error = error;
    response.errorText = std::move(text);
    return response;
}

HttpResponse HttpResponse::unsent(HttpError error, std::string text) {
    HttpResponse response = failure(error, std::move(text));
    response.sent = false;
    return response;
}

}  // namespace platform
