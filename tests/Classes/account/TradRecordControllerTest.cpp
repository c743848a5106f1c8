// The trade records, driven through the screen on the fake HTTP client and the manual clock.
#include "Classes/account/TradRecordController.h"

#include <gtest/gtest.h>

#include <chrono>

#include "AccountTestSupport.h"
#include "Classes/account/RecordTexts.h"
#include "Classes/funding/CashierRoutes.h"
#include "Classes/shell/MainTabBarController.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/NavigationItem.h"
#include "Platform/UIKit/TableView.h"

using platform::Value;
using namespace std::chrono_literals;

namespace {

// Every trade records request goes to this path; `requestsTo` and `respond` filter on it.
constexpr const char* kTradeLogsPath = "asset/tradeLogs.htm";

// The server's eleven movements, ten a page.
platform::FakeHttpClient::Answer elevenMovements(const platform::HttpRequest& request) {
    // Page p covers rows 10p to 10p+9, clamped to the eleven that exist: page 0 gives 10 rows,
    // page 1 gives min(10, 11-10) = 1, page 2 gives max(0, min(10, -9)) = 0, so every pull past
    // the end gets an empty page.
    const int page = accounttest::pageOf(request);
    const int first = page * 10;
    const int rows = std::max(0, std::min(10, 11 - first));
    return accounttest::answer(
        accounttest::listPage(first, rows, [](int n) { return accounttest::tradeLog(n); }));
}

struct TradeRecords {
    // `pushed` is built from `prepared(screen, ...)` in the initializer list; this works only
    // because `screen` is declared before `pushed`, and swapping the two fields would hand
    // `prepared` an empty pointer.
    explicit TradeRecords(shelltest::ShellScope& scope, bool isBind = false)
        : screen(fundingtest::scene<TradRecordController>("Main", "TradRecordController")),
          pushed(scope, prepared(screen, isBind)),
          http(scope.platform.http()) {}

    // Sets only `isBind` on a default order and passes it to `takeOrder` before the push, then
    // returns the same screen so it can feed `pushed` in the initializer list.
    static std::shared_ptr<TradRecordController> prepared(std::shared_ptr<TradRecordController> screen,
                                                          bool isBind) {
        CashierOrder order;
        order.isBind = isBind;
        screen->takeOrder(order);
        return screen;
    }

    // Each movement is its own section, so the section count is the number of rows shown.
    int64_t rows() { return pushed.app.findFirst<platform::TableView>()->numberOfSections(); }
    // Page numbers of every request to the trade logs path, in the order sent, the first load
    // included.
    std::vector<int> pagesAsked() {
        std::vector<int> pages;
        for (const auto& request : http.requestsTo(kTradeLogsPath))
            pages.push_back(accounttest::pageOf(request));
        return pages;
    }
    void pullUp() {
        // The one-second advance covers the delay before a pull sends its request, as the first
        // test measures.
        screen->footerRereshing();
        pushed.app.advance(1s);
    }
    void pullDown() {
        screen->headerRereshing();
        pushed.app.advance(1s);
    }

    std::shared_ptr<TradRecordController> screen;
    accounttest::Pushed pushed;
    platform::FakeHttpClient& http;
};

}  // namespace

// The first load asks page 0 with pageSize "10" and a sign. A pull sends nothing at 999 ms and
// sends page 1 at 1000 ms, adding the eleventh row.
TEST(TradRecordControllerTest, ElevenMovementsPageInTenAndOneAndLaterPullsAskPageTwoAgain) {
    shelltest::ShellScope scope;
    scope.platform.http().respond(kTradeLogsPath, elevenMovements);
    TradeRecords list(scope);
    EXPECT_EQ(list.rows(), 10);
    EXPECT_TRUE(list.pushed.app.shows("充值:第0笔"));
    const auto first = list.http.requestsTo(kTradeLogsPath).at(0);
    EXPECT_EQ(first.field("pageSize"), "10");
    EXPECT_TRUE(first.field("sign").has_value());

    // A pull waits a second before it asks.
    list.screen->footerRereshing();
    list.pushed.app.advance(999ms);
    EXPECT_EQ(list.pagesAsked(), std::vector<int>({0}));
    list.pushed.app.advance(1ms);
    EXPECT_EQ(list.rows(), 11);
    list.pullUp();
    // Both further pulls ask page 2 and get nothing, so the page counter doesn't move past an
    // empty page: the list reads 0, 1, 2, 2.
    list.pullUp();
    EXPECT_EQ(list.rows(), 11);
    EXPECT_EQ(list.pagesAsked(), std::vector<int>({0, 1, 2, 2}));
    EXPECT_FALSE(list.pushed.app.shows(TradRecordController::kNoRecords));

    // A refresh shows only the first ten again; the next pull asks for page 1.
    list.pullDown();
    EXPECT_EQ(list.rows(), 10);
    list.pullUp();
    EXPECT_EQ(list.rows(), 11);
    // After the refresh asks page 0 again, the next pull asks page 1, not page 3.
    EXPECT_EQ(list.pagesAsked(), std::vector<int>({0, 1, 2, 2, 0, 1}));
}

// For each way a refresh can fail or come back empty, the ten rows stay and the next pull asks
// page 1. The eleventh row being added shows that page 0's rows were not fetched twice.
TEST(TradRecordControllerTest, ARefreshThatBringsNoRowsKeepsThePageSoTheNextPullAddsNoDuplicates) {
    const struct {
        const char* name;
        platform::FakeHttpClient::Answer refresh;
    } cases[] = {
        {"empty page", accounttest::answer(accounttest::listPage(0, 0, accounttest::tradeLog))},
        {"no data", accounttest::answer(Value{{"success", 1}, {"msg", "ok"}})},
        {"not JSON", platform::FakeHttpClient::Answer::ok("<html>")},
        {"server fault", platform::FakeHttpClient::Answer::ok("{}", 502)},
        {"no connection", platform::FakeHttpClient::Answer::failure(platform::HttpError::Connection)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shelltest::ShellScope scope;
        auto& http = scope.platform.http();
        http.respond(kTradeLogsPath, elevenMovements);
        TradeRecords list(scope);
        ASSERT_EQ(list.rows(), 10);
        // `respondOnce` answers only the next request; after it, `elevenMovements` answers again,
        // so the pull that follows gets page 1's single row.
        http.respondOnce(kTradeLogsPath, c.refresh);
        list.pullDown();
        EXPECT_EQ(list.rows(), 10);
        list.pullUp();
        EXPECT_EQ(list.pagesAsked(), std::vector<int>({0, 0, 1}));
        EXPECT_EQ(list.rows(), 11);
    }
}

// Three one-off answers in request order: the first load gets 3 rows, the first refresh gets 5
// rows that arrive 5 s late, and the second refresh gets 2 rows at once.
TEST(TradRecordControllerTest, AnAnswerOlderThanANewerRefreshIsDropped) {
    shelltest::ShellScope scope;
    auto& http = scope.platform.http();
    http.respondOnce(kTradeLogsPath, accounttest::answer(accounttest::listPage(0, 3, accounttest::tradeLog)));
    // The first refresh's answer comes late, after the second's.
    http.respondOnce(kTradeLogsPath,
                     accounttest::answer(accounttest::listPage(100, 5, accounttest::tradeLog)).after(5s));
    http.respondOnce(kTradeLogsPath,
                     accounttest::answer(accounttest::listPage(200, 2, accounttest::tradeLog)));
    TradeRecords list(scope);
    ASSERT_EQ(list.rows(), 3);
    list.pullDown();
    list.pullDown();
    // Each `pullDown` advances one second, so the second refresh's rows are in before the first
    // refresh's answer lands.
    EXPECT_EQ(list.rows(), 2);
    list.pushed.app.advance(5s);
    // When the late answer arrives it changes nothing: the list keeps the 2 rows of the newer
    // refresh.
    EXPECT_EQ(list.rows(), 2);
    EXPECT_TRUE(list.pushed.app.shows("充值:第200笔"));
}

// The empty answer takes 2 s, so the no-records text must not show while the request is still
// open.
TEST(TradRecordControllerTest, TheNoRecordsTextShowsWhileTheListIsEmptyAfterAnAnswer) {
    shelltest::ShellScope scope;
    auto& http = scope.platform.http();
    http.respondOnce(kTradeLogsPath,
                     accounttest::answer(accounttest::listPage(0, 0, accounttest::tradeLog)).after(2s));
    TradeRecords list(scope);
    EXPECT_FALSE(list.pushed.app.shows(TradRecordController::kNoRecords)) << "not before an answer";
    list.pushed.app.advance(2s);
    EXPECT_TRUE(list.pushed.app.shows(TradRecordController::kNoRecords));
    list.pullUp();  // no answer scripted: the connection fails
    list.pullDown();
    // A failed pull and a failed refresh both leave the text showing, and a one-row answer then
    // removes it.
    EXPECT_TRUE(list.pushed.app.shows(TradRecordController::kNoRecords));
    http.respondOnce(kTradeLogsPath, accounttest::answer(accounttest::listPage(0, 1, accounttest::tradeLog)));
    list.pullDown();
    EXPECT_EQ(list.rows(), 1);
    EXPECT_FALSE(list.pushed.app.shows(TradRecordController::kNoRecords));
}

TEST(TradRecordControllerTest, OnlyTheMovementKind44ShowsTheArrow) {
    shelltest::ShellScope scope;
    // Kinds run 42 to 45 for n = 0 to 3, so exactly one row has kind 44.
    scope.platform.http().respond(kTradeLogsPath, accounttest::answer(accounttest::listPage(0, 4, [](int n) {
                                      return accounttest::tradeLogOfKind(n, 42 + n);
                                  })));
    TradeRecords list(scope);
    ASSERT_EQ(list.rows(), 4);
    size_t arrows = 0;
    for (const auto& image : list.pushed.app.findAll<platform::ImageView>())
        if (image->image().name() == "jiantou.png") ++arrows;
    EXPECT_EQ(arrows, 1u);
    // For a kind-44 log, the row text is the kind's Chinese name, a colon and the description,
    // followed by two empty strings and the arrow flag set.
    EXPECT_EQ(tradeRowTexts(TradeLog{.desc = "网银充值", .tradeType = JsonNumber(44), .tradeTypeCn = "充值"}),
              (TradeRowTexts{"充值:网银充值", "", "", true}));
}

TEST(TradRecordControllerTest, BackPopsAndAfterACardBindingOpensANewTabShellOnMine) {
    // Both values go through the same back tap; only `isBind` decides whether something is
    // presented after the pop.
    for (const bool isBind : {false, true}) {
        SCOPED_TRACE(isBind);
        shelltest::ShellScope scope;
        scope.platform.http().respond(kTradeLogsPath, elevenMovements);
        TradeRecords list(scope, isBind);
        const auto back = list.screen->navigationItem().leftBarButtonItem();
        // The back button is a custom view on the left bar item; ASSERT guards the dereference in
        // the tap that follows.
        ASSERT_TRUE(back && back->customView());
        ASSERT_TRUE(list.pushed.app.tap(*back->customView()));
        list.pushed.app.advance(1s);
        EXPECT_EQ(list.pushed.stack->viewControllers().size(), 1u) << "popped";
        const auto presented = list.pushed.app.presentedControllers();
        if (!isBind) {
            EXPECT_TRUE(presented.empty());
            continue;
        }
        ASSERT_EQ(presented.size(), 1u);
        const auto shell = std::dynamic_pointer_cast<MainTabBarController>(presented[0]);
        ASSERT_TRUE(shell);
        // With `isBind`, exactly one MainTabBarController is presented, with tab index 2 selected.
        EXPECT_EQ(shell->selectedIndex(), 2u);
    }
}
