// What the whole-screen reading check costs on a list screen, as the tour makes it of every
// snapshot: a navigation bar over a plain table of records in sections of 20 (a held section
// title, three texts a row: what, when, how much), of 100 and of 1000 rows, read through to its
// end. The table builds only the rows in view; the check makes the others for the reading. The
// cost must grow with the rows and no faster: the ratio of the two medians, printed at the end,
// should be near 10.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/ReadingCheck.h"
#include "Platform/UIKit/TableView.h"
#include "Platform/UIKit/Window.h"
#include "bench/MedianReporter.h"

namespace {

using platform::Rect;

constexpr int64_t kRowsPerSection = 20;

class Records : public platform::TableViewDataSource, public platform::TableViewDelegate {
public:
    explicit Records(int64_t rows) : rows_(rows) {}

    int64_t numberOfSectionsInTableView(platform::TableView&) override {
        return (rows_ + kRowsPerSection - 1) / kRowsPerSection;
    }
    int64_t numberOfRowsInSection(platform::TableView&, int64_t section) override {
        return std::min(kRowsPerSection, rows_ - section * kRowsPerSection);
    }
    std::optional<std::string> titleForHeaderInSection(platform::TableView&, int64_t section) override {
        return "2026年" + std::to_string(section % 12 + 1) + "月";
    }
    std::optional<double> heightForRowAtIndexPath(platform::TableView&, const platform::IndexPath&) override {
        return 60;
    }
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& table,
                                                                   const platform::IndexPath& path) override {
        auto cell = table.dequeueReusableCellWithIdentifier("record");
        if (!cell) {
            cell = std::make_shared<platform::TableViewCell>(platform::TableViewCellStyle::Default, "record");
            const Rect frames[] = {{15, 8, 200, 22}, {15, 34, 200, 18}, {220, 8, 140, 44}};
            for (int64_t tag = 1; tag <= 3; ++tag) {
                auto label = std::make_shared<platform::Label>(frames[tag - 1]);
                label->setFont(platform::Font::systemFont(tag == 2 ? 12 : 15));
                if (tag == 3) label->setTextAlignment(platform::TextAlignment::Right);
                label->setTag(tag);
                cell->contentView()->addSubview(label);
            }
        }
        const int64_t n = path.section * kRowsPerSection + path.row + 1;
        const std::string texts[] = {"第" + std::to_string(n) + "笔 聚财鲸·6个月 投资",
                                     "2026-03-" + std::to_string(n % 28 + 1) + " 14:20:05",
                                     "-" + std::to_string(n * 100) + ".00"};
        for (int64_t tag = 1; tag <= 3; ++tag)
            std::static_pointer_cast<platform::Label>(cell->viewWithTag(tag))->setText(texts[tag - 1]);
        return cell;
    }

private:
    int64_t rows_;
};

void BM_ReadListScreen(benchmark::State& state) {
    platform::testing::PlatformTestScope scope;
    auto window = std::make_shared<platform::Window>(Rect{0, 0, 375, 667});
    auto bar = std::make_shared<platform::View>(Rect{0, 0, 375, 64});
    bar->setBackgroundColor(platform::Color::rgb255(38, 133, 199));
    auto title = std::make_shared<platform::Label>(Rect{100, 20, 175, 44});
    title->setText("交易记录");
    title->setTextAlignment(platform::TextAlignment::Center);
    bar->addSubview(title);
    auto records = std::make_shared<Records>(state.range(0));
    auto table = std::make_shared<platform::TableView>(Rect{0, 64, 375, 603});
    table->setDataSource(records);
    table->setDelegate(records);
    window->addSubview(table);
    window->addSubview(bar);
    window->makeKeyAndVisible();
    table->setContentOffset({0, 300});
    window->layoutAndDisplayIfNeeded();
    if (!platform::readingFaultsOnScreen(*window).empty()) {
        state.SkipWithError("the list screen has texts that cannot be read whole");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(platform::readingFaultsOnScreen(*window));
    state.SetLabel(std::to_string(state.range(0)) + " rows");
}
BENCHMARK(BM_ReadListScreen)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    if (!bench::initializeInterleaved(argc, argv)) return 1;
    bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto hundred = reporter.median("BM_ReadListScreen/100");
    const auto thousand = reporter.median("BM_ReadListScreen/1000");
    if (hundred.processor > 0 && thousand.processor > 0) {
        std::printf(
            "1000 rows / 100 rows (medians): %.2f real, %.2f processor (goal: near 10, as the rows)\n",
            thousand.real / hundred.real, thousand.processor / hundred.processor);
    }
    benchmark::Shutdown();
    return 0;
}
