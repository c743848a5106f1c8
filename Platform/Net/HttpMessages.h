#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Foundation/Clock.h"

namespace platform {

enum class HttpMethod { Get, Post };

// Form fields in the order they are sent. Keys may repeat; values are raw UTF-8 text (the
// client encodes them).
using FormFields = std::vector<std::pair<std::string, std::string>>;
// An answer's header lines as received (name, value), in order.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// One request, as a plain value. For a POST the fields form the body
// (application/x-www-form-urlencoded, UTF-8); for a GET they are appended to the address's
// query.
struct HttpRequest {
    static constexpr Duration kDefaultTimeout = std::chrono::seconds(10);

    HttpMethod method = HttpMethod::Get;
    std::string url;
    FormFields fields;
    // Time allowed for the whole exchange, connection and TLS handshake included.
    Duration timeout = kDefaultTimeout;
    // A POST is never sent twice by the client itself: a connection lost before the answer is
    // a connection failure. A request marked sendOnce (a payment, a withdrawal) goes besides
    // on a connection of its own, so that no connection kept from earlier can fail it.
    bool sendOnce = false;
    // Off: a redirect is answered as it stands (status and Location header), for a caller that
    // decides on each hop itself (the web view). A form POST never follows one either way.
    bool followRedirects = true;
    // Time allowed for the answer once the request has gone out, counted from the moment it
    // was sent (after the connection and its TLS handshake, which only `timeout` covers); none:
    // `timeout` alone. When it passes, the request fails with HttpError::Timeout, sent. A
    // blocking request notices it within about a second.
    std::optional<Duration> answerTimeout = std::nullopt;

    static HttpRequest post(std::string url, FormFields fields, Duration timeout = kDefaultTimeout);
    static HttpRequest get(std::string url, Duration timeout = kDefaultTimeout);

    // The value of the first field named `name`, if any.
    std::optional<std::string> field(std::string_view name) const;
};

// Why a request got no answer from the server. An answer with any HTTP status, 404 and 500
// included, is not a transport error.
enum class HttpError {
    None,
    Timeout,     // the request's time ran out
    Connection,  // no route, refused, reset, name not found, nothing or garbage received
    Tls,         // handshake failed, certificate not trusted or not for this host
    Other,       // a request the client cannot send (malformed address, unsupported scheme), or
                 // an answer it does not take (larger than HttpResponse::kMaxBodyBytes)
};

const char* httpErrorName(HttpError error);

struct HttpResponse {
    // No real answer comes near this; a larger one is not read on but fails (Other), so that
    // a hostile server cannot fill the memory.
    static constexpr size_t kMaxBodyBytes = size_t(16) << 20;

    int status = 0;    // HTTP status; 0 when there was a transport error
    std::string body;  // the answer's bytes as received
    HttpError error = HttpError::None;
    std::string errorText;  // for diagnostics; never holds form values or the body
    HttpHeaders headers;    // of the last answer received (after any redirects followed)
    // For a failure: false only when the transport knows that nothing of the request went out
    // (no connection was made, the TLS handshake failed, the request could not be started), so
    // that the server cannot have acted on it. A failure after the request went out, or one the
    // transport cannot place, keeps true: the server may have acted.
    bool sent = true;

    // True when the server answered (whatever the status).
    bool answered() const { return error == HttpError::None; }
    // The value of the first header named `name` (case does not matter), if any.
    std::optional<std::string> header(std::string_view name) const;

    static HttpResponse answer(int status, std::string body);
    static HttpResponse failure(HttpError error, std::string text);
    // A failure before anything of the request went out.
    static HttpResponse unsent(HttpError error, std::string text);
};

}  // namespace platform
