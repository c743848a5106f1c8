/*
 * Keeps all test controls behind one mutex: per-path queues of injected answers, each used from
 * its front; a single code switch; a capped journal numbered in arrival order; and the delays and
 * holds that one condition variable wakes on a release or on shutdown. Holds sit in a list, so
 * each waiting thread keeps a stable iterator to its own entry while others are inserted or
 * erased.
 */
#include "Sandbox/src/Control.h"

namespace sandbox {

namespace {
// Enough for any test; an endless run keeps only the newest requests.
constexpr size_t kJournalLimit = 20000;
}  // namespace

void Control::injectNext(const std::string& path, InjectedAnswer answer) {
    std::lock_guard lock(mutex_);
    // A count below one still gives one use.
    if (answer.times < 1) answer.times = 1;
    injected_[path].push_back(std::move(answer));
}

std::optional<InjectedAnswer> Control::takeInjected(const std::string& path) {
    std::lock_guard lock(mutex_);
    auto found = injected_.find(path);
    if (found == injected_.end() || found->second.empty()) return std::nullopt;
    InjectedAnswer& front = found->second.front();
    InjectedAnswer answer = front;
    // The caller gets a copy, and the front entry stays until its count runs out: an answer with
    // times 3 serves three calls before the next queued one.
    if (--front.times <= 0) found->second.erase(found->second.begin());
    return answer;
}

void Control::setCodeSwitch(std::optional<CodeSwitch> codeSwitch) {
    std::lock_guard lock(mutex_);
    codeSwitch_ = std::move(codeSwitch);
    // Code 0 means no switch, so setting it clears the switch.
    if (codeSwitch_ && codeSwitch_->code == 0) codeSwitch_.reset();
}

std::optional<CodeSwitch> Control::takeCodeSwitch(const std::string& path) {
    std::lock_guard lock(mutex_);
    // An empty switch path matches every path. A switch for another path leaves this request alone
    // and is not counted down.
    if (!codeSwitch_ || (!codeSwitch_->path.empty() && codeSwitch_->path != path)) return std::nullopt;
    CodeSwitch active = *codeSwitch_;
    // A count of zero or less never counts down, so it lasts until cleared. A count of 2 serves
    // two matching requests and then clears itself.
    if (codeSwitch_->times > 0 && --codeSwitch_->times == 0) codeSwitch_.reset();
    return active;
}

void Control::record(ReceivedRequest request) {
    std::lock_guard lock(mutex_);
    request.sequence = ++sequence_;
    journal_.push_back(std::move(request));
    // Once the journal passes the limit, the oldest half is dropped in one step, so trimming
    // happens once per 10000 records rather than on every record.
    if (journal_.size() > kJournalLimit)
        journal_.erase(journal_.begin(), journal_.begin() + kJournalLimit / 2);
}

std::vector<ReceivedRequest> Control::requests(const std::string& path) const {
    std::lock_guard lock(mutex_);
    std::vector<ReceivedRequest> found;
    for (const auto& request : journal_) {
        if (path.empty() || request.path == path) found.push_back(request);
    }
    return found;
}

void Control::reset() {
    {
        std::lock_guard lock(mutex_);
        injected_.clear();
        codeSwitch_.reset();
        journal_.clear();
    }
    // Called after the lock is let go, because release takes the mutex itself.
    release();
}

void Control::delay(int64_t ms) {
    std::unique_lock lock(mutex_);
    // The predicate ends the wait early on shutdown and ignores spurious wakeups; a delay that
    // starts while shutting down returns at once until resume.
    wake_.wait_for(lock, std::chrono::milliseconds(ms), [&] { return shuttingDown_; });
}

bool Control::hold(const std::string& path) {
    std::unique_lock lock(mutex_);
    const auto own = holds_.insert(holds_.end(), Hold{path});
    // The wait is on this entry's own flag, so a release called before the entry existed never
    // marks it.
    wake_.wait(lock, [&] { return shuttingDown_ || own->released; });
    // A release that came with the shutdown still lets the answer go.
    const bool released = own->released;
    holds_.erase(own);
    return released;
}

int Control::releaseHolds(const std::optional<std::string>& path) {
    int released = 0;
    {
        std::lock_guard lock(mutex_);
        for (auto& waiting : holds_) {
            // Entries already released are skipped, so each one is counted once even when its
            // thread has not woken yet.
            if (waiting.released || (path && waiting.path != *path)) continue;
            waiting.released = true;
            ++released;
        }
    }
    wake_.notify_all();
    return released;
}

int Control::release() {
    return releaseHolds(std::nullopt);
}

int Control::release(const std::string& path) {
    return releaseHolds(path);
}

int Control::held() const {
    std::lock_guard lock(mutex_);
    int waiting = 0;
    // Released entries stay in the list until their own thread erases them, so they are left out
    // of the count.
    for (const auto& entry : holds_) waiting += entry.released ? 0 : 1;
    return waiting;
}

void Control::shutdown() {
    {
        std::lock_guard lock(mutex_);
        shuttingDown_ = true;
    }
    wake_.notify_all();
}

void Control::resume() {
    std::lock_guard lock(mutex_);
    shuttingDown_ = false;
}

platform::Value toJson(const ReceivedRequest& request) {
    platform::Value params = platform::Value::object();
    for (const auto& [key, value] : request.params) params[key] = value;
    return platform::Value{
        {"sequence", request.sequence}, {"method", request.method}, {"area", request.area},
        {"path", request.path},         {"params", params},         {"timeMs", request.timeMs}};
}

}  // namespace sandbox
