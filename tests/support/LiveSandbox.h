#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

#include "Sandbox/src/TestServer.h"

namespace testsupport {

// The client's real network against the local Sandbox, for the end-to-end tests. It starts a
// `sandbox::TestServer` on a free loopback port and installs the server's configuration, a
// clock that runs at the real pace (real transfers take real time) within one day, the server's
// too (a `platform::DayHeldClock`: the demo's figures move at China's midnight, and client and
// server agree on the day and the hour, as a phone and its server do), and a real
// `CurlHttpClient` that checks certificates, trusting the Sandbox's CA (in place of the system
// store, which no test of the Sandbox needs); each request's own time counts from the moment it
// went out (a busy machine's slow handshake is no late answer). A test that moves the client's
// clock installs another; one that moves the server's names it in the options.
// Declare it after the test's PlatformTestScope, which puts the previous objects back
// afterwards:
//
//     platform::testing::PlatformTestScope scope;
//     testsupport::LiveSandbox live;
//     ASSERT_TRUE(live.fetchDefaultToken());
//     ASSERT_TRUE(live.pumpUntil([&] { return screen->loaded(); }));
//     live.server().requests("claim/detail.htm");
class LiveSandbox {
public:
    // Far above any expected wait: tests pump until what they await has happened, never for a
    // fixed time, and give up only after this.
    static constexpr std::chrono::seconds kPumpCap{30};

    explicit LiveSandbox(sandbox::TestServer::Options options = {});
    // The HTTP client goes first, so that its connections close before the server stops.
    ~LiveSandbox();
    LiveSandbox(const LiveSandbox&) = delete;
    LiveSandbox& operator=(const LiveSandbox&) = delete;

    sandbox::TestServer& server() { return *server_; }

    // Installs a new real HTTP client trusting `caFile` (empty: the system store alone), each
    // request's time counted from sending.
    static void useClient(const std::filesystem::path& caFile);
    // Stops the server; the client's connections close first, and a new client trusting the
    // server's CA is installed afterwards, so requests fail as with a server that has gone.
    void stopServer();

    // Runs the main RunLoop until `done` holds; false when kPumpCap passed first.
    static bool pumpUntil(const std::function<bool()>& done);
    // Runs the main RunLoop until every request sent through the installed client has ended and
    // its answer (or failure) has been handed over, then until the loop is idle; false when
    // kPumpCap passed first. A check that the app sent nothing more reads the server after it:
    // whatever the app did send has then reached the server, or failed.
    static bool settle();
    // The same while `held` requests stay on their way, those whose answers the test holds on
    // the server (their number as heldAnswers() gave it once they had come to the hold).
    static bool settle(int held);
    // Asks for the default token as the app does at start and waits for the answer; true when
    // a token is stored.
    static bool fetchDefaultToken();

private:
    std::unique_ptr<sandbox::TestServer> server_;
};

}  // namespace testsupport
