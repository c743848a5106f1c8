#include "Platform/Net/CurlTransfer.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "Platform/Foundation/Log.h"
#include "Platform/Net/FormEncoding.h"

namespace platform {

CurlTransfer::CurlTransfer(CurlEasyHandle handle, const HttpRequest& request, const CurlTrust& trust,
                           const std::string& systemCaFile)
    : handle_(std::move(handle)) {
    CURL* h = handle_.get();
    curl_easy_reset(h);
    const bool post = request.method == HttpMethod::Post;
    const std::string url = post ? request.url : appendQuery(request.url, request.fields);
    address_ = request.url.substr(0, request.url.find_first_of("?#"));
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_PRIVATE, this);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorBuffer_);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &CurlTransfer::collect);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &CurlTransfer::collectHeader);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, this);
    // Addresses can come from server data (image links); nothing but the web's schemes. A
    // redirect is followed only to https: an answer must not move a read (the token, an image)
    // onto plain http, where anyone on the way could read or change it.
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    // A form post carries passwords and tokens: a redirect could send them again over plain
    // http or to another host, so a post's redirect is answered as it stands, never followed.
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, post || !request.followRedirects ? 0L : 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 5L);
    if (post || request.sendOnce || request.answerTimeout) {
        // libcurl tells when the connection (and its TLS) stands and the request is about to
        // go: the moment from which its answer is waited for.
        curl_easy_setopt(h, CURLOPT_PREREQFUNCTION, &CurlTransfer::beforeSending);
        curl_easy_setopt(h, CURLOPT_PREREQDATA, this);
        watchesSending_ = true;
    }
    if (request.answerTimeout) {
        answerTimeout_ = request.answerTimeout;
        // Whoever drives the transfer ends it at its deadline; libcurl looks besides whenever it
        // reports progress (at least once a second on a blocking request).
        curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &CurlTransfer::onProgress);
        curl_easy_setopt(h, CURLOPT_XFERINFODATA, this);
        curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    }
    if (post || request.sendOnce) {
        // libcurl sends a request again on a new connection, unasked, when a reused one
        // closes without an answer, although the server may have acted on it. A form post
        // (a login, an SMS code, an order) goes out once: the second start is refused and the
        // loss is a connection failure the user sees.
        sendsOnce_ = true;
        // It reuses only a connection that was busy moments ago, never one that the server
        // may be closing for having sat idle (servers commonly close after 5 s or more);
        // libcurl counts whole seconds, so the limit is under 4 s.
        curl_easy_setopt(h, CURLOPT_MAXAGE_CONN, long(kPostReuseIdleLimit.count()));
    }
    if (request.sendOnce) curl_easy_setopt(h, CURLOPT_FRESH_CONNECT, 1L);
    // libcurl reads 0 as "no limit": the shortest time it can be given is 1 ms.
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(request.timeout).count();
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, long(std::max<int64_t>(1, millis)));
    // An answer that says it is too large is refused before its body comes.
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(HttpResponse::kMaxBodyBytes));

    // Chain and host name are always checked.
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!systemCaFile.empty()) curl_easy_setopt(h, CURLOPT_CAINFO, systemCaFile.c_str());
    // The bundle file holds every system authority. Without a certificate folder beside it,
    // libcurl keeps the parsed authorities for the client's later connections instead of
    // reading the whole bundle again for each one (tens of milliseconds every time).
    curl_easy_setopt(h, CURLOPT_CAPATH, nullptr);
    if (trust.hasExtraAuthorities()) {
        curl_easy_setopt(h, CURLOPT_SSL_CTX_FUNCTION, &CurlTrust::addToContext);
        curl_easy_setopt(h, CURLOPT_SSL_CTX_DATA, const_cast<CurlTrust*>(&trust));
    }

    if (post) {
        body_ = encodeForm(request.fields);
        headers_ =
            curl_slist_append(headers_, "Content-Type: application/x-www-form-urlencoded; charset=utf-8");
        // No "100 Continue" round trip before the body.
        headers_ = curl_slist_append(headers_, "Expect:");
        curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers_);
        curl_easy_setopt(h, CURLOPT_POST, 1L);
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, body_.c_str());
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body_.size()));
    } else {
        curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
    }
}

CurlTransfer::~CurlTransfer() {
    curl_slist_free_all(headers_);
}

size_t CurlTransfer::collect(char* data, size_t size, size_t count, void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    const size_t bytes = size * count;
    if (bytes > HttpResponse::kMaxBodyBytes - transfer.received_.size()) {
        // Taking the rest could exhaust memory; libcurl ends the transfer on a short count.
        transfer.tooLarge_ = true;
        return 0;
    }
    transfer.received_.append(data, bytes);
    return bytes;
}

int CurlTransfer::beforeSending(void* self, char*, char*, int, int) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    if (++transfer.starts_ == 1) {
        transfer.sentAt_ = std::chrono::steady_clock::now();
        return CURL_PREREQFUNC_OK;
    }
    if (!transfer.sendsOnce_) return CURL_PREREQFUNC_OK;
    transfer.sendRefused_ = true;
    return CURL_PREREQFUNC_ABORT;
}

int CurlTransfer::onProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    const auto deadline = transfer.answerDeadline();
    if (!deadline || std::chrono::steady_clock::now() < *deadline) return 0;
    transfer.answerLate_ = true;
    return 1;  // libcurl ends the transfer (CURLE_ABORTED_BY_CALLBACK)
}

std::optional<std::chrono::steady_clock::time_point> CurlTransfer::answerDeadline() const {
    if (!answerTimeout_ || !sentAt_) return std::nullopt;
    return *sentAt_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(*answerTimeout_);
}

size_t CurlTransfer::collectHeader(char* data, size_t size, size_t count, void* transfer) {
    auto& headers = static_cast<CurlTransfer*>(transfer)->receivedHeaders_;
    std::string_view line(data, size * count);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    // Each answer of a followed redirect starts with its status line: only the last one's
    // headers are kept.
    if (line.starts_with("HTTP/")) {
        headers.clear();
    } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
        std::string_view value = line.substr(colon + 1);
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
        headers.emplace_back(std::string(line.substr(0, colon)), std::string(value));
    }
    return size * count;
}

HttpResponse CurlTransfer::finish(CURLcode code) {
    if (code != CURLE_OK) {
        HttpError kind = errorKind(code);
        std::string text;
        if (sendRefused_) {
            kind = HttpError::Connection;
            text = "the connection closed before the answer; the request is not sent again";
        } else if (answerLate_) {
            kind = HttpError::Timeout;
            text = "no answer within " +
                   std::to_string(
                       std::chrono::duration_cast<std::chrono::milliseconds>(*answerTimeout_).count()) +
                   " ms of sending";
        } else if (tooLarge_ || code == CURLE_FILESIZE_EXCEEDED) {
            kind = HttpError::Other;
            text = "the answer is larger than " + std::to_string(HttpResponse::kMaxBodyBytes >> 20) + " MB";
        } else {
            text = curl_easy_strerror(code);
            if (errorBuffer_[0] != '\0') text += std::string(": ") + errorBuffer_;
        }
        received_.clear();
        received_.shrink_to_fit();
        Log::warning("HTTP request to " + address_ + " failed (" + httpErrorName(kind) + "): " + text);
        // libcurl asks before it sends, once the connection (and its TLS) stands: a failure
        // before that (no connection, a refused handshake, a time-out while connecting) left
        // nothing of the request with the server.
        if (watchesSending_ && starts_ == 0) return HttpResponse::unsent(kind, std::move(text));
        return HttpResponse::failure(kind, std::move(text));
    }
    long status = 0;
    curl_easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &status);
    HttpResponse response = HttpResponse::answer(int(status), std::move(received_));
    response.headers = std::move(receivedHeaders_);
    return response;
}

HttpResponse CurlTransfer::finishLate() {
    answerLate_ = true;
    return finish(CURLE_OPERATION_TIMEDOUT);
}

CurlEasyHandle CurlTransfer::releaseHandle() {
    // Nothing of this transfer may stay reachable from the handle.
    curl_easy_reset(handle_.get());
    return std::move(handle_);
}

HttpError CurlTransfer::errorKind(CURLcode code) {
    switch (code) {
        case CURLE_OK:
            return HttpError::None;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpError::Timeout;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_SSL_SHUTDOWN_FAILED:
        case CURLE_SSL_ENGINE_NOTFOUND:
        case CURLE_SSL_ENGINE_SETFAILED:
        case CURLE_SSL_ENGINE_INITFAILED:
        case CURLE_SSL_CLIENTCERT:
        case CURLE_USE_SSL_FAILED:
            return HttpError::Tls;
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_HTTP2:
        case CURLE_HTTP2_STREAM:
        case CURLE_HTTP3:
        case CURLE_QUIC_CONNECT_ERROR:
        case CURLE_PARTIAL_FILE:
        case CURLE_GOT_NOTHING:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_PROXY:
        case CURLE_TOO_MANY_REDIRECTS:
        case CURLE_AGAIN:
            return HttpError::Connection;
        default:
            return HttpError::Other;
    }
}

}  // namespace platform
