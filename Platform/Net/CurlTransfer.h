#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include <curl/curl.h>

#include "Platform/Net/CurlTrust.h"
#include "Platform/Net/HttpMessages.h"

namespace platform {

struct CurlEasyCleanup {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
// An easy handle keeps its connections, DNS and TLS session caches across transfers, so
// handles are reused rather than made per request.
using CurlEasyHandle = std::unique_ptr<CURL, CurlEasyCleanup>;

// One request on one easy handle: sets the handle up for the request (certificate checks on,
// http and https only, the timeout, the form body, a post sent at most once, the answer's size
// capped) and turns the outcome into a response.
// libcurl keeps pointers into this object while the transfer runs, so it never moves.
class CurlTransfer {
public:
    CurlTransfer(CurlEasyHandle handle, const HttpRequest& request, const CurlTrust& trust,
                 const std::string& systemCaFile);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    CURL* handle() const { return handle_.get(); }
    // When the wait for the answer ends, for a request with an answer time-out that has gone
    // out; none otherwise. Read under the lock of whoever drives the transfer.
    std::optional<std::chrono::steady_clock::time_point> answerDeadline() const;
    // The response for the code libcurl finished with; a failure is logged with the address
    // (never its query, the form or the body).
    HttpResponse finish(CURLcode code);
    // Ends a transfer whose answer did not come in its time (answerDeadline()), once its handle
    // is out of libcurl's hands: a time-out, after the request went out.
    HttpResponse finishLate();
    // Hands the handle back for reuse; the transfer is spent afterwards.
    CurlEasyHandle releaseHandle();

    static HttpError errorKind(CURLcode code);

    // How long a connection may have sat idle to carry a form post.
    static constexpr std::chrono::seconds kPostReuseIdleLimit{3};

private:
    static size_t collect(char* data, size_t size, size_t count, void* self);
    static int beforeSending(void* self, char* peer, char* local, int peerPort, int localPort);
    static int onProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t);
    static size_t collectHeader(char* data, size_t size, size_t count, void* transfer);

    CurlEasyHandle handle_;
    std::string address_;  // without query and fragment: what the log may show
    std::string body_;
    curl_slist* headers_ = nullptr;
    std::string received_;
    HttpHeaders receivedHeaders_;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
    bool watchesSending_ = false;  // libcurl tells before it sends (starts_ counts)
    bool sendsOnce_ = false;       // a second start is refused
    int starts_ = 0;               // times libcurl was about to send the request
    bool sendRefused_ = false;     // a second start was refused
    bool tooLarge_ = false;        // the answer passed HttpResponse::kMaxBodyBytes
    std::optional<Duration> answerTimeout_;
    std::optional<std::chrono::steady_clock::time_point> sentAt_;  // the first start
    bool answerLate_ = false;                                      // ended for its answer time-out
};

}  // namespace platform
