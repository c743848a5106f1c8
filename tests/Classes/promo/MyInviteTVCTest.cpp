// The rewards list of the user's invitations: the friends' rows, the counts, the lottery button
// and the pages, on the fake HTTP client.
#include "Classes/promo/MyInviteTVC.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "Classes/promo/MyInviteCell.h"
#include "Classes/promo/MyInviteRowTexts.h"
#include "Classes/promo/PromoRoutes.h"
#include "Classes/promo/YaoqingWebViewController.h"
#include "PromoTestSupport.h"

using namespace std::chrono_literals;
using platform::FakeHttpClient;
using platform::Value;

namespace {

constexpr const char* kInviteList = "invited/userInfo.htm";
constexpr const char* kCount = "prom/getLotteryCount.htm";
constexpr int64_t kDec1 = 1796054400000;  // 2026-12-01 00:00 in China Standard Time

// Masks the phone with a four-digit suffix from n, so n = 3 gives "138****1003", and puts
// createTime one day per n after kDec1. A null invested leaves the key out, so a row can lack it
// entirely.
Value friendRow(int n, const Value& invested) {
    Value row{{"mobilePhone", "138****" + std::to_string(1000 + n)}, {"createTime", kDec1 + n * 86400000LL}};
    if (!invested.is_null()) row["invested"] = invested;
    return row;
}

// A page of the list: `rows` friends numbered from `first`, of `totalPage` pages.
Value listPage(int first, int rows, int64_t totalPage) {
    Value list = Value::array();
    // n % 2 makes the odd-numbered friends invested (1) and the even ones not (0).
    for (int n = first; n < first + rows; ++n) list.push_back(friendRow(n, n % 2));
    return Value{{"success", 1},         {"msg", ""},
                 {"listData", list},     {"pageInfo", {{"totalPage", totalPage}}},
                 {"recommNumTotal", 12}, {"recommNumTotalInvested", "6"}};
}

// A count answer carries the number of chances in msg.
Value count(const Value& chances) {
    return Value{{"success", 1}, {"msg", chances}};
}

// Lists the pageNum of every list request in order, "?" where it is missing, and checks that each
// one asked for pages of 10.
std::vector<std::string> pagesAsked(const FakeHttpClient& http) {
    std::vector<std::string> pages;
    for (const auto& request : http.requestsTo(kInviteList)) {
        pages.push_back(request.field("pageNum").value_or("?"));
        EXPECT_EQ(request.field("pageSize"), "10");
    }
    return pages;
}

}  // namespace

TEST(MyInviteTVCTest, AFriendsRowShowsTheMobileTheDayAndWhetherTheyInvested) {
    const struct {
        const char* name;
        Value row;
        const char* date;
        const char* status;
        bool invested;
    } cases[] = {
        {"invested", friendRow(0, 1), "2026-12-01", "已投资", true},
        {"invested as a text", friendRow(1, "2"), "2026-12-02", "已投资", true},
        {"not invested", friendRow(2, 0), "2026-12-03", "未投资", false},
        {"no invested", friendRow(3, Value()), "2026-12-04", "未投资", false},
        {"no createTime", Value{{"mobilePhone", "139****0000"}, {"invested", 1}}, "", "已投资", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MyInviteRowTexts texts = myInviteRowTexts(platform::ValueRef(c.row));
        EXPECT_EQ(texts.phone, c.row["mobilePhone"].get<std::string>());
        EXPECT_EQ(texts.date, c.date);
        EXPECT_EQ(texts.status, c.status);
        EXPECT_EQ(texts.invested, c.invested);
    }

    // A reused cell that showed a friend who invested loses the green.
    shelltest::ShellScope scope;
    MyInviteCell cell;
    // Taken from a fresh cell, so the colour after reuse can be compared with the one the cell
    // started with.
    const platform::Color plain = cell.investedStatusLB()->textColor();
    cell.setTexts(myInviteRowTexts(platform::ValueRef(friendRow(0, 1))));
    EXPECT_NE(cell.investedStatusLB()->textColor(), plain);
    cell.setTexts(myInviteRowTexts(platform::ValueRef(friendRow(1, 0))));
    EXPECT_EQ(cell.investedStatusLB()->text(), "未投资");
    EXPECT_EQ(cell.investedStatusLB()->textColor(), plain);
    // Friend 1's suffix is 1000 + 1.
    EXPECT_EQ(cell.phoneNumLB()->text(), "138****1001");
}

TEST(MyInviteTVCTest, TheCountsAndTheLotteryButtonFollowEachAnswer) {
    shelltest::ShellScope scope;
    auto& http = scope.platform.http();
    // respond keeps answering every request, while respondOnce answers only the next one, so each
    // later count request below can get an answer of its own.
    http.respond(kInviteList, promotest::answer(listPage(0, 3, 1)));
    http.respondOnce(kCount, promotest::answer(count(0)));
    auto screen = makeMyInviteTVC();
    promotest::Pushed pushed(scope, screen);
    auto& app = pushed.app;
    EXPECT_TRUE(app.shows("我的奖励"));
    // The totals come from recommNumTotal, a number, and recommNumTotalInvested, a string.
    EXPECT_TRUE(app.shows("12人"));
    EXPECT_TRUE(app.shows("6人"));
    EXPECT_TRUE(app.shows("138****1000"));
    // The third row is friend 2, two days after kDec1.
    EXPECT_TRUE(app.shows("2026-12-03"));
    EXPECT_EQ(http.requestsTo(kCount).at(0).field("activityCode"), "recommend");

    // No chances: "0次", the button dimmed and deaf.
    EXPECT_TRUE(app.shows("0次"));
    const auto button = std::dynamic_pointer_cast<platform::Button>(app.find("去抽奖"));
    ASSERT_TRUE(button);
    // With 0 chances the button stays at kDimmedAlpha, and a tap on it pushes nothing.
    EXPECT_DOUBLE_EQ(button->alpha(), MyInviteTVC::kDimmedAlpha);
    app.tap("去抽奖");
    app.runUntilIdle();
    EXPECT_EQ(app.visibleViewController(), screen);

    // A refused count changes nothing; a later count above 0 makes the button usable again.
    http.respondOnce(kCount, promotest::answer(Value{{"success", 0}, {"msg", "活动已结束"}}));
    // A push and pop makes this screen appear again, and each appearance asks for the count anew.
    pushed.stack->pushViewController(std::make_shared<platform::ViewController>(), false);
    pushed.stack->popViewController(false);
    app.runUntilIdle();
    EXPECT_TRUE(app.shows("0次"));
    // After the refusal the old "0次" stays, and no HUD is left on screen.
    EXPECT_FALSE(app.hud());
    http.respondOnce(kCount, promotest::answer(count(2)));
    pushed.stack->pushViewController(std::make_shared<platform::ViewController>(), false);
    pushed.stack->popViewController(false);
    app.runUntilIdle();
    EXPECT_TRUE(app.shows("2次"));
    EXPECT_DOUBLE_EQ(button->alpha(), 1.0);
    ASSERT_TRUE(app.tap("去抽奖"));
    app.runUntilIdle();
    EXPECT_TRUE(app.visible<YaoqingWebViewController>());
    EXPECT_EQ(http.requestsTo(kCount).size(), 3u) << "asked on every appearance";
}

TEST(MyInviteTVCTest, PagesMoveOnlyWhenTheyArriveAndStopAtThePageCount) {
    shelltest::ShellScope scope;
    auto& http = scope.platform.http();
    http.respond(kCount, promotest::answer(count(1)));
    bool failing = false;
    // Page p answers rows numbered from p * 10. Pages 0 and 1 have 10 rows each, page 2 has none,
    // and every answer reports a totalPage of 2.
    http.respond(kInviteList, [&](const platform::HttpRequest& request) {
        if (failing) return FakeHttpClient::Answer::failure(platform::HttpError::Timeout);
        const int page = std::stoi(request.field("pageNum").value_or("0"));
        return promotest::answer(listPage(page * 10, page < 2 ? 10 : 0, 2));
    });
    auto screen = makeMyInviteTVC();
    promotest::Pushed pushed(scope, screen);
    auto& app = pushed.app;
    auto& invite = *std::dynamic_pointer_cast<MyInviteTVC>(screen);
    auto& table = *app.findFirst<platform::TableView>();
    EXPECT_EQ(table.numberOfRowsInSection(0), 10);

    // A pull-down that fails, then a load-more: the next page, not the first again.
    failing = true;
    invite.headerRereshing();
    app.advance(900ms);
    EXPECT_EQ(pagesAsked(http).size(), 1u) << "a pull waits one second";
    // The failing pull goes out at one second and times out; the 10 rows stay.
    app.advance(200ms);
    app.advance(5s);
    failing = false;
    // After the failed pull-down, load-more asks for page 1, not page 0 again, so a failed answer
    // does not move the page number.
    invite.footerRereshing();
    app.advance(1100ms);
    EXPECT_EQ(table.numberOfRowsInSection(0), 20);
    EXPECT_TRUE(app.shows("138****1000"));

    // A failed load-more is asked again; then the count stops the pages.
    failing = true;
    // This load-more asks for page 2 and fails. The first pull of the loop asks for page 2 again
    // and gets no rows, and the other two send nothing, so the table keeps 20 rows.
    invite.footerRereshing();
    app.advance(1100ms);
    app.advance(5s);
    failing = false;
    for (int pull = 0; pull < 3; ++pull) {
        invite.footerRereshing();
        app.advance(1100ms);
    }
    EXPECT_EQ(table.numberOfRowsInSection(0), 20);
    EXPECT_EQ(pagesAsked(http), (std::vector<std::string>{"0", "0", "1", "2", "2"}));

    // A pull-down that arrives replaces the rows.
    invite.headerRereshing();
    app.advance(1100ms);
    EXPECT_EQ(table.numberOfRowsInSection(0), 10);
}
