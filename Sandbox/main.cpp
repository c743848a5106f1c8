// The local platform server for running and testing the client:
//   sandbox [--port N] [--state DIR] [--data DIR] [--hold-day YYYY-MM-DD]
// Prints "sandbox listening on https://127.0.0.1:<port>/ config <path>" once it serves, then
// serves until SIGINT or SIGTERM.
#include <signal.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "Platform/Foundation/DayHeldClock.h"
#include "Sandbox/src/SandboxServer.h"

namespace {

// Prints the usage text to stderr; the returned 2 becomes the exit status for every bad-argument
// case.
int usage() {
    std::cerr << "usage: sandbox [--port N] [--state DIR] [--data DIR] [--hold-day YYYY-MM-DD]\n"
                 "  --port N     port on 127.0.0.1 (0, the default, takes any free port)\n"
                 "  --state DIR  folder for the CA file, the client configuration and the saved state\n"
                 "               (default: sandbox-state in the current folder)\n"
                 "  --data DIR   demo data folder (default: the source tree's Sandbox/data)\n"
                 "  --hold-day YYYY-MM-DD\n"
                 "               run on a clock that reads noon (China time) of that China day when the\n"
                 "               server starts and goes on at the real pace, so that no midnight moves the\n"
                 "               demo's figures; a client given the same day agrees with it on the day and\n"
                 "               the hour (default: the machine's time)\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    sandbox::ServerOptions options;
    // A relative path, so the default state folder depends on the current working directory.
    options.stateDir = "sandbox-state";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Every option takes a value, so a flag given as the last argument is rejected.
        if (i + 1 >= argc) return usage();
        if (arg == "--port") {
            char* end = nullptr;
            const long port = std::strtol(argv[++i], &end, 10);
            // Base 10 with no trailing characters, so "80x" is refused. The range is 0 to 65535,
            // where 0 means any free port.
            if (*end != '\0' || port < 0 || port > 65535) return usage();
            options.port = int(port);
        } else if (arg == "--state") {
            options.stateDir = argv[++i];
        } else if (arg == "--data") {
            options.dataDir = argv[++i];
        } else if (arg == "--hold-day") {
            const std::string day = argv[++i];
            // noonOf gives an empty result for text that isn't a day in YYYY-MM-DD form; the
            // message names the rejected text before the usage.
            const auto noon = platform::DayHeldClock::noonOf(day);
            if (!noon) {
                std::cerr << "sandbox: --hold-day takes a day written YYYY-MM-DD, not \"" << day << "\"\n";
                return usage();
            }
            options.clock = std::make_shared<platform::DayHeldClock>(*noon);
        } else {
            return usage();
        }
    }
    // Server console lines go to stdout, each flushed by endl, so a reader of the pipe sees them
    // at once.
    options.console = [](const std::string& line) { std::cout << line << std::endl; };

    // The signals are waited for on this thread; the server's threads never see them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // This must run before the server starts. New threads inherit the blocked mask, so SIGINT and
    // SIGTERM stay pending for sigwait below instead of interrupting a server thread.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // With SIGPIPE ignored, writing to a connection the peer closed fails with an error instead of
    // ending the process.
    signal(SIGPIPE, SIG_IGN);

    sandbox::SandboxServer server(options);
    try {
        server.start();
    } catch (const std::exception& error) {
        std::cerr << "sandbox: " << error.what() << "\n";
        // A failed start exits with 1, distinct from the 2 of a usage error.
        return 1;
    }
    // This line is printed only after start succeeded, so whoever waits for it can connect at
    // once.
    std::cout << "sandbox listening on " << server.origin() << "/ config " << server.configFile().string()
              << std::endl;

    int received = 0;
    // Blocks until SIGINT or SIGTERM arrives; received tells which, and both lead to the same
    // stop.
    sigwait(&stopSignals, &received);
    server.stop();
    return 0;
}
