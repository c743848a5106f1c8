// How long the headless tour takes from its start to its first painted frame: the `tour`
// program started as a child process with a one-step tour (a snapshot of what the app shows
// first), against a local Sandbox server, timed until the program has written the PNG and
// ended. The goal is under 400 ms. Medians of the repetitions are what counts.

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "Sandbox/src/TestServer.h"

namespace {

namespace fs = std::filesystem;

// Runs the program with its arguments and waits for it; its exit status.
int runProgram(const std::vector<std::string>& arguments) {
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        std::vector<char*> argv;
        for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        // The tour's own messages are not part of the measurement's output.
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void BM_TourToFirstFrame(benchmark::State& state) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    sandbox::TestServer server;
    const fs::path folder = fs::temp_directory_path() / ("tour-startup-bench-" + std::to_string(getpid()));
    fs::create_directories(folder);
    std::ofstream(folder / "first-frame.json")
        << R"({"name": "first frame", "steps": [{"snapshot": "first"}]})";
    const std::vector<std::string> arguments = {JJ_TOUR_PROGRAM,
                                                "--config",
                                                server.configFile().string(),
                                                "--tour",
                                                (folder / "first-frame.json").string(),
                                                "--out",
                                                (folder / "shots").string(),
                                                "--home",
                                                (folder / "home").string()};
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(folder / "home");
        fs::remove_all(folder / "shots");
        state.ResumeTiming();
        if (runProgram(arguments) != 0 || !fs::exists(folder / "shots" / "first.png")) {
            state.SkipWithError("the tour did not paint its first frame");
            break;
        }
    }
    fs::remove_all(folder);
}

BENCHMARK(BM_TourToFirstFrame)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
