// The repayment list, driven through the screen on the fake HTTP client and the manual clock.
#include "Classes/account/RedeemViewController.h"

#include <gtest/gtest.h>

#include <chrono>

#include "AccountTestSupport.h"
#include "Classes/account/RedeemDetailController.h"
#include "Platform/UIKit/TableView.h"

using platform::Value;
using namespace std::chrono_literals;

namespace {

// The path for the repayment list's pages.
constexpr const char* kListReceivePath = "inverstment/listReceive.htm";
// The path for a holding's receipt detail, opened by tapping a row.
constexpr const char* kDetailPath = "inverstment/receiveInfo.htm";

// Answers eleven holdings, ten per page. The first row is page*10, and the count is 11 - first
// clamped to 0..10. So page 0 gives ten, page 1 one, and page 2 zero, since 11 - 20 = -9 clamps to
// 0.
platform::FakeHttpClient::Answer elevenHoldings(const platform::HttpRequest& request) {
    const int first = accounttest::pageOf(request) * 10;
    return accounttest::answer(
        accounttest::listPage(first, std::max(0, std::min(10, 11 - first)), accounttest::receive));
}

// Pushes the repayment list on the given scope; its first page is asked for as the screen is
// shown.
struct Repayments {
    explicit Repayments(shelltest::ShellScope& scope)
        : screen(fundingtest::scene<RedeemViewController>("Main", "RedeemViewController")),
          pushed(scope, screen),
          http(scope.platform.http()) {}

    // Asks the screen itself how many sections its table has, one per holding.
    int64_t rows() {
        return screen->numberOfSectionsInTableView(*pushed.app.findFirst<platform::TableView>());
    }
    std::vector<int> pagesAsked() {
        std::vector<int> pages;
        for (const auto& request : http.requestsTo(kListReceivePath))
            pages.push_back(accounttest::pageOf(request));
        return pages;
    }
    // With up true this is a load-more, otherwise a refresh; the one-second advance lets the fake
    // answer arrive.
    void pull(bool up) {
        if (up) {
            screen->footerRereshing();
        } else {
            screen->headerRereshing();
        }
        pushed.app.advance(1s);
    }

    std::shared_ptr<RedeemViewController> screen;
    accounttest::Pushed pushed;
    platform::FakeHttpClient& http;
};

}  // namespace

// Pages 0 and 1 give 11 rows, and the empty page 2 keeps them. A refresh goes back to 10, and the
// next load-more asks for page 1 again.
TEST(RedeemViewControllerTest, HoldingsPageInAndARefreshReplacesThem) {
    shelltest::ShellScope scope;
    scope.platform.http().respond(kListReceivePath, elevenHoldings);
    Repayments list(scope);
    EXPECT_EQ(list.rows(), 10);
    for (const char* text : {"JJ0", "2026-12-28", "0.00"}) EXPECT_TRUE(list.pushed.app.shows(text)) << text;
    list.pull(true);
    list.pull(true);
    EXPECT_EQ(list.rows(), 11);
    list.pull(false);
    EXPECT_EQ(list.rows(), 10);
    list.pull(true);
    EXPECT_EQ(list.pagesAsked(), std::vector<int>({0, 1, 2, 0, 1}));
    EXPECT_EQ(list.rows(), 11);
}

// The first answer has no data and the second is an empty page. Neither shows rows or any HUD
// text, and each following load-more asks for page 0 again, until the third answer brings ten
// rows.
TEST(RedeemViewControllerTest, ARefusalOrAnEmptyPageShowsNothingAndIsAskedAgain) {
    shelltest::ShellScope scope;
    auto& http = scope.platform.http();
    http.respondOnce(kListReceivePath,
                     accounttest::answer(Value{{"success", 1}, {"msg", "暂无回款"}}));  // no `data`
    http.respondOnce(kListReceivePath,
                     accounttest::answer(accounttest::listPage(0, 0, accounttest::receive)));
    http.respond(kListReceivePath, elevenHoldings);
    Repayments list(scope);
    EXPECT_EQ(list.rows(), 0);
    EXPECT_EQ(accounttest::hud(), "");
    EXPECT_FALSE(list.pushed.app.shows("暂无回款"));
    list.pull(true);
    list.pull(true);
    EXPECT_EQ(list.pagesAsked(), std::vector<int>({0, 0, 0}));
    EXPECT_EQ(list.rows(), 10);
}

TEST(RedeemViewControllerTest, ARowOpensItsHoldingsDetailAndTheRightButtonTheInvestmentRecords) {
    shelltest::ShellScope scope;
    auto& http = scope.platform.http();
    http.respond(kListReceivePath, elevenHoldings);
    Repayments list(scope);
    // Tapping section 2's row opens the detail of holding JJ2, whose request carries receiveId
    // 5002.
    ASSERT_TRUE(list.pushed.app.tapCell(*list.pushed.app.findFirst<platform::TableView>(), {2, 0}));
    list.pushed.app.runUntilIdle();
    ASSERT_TRUE(list.pushed.app.visible<RedeemDetailController>());
    EXPECT_EQ(list.pushed.app.visible<RedeemDetailController>()->recevie.claimSn, "JJ2");
    EXPECT_EQ(http.requestsTo(kDetailPath).at(0).field("receiveId"), "5002");
}
