#include "Platform/Net/CurlMultiEngine.h"

#include <atomic>
#include <chrono>
#include <utility>

#include "Platform/Foundation/RunLoop.h"

namespace platform {

namespace {

// Enough idle handles for the few requests that run at once; more would only hold sockets.
constexpr size_t kIdleTransferHandlesKept = 4;

// libcurl may keep asking to be called again at once; after this many rounds in a row the
// poller's timer takes over, so one thread never spins on it.
constexpr int kImmediateRounds = 4;

}  // namespace

CurlMultiEngine::CurlMultiEngine() : multi_(curl_multi_init()) {
    curl_multi_setopt(multi_, CURLMOPT_SOCKETFUNCTION, &CurlMultiEngine::onSocket);
    curl_multi_setopt(multi_, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(multi_, CURLMOPT_TIMERFUNCTION, &CurlMultiEngine::onTimer);
    curl_multi_setopt(multi_, CURLMOPT_TIMERDATA, this);
    worker_ = std::thread([this] { runWorker(); });
}

CurlMultiEngine::~CurlMultiEngine() {
    {
        std::lock_guard lock(idleLoopMutex_);
        if (auto loop = idleLoop_.lock()) loop->removeIdleWaiter(this);
    }
    stopping_ = true;
    poller_.wake();
    worker_.join();
    {
        std::lock_guard lock(queueMutex_);
        queued_ = {};
    }
    std::lock_guard lock(mutex_);
    for (auto& entry : running_) curl_multi_remove_handle(multi_, entry.first);
    running_.clear();
    {
        std::lock_guard idleLock(idleMutex_);
        idle_.clear();
    }
    curl_multi_cleanup(multi_);
}

CurlEasyHandle CurlMultiEngine::takeHandle() {
    {
        std::lock_guard lock(idleMutex_);
        if (!idle_.empty()) {
            CurlEasyHandle handle = std::move(idle_.back());
            idle_.pop_back();
            return handle;
        }
    }
    return CurlEasyHandle(curl_easy_init());
}

void CurlMultiEngine::start(std::unique_ptr<CurlTransfer> transfer, HttpClient::Completion completion,
                            std::weak_ptr<RunLoop> loop) {
    if (auto target = loop.lock()) waitOn(target);
    Queued work;
    work.starts.push_back(Running{std::move(transfer), std::move(completion), std::move(loop)});
    queue(std::move(work));
    FinishedList finished;
    workWhileFree(finished);
    deliver(finished);
}

// The loop the latest request named waits for the sockets when idle; one loop at a time.
void CurlMultiEngine::waitOn(const std::shared_ptr<RunLoop>& loop) {
    std::lock_guard lock(idleLoopMutex_);
    const auto current = idleLoop_.lock();
    if (current == loop) return;
    if (current) current->removeIdleWaiter(this);
    loop->setIdleWaiter(this);
    idleLoop_ = loop;
}

void CurlMultiEngine::waitIdle(std::optional<Duration> timeout) {
    poller_.borrow();
    SocketPoller::Events events = poller_.waitBorrowed(timeout);
    poller_.giveBack();
    handle(std::move(events));
}

void CurlMultiEngine::interrupt() {
    poller_.wakeBorrower();
}

void CurlMultiEngine::handle(SocketPoller::Events events) {
    if (events.sockets.empty() && !events.timerDue) return;
    Queued work;
    work.sockets = std::move(events.sockets);
    work.timerDue = events.timerDue;
    queue(std::move(work));
    FinishedList finished;
    workWhileFree(finished);
    deliver(finished);
}

void CurlMultiEngine::runWorker() {
    for (;;) {
        SocketPoller::Events events = poller_.wait();
        if (stopping_) return;
        handle(std::move(events));
    }
}

void CurlMultiEngine::queue(Queued work) {
    std::lock_guard lock(queueMutex_);
    for (Running& start : work.starts) queued_.starts.push_back(std::move(start));
    queued_.sockets.insert(queued_.sockets.end(), work.sockets.begin(), work.sockets.end());
    queued_.timerDue = queued_.timerDue || work.timerDue;
    hasQueued_ = true;
}

// Does the queued work unless another thread holds the lock: that thread looks at the queue
// again after letting go (this loop), so nothing queued is ever left behind.
void CurlMultiEngine::workWhileFree(FinishedList& finished) {
    for (;;) {
        // Between queueing (or letting go of the lock) and looking: a thread that queues and
        // finds the lock taken, and the thread that lets go of it, cannot both miss the work.
        std::atomic_thread_fence(std::memory_order_seq_cst);
        if (!hasQueued_.load(std::memory_order_relaxed)) return;
        std::unique_lock lock(mutex_, std::try_to_lock);
        if (!lock) return;
        workLocked(finished);
    }
}

void CurlMultiEngine::workLocked(FinishedList& finished) {
    Queued work;
    {
        std::lock_guard lock(queueMutex_);
        work = std::exchange(queued_, Queued{});
        hasQueued_ = false;
    }
    if (work.timerDue) programmedTimer_.reset();  // it fired, so it is disarmed
    // Before the sockets are read: an answer not in by its deadline is late, however long this
    // thread took to come round to it.
    endLateAnswers(finished);
    for (Running& start : work.starts) {
        CURL* key = start.transfer->handle();
        if (curl_multi_add_handle(multi_, key) != CURLM_OK) {
            finished.push_back({std::move(start.completion), std::move(start.loop),
                                HttpResponse::unsent(HttpError::Other, "the request could not be started")});
            continue;
        }
        running_.emplace(key, std::move(start));
    }
    if (!work.starts.empty()) act(CURL_SOCKET_TIMEOUT, 0, finished);
    for (const SocketPoller::Ready& ready : work.sockets) {
        const int flags = (ready.readable ? CURL_CSELECT_IN : 0) | (ready.writable ? CURL_CSELECT_OUT : 0) |
                          (ready.failed ? CURL_CSELECT_ERR : 0);
        act(ready.fd, flags, finished);
        // The poller reports a socket once; it watches it again for what libcurl still wants.
        if (const auto found = interest_.find(ready.fd); found != interest_.end()) {
            poller_.watch(ready.fd, (found->second & CURL_POLL_IN) != 0,
                          (found->second & CURL_POLL_OUT) != 0);
        }
    }
    if (work.timerDue) act(CURL_SOCKET_TIMEOUT, 0, finished);
    programTimer();
}

// Lets libcurl act on a ready socket (or on its due timers) and gathers the transfers that
// ended.
void CurlMultiEngine::act(curl_socket_t socket, int flags, FinishedList& finished) {
    int stillRunning = 0;
    // Every call also runs what libcurl's timers have come due for.
    runAtOnce_ = false;
    auto calledAt = std::chrono::steady_clock::now();
    curl_multi_socket_action(multi_, socket, flags, &stillRunning);
    // libcurl asks to be called again at once (a transfer just added, a retry): done here
    // rather than through the timer, which would wake the worker for it.
    for (int round = 0; round < kImmediateRounds && runAtOnce_; ++round) {
        runAtOnce_ = false;
        calledAt = std::chrono::steady_clock::now();
        curl_multi_socket_action(multi_, CURL_SOCKET_TIMEOUT, 0, &stillRunning);
    }
    // libcurl does not always say that the time it asked for has been answered (a transfer
    // that ended within the call): a time that had come when it was called is answered.
    if (!runAtOnce_ && timerDeadline_ && *timerDeadline_ <= calledAt) timerDeadline_.reset();
    collectFinished(finished);
}

// Ends the transfers whose answer did not come within their answer time-out after they went
// out; libcurl knows nothing of that time, so it is kept here.
void CurlMultiEngine::endLateAnswers(FinishedList& finished) {
    const auto now = std::chrono::steady_clock::now();
    for (auto it = running_.begin(); it != running_.end();) {
        const auto deadline = it->second.transfer->answerDeadline();
        if (!deadline || *deadline > now) {
            ++it;
            continue;
        }
        Running late = std::move(it->second);
        it = running_.erase(it);
        curl_multi_remove_handle(multi_, late.transfer->handle());
        HttpResponse response = late.transfer->finishLate();
        keepIdle(late.transfer->releaseHandle());
        finished.push_back({std::move(late.completion), std::move(late.loop), std::move(response)});
    }
}

// Hands the poller the earlier of libcurl's time and the first answer deadline. Setting a timer
// is dear (on a virtual machine, a trip to the host each time), so the timer is only brought
// forward, never pushed back or cleared: each request would do both. A timer that fires early
// costs one look, and is then set again.
void CurlMultiEngine::programTimer() {
    std::optional<SocketPoller::TimePoint> wanted = timerDeadline_;
    for (const auto& entry : running_) {
        const auto deadline = entry.second.transfer->answerDeadline();
        if (deadline && (!wanted || *deadline < *wanted)) wanted = deadline;
    }
    if (wanted && (!programmedTimer_ || *wanted < *programmedTimer_)) {
        poller_.setTimer(wanted);
        programmedTimer_ = wanted;
    }
}

void CurlMultiEngine::keepIdle(CurlEasyHandle handle) {
    std::lock_guard lock(idleMutex_);
    if (idle_.size() < kIdleTransferHandlesKept) idle_.push_back(std::move(handle));
}

void CurlMultiEngine::collectFinished(FinishedList& finished) {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        const auto found = running_.find(message->easy_handle);
        if (found == running_.end()) continue;
        const CURLcode code = message->data.result;
        Running done = std::move(found->second);
        running_.erase(found);
        curl_multi_remove_handle(multi_, done.transfer->handle());
        HttpResponse response = done.transfer->finish(code);
        keepIdle(done.transfer->releaseHandle());
        finished.push_back({std::move(done.completion), std::move(done.loop), std::move(response)});
    }
}

void CurlMultiEngine::deliver(FinishedList& finished) {
    for (Finished& done : finished) {
        if (!done.completion) continue;
        if (auto target = done.loop.lock()) {
            target->post([completion = std::move(done.completion), response = std::move(done.response)] {
                completion(response);
            });
        }
    }
}

// libcurl's socket callback (under the lock): which sockets the poller watches, for what.
int CurlMultiEngine::onSocket(CURL*, curl_socket_t socket, int what, void* self, void*) {
    CurlMultiEngine& engine = *static_cast<CurlMultiEngine*>(self);
    if (what == CURL_POLL_REMOVE) {
        engine.interest_.erase(socket);
        engine.poller_.forget(socket);
    } else {
        engine.interest_[socket] = what;
        engine.poller_.watch(socket, (what & CURL_POLL_IN) != 0, (what & CURL_POLL_OUT) != 0);
    }
    return 0;
}

// libcurl's timer callback (under the lock): when it wants to be called without a socket
// event; -1 for never, 0 for at once.
int CurlMultiEngine::onTimer(CURLM*, long timeoutMs, void* self) {
    CurlMultiEngine& engine = *static_cast<CurlMultiEngine*>(self);
    if (timeoutMs < 0) {
        engine.timerDeadline_.reset();
    } else {
        engine.timerDeadline_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        engine.runAtOnce_ = timeoutMs == 0;
    }
    return 0;
}

}  // namespace platform
