// A P2P holding's receipt plan, on the fake HTTP client.
#include "Classes/account/MyP2pRecordDetailController.h"

#include <gtest/gtest.h>

#include "Classes/account/MyP2pAmountCell.h"
#include "Classes/account/MyP2pTexts.h"
#include "MyP2pTestSupport.h"
#include "Platform/UIKit/RefreshFooter.h"

using platform::Color;
using platform::FakeHttpClient;
using platform::Value;
using platform::ValueRef;

namespace {

// Makes count periods numbered from first, all with one status. For example, periods(11, 2, 2)
// gives periods 11 and 12 with status 2.
std::vector<Value> periods(int first, int count, int status = 1) {
    std::vector<Value> rows;
    for (int n = first; n < first + count; ++n) rows.push_back(p2ptest::period(n, status));
    return rows;
}

// The detailId is set before the screen is pushed, because its first request sends that id.
std::shared_ptr<MyP2pRecordDetailController> holdingDetailOf(const std::string& detailId) {
    auto screen = std::make_shared<MyP2pRecordDetailController>();
    screen->setDetailId(detailId);
    return screen;
}

// The plan of a holding pushed over an opener, as "查看" pushes it.
struct HoldingDetail {
    explicit HoldingDetail(shelltest::ShellScope& scope, const std::string& detailId = "5010")
        : screen(holdingDetailOf(detailId)), pushed(scope, screen) {}

    // The plan screen's only table, looked up in the pushed screen tree.
    std::shared_ptr<platform::TableView> table() { return pushed.app.findFirst<platform::TableView>(); }

    std::shared_ptr<MyP2pRecordDetailController> screen;
    accounttest::Pushed pushed;
};

}  // namespace

// Traced through period(3): expireDateF is "2027-01-13", amountF is "300.00", incomeDate is
// "2027-02-13", amountReceivedF is "301.00" and statusF is "状态3". Status 1 and "1" give the same
// red row, and 3 gives the same texts with no colour. Statuses 2 and 4 show the received date and
// amount in gray. Any other status leaves every text empty.
TEST(MyP2pRecordDetailControllerTest, APeriodShowsByItsStatusAndAReusedCellKeepsNothingElse) {
    const Color expected = Color::rgba(0.99, 0.4, 0.41);
    const struct {
        Value status;
        std::optional<std::string> date;
        const char* amount;
        const char* caption;
        std::optional<std::string> state;
        std::optional<Color> colour;
    } cases[] = {
        {1, "预收2027-01-13", "300.00", "预收", "状态3", expected},
        {"1", "预收2027-01-13", "300.00", "预收", "状态3", expected},
        {3, "预收2027-01-13", "300.00", "预收", "状态3", std::nullopt},
        // A received period's date line keeps "预收", before the date of receipt.
        {2, "预收2027-02-13", "301.00", "实收", "状态3", Color::gray()},
        {4, "预收2027-02-13", "301.00", "实收", "状态3", Color::gray()},
        {0, "", "", "", "", std::nullopt},
        {Value(nullptr), "", "", "", "", std::nullopt},
        {"转让", "", "", "", "", std::nullopt},
    };
    shelltest::ShellScope scope;
    MyP2pAmountCell cell;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status.dump());
        // The period number is shown as "第3期".
        const MyP2pCellTexts texts = receiptPlanCellTexts(ValueRef(p2ptest::period(3, c.status)));
        EXPECT_EQ(texts, (MyP2pCellTexts{"第3期", std::nullopt, c.date, std::nullopt, std::nullopt, c.amount,
                                         c.caption, c.state, c.colour, false}));
        // Drawn in a cell that last showed an expected period of status 1.
        cell.setTexts(receiptPlanCellTexts(ValueRef(p2ptest::period(9, 1))));
        cell.setTexts(texts);
        EXPECT_EQ(p2ptest::labelWithText(cell, "第9期"), nullptr);
        EXPECT_EQ(p2ptest::labelWithText(cell, "状态9"), nullptr);
        EXPECT_EQ(p2ptest::labelWithText(cell, "900.00"), nullptr);
        EXPECT_EQ(p2ptest::labelWithText(cell, "预收2027-01-19"), nullptr);
        // A row without a colour must not leave any label in the status-1 red.
        if (!c.colour) {
            for (const auto& view : cell.contentView()->subviews()) {
                const auto label = std::dynamic_pointer_cast<platform::Label>(view);
                if (label) {
                    EXPECT_NE(label->textColor(), expected) << label->text();
                }
            }
        }
    }
    // A missing periodNo puts kMyP2pMissing inside the period wording. A missing amountReceivedF
    // leaves midOne as kMyP2pMissing.
    EXPECT_EQ(receiptPlanCellTexts(ValueRef(Value{{"status", 2}})).leftOne, "第—期");
    EXPECT_EQ(receiptPlanCellTexts(ValueRef(Value{{"status", 2}})).midOne, kMyP2pMissing);
}

TEST(MyP2pRecordDetailControllerTest, AsksForTheHoldingsPlanAndAppendsTheNextPage) {
    shelltest::ShellScope scope;
    auto& http = scope.platform.http();
    // Two pages are queued in order: periods 1 to 10, then periods 11 and 12 with status 2.
    http.respondOnce(p2ptest::kDetail, accounttest::answer(p2ptest::page(periods(1, 10), 1)));
    http.respondOnce(p2ptest::kDetail, accounttest::answer(p2ptest::page(periods(11, 2, 2), 1)));
    HoldingDetail detail(scope);
    auto& app = detail.pushed.app;
    EXPECT_TRUE(app.shows("债权资产详情"));
    for (const char* heading : {"期数/日期", "金额", "状态"}) EXPECT_TRUE(app.shows(heading)) << heading;
    const auto asked = http.requestsTo(p2ptest::kDetail);
    ASSERT_EQ(asked.size(), 1u);
    // The sign must cover every other field the request sends.
    EXPECT_TRUE(p2ptest::signedOverAll(asked[0]));
    EXPECT_EQ(p2ptest::fieldsOf(asked[0])["detailId"], "5010");
    EXPECT_EQ(p2ptest::fieldsOf(asked[0])["pageNum"], "0");
    // Every field goes out as a string, so pageNum is "0" and pageSize is "10".
    EXPECT_EQ(p2ptest::fieldsOf(asked[0])["pageSize"], "10");
    const auto table = detail.table();
    ASSERT_EQ(table->numberOfRowsInSection(0), 10);
    // The plan is a single section with one row per period, unlike the holdings list with one
    // section per holding.
    const auto third = table->cellForRowAtIndexPath({0, 2});
    ASSERT_NE(third, nullptr);
    for (const char* text : {"第3期", "预收2027-01-13", "300.00", "预收", "状态3"})
        EXPECT_NE(p2ptest::labelWithText(*third, text), nullptr) << text;

    platform::RefreshFooter::of(*table)->beginRefreshing();
    app.runUntilIdle();
    EXPECT_EQ(table->numberOfRowsInSection(0), 12);
    EXPECT_EQ(accounttest::pageOf(http.lastRequest()), 1);
    // The second page is appended, not swapped in: 10 + 2 = 12 rows, from page 1.
    EXPECT_FALSE(app.shows("(null)"));
}

TEST(MyP2pRecordDetailControllerTest, ComingBackAfterLoadMoresShowsTheFirstPageAgain) {
    shelltest::ShellScope scope;
    auto& http = scope.platform.http();
    // Answers by page number: pages 0 and 1 give periods 1 to 10 and 11 to 20, and any later page
    // gives 21 to 23.
    http.respond(p2ptest::kDetail, [](const platform::HttpRequest& request) {
        const int asked = accounttest::pageOf(request);
        return accounttest::answer(
            p2ptest::page(asked < 2 ? periods(asked * 10 + 1, 10) : periods(21, 3), 2));
    });
    HoldingDetail detail(scope);
    auto& app = detail.pushed.app;
    const auto table = detail.table();
    for (int pull = 0; pull < 2; ++pull) {
        platform::RefreshFooter::of(*table)->beginRefreshing();
        app.runUntilIdle();
    }
    // Two pull-ups make 10 + 10 + 3 = 23 rows.
    ASSERT_EQ(table->numberOfRowsInSection(0), 23);

    // Something covers the page and goes again.
    detail.pushed.stack->pushViewController(std::make_shared<platform::ViewController>(), false);
    app.runUntilIdle();
    detail.pushed.stack->popViewController(false);
    app.runUntilIdle();
    EXPECT_EQ(accounttest::pageOf(http.lastRequest()), 0);
    EXPECT_EQ(table->numberOfRowsInSection(0), 10);
    // Once scrolled back to the top, row 0 must show period 1, not a period from a later page.
    table->scrollToRowAtIndexPath({0, 0}, platform::TableViewScrollPosition::Top, false);
    app.runUntilIdle();
    const auto top = table->cellForRowAtIndexPath({0, 0});
    ASSERT_NE(top, nullptr);
    EXPECT_NE(p2ptest::labelWithText(*top, "第1期"), nullptr);
}

TEST(MyP2pRecordDetailControllerTest, APlanThatDoesNotComeSaysWhyAndKeepsWhatShows) {
    shelltest::ShellScope scope;
    auto& http = scope.platform.http();
    // Only the first request gets an answer from this queue, and it holds 2 periods.
    http.respondOnce(p2ptest::kDetail, accounttest::answer(p2ptest::page(periods(1, 2))));
    HoldingDetail detail(scope);
    auto& app = detail.pushed.app;
    ASSERT_EQ(detail.table()->numberOfRowsInSection(0), 2);
    // A refusal shows the server's msg as it stands. A connection error shows the generic busy
    // text.
    const struct {
        FakeHttpClient::Answer answer;
        const char* toast;
    } failures[] = {
        {accounttest::answer(Value{{"success", 0}, {"msg", "债权不存在"}}), "债权不存在"},
        {FakeHttpClient::Answer::failure(platform::HttpError::Connection), "系统忙，请稍后再试"},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.toast);
        http.respondOnce(p2ptest::kDetail, f.answer);
        // A pull-down that fails keeps the 2 rows already shown.
        detail.screen->headerRereshing();
        app.runUntilIdle();
        ASSERT_NE(app.hud(), nullptr);
        EXPECT_EQ(app.hud()->status, f.toast);
        EXPECT_EQ(app.hud()->mask, platform::HUDMaskType::Black);
        EXPECT_EQ(detail.table()->numberOfRowsInSection(0), 2);
    }
}
