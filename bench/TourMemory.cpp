// The peak memory of the whole client through every subsystem: the `tour` program started as a
// child process with the default tour (funding, purchase, 鲸鲸宝, funds, 我的 with its records and
// assets, red packets and coupons, the promotion and information pages) against a local Sandbox
// server, and its largest resident set size as the kernel counted it (getrusage of the ended
// child), reported as peak_rss_MiB. The time the tour took is reported beside it; it is no
// measure of speed (the tour waits for its screens).

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "Sandbox/src/TestServer.h"

namespace {

namespace fs = std::filesystem;

// Runs the program with its arguments, waits for it and reads its peak resident set (KiB);
// -1 when it failed.
long runForPeakKiB(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        // The tour's own messages are not part of the measurement's output.
        if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(126);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return usage.ru_maxrss;
}

void BM_DefaultTourPeakMemory(benchmark::State& state) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    sandbox::TestServer server;
    const fs::path folder = fs::temp_directory_path() / ("tour-memory-bench-" + std::to_string(getpid()));
    const std::vector<std::string> arguments = {JJ_TOUR_PROGRAM,
                                                "--config",
                                                server.configFile().string(),
                                                "--out",
                                                (folder / "shots").string(),
                                                "--home",
                                                (folder / "home").string()};
    long peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(folder);
        fs::create_directories(folder);
        state.ResumeTiming();
        const long kib = runForPeakKiB(arguments);
        if (kib < 0) {
            state.SkipWithError("the default tour did not end well");
            break;
        }
        peak = std::max(peak, kib);
    }
    state.counters["peak_rss_MiB"] = double(peak) / 1024;
    fs::remove_all(folder);
}

BENCHMARK(BM_DefaultTourPeakMemory)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
