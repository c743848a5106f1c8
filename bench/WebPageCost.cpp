// What the web view's page engine costs as a page grows: reading a generated page (headings,
// paragraphs of Chinese with bold figures, Latin words and links, a form) and laying it out
// at the phone's width, for a 1 MB and an 8 MB page. The cost must grow with the page and no
// faster: the ratio of the two medians, printed at the end, should be near 8. Each run's
// bytes_per_second says the same: the two should be about equal.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "Platform/UIKit/HtmlDocument.h"
#include "Platform/UIKit/WebPageLayout.h"
#include "bench/MedianReporter.h"

namespace {

constexpr size_t kMegabyte = 1024 * 1024;

// One section of an agreement or activity page, about 1.3 KB; `n` keeps the sections apart.
std::string section(int n) {
    const std::string number = std::to_string(n);
    return "<h3>第" + number +
           "条 出借须知</h3>"
           "<p>出借人应当仔细阅读本协议的全部条款，新手标年化收益 <b>12.00%</b>，100 元起投，期限 30 "
           "天，到期还本付息。邀请好友注册并完成投资，双方各得 <b>10 元</b>现金红包（活动期间每人最多 "
           "20 次）。如有疑问，请致电客服 400-000-0000，或阅读<a href=\"/agreement/" +
           number +
           ".htm\">《鲸鲸理财注册协议》</a>。Investors should read the whole agreement before they "
           "invest; past returns do not promise future ones.</p>"
           "<div>资金由银行存管，<strong>平台不触碰用户资金</strong>；提现 T+1 到账。<br>"
           "最近更新：2026-12-01 10:00</div>"
           "<p><a class=\"button\" href=\"/invest/" +
           number + ".htm\">立即出借</a></p>";
}

std::string page(size_t bytes) {
    std::string html =
        "<html><head><title>出借须知</title></head><body><form method=\"post\" "
        "action=\"/confirm\"><input type=\"number\" name=\"amount\" placeholder=\"出借金额\">"
        "<button>确认</button></form>";
    for (int n = 1; html.size() < bytes; ++n) html += section(n);
    return html + "</body></html>";
}

void BM_ReadAndLayOutPage(benchmark::State& state) {
    const std::string html = page(size_t(state.range(0)) * kMegabyte);
    for (auto _ : state) {
        const platform::HtmlDocument document = platform::HtmlDocument::parse(html);
        const platform::WebPageLayout layout = platform::WebPageLayout::make(document, 375, {});
        benchmark::DoNotOptimize(layout.content.get());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(html.size()));
    state.SetLabel(std::to_string(state.range(0)) + " MB");
}
BENCHMARK(BM_ReadAndLayOutPage)
    ->Arg(1)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    if (!bench::initializeInterleaved(argc, argv)) return 1;
    bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The work is on one thread: on a busy machine its processor time is the steadier measure.
    const auto one = reporter.median("BM_ReadAndLayOutPage/1");
    const auto eight = reporter.median("BM_ReadAndLayOutPage/8");
    if (one.real > 0 && one.processor > 0 && eight.real > 0) {
        std::printf(
            "8 MB page / 1 MB page (medians): %.2f real, %.2f processor (goal: near 8, as the size)\n",
            eight.real / one.real, eight.processor / one.processor);
    }
    benchmark::Shutdown();
    return 0;
}
