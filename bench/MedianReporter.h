#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

// Starts Google Benchmark on the program's arguments with the repetitions of all benchmarks
// interleaved, so that a change of load on the machine meets each of them alike. False when an
// argument is not the library's (it has said which).
inline bool initializeInterleaved(int argc, char** argv) {
    std::vector<char*> arguments(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleave.data());
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    return !benchmark::ReportUnrecognizedArguments(count, arguments.data());
}

// Prints as usual and keeps each benchmark's median times per iteration, real and on the
// processor, by its name and arguments ("BM_Page/8", or "BM_Plain" without arguments): the
// programs print their ratios from them.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    struct Times {
        double real = 0;
        double processor = 0;
    };

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
            std::string name = run.run_name.function_name;
            if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
            medians_[name] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
        }
    }

    // The medians of `name`, nothing (zero times) when it did not run.
    Times median(const std::string& name) const {
        const auto found = medians_.find(name);
        return found == medians_.end() ? Times{} : found->second;
    }

private:
    std::map<std::string, Times> medians_;
};

}  // namespace bench
