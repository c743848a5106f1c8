// The balance log's pages, driven on the fake HTTP client and the manual clock.
#include "Classes/funding/MyBalanceController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

#include "FundingTestSupport.h"
#include "Platform/UIKit/ReadingCheck.h"
#include "Platform/UIKit/TableView.h"

using namespace std::chrono_literals;
using fundingtest::hud;
using platform::Value;

namespace {

constexpr const char* kBalanceLogPath = "asset/tradeLogs.htm";

// Every entry has the same kind, time and balance, so rows differ only by desc and amount.
Value balanceEntry(const std::string& desc, const Value& amount, const std::string& amountF) {
    return Value{{"tradeTypeCn", "充值"},
                 {"desc", desc},
                 {"amountF", amountF},
                 {"amount", amount},
                 {"createTime", "2026-11-28 14:02:41"},
                 {"remainingF", "62,380.50"}};
}

// A good page: its rows named "<page>-<n>".
Value balancePage(int number, int rows, int64_t totalPage) {
    // Entries are under msg.data and totalPage under msg.page. Each entry has amount 1, shown as
    // "1.00".
    Value data = Value::array();
    for (int n = 0; n < rows; ++n)
        data.push_back(balanceEntry(std::to_string(number) + "-" + std::to_string(n), 1, "1.00"));
    return Value{{"success", 1}, {"msg", {{"page", {{"totalPage", totalPage}}}, {"data", data}}}};
}

struct BalanceLog {
    // Pushing the screen makes it ask for page 0 and show the answer before the constructor
    // returns.
    explicit BalanceLog(shelltest::ShellScope& scope)
        : http(scope.platform.http()),
          screen(std::make_shared<MyBalanceController>()),
          pushed(scope, screen) {}

    // The page numbers asked for so far.
    std::vector<std::string> asked() const {
        std::vector<std::string> pages;
        for (const auto& request : http.requestsTo(kBalanceLogPath))
            pages.push_back(request.field("pageNum").value_or("?"));
        return pages;
    }
    // Each entry is its own section with one row, so the section count is the entry count.
    int64_t rows() { return screen->tableView()->numberOfSections(); }
    // Scrolls the entry into view: what its row shows.
    bool showsEntry(int64_t section, const std::string& text) {
        // Scrolls the entry to the top so its cell is laid out before the screen is read.
        screen->tableView()->scrollToRowAtIndexPath({section, 0}, platform::TableViewScrollPosition::Top,
                                                    false);
        return pushed.app.shows(text);
    }

    platform::FakeHttpClient& http;
    std::shared_ptr<MyBalanceController> screen;
    fundingtest::Pushed pushed;
};

}  // namespace

// The first request asks for page 0 with pageSize 10 and version 1.1, plus a 32-character sign.
// Each row shows "kind:desc", a plus before a gain, and the balance after it.
TEST(MyBalanceControllerTest, TheFirstPageIsAskedForSignedWithTheBalanceLogsVersion) {
    shelltest::ShellScope scope;
    scope.platform.http().respond(kBalanceLogPath, fundingtest::answer(balancePage(0, 2, 1)));
    BalanceLog log(scope);
    EXPECT_TRUE(log.pushed.app.shows("鲸鲸宝记录"));
    const auto sent = scope.platform.http().requestsTo(kBalanceLogPath).at(0);
    EXPECT_EQ(sent.field("pageNum"), "0");
    EXPECT_EQ(sent.field("pageSize"), "10");
    EXPECT_EQ(sent.field("version"), "1.1");
    EXPECT_EQ(sent.field("sign")->size(), 32u);
    EXPECT_EQ(log.rows(), 2);
    EXPECT_TRUE(log.showsEntry(0, "充值:0-0"));
    EXPECT_TRUE(log.pushed.app.shows("+1.00"));
    EXPECT_TRUE(log.pushed.app.shows("余额：62,380.50"));
}

// The screen asks for page 0 when it opens; each pull asks for the next page while it is not past
// totalPage, and otherwise sends nothing. Worked: totalPage 1 gives pages 0 and 1, two rows each,
// so 4 rows; the other two pulls send nothing.
TEST(MyBalanceControllerTest, LoadMoreAsksForEachPageUpToTotalPageAndAppends) {
    const struct {
        int64_t totalPage;
        std::vector<std::string> asked;  // after three pulls
        int64_t rows;
    } cases[] = {
        {0, {"0"}, 2},
        {1, {"0", "1"}, 4},
        {2, {"0", "1", "2"}, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.totalPage);
        shelltest::ShellScope scope;
        auto& http = scope.platform.http();
        // The handler answers whatever page was asked, so the page number in the row names shows
        // which page was appended.
        http.respond(kBalanceLogPath, [&](const platform::HttpRequest& request) {
            const int number = std::stoi(request.field("pageNum").value_or("0"));
            return fundingtest::answer(balancePage(number, 2, c.totalPage));
        });
        BalanceLog log(scope);
        for (int pull = 0; pull < 3; ++pull) {
            log.screen->footerRereshing();
            log.pushed.app.runUntilIdle();
        }
        EXPECT_EQ(log.asked(), c.asked);
        EXPECT_EQ(log.rows(), c.rows);
        if (c.totalPage == 2) {
            EXPECT_TRUE(log.showsEntry(5, "充值:2-1"));
        }
    }
}

// Neither a refused pull nor a timed-out one moves the page on, and both keep the 2 rows. The
// refusal shows its msg; the timeout shows the fixed busy text. The third pull asks for page 1
// again and brings the rows to 4.
TEST(MyBalanceControllerTest, AFailedLoadMoreKeepsTheRowsAndAsksForTheSamePageAgain) {
    shelltest::ShellScope scope;
    auto& http = scope.platform.http();
    http.respondOnce(kBalanceLogPath, fundingtest::answer(balancePage(0, 2, 3)));
    http.respondOnce(kBalanceLogPath, fundingtest::answer(fundingtest::refusal("查询失败")));
    http.respondOnce(kBalanceLogPath,
                     platform::FakeHttpClient::Answer::failure(platform::HttpError::Timeout));
    http.respondOnce(kBalanceLogPath, fundingtest::answer(balancePage(1, 2, 3)));
    BalanceLog log(scope);
    log.screen->footerRereshing();
    log.pushed.app.runUntilIdle();
    EXPECT_EQ(hud(), "error:查询失败");
    EXPECT_EQ(log.rows(), 2);
    log.screen->footerRereshing();
    log.pushed.app.runUntilIdle();
    EXPECT_EQ(hud(), "error:系统忙，请稍后再试");
    log.screen->footerRereshing();
    log.pushed.app.runUntilIdle();
    EXPECT_EQ(log.asked(), (std::vector<std::string>{"0", "1", "1", "1"}));
    EXPECT_EQ(log.rows(), 4);
}

TEST(MyBalanceControllerTest, ARefreshReplacesTheRowsAndALoadMoreStillOnItsWayIsDropped) {
    shelltest::ShellScope scope;
    auto& http = scope.platform.http();
    http.respondOnce(kBalanceLogPath, fundingtest::answer(balancePage(0, 2, 3)));
    http.respondOnce(kBalanceLogPath, fundingtest::answer(balancePage(1, 2, 3)));
    // Answers are used in request order: the third request is the load-more for page 2, held for 5
    // seconds, and the fourth is the refresh, held for 1 second.
    http.respondOnce(kBalanceLogPath, fundingtest::answer(balancePage(2, 2, 3)).after(5s));  // late
    http.respondOnce(kBalanceLogPath, fundingtest::answer(balancePage(0, 1, 3)).after(1s));  // the refresh
    BalanceLog log(scope);
    log.screen->footerRereshing();
    log.pushed.app.runUntilIdle();
    ASSERT_EQ(log.rows(), 4);
    log.screen->footerRereshing();  // page 2, still on its way when the refresh starts
    log.screen->headerRereshing();
    // Both answers arrive within 6 seconds; the refresh's single row stays, and the late page 2 is
    // not appended.
    log.pushed.app.advance(6s);
    EXPECT_EQ(log.asked(), (std::vector<std::string>{"0", "1", "2", "0"}));
    EXPECT_EQ(log.rows(), 1);
    EXPECT_TRUE(log.showsEntry(0, "充值:0-0"));

    // Load-more goes on from the refreshed list.
    http.respondOnce(kBalanceLogPath, fundingtest::answer(balancePage(1, 2, 3)));
    // After the refresh the next pull asks for page 1 again and appends its 2 rows to the 1 row:
    // 3.
    log.screen->footerRereshing();
    log.pushed.app.runUntilIdle();
    EXPECT_EQ(log.asked().back(), "1");
    EXPECT_EQ(log.rows(), 3);
}

TEST(MyBalanceControllerTest, AFailedRefreshKeepsTheRowsShown) {
    shelltest::ShellScope scope;
    auto& http = scope.platform.http();
    http.respondOnce(kBalanceLogPath, fundingtest::answer(balancePage(0, 2, 1)));
    // A refusal without msg shows the fixed busy text, and the 2 rows already shown stay.
    http.respondOnce(kBalanceLogPath, fundingtest::answer(Value{{"success", 0}}));
    BalanceLog log(scope);
    log.screen->headerRereshing();
    log.pushed.app.runUntilIdle();
    EXPECT_EQ(hud(), "error:系统忙，请稍后再试");
    EXPECT_EQ(log.rows(), 2);
}

// The plus depends on amount: 0.5 gets "+0.50"; -5 and 0 show amountF as it is.
TEST(MyBalanceControllerTest, AGainShowsAPlusAndALossOrZeroDoesNot) {
    shelltest::ShellScope scope;
    Value data = Value::array(
        {balanceEntry("a", 0.5, "0.50"), balanceEntry("b", -5, "-5.00"), balanceEntry("c", 0, "0.00")});
    scope.platform.http().respond(
        kBalanceLogPath,
        fundingtest::answer(Value{{"success", 1}, {"msg", {{"page", {{"totalPage", 1}}}, {"data", data}}}}));
    BalanceLog log(scope);
    EXPECT_TRUE(log.showsEntry(0, "+0.50"));
    EXPECT_TRUE(log.pushed.app.shows("-5.00"));
    EXPECT_TRUE(log.pushed.app.shows("0.00"));
    EXPECT_FALSE(log.pushed.app.shows("+-5.00"));
    EXPECT_FALSE(log.pushed.app.shows("+0.00"));
}

TEST(MyBalanceControllerTest, AKindAndDescriptionTooLongForTheirLineWrapAndTheRowGrowsByTheirLines) {
    shelltest::ShellScope scope;
    const struct {
        const char* desc;
        // Worked: one extra line is 20.4 points and is counted as 21; two are 40.8 and counted as
        // 41.
        double rowHeight;  // 80, and the lines below the first (20.4 points each), in whole points
    } entries[] = {
        {"鲸鲸七日盈", 80},
        {"鲸鲸七日盈第001期", 80 + 21},
        {"鲸鲸七日盈第001期·到期本息自动转入鲸鲸宝账户", 80 + 41},
    };
    Value data = Value::array();
    for (const auto& entry : entries) {
        Value row = balanceEntry(entry.desc, 8007.89, "8,007.89");
        // All three share one kind, so each title reads "赎回到账:" followed by its desc.
        row["tradeTypeCn"] = "赎回到账";
        data.push_back(std::move(row));
    }
    scope.platform.http().respond(
        kBalanceLogPath,
        fundingtest::answer(Value{{"success", 1}, {"msg", {{"page", {{"totalPage", 1}}}, {"data", data}}}}));
    BalanceLog log(scope);
    const auto table = log.screen->tableView();
    for (int64_t section = 0; section < int64_t(std::size(entries)); ++section) {
        const std::string title = std::string("赎回到账:") + entries[section].desc;
        SCOPED_TRACE(title);
        // The row height comes from the table's own geometry, read before the row is scrolled into
        // view.
        EXPECT_EQ(table->rectForRowAtIndexPath({section, 0}).height(), entries[section].rowHeight);
        ASSERT_TRUE(log.showsEntry(section, title));
        // Whole, and clear of the time and balance below it, which went down with the row.
        EXPECT_THAT(log.pushed.app.readingFaults(title), ::testing::IsEmpty());
        // Lays out and draws the window, so the screen-wide check reads the cells as they now
        // stand.
        log.pushed.app.window().layoutAndDisplayIfNeeded();
        const auto faults = platform::readingFaultsOnScreen(log.pushed.app.window());
        // The message is built only when the expectation fails, so front() is never read on an
        // empty list.
        EXPECT_TRUE(faults.empty()) << faults.front().message;
    }
}
