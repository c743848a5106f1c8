#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

#include <curl/curl.h>

#include "Platform/Foundation/RunLoop.h"
#include "Platform/Net/CurlTransfer.h"
#include "Platform/Net/HttpClient.h"
#include "Platform/Net/SocketPoller.h"

namespace platform {

// The asynchronous transfers of an HTTP client, on one libcurl multi handle that keeps
// connections open for reuse. Each response is handed to the RunLoop its request named.
//
// libcurl is driven by whichever thread holds the engine's lock, and no thread ever waits for
// that lock: work (a transfer to start, a socket that became ready, the timer) is queued, and
// the thread that holds the lock does all queued work before it lets go. So the thread that
// starts a request sends it itself, at once when a connection is open, with no hop to another
// thread; one worker thread waits for the sockets and the timer; and a thread that was
// preempted while driving libcurl (a fast local server wakes up on its processor) holds nobody
// up: it finds the answer queued when it runs again and delivers it, without a hop either.
//
// The RunLoop a request names waits for the sockets itself while it is idle (it borrows them
// from the worker), so that the answer is read on the thread it is handed to: the common case,
// a screen's request answered while the main loop sleeps, then costs no hop at all.
class CurlMultiEngine : private RunLoop::IdleWaiter {
public:
    // Throws std::system_error when the kernel refuses the descriptors the worker waits on.
    CurlMultiEngine();
    // Stops the worker; transfers still running are abandoned and their completions dropped.
    ~CurlMultiEngine();
    CurlMultiEngine(const CurlMultiEngine&) = delete;
    CurlMultiEngine& operator=(const CurlMultiEngine&) = delete;

    // An easy handle to set the next transfer up on: an idle one kept from an earlier transfer
    // (with its caches) or a new one. Any thread.
    CurlEasyHandle takeHandle();
    // Starts `transfer`; its completion runs on `loop` (nothing runs when the loop is gone by
    // then), never inside this call. Any thread.
    void start(std::unique_ptr<CurlTransfer> transfer, HttpClient::Completion completion,
               std::weak_ptr<RunLoop> loop);

private:
    struct Running {
        std::unique_ptr<CurlTransfer> transfer;
        HttpClient::Completion completion;
        std::weak_ptr<RunLoop> loop;
    };
    struct Finished {
        HttpClient::Completion completion;
        std::weak_ptr<RunLoop> loop;
        HttpResponse response;
    };
    using FinishedList = std::vector<Finished>;
    // Work waiting for the thread that holds the lock.
    struct Queued {
        std::vector<Running> starts;
        std::vector<SocketPoller::Ready> sockets;
        bool timerDue = false;
    };

    void waitIdle(std::optional<Duration> timeout) override;
    void interrupt() override;
    void waitOn(const std::shared_ptr<RunLoop>& loop);
    void handle(SocketPoller::Events events);

    void runWorker();
    void queue(Queued work);
    void workWhileFree(FinishedList& finished);
    void workLocked(FinishedList& finished);
    void act(curl_socket_t socket, int flags, FinishedList& finished);
    void endLateAnswers(FinishedList& finished);
    void programTimer();
    void keepIdle(CurlEasyHandle handle);
    void collectFinished(FinishedList& finished);
    static void deliver(FinishedList& finished);
    static int onSocket(CURL*, curl_socket_t socket, int what, void* self, void*);
    static int onTimer(CURLM*, long timeoutMs, void* self);

    SocketPoller poller_;
    std::atomic<bool> stopping_{false};

    std::mutex queueMutex_;  // held only to move work in or out, never across libcurl
    Queued queued_;
    std::atomic<bool> hasQueued_{false};

    std::mutex idleMutex_;
    std::vector<CurlEasyHandle> idle_;

    // The lock: held by the thread driving libcurl. What follows is touched under it only.
    std::mutex mutex_;
    CURLM* multi_;
    std::map<CURL*, Running> running_;
    std::unordered_map<curl_socket_t, int> interest_;         // CURL_POLL_* per socket libcurl uses
    std::optional<SocketPoller::TimePoint> timerDeadline_;    // what libcurl asked for last
    std::optional<SocketPoller::TimePoint> programmedTimer_;  // what the poller's timer is set to
    bool runAtOnce_ = false;

    std::mutex idleLoopMutex_;
    std::weak_ptr<RunLoop> idleLoop_;  // the loop that waits through this engine when idle

    std::thread worker_;
};

}  // namespace platform
