// The wealth tool's record lists (the records page and the account page) on the fake HTTP
// client: paging, date sections and their headers, the rows and their taps, the balance band.
#include <gtest/gtest.h>

#include <chrono>

#include "Classes/wealth/JJBAcountDetailViewController.h"
#include "Classes/wealth/JJBRecordFormat.h"
#include "Classes/wealth/JJBResultViewController.h"
#include "Classes/wealth/MyJjbRecordController.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TableView.h"
#include "Platform/UIKit/TableViewCell.h"
#include "Platform/UIKit/TextField.h"
#include "WealthTestSupport.h"

using namespace std::chrono_literals;
using platform::IndexPath;
using platform::Value;
using wealthtest::hud;

namespace {

// Every request the record lists send goes to the controller's own path, and the fake answers them
// there.
constexpr const char* kJjbRecordsPath = JJBRecordListController::kPath;

// The labels inside a view, front to back in tree order.
void collectLabels(const platform::View& view, std::vector<std::shared_ptr<platform::Label>>& out) {
    // Depth first: a label comes before the labels nested in it, then its next sibling.
    for (const auto& sub : view.subviews()) {
        if (auto label = std::dynamic_pointer_cast<platform::Label>(sub)) out.push_back(label);
        collectLabels(*sub, out);
    }
}
std::vector<std::shared_ptr<platform::Label>> labelsIn(const platform::View& view) {
    std::vector<std::shared_ptr<platform::Label>> out;
    // The view itself counts when it is a label. It is reached through `sharedSelf` and a const
    // cast, because the collected pointers are non-const.
    if (auto self = std::dynamic_pointer_cast<const platform::Label>(view.sharedSelf<platform::View>())) {
        out.push_back(std::const_pointer_cast<platform::Label>(self));
    }
    collectLabels(view, out);
    return out;
}

// `type` 0 is 转入, 1 is 转出 and 2 is 收益, as the rows test shows. `currentBalCN` is always shown as
// "余额6,012.34", and `recordId` may be a number: 88 opens with `orderId` "88".
Value jjbRecord(int type, const std::string& amount, const Value& recordId = "R1") {
    return Value{{"type", type}, {"amountCN", amount}, {"currentBalCN", "6,012.34"}, {"recordId", recordId}};
}

// A good page whose sections are dated "<page>-<s>" with two income rows each, unless
// dates are given.
Value jjbRecordsPage(int number, int64_t totalPage, std::vector<std::string> dates = {}) {
    // For example, page 1 gets sections "1-0" and "1-1", each with two income rows. `amountCN`
    // puts the page number in the balance band, as in "余额1".
    if (dates.empty()) dates = {std::to_string(number) + "-0", std::to_string(number) + "-1"};
    Value data = Value::array();
    for (const auto& date : dates)
        data.push_back(
            Value{{"date", date}, {"list", Value::array({jjbRecord(2, "0.66"), jjbRecord(2, "0.67")})}});
    return wealthtest::good(Value{
        {"page", {{"totalPage", totalPage}}}, {"amountCN", "余额" + std::to_string(number)}, {"data", data}});
}

// Shared harness for both record screens. `screen` is declared before `pushed` because `pushed` is
// constructed from it.
template <class Screen>
struct JjbRecordList {
    explicit JjbRecordList(shelltest::ShellScope& scope)
        : http(scope.platform.http()), screen(std::make_shared<Screen>()), pushed(scope, screen) {}

    // The `pageNum` of each request in order. A request without one shows as "?".
    std::vector<std::string> asked() const {
        std::vector<std::string> pages;
        for (const auto& request : http.requestsTo(kJjbRecordsPath))
            pages.push_back(request.field("pageNum").value_or("?"));
        return pages;
    }
    platform::TableView& table() { return *screen->tableView(); }
    int64_t sections() { return table().numberOfSections(); }
    // Only header labels whose height is `kHeaderHeight` count as dates, so any other label in a
    // header is skipped.
    std::vector<std::string> dates() {
        std::vector<std::string> out;
        for (int64_t s = 0; s < sections(); ++s) {
            const auto header = screen->viewForHeaderInSection(table(), s);
            for (const auto& label : labelsIn(*header)) {
                if (label->frame().height() == JJBRecordListController::kHeaderHeight)
                    out.push_back(label->text());
            }
        }
        return out;
    }

    platform::FakeHttpClient& http;
    std::shared_ptr<Screen> screen;
    wealthtest::Pushed pushed;
};

// Answers whichever page is asked for, with a missing `pageNum` treated as page 0. `totalPage` is
// the same in every answer.
void answerByPage(shelltest::ShellScope& scope, int64_t totalPage) {
    scope.platform.http().respond(kJjbRecordsPath, [totalPage](const platform::HttpRequest& request) {
        return wealthtest::answer(
            jjbRecordsPage(std::stoi(request.field("pageNum").value_or("0")), totalPage));
    });
}

}  // namespace

// The first request asks for page 0 with 10 rows and carries version, token and a 32-character
// sign. Both sections of page 0 appear as date headers.
TEST(JJBRecordListTest, TheFirstPageIsSignedOverEveryFieldAndFillsTheDateSections) {
    shelltest::ShellScope scope;
    wealthtest::logIn(scope);
    answerByPage(scope, 1);
    JjbRecordList<MyJjbRecordController> list(scope);
    EXPECT_TRUE(list.pushed.app.shows("鲸鲸宝记录"));
    const auto sent = scope.platform.http().requestsTo(kJjbRecordsPath).at(0);
    EXPECT_EQ(sent.field("pageNum"), "0");
    EXPECT_EQ(sent.field("pageSize"), "10");
    EXPECT_EQ(sent.field("version"), "1.0");
    EXPECT_EQ(sent.field("token"), "login-token");
    EXPECT_EQ(sent.field("sign")->size(), 32u);
    EXPECT_EQ(list.dates(), (std::vector<std::string>{"0-0", "0-1"}));
    EXPECT_TRUE(list.pushed.app.shows("0-0"));
    EXPECT_TRUE(list.pushed.app.shows("余额6,012.34"));
}

// Pages run from 0 to `totalPage` inclusive, and each adds two sections. With `totalPage` 2, three
// pulls ask for 1 and 2 and stop, giving 6 sections. With 0, the pulls ask for nothing.
TEST(JJBRecordListTest, LoadMoreAsksForEachPageUpToTotalPageAndAppends) {
    const struct {
        int64_t totalPage;
        std::vector<std::string> asked;  // after three pulls
        int64_t sections;
    } cases[] = {
        {0, {"0"}, 2},
        {1, {"0", "1"}, 4},
        {2, {"0", "1", "2"}, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.totalPage);
        shelltest::ShellScope scope;
        wealthtest::logIn(scope);
        answerByPage(scope, c.totalPage);
        JjbRecordList<MyJjbRecordController> list(scope);
        for (int pull = 0; pull < 3; ++pull) {
            list.screen->footerRereshing();
            list.pushed.app.runUntilIdle();
        }
        EXPECT_EQ(list.asked(), c.asked);
        EXPECT_EQ(list.sections(), c.sections);
    }
}

// The answers come in this order: page 0, a refusal, a timeout, then page 1. A failed page is not
// counted as loaded, so page 1 is asked for three times and the list keeps page 0's sections
// throughout.
TEST(JJBRecordListTest, AFailedPageIsAskedAgainAndErrorsKeepTheList) {
    shelltest::ShellScope scope;
    wealthtest::logIn(scope);
    auto& http = scope.platform.http();
    http.respondOnce(kJjbRecordsPath, wealthtest::answer(jjbRecordsPage(0, 3)));
    http.respondOnce(kJjbRecordsPath, wealthtest::answer(wealthtest::refusal("查询失败")));
    http.respondOnce(kJjbRecordsPath,
                     platform::FakeHttpClient::Answer::failure(platform::HttpError::Timeout));
    http.respondOnce(kJjbRecordsPath, wealthtest::answer(jjbRecordsPage(1, 3)));
    JjbRecordList<MyJjbRecordController> list(scope);
    list.screen->footerRereshing();
    list.pushed.app.runUntilIdle();
    EXPECT_EQ(hud(), "error:查询失败");
    EXPECT_EQ(list.sections(), 2);
    list.screen->footerRereshing();
    list.pushed.app.runUntilIdle();
    EXPECT_EQ(hud(), wealthtest::kBusy);
    list.screen->footerRereshing();
    list.pushed.app.runUntilIdle();
    EXPECT_EQ(list.asked(), (std::vector<std::string>{"0", "1", "1", "1"}));
    EXPECT_EQ(list.dates(), (std::vector<std::string>{"0-0", "0-1", "1-0", "1-1"}));
}

// The third answer, page 2, is still pending when the refresh's answer arrives, so it must not be
// appended. The list holds only the refreshed page 0.
TEST(JJBRecordListTest, ARefreshReplacesTheListAndDropsALoadMoreOnItsWay) {
    shelltest::ShellScope scope;
    wealthtest::logIn(scope);
    auto& http = scope.platform.http();
    http.respondOnce(kJjbRecordsPath, wealthtest::answer(jjbRecordsPage(0, 5)));
    http.respondOnce(kJjbRecordsPath, wealthtest::answer(jjbRecordsPage(1, 5)));
    http.respondOnce(kJjbRecordsPath,
                     wealthtest::answer(jjbRecordsPage(2, 5)).after(2s));  // still on its way
    http.respondOnce(kJjbRecordsPath, wealthtest::answer(jjbRecordsPage(0, 5, {"new"})));
    JjbRecordList<MyJjbRecordController> list(scope);
    list.screen->footerRereshing();
    list.pushed.app.runUntilIdle();
    list.screen->footerRereshing();
    list.screen->headerRereshing();
    list.pushed.app.advance(3s);
    EXPECT_EQ(list.dates(), (std::vector<std::string>{"new"}));
    // The next pull goes on from the fresh first page.
    http.respond(kJjbRecordsPath, wealthtest::answer(jjbRecordsPage(1, 5)));
    list.screen->footerRereshing();
    list.pushed.app.runUntilIdle();
    EXPECT_EQ(list.asked().back(), "1");
}

// A header hides only when its date repeats the previous section's date and it is at index 2 or
// later. So index 1 "12-01" still shows, while index 2 "12-01" and index 4 "11-30" hide. A shown
// header is 40 high and a hidden one is 0.
TEST(JJBRecordListTest, HeadersOfARepeatedDateHideFromTheThirdSectionOn) {
    std::vector<Value> sections;
    for (const char* date : {"12-01", "12-01", "12-01", "11-30", "11-30", "11-29"})
        sections.push_back(Value{{"date", date}});
    std::vector<bool> shown;
    for (size_t i = 0; i < sections.size(); ++i) shown.push_back(jjbRecordHeaderShown(sections, i));
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false, true, false, true}));

    shelltest::ShellScope scope;
    wealthtest::logIn(scope);
    scope.platform.http().respond(kJjbRecordsPath,
                                  wealthtest::answer(jjbRecordsPage(0, 1, {"12-01", "12-01", "12-01"})));
    JjbRecordList<MyJjbRecordController> list(scope);
    EXPECT_EQ(list.table().rectForHeaderInSection(1).height(), 40);
    EXPECT_EQ(list.table().rectForHeaderInSection(2).height(), 0);
}

// Each cell shows its kind, the amount (a transfer out gets a leading "-") and the balance,
// leaving out the cell's built-in text label. Only transfers get a disclosure arrow and open a
// result.
TEST(JJBRecordListTest, RowsShowTheirKindAndTransfersOpenTheirResult) {
    shelltest::ShellScope scope;
    wealthtest::logIn(scope);
    Value list =
        Value::array({jjbRecord(0, "1,000.00", "JI7"), jjbRecord(1, "200.00", 88), jjbRecord(2, "0.66")});
    scope.platform.http().respond(
        kJjbRecordsPath,
        wealthtest::answer(wealthtest::good(Value{
            {"page", {{"totalPage", 0}}}, {"data", Value::array({{{"date", "12-12"}, {"list", list}}})}})));
    JjbRecordList<MyJjbRecordController> records(scope);
    auto& app = records.pushed.app;
    auto& table = records.table();
    const struct {
        int row;
        const char* title;
        const char* money;
        bool disclosure;
    } rows[] = {{0, "转入", "1,000.00", true}, {1, "转出", "-200.00", true}, {2, "收益", "0.66", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.title);
        const auto cell = table.cellForRowAtIndexPath({0, row.row});
        ASSERT_NE(cell, nullptr);
        std::vector<std::string> texts;
        for (const auto& label : labelsIn(*cell->contentView())) {
            if (label != cell->textLabel()) texts.push_back(label->text());
        }
        EXPECT_EQ(texts, (std::vector<std::string>{row.title, row.money, "余额6,012.34"}));
        EXPECT_EQ(cell->accessoryType() == platform::TableViewCellAccessoryType::DisclosureIndicator,
                  row.disclosure);
    }
    ASSERT_TRUE(app.tapCell(table, {0, 2}));
    // Two controllers: the stack's root and the record list. Tapping an income row pushes nothing.
    EXPECT_EQ(records.pushed.stack->viewControllers().size(), 2u) << "income opens nothing";
    const struct {
        int row;
        const char* orderId;
        bool in;
    } taps[] = {{0, "JI7", true}, {1, "88", false}};
    for (const auto& tap : taps) {
        ASSERT_TRUE(app.tapCell(table, {0, tap.row}));
        const auto result = app.visible<JJBResultViewController>();
        ASSERT_NE(result, nullptr);
        EXPECT_TRUE(result->isRecord);
        EXPECT_EQ(result->orderId, tap.orderId);
        EXPECT_EQ(result->iszhuanru, tap.in);
        EXPECT_EQ(result->iszhuanchu, !tap.in);
        records.pushed.stack->popViewController(false);
        app.runUntilIdle();
    }
    EXPECT_EQ(scope.platform.http().requestsTo(kJjbRecordsPath).size(), 1u) << "coming back does not reload";
}

// Section 0's header holds the balance band. Only the last section gets a 60-high footer, leaving
// room for the 转入 and 转出 buttons, and after load-more that footer moves from section 1 to section
// 3.
TEST(JJBRecordListTest, TheAccountPageShowsTheBalanceBandOnTheFirstSectionAndRoomForTheButtons) {
    shelltest::ShellScope scope;
    wealthtest::logIn(scope);
    auto& http = scope.platform.http();
    http.respondOnce(kJjbRecordsPath, wealthtest::answer(jjbRecordsPage(0, 1)));
    http.respondOnce(kJjbRecordsPath, wealthtest::answer(jjbRecordsPage(1, 1)));
    JjbRecordList<JJBAcountDetailViewController> account(scope);
    auto& app = account.pushed.app;
    EXPECT_TRUE(app.shows("鲸鲸宝"));
    EXPECT_TRUE(app.shows("余额（元）"));
    EXPECT_TRUE(app.shows("余额0"));
    EXPECT_TRUE(app.shows("转入"));
    EXPECT_TRUE(app.shows("转出"));
    auto& table = account.table();
    EXPECT_EQ(table.rectForHeaderInSection(0).height(), JJBAcountDetailViewController::kBandHeaderHeight);
    EXPECT_EQ(table.rectForFooterInSection(0).height(), 0);
    EXPECT_EQ(table.rectForFooterInSection(1).height(), 60);
    // A load-more answer updates the band.
    account.screen->footerRereshing();
    app.runUntilIdle();
    // Scrolling back to the top brings the band into view, so its updated text can be found.
    table.scrollToRowAtIndexPath({0, 0}, platform::TableViewScrollPosition::Top, false);
    EXPECT_TRUE(app.shows("余额1"));
    EXPECT_EQ(table.rectForFooterInSection(1).height(), 0);
    EXPECT_EQ(table.rectForFooterInSection(3).height(), 60);
}

// With no sections, there is no header to carry the band, so only the buttons remain.
TEST(JJBRecordListTest, TheAccountPageWithNoRecordsShowsOnlyTheButtons) {
    shelltest::ShellScope scope;
    wealthtest::logIn(scope);
    scope.platform.http().respond(
        kJjbRecordsPath, wealthtest::answer(wealthtest::good(Value{
                             {"page", {{"totalPage", 0}}}, {"amountCN", "0.00"}, {"data", Value::array()}})));
    JjbRecordList<JJBAcountDetailViewController> account(scope);
    EXPECT_EQ(account.sections(), 0);
    EXPECT_FALSE(account.pushed.app.shows("余额（元）"));
    EXPECT_TRUE(account.pushed.app.shows("转入"));
    EXPECT_TRUE(account.pushed.app.shows("转出"));
}
