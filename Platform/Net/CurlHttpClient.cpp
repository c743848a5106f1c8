#include "Platform/Net/CurlHttpClient.h"

#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "Platform/Foundation/Log.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Net/CurlTransfer.h"
#include "Platform/Net/CurlTrust.h"

namespace platform {

namespace {

void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CurlEasyHandle newEasyHandle() {
    return CurlEasyHandle(curl_easy_init());
}

// Enough idle handles for the few requests that run at once; more would only hold sockets.
constexpr size_t kIdleHandlesKept = 4;

}  // namespace

struct CurlHttpClient::Impl {
    struct Job {
        HttpRequest request;
        Completion completion;
        std::weak_ptr<RunLoop> loop;
    };
    struct Running {
        std::unique_ptr<CurlTransfer> transfer;
        Completion completion;
        std::weak_ptr<RunLoop> loop;
    };

    explicit Impl(Options options)
        : trust(options.caFile), systemCaFile(options.systemCaFile.string()), multi(curl_multi_init()) {
        if (!trust.usable()) Log::error("HTTP client: " + trust.problem() + "; every request will fail");
        worker = std::thread([this] { runWorker(); });
    }

    ~Impl() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        curl_multi_wakeup(multi);
        worker.join();
        for (auto& entry : running) curl_multi_remove_handle(multi, entry.first);
        running.clear();
        idleAsync.clear();
        curl_multi_cleanup(multi);
    }

    static void deliver(const std::weak_ptr<RunLoop>& loop, Completion completion, HttpResponse response) {
        if (!completion) return;
        if (auto target = loop.lock()) {
            target->post([completion = std::move(completion), response = std::move(response)] {
                completion(response);
            });
        }
    }

    void runWorker() {
        for (;;) {
            std::deque<Job> jobs;
            {
                std::lock_guard lock(mutex);
                if (stopping) return;
                jobs.swap(queue);
            }
            for (auto& job : jobs) start(std::move(job));
            int stillRunning = 0;
            curl_multi_perform(multi, &stillRunning);
            collectFinished();
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
    }

    void start(Job job) {
        if (!trust.usable()) {
            deliver(job.loop, std::move(job.completion),
                    HttpResponse::failure(HttpError::Tls, trust.problem()));
            return;
        }
        CurlEasyHandle handle;
        if (!idleAsync.empty()) {
            handle = std::move(idleAsync.back());
            idleAsync.pop_back();
        } else {
            handle = newEasyHandle();
        }
        auto transfer = std::make_unique<CurlTransfer>(std::move(handle), job.request, trust, systemCaFile);
        CURL* key = transfer->handle();
        if (curl_multi_add_handle(multi, key) != CURLM_OK) {
            deliver(job.loop, std::move(job.completion),
                    HttpResponse::failure(HttpError::Other, "the request could not be started"));
            return;
        }
        running.emplace(key, Running{std::move(transfer), std::move(job.completion), std::move(job.loop)});
    }

    void collectFinished() {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            const auto found = running.find(message->easy_handle);
            if (found == running.end()) continue;
            const CURLcode code = message->data.result;
            Running done = std::move(found->second);
            running.erase(found);
            curl_multi_remove_handle(multi, done.transfer->handle());
            HttpResponse response = done.transfer->finish(code);
            if (idleAsync.size() < kIdleHandlesKept) idleAsync.push_back(done.transfer->releaseHandle());
            deliver(done.loop, std::move(done.completion), std::move(response));
        }
    }

    HttpResponse perform(const HttpRequest& request) {
        if (!trust.usable()) return HttpResponse::failure(HttpError::Tls, trust.problem());
        CurlEasyHandle handle;
        {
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
        if (idleBlocking.size() < kIdleHandlesKept) idleBlocking.push_back(std::move(used));
        return response;
    }

    const CurlTrust trust;
    const std::string systemCaFile;

    std::mutex mutex;
    std::deque<Job> queue;
    bool stopping = false;

    // Worker thread only.
    CURLM* multi;
    std::map<CURL*, Running> running;
    std::vector<CurlEasyHandle> idleAsync;

    std::mutex poolMutex;
    std::vector<CurlEasyHandle> idleBlocking;

    std::thread worker;
};

CurlHttpClient::CurlHttpClient() : CurlHttpClient(Options{}) {}

CurlHttpClient::CurlHttpClient(Options options) {
    initialiseCurlOnce();
    impl_ = std::make_unique<Impl>(std::move(options));
}

CurlHttpClient::~CurlHttpClient() = default;

void CurlHttpClient::send(HttpRequest request, Completion completion) {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->queue.push_back(Impl::Job{std::move(request), std::move(completion), RunLoop::mainShared()});
    }
    curl_multi_wakeup(impl_->multi);
}

HttpResponse CurlHttpClient::sendBlocking(const HttpRequest& request) {
    return impl_->perform(request);
}

}  // namespace platform
