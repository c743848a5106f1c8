#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/Config.h"
#include "Platform/Foundation/Value.h"
#include "Sandbox/src/Signature.h"

namespace sandbox {

// An SMS code the sandbox sent (there is no real SMS).
struct SmsRecord {
    std::string mobile;
    std::string purpose;  // "register", "forgot", "changeMobile", "changeTradePassword", ...
    std::string code;
    int64_t issuedMs = 0;
    bool used = false;
};

// What a path answers next instead of its own answer.
struct NextAnswer {
    std::optional<std::string> body;  // nothing: the path's own answer, after the delay
    int status = 200;
    std::chrono::milliseconds delay{0};
    bool drop = false;      // close the connection without an answer
    bool actFirst = false;  // the path does its work first, then the delay, drop or answer
    bool hold = false;      // after the delay, wait until releaseHeld(); then the drop or answer
    int times = 1;          // for this many calls

    static NextAnswer withBody(const platform::Value& json, int status = 200);
    static NextAnswer withText(std::string text, int status = 200);
    static NextAnswer delayed(std::chrono::milliseconds delay);
    static NextAnswer dropped();
    // The server acted, then its answer was lost: the path does its work (an order is made,
    // money moves), then the connection closes without an answer, or the answer comes after
    // `delay`, or its status is `status` (its body the path's own).
    static NextAnswer actedThenDropped();
    static NextAnswer actedThenDelayed(std::chrono::milliseconds delay);
    static NextAnswer actedThenStatus(int status);
    // The answer waits until the test calls releaseHeld(): a test reads what the client shows
    // while an answer is on its way, with no clock to race. held() waits before the path acts
    // (which acts and answers once released), actedThenHeld() after it acted. A server stopped
    // meanwhile closes the connection without an answer. Another status set on either (500) is
    // the status the answer comes with once released.
    static NextAnswer held();
    static NextAnswer actedThenHeld();
};

// A request as the sandbox received it.
struct RecordedRequest {
    int64_t sequence = 0;
    std::string method;
    std::string area;  // "api", "site", "pages", "root"
    std::string path;  // relative to the area's address: "enter/login.htm"
    Params params;

    std::string param(const std::string& key) const;
};

// Starts the sandbox on a free loopback port for a test, in this process (on its own threads)
// or as a child process running the `sandbox` program, and stops it when destroyed. The state
// folder is a fresh temporary folder (removed afterwards) unless the options name one.
//
//     sandbox::TestServer server;
//     auto config = server.config();            // the client's configuration for it
//     ... run the client ...
//     std::string code = server.lastSmsCode("13800000009");
//     server.setNextAnswer("claim/detail.htm", sandbox::NextAnswer::dropped());
//
// The control operations go through the server's local control path over HTTPS.
class TestServer {
public:
    enum class Mode { InProcess, ChildProcess };
    struct Options {
        Mode mode = Mode::InProcess;
        std::filesystem::path stateDir;  // empty: a fresh temporary folder
        std::filesystem::path program;   // child process: empty means the built `sandbox`
        // In process: receives each line the server prints (the SMS codes it sends), on the
        // server's threads.
        std::function<void(const std::string&)> console;
        // In process: the server's clock, which a test may hold or move apart from the client's.
        // Nothing: a DayHeldClock made as the server starts, so that the demo's figures, which
        // move at China's midnight, stay as they are for the whole test (servers started one
        // after another on one state folder are given one clock, so that its time goes on). A
        // child process runs on the real clock, or the one `holdDay` names (naming another for
        // it is refused).
        std::shared_ptr<const platform::Clock> clock = nullptr;
        // Child process: the day the program holds (its --hold-day, "YYYY-MM-DD", passed as it
        // is); empty: the real clock. In process, a held day is a clock above.
        std::string holdDay;
    };

    TestServer();
    explicit TestServer(Options options);  // starts; throws std::runtime_error when it cannot
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    void stop();

    int port() const;
    std::string origin() const;  // "https://127.0.0.1:<port>"
    std::string apiBaseURL() const { return origin() + "/api/"; }
    std::string webSiteURL() const { return origin() + "/site/"; }
    std::string webPagesBaseURL() const { return origin() + "/m/"; }
    const std::string& signingSalt() const;
    std::filesystem::path caFile() const;
    std::filesystem::path configFile() const;
    std::filesystem::path stateDir() const;
    // The client configuration the sandbox wrote, as the client reads it.
    platform::Config config() const;
    // The server's time now in milliseconds, as its answers date things: the demo's day is the
    // China day of it.
    int64_t nowMs() const;

    // The request signature with this server's salt, as the client computes it.
    std::string sign(const Params& fields, const std::optional<std::string>& token,
                     const std::string& version = "1.0") const;

    // Control operations.
    std::vector<SmsRecord> smsCodes(const std::string& mobile = "") const;
    // The newest code sent to the number ("" when none).
    std::string lastSmsCode(const std::string& mobile) const;
    void setNextAnswer(const std::string& path, const NextAnswer& answer);
    // Lets every answer held so far go on (one held later waits for the next release); returns
    // how many it let go.
    int releaseHeld();
    // The same for the answers held so far for `path` only (as setNextAnswer() names it): the
    // others wait on, so that a test chooses which of two answers on their way comes first.
    int releaseHeld(const std::string& path);
    // The answers held and not yet released: a held answer counts once its path has come to the
    // hold (after its work, for actedThenHeld()).
    int heldAnswers() const;
    // Every API answer (or only `path`'s) carries this envelope code instead, `times` times or
    // until cleared: 5, 7, 8 server faults, 6 with `logined`.
    void setEnvelopeCode(int code, int logined = 0, const std::string& path = "", int times = -1);
    void clearEnvelopeCode() { setEnvelopeCode(0); }
    std::vector<RecordedRequest> requests(const std::string& path = "") const;
    // The paths the server answers: area ("api", "site", "pages", "root") and path; a route
    // whose path ends in "/" (or is empty) answers every path under it.
    struct ServedPath {
        std::string area;
        std::string path;
    };
    std::vector<ServedPath> routes() const;
    // Back to the demo users; forgets tokens, codes, orders, injected answers and the requests,
    // and releases the held answers.
    void reset();
    // Ends a login token at once (its next use answers code 6 with `logined` 0).
    bool expireToken(const std::string& token);
    // Ends every login token of a user.
    int expireSessionsOf(const std::string& mobile);
    // How the user's withdrawal being processed (else the next one) ends: 3 done, 4 failed
    // after the payment service, 5 failed; its amount then comes back to the balance.
    bool setWithdrawalOutcome(const std::string& mobile, int status);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace sandbox
