// 投资记录 of a fund plan's introduction, on the fake HTTP client.
#include "Classes/fund/RecordViewController.h"

#include <gtest/gtest.h>

#include <set>

#include "Classes/fund/RecordRowTexts.h"
#include "IntroductionTestSupport.h"
#include "Platform/UIKit/RefreshFooter.h"
#include "Platform/UIKit/RefreshHeader.h"

using platform::Value;

namespace {

// Taken from the controller, so the fake client answers and counts requests on the same path the
// screen asks.
constexpr const char* kFundRecordsPath = RecordViewController::kPath;
constexpr int64_t kMidnightMs = 1796054400000;  // 2026-12-01 00:00 China Standard Time

// Buyers differ by n: buyer(3) has phone "138****1003" and pays 3000 ms after kMidnightMs, while
// every buyer pays the same amount.
Value buyer(int n) {
    return Value{{"mobilePhone", "138****" + std::to_string(1000 + n)},
                 {"payTime", kMidnightMs + n * 1000},
                 {"amountCN", "2,000.00"}};
}

// A good page: `rows` buyers numbered from `first`.
Value fundRecordsPage(int first, int rows, int64_t totalPage) {
    Value data = Value::array();
    // With rows 0 the data array stays empty, which is how a test builds a page with no purchases.
    for (int n = first; n < first + rows; ++n) data.push_back(buyer(n));
    // totalPage is set apart from the rows sent, so a test can claim more pages than it serves, or
    // none at all.
    return Value{{"success", 1}, {"msg", {{"page", {{"totalPage", totalPage}}}, {"data", data}}}};
}

// The constructor opens the screen at 375×667, and that sends the page-0 request, so requests at
// index 0 exist as soon as a FundRecords exists.
struct FundRecords {
    explicit FundRecords(shelltest::ShellScope& scope)
        : screen(std::make_shared<RecordViewController>()), opened(scope, {375, 667}, screen) {}

    // Each record is its own table section, so the section count is the record count the tests
    // compare.
    int64_t rows() { return screen->tableView()->numberOfSections(); }
    // Runs the app until idle so the fake answer has arrived and the table has reloaded before the
    // next assertion reads it.
    void loadMore() {
        screen->footerRereshing();
        opened.app.runUntilIdle();
    }
    // Same as loadMore, but through the header handler, which restarts from the first page.
    void refresh() {
        screen->headerRereshing();
        opened.app.runUntilIdle();
    }

    // Declared before opened on purpose: members are built in declaration order, and opened's
    // initializer uses screen.
    std::shared_ptr<RecordViewController> screen;
    introtest::Opened opened;
};

}  // namespace

TEST(RecordViewControllerTest, PagesOfTheStoredPeriodArePublicAndLoadMoreStopsAfterTheLastPage) {
    shelltest::ShellScope scope;
    // A login token is stored so the requests are made as a logged-in user, yet the list still
    // loads; the other tests store none.
    scope.platform.defaults().setObject(Value("a-session-token"), SessionKey::loginToken);
    introtest::storePeriod(scope, "101", "002");
    auto& http = scope.platform.http();
    // Answers by page number: page 0 gives 10 buyers; page 1 gives 3, numbered from 10; any later
    // page gives none. totalPage is 1 in every answer.
    http.respond(kFundRecordsPath, [](const platform::HttpRequest& request) {
        // A request without pageNum is treated as page 0.
        const int number = std::stoi(request.field("pageNum").value_or("0"));
        return fundtest::answer(number == 0 ? fundRecordsPage(0, 10, 1)
                                            : fundRecordsPage(10 * number, number == 1 ? 3 : 0, 1));
    });
    FundRecords records(scope);

    const auto first = http.requestsTo(kFundRecordsPath).at(0);
    std::set<std::string> names;
    // A set compares the field names regardless of order; the size check on the next lines catches
    // a repeated name, which the set would fold into one.
    for (const auto& [name, value] : first.fields) names.insert(name);
    EXPECT_EQ(names,
              (std::set<std::string>{"productId", "periodNo", "pageNum", "pageSize", "channel", "version"}));
    EXPECT_EQ(first.fields.size(), 6u);
    EXPECT_EQ(first.field("productId"), "101");
    EXPECT_EQ(first.field("periodNo"), "002");
    EXPECT_EQ(first.field("pageNum"), "0");
    EXPECT_EQ(first.field("pageSize"), "10");
    EXPECT_EQ(records.rows(), 10);

    // With one page counted, page 1 is still asked, and then nothing more.
    records.loadMore();
    // 10 rows from page 0 plus the 3 from page 1 are appended, giving 13.
    EXPECT_EQ(records.rows(), 13);
    EXPECT_EQ(http.requestsTo(kFundRecordsPath).at(1).field("pageNum"), "1");
    records.loadMore();
    // Two requests in all: page 0 at opening and page 1; the second loadMore sends nothing.
    EXPECT_EQ(http.requestsTo(kFundRecordsPath).size(), 2u);

    // A refresh reads the stored period again and shows only its first page.
    introtest::storePeriod(scope, "101", "004");
    records.refresh();
    // 13 drops back to 10, so a refresh replaces the rows rather than appending page 0 again.
    EXPECT_EQ(records.rows(), 10);
    EXPECT_EQ(http.requestsTo(kFundRecordsPath).back().field("periodNo"), "004");
    EXPECT_FALSE(records.opened.app.hud());
    EXPECT_TRUE(records.opened.app.textHUDs().empty());
}

TEST(RecordViewControllerTest, AFailedPageIsAskedAgainByTheNextLoadMoreAndAFailedRefreshKeepsTheList) {
    shelltest::ShellScope scope;
    introtest::storePeriod(scope, "101", "002");
    auto& http = scope.platform.http();
    // One-shot answers are used in order: page 0 with 10 rows of 2 pages, a timeout, page 1 with
    // 10 rows, then a refusal.
    http.respondOnce(kFundRecordsPath, fundtest::answer(fundRecordsPage(0, 10, 2)));
    http.respondOnce(kFundRecordsPath,
                     platform::FakeHttpClient::Answer::failure(platform::HttpError::Timeout));
    http.respondOnce(kFundRecordsPath, fundtest::answer(fundRecordsPage(10, 10, 2)));
    http.respondOnce(kFundRecordsPath, fundtest::answer(Value{{"success", 0}, {"msg", "系统维护"}}));
    FundRecords records(scope);
    // This loadMore meets the timeout, so the list keeps its 10 rows.
    records.loadMore();
    EXPECT_EQ(records.rows(), 10);
    records.loadMore();
    // Request index 2 asks for page 1 again, so a failed load does not move the page number on.
    EXPECT_EQ(http.requestsTo(kFundRecordsPath).at(2).field("pageNum"), "1") << "the failed page again";
    EXPECT_EQ(records.rows(), 20);
    // The refresh gets the refusal with success 0, and its msg must not show as a toast.
    records.refresh();
    EXPECT_EQ(records.rows(), 20) << "a refused refresh leaves the list";
    EXPECT_TRUE(records.opened.app.textHUDs().empty());
}

TEST(RecordViewControllerTest, ARowShowsTheBuyerTheLocalDayAndTheAmountAsTheServerGivesThem) {
    // Pay times come as numbers or as digit text; a missing key, null or non-numeric text gives an
    // empty day, while buyer and amount pass through as sent.
    const struct {
        std::optional<Value> payTime;  // none: the record has no payTime
        const char* day;
    } cases[] = {
        {Value(kMidnightMs), "2026-12-01"},
        {Value(kMidnightMs - 1), "2026-11-30"},  // the milliseconds below a second are dropped, not rounded
        {Value(kMidnightMs - 999), "2026-11-30"},
        {Value(std::to_string(kMidnightMs + 86399999)), "2026-12-01"},  // digits as text, the day's last ms
        {std::nullopt, ""},
        {Value(nullptr), ""},
        {Value("尚未支付"), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.payTime ? c.payTime->dump() : "missing");
        Value record{{"mobilePhone", "138****0001"}, {"amountCN", "1,234.50"}};
        // The key is set only when the case has one, so a missing payTime is tested apart from an
        // explicit null.
        if (c.payTime) record["payTime"] = *c.payTime;
        // The row texts are computed straight from one record, without the screen.
        const RecordRowTexts texts = recordRowTexts(platform::ValueRef(record));
        EXPECT_EQ(texts.date, c.day);
        EXPECT_EQ(texts.buyer, "138****0001");
        EXPECT_EQ(texts.amount, "1,234.50");
    }

    shelltest::ShellScope scope;
    introtest::storePeriod(scope, "101", "002");
    Value answer = fundRecordsPage(0, 1, 1);
    // One ms before midnight must show the previous day on screen too, so the table uses the same
    // rounding as recordRowTexts.
    answer["msg"]["data"][0]["payTime"] = kMidnightMs - 1;
    scope.platform.http().respond(kFundRecordsPath, fundtest::answer(answer));
    FundRecords records(scope);
    const auto labels = introtest::rowLabels(records.opened.app, *records.screen->tableView(), 0);
    ASSERT_EQ(labels.size(), 4u);
    EXPECT_EQ(labels[0]->text(), "138****1000");
    EXPECT_EQ(labels[1]->text(), "加入金额(元)");
    EXPECT_EQ(labels[2]->text(), "2026-11-30");
    EXPECT_EQ(labels[3]->text(), "2,000.00");
    // Right-aligned to the 375-point width: x = 375 − 130 with width 120 ends 10 points from the
    // edge; the amount label at 375 − 110 with width 100 also ends 10 points from the edge.
    EXPECT_EQ(labels[1]->frame(), (platform::Rect{375 - 130, 10, 120, 20}));
    EXPECT_EQ(labels[3]->frame(), (platform::Rect{375 - 110, 40, 100, 20}));
    // 70 leaves 10 points under the second line, which starts at y 40 and is 20 high.
    EXPECT_EQ(records.screen->heightForRowAtIndexPath(*records.screen->tableView(), {0, 0}), 70);
}

TEST(RecordViewControllerTest, APeriodWithoutPurchasesShowsAnEmptyTableAndNoMessage) {
    shelltest::ShellScope scope;
    introtest::storePeriod(scope, "101", "001");
    // An empty data array with totalPage 0.
    scope.platform.http().respond(kFundRecordsPath, fundtest::answer(fundRecordsPage(0, 0, 0)));
    FundRecords records(scope);
    EXPECT_EQ(records.rows(), 0);
    records.loadMore();
    // Only the opening request was made, so loadMore after an empty first page asks for nothing.
    EXPECT_EQ(scope.platform.http().requestsTo(kFundRecordsPath).size(), 1u);
    EXPECT_EQ(records.opened.app.hud(), nullptr);
    EXPECT_TRUE(records.opened.app.textHUDs().empty());
}
