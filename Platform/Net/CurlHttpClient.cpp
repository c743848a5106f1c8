/*
 * Runs the client's HTTP requests on libcurl, in two ways. send hands each request to a
 * CurlMultiEngine, and its completion runs later on the main run loop. sendBlocking runs the
 * transfer on the calling thread with curl_easy_perform. Both paths first check the trust built
 * from the options; when it is unusable, the request fails with a Tls error and libcurl is never
 * asked. libcurl's global setup runs once per process, before the first Impl is built.
 */
#include "Platform/Net/CurlHttpClient.h"

#include <mutex>
#include <vector>

#include "Platform/Foundation/Log.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Net/CurlMultiEngine.h"
#include "Platform/Net/CurlTransfer.h"
#include "Platform/Net/CurlTrust.h"

namespace platform {

namespace {

// call_once keeps the global setup to a single run, even when clients are built on several threads
// at once.
void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CurlEasyHandle newEasyHandle() {
    return CurlEasyHandle(curl_easy_init());
}

// Enough idle handles for the few requests that run at once; more would only hold sockets.
constexpr size_t kIdleBlockingHandlesKept = 4;

}  // namespace

struct CurlHttpClient::Impl {
    explicit Impl(Options options) : trust(options.caFile), systemCaFile(options.systemCaFile.string()) {
        if (!trust.usable()) Log::error("HTTP client: " + trust.problem() + "; every request will fail");
    }

    void submit(HttpRequest request, Completion completion, std::weak_ptr<RunLoop> loop) {
        if (!trust.usable()) {
            // Even this failure is posted to the loop, so the completion never runs inside send;
            // when the loop is gone, nothing runs.
            if (auto target = loop.lock()) {
                target->post([completion = std::move(completion),
                              response = HttpResponse::unsent(HttpError::Tls, trust.problem())] {
                    if (completion) completion(response);
                });
            }
            return;
        }
        engine.start(std::make_unique<CurlTransfer>(engine.takeHandle(), request, trust, systemCaFile),
                     std::move(completion), std::move(loop));
    }

    HttpResponse perform(const HttpRequest& request) {
        if (!trust.usable()) return HttpResponse::unsent(HttpError::Tls, trust.problem());
        CurlEasyHandle handle;
        {
            // The lock is held only to take a handle out of the pool. Blocking calls on other
            // threads can then run their transfers in parallel.
            std::lock_guard lock(poolMutex);
            if (!idleBlocking.empty()) {
                handle = std::move(idleBlocking.back());
                idleBlocking.pop_back();
            }
        }
        if (!handle) handle = newEasyHandle();
        CurlTransfer transfer(std::move(handle), request, trust, systemCaFile);
        HttpResponse response = transfer.finish(curl_easy_perform(transfer.handle()));
        CurlEasyHandle used = transfer.releaseHandle();
        std::lock_guard lock(poolMutex);
        // releaseHandle has reset the handle, so a pooled handle keeps nothing of this request.
        // Once four handles are idle, this one is freed instead.
        if (idleBlocking.size() < kIdleBlockingHandlesKept) idleBlocking.push_back(std::move(used));
        return response;
    }

    const CurlTrust trust;
    const std::string systemCaFile;
    CurlMultiEngine engine;

    std::mutex poolMutex;
    std::vector<CurlEasyHandle> idleBlocking;
};

CurlHttpClient::CurlHttpClient() : CurlHttpClient(Options{}) {}

CurlHttpClient::CurlHttpClient(Options options) {
    initialiseCurlOnce();
    impl_ = std::make_unique<Impl>(std::move(options));
}

CurlHttpClient::~CurlHttpClient() = default;

void CurlHttpClient::send(HttpRequest request, Completion completion) {
    impl_->submit(std::move(request), std::move(completion), RunLoop::mainShared());
}

HttpResponse CurlHttpClient::sendBlocking(const HttpRequest& request) {
    return impl_->perform(request);
}

}  // namespace platform
