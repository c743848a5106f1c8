#pragma once

#include <filesystem>
#include <memory>

#include "Platform/Net/HttpClient.h"

namespace platform {

// The libcurl client. Asynchronous requests go through a CurlMultiEngine (one multi handle that
// keeps connections open for reuse; the calling thread sends, one worker thread waits for the
// answers). Blocking requests run on the calling thread with a small pool of easy handles (each
// keeps its own connections). Certificates and host names are always checked against the
// system store plus the configured CA file.
class CurlHttpClient final : public HttpClient {
public:
    struct Options {
        // PEM file with the authorities trusted in addition to the system store (the
        // configured CA file). Empty: the system store alone.
        std::filesystem::path caFile;
        // Replaces the system store's bundle; empty keeps libcurl's own (the normal case).
        std::filesystem::path systemCaFile;
    };

    CurlHttpClient();
    explicit CurlHttpClient(Options options);
    // Stops the worker; requests still running are abandoned and their completions dropped.
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    void send(HttpRequest request, Completion completion) override;
    HttpResponse sendBlocking(const HttpRequest& request) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
