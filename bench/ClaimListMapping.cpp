// How much mapping a product list answer into claims adds to parsing it. The answer is made
// here: 10,000 claim rows carrying every key of a claim (about 5.5 MB: the 26 keys alone
// take some 380 bytes a row), in the envelope of the
// product list.

#include <string>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "Classes/model/Claim.h"
#include "Classes/model/ClaimClockOffset.h"
#include "Platform/Foundation/Value.h"

namespace {

constexpr int kRows = 10000;

std::string claimRow(int row) {
    const std::string n = std::to_string(row);
    auto number = [](int value) { return std::to_string(value); };
    return R"({"id":)" + number(100000 + row) + R"(,"title":"稳盈)" + n + R"(期","hasInvitationCode":"0",)" +
           R"("yieldRate":)" + number(6 + row % 7) + R"(.5,"expires":)" + number(1 + row % 12) +
           R"(,"expireUnit":)" + number(row % 2) + R"(,"investorNum":")" + number(row % 300) +
           R"(","issuePrice":"1000000.00","minBidAmount":"100.00","residueValue":")" +
           number(row * 37 % 1000000) + R"(.50","claimSn":"ZQ)" + n + R"(","type":"1","description":"",)" +
           R"("percent":)" + number(row % 101) + R"(,"isGuaranteedByRiskFund":1,"isGuarantable":0,)" +
           R"("effectiveTime":1796090400000,"sysDate":"1796090399999","guaranteeMethod":)" +
           number(1 + row % 2) + R"(,"isValidX":"0","assetSourceId":)" + number(row % 40) +
           R"(,"titleDisName":"旺财鲸)" + n +
           R"(","titleName":"wangcaijing","isNewComerTag":0,"claimStatus":)" + number(row % 5) +
           R"(,"asMobileLogoUrl":"https://img.jj.cn/)" + n + R"(.png"})";
}

const std::string& productListAnswer() {
    static const std::string answer = [] {
        std::string bytes = R"({"success":true,"msg":"","page":{"totalPage":1000},"data":[)";
        for (int row = 0; row < kRows; ++row) {
            if (row) bytes += ',';
            bytes += claimRow(row);
        }
        return bytes + "]}";
    }();
    return answer;
}

// nlohmann's own parse of the bytes, into its default (sorted) dictionaries.
void BM_BareParse(benchmark::State& state) {
    const std::string& bytes = productListAnswer();
    for (auto _ : state) {
        nlohmann::json parsed = nlohmann::json::parse(bytes);
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
    state.counters["answer_bytes"] = double(bytes.size());
}

// The parse the client's answer parser makes (order-keeping dictionaries).
void BM_ValueParse(benchmark::State& state) {
    const std::string& bytes = productListAnswer();
    for (auto _ : state) {
        auto parsed = platform::parseJsonContainer(bytes);
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}

// Mapping alone: the rows into claims, each with its clock offset.
void BM_MapClaims(benchmark::State& state) {
    const platform::Value answer = *platform::parseJsonContainer(productListAnswer());
    for (auto _ : state) {
        MappedList<Claim> list = mapRecords<Claim>(platform::ValueRef(answer)["data"]);
        for (Claim& claim : list.records) setClaimTimeCha(claim);
        if (list.records.size() != size_t(kRows)) state.SkipWithError("rows failed to map");
        benchmark::DoNotOptimize(list);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kRows);
}

void BM_ParseAndMapClaims(benchmark::State& state) {
    const std::string& bytes = productListAnswer();
    for (auto _ : state) {
        const auto answer = platform::parseJsonContainer(bytes);
        MappedList<Claim> list = mapRecords<Claim>(platform::ValueRef(*answer)["data"]);
        for (Claim& claim : list.records) setClaimTimeCha(claim);
        benchmark::DoNotOptimize(list);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}

}  // namespace

BENCHMARK(BM_BareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ValueParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapClaims)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseAndMapClaims)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
