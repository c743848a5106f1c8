// What one painted frame of the client's busiest screens costs at the phone's scale of 2
// (750 x 1334 pixels), against the budget of a frame at 60 frames a second (16.7 ms; the goal
// is half of it). The screens are the client's own, filled with the demo user's answers on the
// fake HTTP client and the manual clock:
//   - the order-confirm page of a claim purchase with its pay sheet up (the split between
//     balance and card, the bank's limits, the countdown) over the page's rows;
//   - the asset overview (账户资产) with the user's figures and the ring of four holdings;
//   - the trade records with 100 movements loaded (ten pages), scrolled through 20 points a
//     frame: the table lays out the rows that come into view and the frame is painted.
// Medians of the repetitions are what counts.

#include <benchmark/benchmark.h>

#include <QImage>
#include <chrono>
#include <cstdlib>
#include <memory>

#include "Classes/account/MyAccountController.h"
#include "Classes/account/TradRecordController.h"
#include "Classes/funding/CashierRoutes.h"
#include "Classes/model/ClaimDetail.h"
#include "Classes/purchase/PayView.h"
#include "Classes/purchase/PaymentControllerViewController.h"
#include "Classes/purchase/PurchaseRoutes.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/shell/MainNavigationController.h"
#include "Platform/Foundation/Value.h"
#include "Platform/Net/FakeHttpClient.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/Storyboard.h"
#include "Platform/UIKit/TableView.h"
#include "Render/FrameRenderer.h"
#include "Render/ImageLibrary.h"
#include "Render/QtTextMeasurer.h"
#include "tests/support/ShellTestSupport.h"

namespace {

using namespace std::chrono_literals;
using platform::Value;
using Answer = platform::FakeHttpClient::Answer;

// The trade records' length and the server's page size.
constexpr int kRows = 100, kPageRows = 10;

Answer ok(const Value& msg) {
    return Answer::ok(Value{{"success", 1}, {"msg", msg}}.dump());
}

// The client's configuration and scenes, the real text metrics and the app's images.
struct Session {
    Session() {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        platform::TextMeasurer::install(std::make_shared<render::QtTextMeasurer>());
        auto images = std::make_shared<render::ImageLibrary>(render::ImageLibrary::defaultFolder());
        images->registerSizes(shell.platform.images());
        renderer = std::make_shared<render::FrameRenderer>(images);
        shell.platform.defaults().setObject(Value("login-token"), SessionKey::loginToken);
    }
    platform::FakeHttpClient& http() { return shell.platform.http(); }

    shelltest::ShellScope shell;
    std::shared_ptr<render::FrameRenderer> renderer;
};

// A screen pushed over an opener on a tab's stack, in a phone-sized window.
struct Pushed {
    Pushed(Session& session, std::shared_ptr<platform::ViewController> screen)
        : stack(std::make_shared<MainNavigationController>(std::make_shared<platform::ViewController>())),
          app(session.shell.platform, stack) {
        stack->pushViewController(std::move(screen), false);
        app.advance(1s);
    }
    std::shared_ptr<MainNavigationController> stack;
    platform::testing::ScreenDriver app;
};

void BM_PaintOrderPageWithPaySheet(benchmark::State& state) {
    Session session;
    auto& http = session.http();
    // The demo user's purchase of 1000 of a claim: a balance of 500, the best red packet of 5,
    // one bound card with its limits; the order is created when the user pays.
    http.respond("claim/getReceivableIncludeAct.htm", ok({{"formattedRawInterest", "60.00"}}));
    http.respond("claim/payDetail.htm",
                 Answer::ok(Value{{"success", 1}, {"msg", ""}, {"cashBalance", 500}}.dump()));
    http.respond("pay/coupon/forNewer.htm", ok({{"id", 7003}, {"amount", 2000}}));
    http.respond("pay/coupon/usableMaxCashredNew.htm", ok({{"id", 8001}, {"amount", 5}}));
    http.respond("bank/getBankMessage.htm", ok(Value::array({Value{{"id", "9001"},
                                                                   {"cardNo", "6203080000001234"},
                                                                   {"bankCode", "308"},
                                                                   {"bankName", "招商银行"},
                                                                   {"unbindStatus", 0}}})));
    http.respond("pay/queryPayLimit.htm", ok({{"paySingle", 50000}, {"payOneDay", 200000}}));
    http.respond("claims/bid/getIncInterset.htm", ok({{"incInterset", "12.50"}}));
    http.respond("claim/bidCommit.htm", ok({{"orderId", 5001}}));
    ClaimDetail claim;
    claim.claimSn = "JJ20261201005";
    claim.titleName = "other";
    Pushed page(session, makePaymentControllerViewController(claim, std::nullopt, "1000", ""));
    const auto pay = page.app.findByTag(PaymentControllerViewController::kPayBtnTag);
    if (!pay || !page.app.tap(*pay)) {
        state.SkipWithError("the order page shows no pay button");
        return;
    }
    page.app.advance(500ms);
    if (!page.app.findFirst<PayView>()) {
        state.SkipWithError("the pay sheet did not come up");
        return;
    }
    QImage frame;
    session.renderer->renderInto(page.app.window(), 2, frame);
    for (auto _ : state) {
        session.renderer->renderInto(page.app.window(), 2, frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
}

void BM_PaintAssetOverview(benchmark::State& state) {
    Session session;
    session.http().respond(MyAccountController::kPath,
                           Answer::ok(Value{{"success", 1},
                                            {"msg",
                                             {{"totalIncomeF", "82.12"},
                                              {"totalAmountF", "105,380.50"},
                                              {"balanceF", "52,380.50"},
                                              {"jjbAmountF", "5,000.00"},
                                              {"p2pAmountF", "10,000.00"},
                                              {"fpAmountF", "30,000.00"},
                                              {"claimsTransferAmountF", "8,000.00"}}}}
                                          .dump()));
    Pushed page(session, std::make_shared<MyAccountController>());
    if (!page.app.shows("105,380.50")) {
        state.SkipWithError("the asset overview shows no figures");
        return;
    }
    QImage frame;
    session.renderer->renderInto(page.app.window(), 2, frame);
    for (auto _ : state) {
        session.renderer->renderInto(page.app.window(), 2, frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
}

void BM_ScrollHundredTradeRecords(benchmark::State& state) {
    Session session;
    // The server's movements, ten a page, of every kind the list shows.
    session.http().respond("asset/tradeLogs.htm", [](const platform::HttpRequest& request) {
        const int page = std::stoi(request.field("pageNum").value_or("0"));
        Value data = Value::array();
        for (int n = page * kPageRows; n < std::min(kRows, (page + 1) * kPageRows); ++n) {
            data.push_back(Value{{"tradeTypeCn", n % 3 == 0   ? "充值"
                                                 : n % 3 == 1 ? "投资"
                                                              : "回款"},
                                 {"desc", "第" + std::to_string(n + 1) + "笔 聚财鲸·6个月"},
                                 {"createTime", "2026-11-28 14:20:05"},
                                 {"amountF", std::to_string((n + 1) * 100) + ".00"},
                                 {"tradeType", n % 5 == 0 ? 44 : 1},
                                 {"amount", (n + 1) * 100}});
        }
        return Answer::ok(Value{{"success", 1}, {"msg", "ok"}, {"data", data}}.dump());
    });
    auto screen =
        platform::Storyboard::named("Main")->instantiate<TradRecordController>("TradRecordController");
    screen->takeOrder(CashierOrder{});
    Pushed list(session, screen);
    for (int page = 1; page < kRows / kPageRows; ++page) {
        screen->footerRereshing();
        list.app.advance(1s);
    }
    const auto table = list.app.findFirst<platform::TableView>();
    if (!table || table->numberOfSections() != kRows) {
        state.SkipWithError("the trade records did not load 100 rows");
        return;
    }
    QImage frame;
    session.renderer->renderInto(list.app.window(), 2, frame);
    const double end = std::max(0.0, table->contentSize().height - table->bounds().height());
    double offset = 0;
    for (auto _ : state) {
        offset = offset + 20 > end ? 0 : offset + 20;
        table->setContentOffset({0, offset});
        session.renderer->renderInto(list.app.window(), 2, frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
}

BENCHMARK(BM_PaintOrderPageWithPaySheet)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PaintAssetOverview)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ScrollHundredTradeRecords)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
