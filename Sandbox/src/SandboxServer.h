#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "Platform/Foundation/Clock.h"

namespace sandbox {

class Control;

struct ServerOptions {
    // 0: any free port.
    int port = 0;
    // Where the CA file, the client configuration, the salt and the saved state go. Created
    // when missing.
    std::filesystem::path stateDir;
    // The demo data (fixtures). Defaults to the source tree's Sandbox/data.
    std::filesystem::path dataDir;
    // Receives the lines meant for whoever runs the server (issued SMS codes). Nothing: silent.
    std::function<void(const std::string&)> console;
    // How long a client may take to send a whole request (TLS handshake included) before its
    // connection is cut, so that slow clients cannot hold the server's threads.
    std::chrono::milliseconds requestReadDeadline{15000};
    // The server's time: the demo's day, income credited at each China midnight, the lives of
    // codes, sessions and orders. Nothing: the real clock. Never the process-wide platform clock,
    // which a client in the same process reads.
    std::shared_ptr<const platform::Clock> clock = nullptr;
};

// The local platform server: HTTPS on 127.0.0.1 only, with a throw-away certificate authority
// made at every start, answering the client's paths from demo data and a little state.
class SandboxServer {
public:
    explicit SandboxServer(ServerOptions options);
    ~SandboxServer();
    SandboxServer(const SandboxServer&) = delete;
    SandboxServer& operator=(const SandboxServer&) = delete;

    // Binds, writes the CA file and the client configuration into the state folder and starts
    // serving on a thread of its own. Throws std::runtime_error when it cannot. May be called
    // again after stop(): the server then starts afresh from the saved state.
    void start();
    // Stops serving (cutting injected delays short) and saves the state; a state that cannot be
    // saved is reported on the console. Idempotent; never throws.
    void stop();

    int port() const;
    std::string origin() const;  // "https://127.0.0.1:<port>"
    std::filesystem::path configFile() const;
    std::filesystem::path caFile() const;
    const std::string& signingSalt() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace sandbox
