#pragma once

#include <condition_variable>
#include <cstdint>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/Value.h"
#include "Sandbox/src/Signature.h"

namespace sandbox {

// An answer that a test puts in place of what a path would answer, for its next `times` calls.
// By default the delay, the drop or the body come instead of the path's work: the path never
// acts. With `actFirst` the path does its work first (an order is made, money moves), and then
// the delay, the drop or the answer follow: a server that acted and whose answer was lost.
// With `hold` the answer waits, after the delay, until the test releases it: a test sees what
// the client does meanwhile without racing a clock. A server that stops meanwhile closes the
// connection without an answer (and a path that had not acted yet never acts).
struct InjectedAnswer {
    std::optional<std::string> body;  // nothing: the path's own answer (after the delay)
    int status = 200;
    int64_t delayMs = 0;
    bool drop = false;  // close the connection without answering
    bool actFirst = false;
    bool hold = false;
    int times = 1;
};

// A request as the server received it.
struct ReceivedRequest {
    int64_t sequence = 0;
    std::string method;
    std::string area;  // "api", "site", "pages", "root"
    std::string path;  // relative to the area's address
    Params params;
    int64_t timeMs = 0;
};

// An envelope code that every API answer (or one path's) carries instead of its own, until
// cleared: the server faults 5, 7, 8 and the not-logged-in 6 with `logined` 1.
struct CodeSwitch {
    int code = 0;
    int logined = 0;
    std::string path;  // empty: every path
    int times = -1;    // -1: until cleared
};

// The test controls: injected answers, the code switch and the journal of requests. Safe to
// use from every server thread.
class Control {
public:
    void injectNext(const std::string& path, InjectedAnswer answer);
    std::optional<InjectedAnswer> takeInjected(const std::string& path);

    void setCodeSwitch(std::optional<CodeSwitch> codeSwitch);
    std::optional<CodeSwitch> takeCodeSwitch(const std::string& path);

    void record(ReceivedRequest request);
    std::vector<ReceivedRequest> requests(const std::string& path) const;

    // Forgets injected answers, the code switch and the journal, and releases the held answers:
    // nothing of the earlier test waits on.
    void reset();

    // Waits for `ms` milliseconds, or less when the server stops.
    void delay(int64_t ms);
    // Waits until a release that covers `path`'s answer is called after this began (true), or
    // the server stops (false).
    bool hold(const std::string& path);
    // Lets every answer held so far go on; one held later waits for the next release. Returns
    // how many it released.
    int release();
    // The same for the answers held for `path` only; the others wait on.
    int release(const std::string& path);
    // The answers held and not yet released.
    int held() const;
    void shutdown();
    // Lets delays and holds wait again, for a server started again after shutdown().
    void resume();

private:
    mutable std::mutex mutex_;
    // An answer held, from the moment it comes to the hold until its waiting thread has seen
    // the release (a flag of its own: a release is never missed by a hold that has not run
    // since, and never reaches one that begins after it).
    struct Hold {
        std::string path;
        bool released = false;
    };
    // Releases the holds still waiting, of `path` only or (nothing) all; how many.
    int releaseHolds(const std::optional<std::string>& path);

    // Wakes delays and holds: on shutdown, and holds on a release.
    std::condition_variable wake_;
    bool shuttingDown_ = false;
    std::list<Hold> holds_;
    std::map<std::string, std::vector<InjectedAnswer>> injected_;
    std::optional<CodeSwitch> codeSwitch_;
    std::vector<ReceivedRequest> journal_;
    int64_t sequence_ = 0;
};

platform::Value toJson(const ReceivedRequest& request);

}  // namespace sandbox
