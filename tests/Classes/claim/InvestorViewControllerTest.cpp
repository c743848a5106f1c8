/*
 * Tests how the bids page pages through claim/bidLogs.htm, how it refreshes, how it drops answers
 * that are out of date, and how each row reads. Each test queues scripted answers with
 * respondOnce, which come back in the order they were queued. It then opens the page through
 * InvestorFixture and pulls the table's footer or header to ask for more. Assertions read the
 * table, the page's pageNum and productList, and the requests the fake client recorded.
 */
#include "Classes/claim/InvestorViewController.h"

#include <gtest/gtest.h>

#include "Classes/claim/InvestorCell.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/RefreshFooter.h"
#include "Platform/UIKit/RefreshHeader.h"
#include "tests/Classes/home/HomeTestSupport.h"

using namespace std::chrono_literals;
using platform::testing::PlatformTestScope;
using platform::testing::ScreenDriver;
using Answer = platform::FakeHttpClient::Answer;

namespace {

constexpr const char* kInvestorBidLogs = "claim/bidLogs.htm";

// A page of `count` bids numbered from `first` ("13700000001", ...).
std::string bidPage(int first, int count) {
    platform::Value rows = platform::Value::array();
    for (int i = first; i < first + count; ++i) {
        char mobile[16];
        // Pads the number to eight digits, so i = 1 gives "13700000001" and i = 0 gives
        // "13700000000"; each page's numbers tell its rows apart.
        std::snprintf(mobile, sizeof mobile, "137%08d", i);
        rows.push_back({{"userName", "jj"},
                        {"bidDate", 1446000059000},
                        {"bidAmount", std::to_string(i) + "00.00"},
                        {"mobilePhone", mobile}});
    }
    // totalPage is always 2 whatever the count, so the tests below rest on how many rows come
    // back, not on this total.
    return platform::Value{{"success", 1}, {"msg", ""}, {"data", rows}, {"page", {{"totalPage", 2}}}}.dump();
}

struct InvestorFixture {
    PlatformTestScope scope;
    std::shared_ptr<InvestorViewController> page = std::make_shared<InvestorViewController>();
    std::unique_ptr<ScreenDriver> app;

    InvestorFixture() {
        hometest::installConfig();
        // The page needs a default token in the defaults before it makes any request.
        scope.defaults().setObject(platform::Value("default-token"), "defauleToken");
        page->claimSn = "JJ20261201003";
    }
    void open() {
        app = std::make_unique<ScreenDriver>(scope, page);
        app->runUntilIdle();
    }
    // The bids' table, as the page shows it.
    std::shared_ptr<platform::TableView> table() const {
        return app->findFirstIn<platform::TableView>(*page->view());
    }
    void loadMore() {
        // Pulling the footer is the user's load-more gesture; the advance lets the scripted answer
        // arrive.
        platform::RefreshFooter::of(*table())->beginRefreshing();
        app->advance(1s);
    }
    void refresh() {
        platform::RefreshHeader::of(*table())->beginRefreshing();
        app->advance(1s);
    }
    std::vector<std::string> pagesAsked() {
        std::vector<std::string> pages;
        // Each entry is the pageNum field a request carried, in the order the requests were sent.
        for (const auto& request : scope.http().requestsTo(kInvestorBidLogs))
            pages.push_back(*request.field("pageNum"));
        return pages;
    }
    // Counts table sections; these tests expect that count to equal the number of bids shown.
    int64_t rows() const { return table()->numberOfSections(); }
    std::string mobileOfRow(size_t row) const { return page->productList.at(row).mobilePhone; }
};

}  // namespace

TEST(InvestorViewControllerTest, PagesTenAtATimeAndAsksAgainForAPageThatBroughtNothing) {
    InvestorFixture f;
    f.scope.http().respondOnce(kInvestorBidLogs, Answer::ok(bidPage(1, 10)));
    f.scope.http().respondOnce(kInvestorBidLogs, Answer::ok(bidPage(11, 4)));
    // Page 2 comes back successful but empty, and the fourth answer is refused, so pageNum should
    // stay at 2 across both.
    f.scope.http().respondOnce(kInvestorBidLogs, Answer::ok(bidPage(15, 0)));
    f.scope.http().respondOnce(kInvestorBidLogs, Answer::ok(R"({"success":0,"msg":"系统维护"})"));
    f.open();
    EXPECT_EQ(f.rows(), 10);
    const auto first = f.scope.http().requestsTo(kInvestorBidLogs).front();
    EXPECT_EQ(first.field("claimSn"), "JJ20261201003");
    EXPECT_EQ(first.field("pageSize"), "10");

    f.loadMore();
    EXPECT_EQ(f.rows(), 14);
    f.loadMore();  // empty
    f.loadMore();  // refused
    EXPECT_EQ(f.rows(), 14);
    EXPECT_EQ(f.page->pageNum, 2);
    // Page 0 gives 10 rows and page 1 gives 4, so the next page is 2. The empty page and the
    // refused page both leave it at 2, which is why "2" is asked twice.
    EXPECT_EQ(f.pagesAsked(), (std::vector<std::string>{"0", "1", "2", "2"}));
    // A refused answer must not start any other request, and the hud check below shows it puts up
    // no message.
    EXPECT_EQ(f.scope.http().requestCount(), 4u) << "no message, no other request";
    EXPECT_EQ(f.app->hud(), nullptr);
}

TEST(InvestorViewControllerTest, RefreshReplacesTheRowsAndAFailedRefreshKeepsThePlace) {
    InvestorFixture f;
    f.scope.http().respondOnce(kInvestorBidLogs, Answer::ok(bidPage(1, 10)));
    f.scope.http().respondOnce(kInvestorBidLogs, Answer::ok(bidPage(11, 4)));
    f.open();
    f.loadMore();
    ASSERT_EQ(f.rows(), 14);

    // Page 0 now starts with a new bid.
    f.scope.http().respondOnce(kInvestorBidLogs, Answer::ok(bidPage(0, 10)));
    // A refresh asks for page 0 again and then points pageNum at page 1.
    f.refresh();
    EXPECT_EQ(f.rows(), 10) << "replaced, not appended";
    EXPECT_EQ(f.mobileOfRow(0), "13700000000");
    EXPECT_EQ(f.page->pageNum, 1);

    // A refresh that brings nothing keeps the rows and the next page to ask for, so the next
    // load-more does not add page 0 again.
    f.scope.http().respondOnce(kInvestorBidLogs, Answer::failure(platform::HttpError::Timeout));
    // The timed-out refresh must leave pageNum at 1. Otherwise the next load-more would ask for
    // page 0 and add rows 0 to 9 a second time.
    f.refresh();
    f.scope.http().respondOnce(kInvestorBidLogs, Answer::ok(bidPage(10, 5)));
    // bidPage(10, 5) gives numbers ending 10 to 14, which join the 0 to 9 already shown to make 15
    // distinct rows.
    f.loadMore();
    EXPECT_EQ(f.rows(), 15);
    std::set<std::string> mobiles;
    for (const auto& bid : f.page->productList) mobiles.insert(bid.mobilePhone);
    EXPECT_EQ(mobiles.size(), 15u) << "no bid shows twice";
    EXPECT_EQ(f.pagesAsked().back(), "1");

    // A refresh answered with no bids keeps the rows shown.
    f.scope.http().respondOnce(kInvestorBidLogs, Answer::ok(bidPage(0, 0)));
    f.refresh();
    EXPECT_EQ(f.rows(), 15);
}

TEST(InvestorViewControllerTest, AnswersToRequestsOlderThanARefreshAreDropped) {
    InvestorFixture f;
    f.scope.http().respondOnce(kInvestorBidLogs, Answer::ok(bidPage(1, 10)));
    f.open();
    // A slow load-more, then a refresh that answers first.
    f.scope.http().respondOnce(kInvestorBidLogs, Answer::ok(bidPage(11, 10)).after(5s));
    f.loadMore();
    f.scope.http().respondOnce(kInvestorBidLogs, Answer::ok(bidPage(0, 10)));
    f.refresh();
    f.app->advance(5s);
    EXPECT_EQ(f.rows(), 10);
    EXPECT_EQ(f.mobileOfRow(0), "13700000000");
    EXPECT_EQ(f.page->pageNum, 1);

    // Two pulls for the same page: its rows are added once.
    f.scope.http().respond(kInvestorBidLogs, Answer::ok(bidPage(10, 3)).after(2s));
    f.loadMore();
    f.loadMore();
    f.app->advance(3s);
    EXPECT_EQ(f.rows(), 13);
}

TEST(InvestorViewControllerTest, EachRowShowsTheMaskedNumberTheTimeAndTheAmount) {
    InvestorFixture f;
    platform::Value rows = platform::Value::array();
    rows.push_back({{"bidDate", 1446000059000}, {"bidAmount", "1,000.00"}, {"mobilePhone", "13700001111"}});
    // This row has no bidDate and a phone number of only ten digits, to show that a missing time
    // and a short number each leave their label blank.
    rows.push_back({{"bidAmount", "200.00"}, {"mobilePhone", "1370000111"}});
    f.scope.http().respond(kInvestorBidLogs,
                           Answer::ok(platform::Value{{"success", 1}, {"data", rows}}.dump()));
    f.open();
    ASSERT_EQ(f.rows(), 2);
    auto first =
        std::dynamic_pointer_cast<InvestorCell>(f.table()->cellForRowAtIndexPath(platform::IndexPath{0, 0}));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->userNameLB->text(), "137 **** 1111");
    EXPECT_EQ(first->dateLB->text(), "2015-10-28 10:40");
    EXPECT_EQ(first->amountLB->text(), "1,000.00");
    auto second =
        std::dynamic_pointer_cast<InvestorCell>(f.table()->cellForRowAtIndexPath(platform::IndexPath{1, 0}));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->userNameLB->text(), "") << "not an 11-character number";
    EXPECT_EQ(second->dateLB->text(), "") << "no time given: blank, not 1970";
    EXPECT_EQ(second->amountLB->text(), "200.00");

    // A reused cell keeps nothing of its earlier row.
    auto cell = std::make_shared<InvestorCell>();
    cell->setData(f.page->productList[0]);
    cell->setData(f.page->productList[1]);
    EXPECT_EQ(cell->userNameLB->text(), "");
    EXPECT_EQ(cell->dateLB->text(), "");
}
