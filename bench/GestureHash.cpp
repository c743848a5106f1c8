// The cost of the stored gesture pattern: one check runs on every drawing on the unlock
// screen, so it must stay well under 100 ms on a phone, while every guess of someone holding
// the stored text costs the same.
#include <benchmark/benchmark.h>

#include <string>

#include "Classes/session/GestureHash.h"

namespace {

void BM_GestureHashMake(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(GestureHash::make("14789"));
    std::string label = std::to_string(GestureHash::kIterations);
    label.append(" iterations");
    state.SetLabel(label);
}
BENCHMARK(BM_GestureHashMake)->Unit(benchmark::kMillisecond);

void BM_GestureHashMatches(benchmark::State& state) {
    const std::string stored = GestureHash::make("14789");
    const bool right = state.range(0) != 0;
    for (auto _ : state) benchmark::DoNotOptimize(GestureHash::matches(right ? "14789" : "14785", stored));
}
BENCHMARK(BM_GestureHashMatches)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
