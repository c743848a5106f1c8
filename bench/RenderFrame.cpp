// What one painted frame costs at the phone's scale of 2 (750 x 1334 pixels), against the
// budget of a frame at 60 frames a second (16.7 ms; the goal is half of it):
//   - a home-like screen: banner, page dots, four entry buttons, three product floors with
//     their rings, rates and captions, a tab bar (the real home screen replaces it when it
//     lands);
//   - a 100-row table scrolled through, 20 points a frame: the table lays out the rows that
//     come into view (reusing cells) and the frame is painted.
// Medians of the repetitions are what counts.

#include <benchmark/benchmark.h>

#include <QImage>
#include <memory>
#include <numbers>

#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/PageControl.h"
#include "Platform/UIKit/TableView.h"
#include "Platform/UIKit/TableViewCell.h"
#include "Platform/UIKit/Window.h"
#include "Render/FrameRenderer.h"
#include "Render/ImageLibrary.h"
#include "Render/QtTextMeasurer.h"

namespace {

using namespace platform;

// This one colour is shared by the ring and the large rate labels.
const Color kOrange = Color::rgb255(236, 106, 0);

// The sold share of a product: a thin circle and a thick arc from 12 o'clock.
class Ring : public View {
public:
    using View::View;
    // For an 80-point ring, outer is 80 / 2 - 9 = 31. The first path joins arcs at radii 30 and 31
    // running in opposite directions, and its fill is a 1-point circle. The second path runs from
    // 12 o'clock at radius 34 through 0.65 of a turn (234°) and back at radius 31, which fills a
    // 3-point band. The text is an 18-point-high line centred vertically.
    void drawRect(GraphicsContext& context, const Rect& rect) override {
        const Point c{rect.midX(), rect.midY()};
        const double outer = rect.width() / 2 - 9;
        context.setFillColor(kOrange);
        context.addArc(c, outer - 1, -std::numbers::pi / 2, -2 * std::numbers::pi, false);
        context.addArc(c, outer, -2.5 * std::numbers::pi, 2 * std::numbers::pi, true);
        context.fillPath();
        context.addArc(c, outer + 3, -std::numbers::pi / 2,
                       -std::numbers::pi / 2 + 0.65 * 2 * std::numbers::pi, true);
        context.addArc(c, outer, -std::numbers::pi / 2 + 0.65 * 2 * std::numbers::pi, -std::numbers::pi / 2,
                       false);
        context.fillPath();
        context.drawText("65%", Rect{0, rect.midY() - 9, rect.width(), 18}, Font::systemFont(13), kOrange,
                         TextAlignment::Center);
    }
};

// This helper makes a configured label in one call; the alignment defaults to Left.
std::shared_ptr<Label> label(Rect frame, const std::string& text, Font font, Color color,
                             TextAlignment alignment = TextAlignment::Left) {
    auto l = std::make_shared<Label>(frame);
    l->setText(text);
    l->setFont(font);
    l->setTextColor(color);
    l->setTextAlignment(alignment);
    return l;
}

// The scope is constructed before the constructor body runs, so the text measurer and the image
// sizes are installed inside it; renderer is declared after scope, so it is destroyed first.
struct Session {
    testing::PlatformTestScope scope;
    std::shared_ptr<render::FrameRenderer> renderer;
    Session() {
        TextMeasurer::install(std::make_shared<render::QtTextMeasurer>());
        auto images = std::make_shared<render::ImageLibrary>(render::ImageLibrary::defaultFolder());
        images->registerSizes(scope.images());
        renderer = std::make_shared<render::FrameRenderer>(images);
    }
};

// The root is 375 x 667 points, which the renderer paints at scale 2 as a 750 x 1334 frame.
std::shared_ptr<Window> homeLikeScreen() {
    auto window = std::make_shared<Window>();
    auto root = std::make_shared<View>(Rect{0, 0, 375, 667});
    root->setBackgroundColor(Color::groupTableViewBackground());
    window->addSubview(root);
    auto banner = std::make_shared<ImageView>(Rect{0, 0, 375, 160});
    banner->setImage(Image::named("placeholderNew.jpg"));
    root->addSubview(banner);
    auto dots = std::make_shared<PageControl>(Rect{0, 140, 375, 20});
    dots->setNumberOfPages(4);
    root->addSubview(dots);
    const char* entries[][2] = {
        {"邀请有奖", "hb"}, {"大转盘", "gaosy"}, {"分享红包", "icon_redenvel"}, {"新手攻略", "anquan"}};
    for (int i = 0; i < 4; ++i) {
        // Each of the four buttons is 375 / 4 = 93.75 points wide, so together they fill the
        // width.
        auto button = std::make_shared<Button>(Rect{i * 93.75, 165, 93.75, 70});
        button->setImage(Image::named(entries[i][1]));
        button->setTitle(entries[i][0]);
        button->setTitleColor(Color::darkGray());
        button->setBackgroundColor(Color::white());
        root->addSubview(button);
    }
    for (int floor = 0; floor < 3; ++floor) {
        // The floors start at y 245, 365 and 485, each 112 tall with an 8-point gap between them,
        // so the last one ends at 597, above the tab bar at 618.
        auto card = std::make_shared<View>(Rect{0, 245 + floor * 120.0, 375, 112});
        card->setBackgroundColor(Color::white());
        card->addSubview(label({15, 8, 200, 20}, "新手专享 · 第" + std::to_string(floor + 1) + "期",
                               Font::systemFont(15), Color::darkGray()));
        auto line = std::make_shared<View>(Rect{15, 34, 345, 0.5});
        line->setBackgroundColor(Color::rgb255(220, 220, 220));
        card->addSubview(line);
        card->addSubview(label({15, 44, 150, 36}, "12.80%", Font::boldSystemFont(30), kOrange));
        card->addSubview(label({15, 82, 150, 18}, "年化收益率", Font::systemFont(12), Color::gray()));
        card->addSubview(label({170, 52, 90, 20}, "90天", Font::systemFont(17), Color::darkGray()));
        card->addSubview(label({170, 82, 90, 18}, "投资期限", Font::systemFont(12), Color::gray()));
        auto tag = std::make_shared<ImageView>(Rect{300, 8, 36, 16});
        tag->setImage(Image::named("zhaocj"));
        card->addSubview(tag);
        card->addSubview(std::make_shared<Ring>(Rect{275, 32, 80, 80}));
        root->addSubview(card);
    }
    auto tabBar = std::make_shared<View>(Rect{0, 618, 375, 49});
    tabBar->setBackgroundColor(Color::withWhite(0.97));
    const char* tabs[][2] = {{"首页", "sy"}, {"理财", "lc_2"}, {"我的", "wd_2"}};
    for (int i = 0; i < 3; ++i) {
        // Each tab column is 375 / 3 = 125 points wide; an offset of 50 centres the 25-point icon,
        // since 50 + 12.5 = 62.5.
        auto icon = std::make_shared<ImageView>(Rect{i * 125.0 + 50, 5, 25, 25});
        icon->setImage(Image::named(tabs[i][1]));
        tabBar->addSubview(icon);
        tabBar->addSubview(label({i * 125.0, 31, 125, 14}, tabs[i][0], Font::systemFont(10),
                                 i == 0 ? Color::rgb255(48, 125, 201) : Color::gray(),
                                 TextAlignment::Center));
    }
    root->addSubview(tabBar);
    return window;
}

// A warm-up frame is painted before the loop, so first-frame costs stay out of the timing; the
// same QImage is passed every time, and DoNotOptimize on its bits keeps the painting from being
// optimised away.
void BM_PaintHomeLikeScreen(benchmark::State& state) {
    Session session;
    const auto window = homeLikeScreen();
    QImage frame;
    session.renderer->renderInto(*window, 2, frame);
    for (auto _ : state) {
        session.renderer->renderInto(*window, 2, frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
}

// Cells are dequeued by the identifier "row" and made new only when none is free, so while
// scrolling, most frames set texts on reused cells.
class HundredRows : public TableViewDataSource {
public:
    int64_t numberOfRowsInSection(TableView&, int64_t) override { return 100; }
    std::shared_ptr<TableViewCell> cellForRowAtIndexPath(TableView& table, const IndexPath& path) override {
        auto cell = table.dequeueReusableCellWithIdentifier("row");
        if (!cell) cell = std::make_shared<TableViewCell>(TableViewCellStyle::Subtitle, "row");
        cell->textLabel()->setText("鲸鲸债权 第" + std::to_string(path.row + 1) + "期  年化 8.50%");
        cell->detailTextLabel()->setText("起投 100.00 元 · 剩余 52,300.00 元");
        cell->imageView()->setImage(Image::named("zhaoshangyinhang"));
        cell->setAccessoryType(TableViewCellAccessoryType::DisclosureIndicator);
        return cell;
    }
};

void BM_ScrollHundredRowTable(benchmark::State& state) {
    Session session;
    auto window = std::make_shared<Window>();
    auto rows = std::make_shared<HundredRows>();
    auto table = std::make_shared<TableView>(Rect{0, 64, 375, 603});
    table->setBackgroundColor(Color::white());
    table->setRowHeight(60);
    table->setDataSource(rows);
    window->addSubview(table);
    QImage frame;
    session.renderer->renderInto(*window, 2, frame);
    // 100 rows of 60 points make 6000 points of content; with the 603-point-high table, 5397 is
    // the largest offset.
    const double end = 100 * 60 - 603;
    double offset = 0;
    for (auto _ : state) {
        // The offset advances 20 points a frame and wraps: at 5380 the next step would be 5400 >
        // 5397, so it goes back to 0, which gives a cycle of 270 frames.
        offset = offset + 20 > end ? 0 : offset + 20;
        table->setContentOffset({0, offset});
        session.renderer->renderInto(*window, 2, frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
}

// Only the aggregates of the five repetitions are printed, among them the median that counts.
BENCHMARK(BM_PaintHomeLikeScreen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ScrollHundredRowTable)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

// The library's own main is used here, so there is no interleaving and no printed ratio, unlike
// the programs built on MedianReporter.
BENCHMARK_MAIN();
