// Every list screen, filled with more rows than a screen holds and scrolled to its end on a
// common and on the narrowest phone: its last row stands whole between the navigation bar and
// the bottom of the screen (or the tab bar), where it can be read. A list made for the whole
// screen and laid out below the bar would keep it a bar's height below the screen.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/account/MyP2pRecordDetailController.h"
#include "Classes/account/RedeemDetailController.h"
#include "Classes/account/RedeemRootRecordController.h"
#include "Classes/account/RedeemViewController.h"
#include "Classes/account/ReturnRootRecordController.h"
#include "Classes/account/TradRecordController.h"
#include "Classes/claim/InvestorViewController.h"
#include "Classes/fund/FoundationBuyViewController.h"
#include "Classes/fund/FoundationDetailController.h"
#include "Classes/fund/FoundationViewController.h"
#include "Classes/fund/FundOrderTexts.h"
#include "Classes/fund/FundRoutes.h"
#include "Classes/fund/RansomRecordController.h"
#include "Classes/funding/FundingRoutes.h"
#include "Classes/model/JsonNumber.h"
#include "Classes/products/MasterViewController.h"
#include "Classes/promo/AboutViewController.h"
#include "Classes/promo/AwardViewController.h"
#include "Classes/promo/EleTicketViewController.h"
#include "Classes/promo/HongBaoController.h"
#include "Classes/promo/MessageViewController.h"
#include "Classes/promo/PromoRoutes.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/shell/MainNavigationController.h"
#include "Platform/UIKit/SegmentedControl.h"
#include "Platform/UIKit/TabBar.h"
#include "Platform/UIKit/TabBarController.h"
#include "tests/Classes/account/AccountTestSupport.h"
#include "tests/Classes/account/MyP2pTestSupport.h"
#include "tests/Classes/fund/FundAccountTestSupport.h"
#include "tests/Classes/fund/FundTestSupport.h"
#include "tests/Classes/products/ProductListTestSupport.h"
#include "tests/Classes/promo/PromoTestSupport.h"

// Named, not anonymous: the test programs are built in unity, one file after another.
namespace listends {

using namespace std::chrono_literals;
using platform::FakeHttpClient;
using platform::Rect;
using platform::Value;
using platform::ViewController;
using platform::testing::ScreenDriver;

// Each list's answers carry this many rows, so every list is taller than the screen and must be
// scrolled to reach its end; only 回款详情 uses 24 rows of its own.
constexpr int kRows = 25;

// `count` rows made by `row(n)`.
template <class Row>
Value rows(int count, Row row) {
    // Calls `row` for n = 0 to count - 1 and appends each result in order; a count of zero or less
    // gives an empty array.
    Value all = Value::array();
    for (int n = 0; n < count; ++n) all.push_back(row(n));
    return all;
}

// The body is serialized with `dump()` and served as a successful answer, so the screen parses it
// as it would parse a server's text.
FakeHttpClient::Answer answer(const Value& body) {
    return FakeHttpClient::Answer::ok(body.dump());
}

// A counted page of the promotion and fund lists: `data` and the page count inside `msg`.
Value countedPage(const Value& data) {
    // The rows go under `msg.data`, and `msg.page.totalPage` is 0 in every counted page built
    // here.
    return Value{{"success", 1}, {"msg", {{"page", {{"totalPage", 0}}}, {"data", data}}}};
}

// A record list of the API client: the rows at the top level, one page of them.
FakeHttpClient::Answer firstPageOnly(const Value& data, const platform::HttpRequest& request) {
    // Only page 0 gets the rows; any later page gets an empty array, so a list that asks for more
    // when scrolled gets nothing new and its end stays at the same last row.
    const bool first = accounttest::pageOf(request) == 0;
    return answer(Value{{"success", 1}, {"msg", "ok"}, {"data", first ? data : Value::array()}});
}

// A hot claim as the investment tab's first list shows it.
Value hotClaim(int n) {
    // Row n has id 1000 + n and claim number "JJ" + (1000 + n); for n = 3 that is 1003, "JJ1003"
    // and title 聚财鲸·3个月. Its effective time is one second before now, with the system date at now.
    return Value{{"id", 1000 + n},
                 {"isValidX", "1"},
                 {"effectiveTime", liststest::nowMs() - 1000},
                 {"sysDate", liststest::nowMs()},
                 {"titleDisName", "聚财鲸·" + std::to_string(n) + "个月"},
                 {"asMobileLogoUrl", ""},
                 {"titleName", "jucaijing"},
                 {"claimSn", "JJ" + std::to_string(1000 + n)},
                 {"yieldRate", 8.5},
                 {"duration", 30},
                 {"durationUnit", 1},
                 {"claimStatus", 0},
                 {"bidPercentage", 40}};
}

// A finger on a segment of the investment tab's control.
void tapSegment(ScreenDriver& app, int index) {
    // A failed assertion here returns only from this function, and the test goes on without the
    // tap.
    const auto control = app.findFirst<platform::SegmentedControl>();
    ASSERT_TRUE(control);
    // The control's bounds are converted to window coordinates, the space `tapAt` uses.
    const Rect frame = control->convertRectToView(control->bounds(), nullptr);
    // Every segment gets an equal share of the width. For a control 300 wide at x = 10 with three
    // segments, index 1 is tapped at x = 10 + 100 × 1.5 = 160, the middle of the second segment.
    const double width = frame.width() / double(control->numberOfSegments());
    app.tapAt({frame.minX() + width * (index + 0.5), frame.midY()});
}

template <class Screen>
std::shared_ptr<Screen> scene(const char* storyboard, const char* identifier) {
    // Makes the scene with identifier `identifier` from the storyboard named `storyboard`, as the
    // type `Screen`.
    return platform::Storyboard::named(storyboard)->instantiate<Screen>(identifier);
}

// `Shown` installs `answers` before it calls `make`, and it calls `open` only after the first
// settle, so the server's rows are ready when the screen first asks for them.
struct ListScreen {
    const char* name;
    // The server's answers, with more rows than a screen holds.
    std::function<void(FakeHttpClient&)> answers;
    // Builds a new screen on each call, once for each phone size.
    std::function<std::shared_ptr<ViewController>()> make;
    // How the user goes on from the screen pushed to the list, when it is not the list itself.
    std::function<void(ScreenDriver&)> open = [](ScreenDriver&) {};
    // The list is a tab's root, above the tab bar, rather than pushed over another screen.
    bool tabRoot = false;
};

// Entries whose `answers` does nothing register no answers. The last three share
// MasterViewController as a tab root and differ only in the counts they serve and the segment
// tapped.
const ListScreen kScreens[] = {
    {"现金红包",
     [](FakeHttpClient& http) {
         http.respond(
             HongBaoController::kListPath,
             answer(countedPage(rows(kRows, [](int n) { return promotest::packet(8000 + n, 50, 2); }))));
     },
     [] { return makeHongBaoController(); }},
    {"现金红包 chosen for an order",
     [](FakeHttpClient& http) {
         // The chooser gets an order number, an amount and a callback that ignores what is chosen;
         // its rows come from the choose path, not the list path.
         http.respond(
             HongBaoController::kChoosePath,
             answer(countedPage(rows(kRows, [](int n) { return promotest::packet(8000 + n, 50, 2); }))));
     },
     [] { return makeRedPacketChooser("JJ20261201005", "1000", [](const auto&, const auto&) {}); }},
    {"电子券",
     [](FakeHttpClient& http) {
         http.respond(EleTicketViewController::kPath, answer(countedPage(rows(kRows, [](int n) {
                          return Value{{"merchantName", "星巴克"},
                                       {"typeName", "代金券"},
                                       {"value", "30"},
                                       {"eCouponCode", "EC" + std::to_string(1000 + n)},
                                       {"effectiveTimeStr", "2027-01-31"},
                                       {"colorName", "green"},
                                       {"status", 1}};
                      }))));
     },
     [] { return makeEleTicketViewController(); }},
    {"鲸鲸券",
     [](FakeHttpClient& http) {
         // The coupon rows carry their effective and expiry times as 64-bit millisecond values.
         http.respond("pay/pagecoupon/list.htm", answer(countedPage(rows(kRows, [](int n) {
                          return Value{{"id", 7000 + n},
                                       {"type", "1"},
                                       {"amount", 20},
                                       {"status", 2},
                                       {"code", "JJQ" + std::to_string(7000 + n)},
                                       {"desc", "投资满1000元可用"},
                                       {"effectiveTime", int64_t(1793462400000)},
                                       {"expireTime", int64_t(1814284800000)}};
                      }))));
     },
     [] { return std::make_shared<AwardViewController>(); }},
    {"活动中心", [](FakeHttpClient&) {},
     [] {
         // 活动中心 takes its rows as an argument to its factory, not from the server: kRows entries
         // under `msg`.
         return makeActiveController(Value{
             {"success", 1},
             {"msg", rows(kRows, [](int n) {
                  return Value{{"name", "活动" + std::to_string(n)}, {"url", "https://m.test/activity.htm"}};
              })}});
     }},
    {"消息中心", [](FakeHttpClient&) {}, [] { return makeMessageViewController(); }},
    {"关于我们", [](FakeHttpClient&) {}, [] { return std::make_shared<AboutViewController>(); }},
    {"发现", [](FakeHttpClient&) {}, [] { return makeDiscoverTableViewController(); }},
    {"基金详情",
     [](FakeHttpClient& http) {
         // The fund detail screen reads the fund account answer as well as the record, so both
         // paths are answered.
         http.respond(fundtest::kAccountPath, answer(fundtest::account(true)));
         http.respond(FoundationDetailController::kPath,
                      answer(Value{{"success", 1}, {"msg", fundtest::record()}}));
     },
     [] {
         // The product and period are set before the screen is shown, so its first request carries
         // them.
         auto screen = std::make_shared<FoundationDetailController>();
         screen->productId = "101";
         screen->periodNo = "002";
         return screen;
     }},
    {"基金投资",
     [](FakeHttpClient& http) {
         http.respond(fundtest::kAccountPath, answer(fundtest::account(true, false)));
         http.respond(FoundationBuyViewController::kOrderInfoPath,
                      answer(Value{{"success", 1}, {"msg", {{"cashBalance", 300}}}}));
     },
     [] {
         auto screen = std::make_shared<FoundationBuyViewController>();
         screen->amount = "1000";
         screen->foundationDic = fundtest::record();
         return screen;
     }},
    {"基金账户 我持有的",
     [](FakeHttpClient& http) {
         // All kRows orders sit in one group under a single date, so the list is one long section.
         std::vector<Value> orders;
         for (int n = 0; n < kRows; ++n) orders.push_back(fundaccounttest::order(std::to_string(n)));
         http.respond(fundaccounttest::kHold, answer(fundaccounttest::groupsPage({{"2026-12-01", orders}})));
     },
     [] { return makeFoundationAccountController("12,345.67", "123.45"); }},
    {"基金订单详情",
     [](FakeHttpClient& http) {
         http.respond(fundaccounttest::kLog, answer(countedPage(rows(kRows, [](int n) {
                          // 86400000 ms is one day, so row n is dated n days after `kDec1`. Row 2,
                          // for example, is `kDec1` + 172800000.
                          return Value{{"dataTime", fundaccounttest::kDec1 + n * 86400000LL},
                                       {"interest", "0.86"},
                                       {"description", "收益" + std::to_string(n)}};
                      }))));
     },
     [] {
         auto screen = std::make_shared<RansomRecordController>();
         // The screen takes its values as a list of strings, in the order its `setArguments` reads
         // them; `kIsFromMy` comes last.
         screen->setArguments({"9001", "鲸鲸七日盈第002期", "1,000.00", "4.50", "7",
                               std::to_string(fundaccounttest::kDec1), "", "1", kIsFromMy});
         return screen;
     }},
    {"我的奖励",
     [](FakeHttpClient& http) {
         http.respond("invited/userInfo.htm",
                      answer(Value{{"success", 1},
                                   {"msg", ""},
                                   {"listData", rows(kRows,
                                                     [](int n) {
                                                         // The `invested` field alternates 0, 1, 0, … with n.
                                                         // The totals beside the list are served as a number
                                                         // (kRows) and a string ("6").
                                                         return Value{{"mobilePhone",
                                                                       "138****" + std::to_string(1000 + n)},
                                                                      {"invested", n % 2}};
                                                     })},
                                   {"pageInfo", {{"totalPage", 1}}},
                                   {"recommNumTotal", kRows},
                                   {"recommNumTotalInvested", "6"}}));
     },
     [] { return makeMyInviteTVC(); }},
    {"投资赎回", [](FakeHttpClient&) {},
     [] { return scene<ViewController>("Main", "ReturnViewController"); }},
    {"赎回记录", [](FakeHttpClient&) {}, [] { return scene<ViewController>("Main", "ReturnViewController"); },
     [](ScreenDriver& app) { EXPECT_TRUE(app.tap("赎回记录")); }},
    {"资产总览", [](FakeHttpClient&) {}, [] { return scene<ViewController>("Main", "AssetViewController"); }},
    {"回款计划",
     [](FakeHttpClient& http) {
         // The rows are built once and captured by value, so each request to the path answers from
         // the same array.
         const Value data = rows(kRows, [](int n) { return accounttest::receive(n); });
         http.respond("inverstment/listReceive.htm",
                      [data](const platform::HttpRequest& request) { return firstPageOnly(data, request); });
     },
     [] { return scene<ViewController>("Main", "RedeemViewController"); }},
    {"投资记录",
     [](FakeHttpClient& http) {
         // The receive list answers with `accounttest::listPage(0, 1, accounttest::receive)`.
         // Tapping 投资记录 in `open` then brings up the bid log list, which is the one that gets the
         // kRows rows.
         http.respond("inverstment/listReceive.htm",
                      answer(accounttest::listPage(0, 1, accounttest::receive)));
         const Value data = rows(kRows, [](int n) { return accounttest::bid(n); });
         http.respond("inverstment/bidLogs.htm",
                      [data](const platform::HttpRequest& request) { return firstPageOnly(data, request); });
     },
     [] { return scene<ViewController>("Main", "RedeemViewController"); },
     [](ScreenDriver& app) { EXPECT_TRUE(app.tap("投资记录")); }},
    {"回款详情",
     [](FakeHttpClient& http) {
         http.respond("inverstment/receiveInfo.htm",
                      answer(Value{{"success", 1},
                                   {"msg",
                                    {{"duration", 24},
                                     {"durationUnit", false},
                                     {"rate", "12"},
                                     {"inverstmentAmountF", "10,000.00"},
                                     {"anticipatedIncomeF", "600.00"},
                                     {"progressBar", 50},
                                     {"receiveLogs", rows(24,
                                                          [](int n) {
                                                              // Periods are numbered 1 to 24, one per row.
                                                              return Value{{"periodNo", n + 1},
                                                                           {"amountF", "100.00"},
                                                                           {"expireDate", "2027-01-28"},
                                                                           {"incomeDate", ""},
                                                                           {"status", 1}};
                                                          })},
                                     {"claimStatus", 6},
                                     {"claimType", 1}}}}));
     },
     [] {
         // The scene comes from the storyboard; its claim number and detail id are set before it
         // is shown, so it can ask for that detail.
         auto screen = scene<RedeemDetailController>("Main", "RedeemDetailController");
         screen->recevie.claimSn = "JJ20261201003";
         screen->recevie.detailId = JsonNumber(5001);
         return screen;
     }},
    {"交易记录",
     [](FakeHttpClient& http) {
         const Value data = rows(kRows, [](int n) { return accounttest::tradeLog(n); });
         http.respond("asset/tradeLogs.htm",
                      [data](const platform::HttpRequest& request) { return firstPageOnly(data, request); });
     },
     [] { return scene<ViewController>("Main", "TradRecordController"); }},
    {"债权资产详情",
     [](FakeHttpClient& http) {
         std::vector<Value> periods;
         // Periods run from 1 to kRows, all with the same second argument.
         for (int n = 1; n <= kRows; ++n) periods.push_back(p2ptest::period(n, 1));
         http.respond(p2ptest::kDetail, answer(p2ptest::page(periods)));
     },
     [] {
         auto screen = std::make_shared<MyP2pRecordDetailController>();
         screen->setDetailId("5010");
         return screen;
     }},
    {"投资人",
     [](FakeHttpClient& http) {
         http.respond("claim/bidLogs.htm",
                      answer(Value{{"success", 1},
                                   {"msg", ""},
                                   {"data", rows(kRows,
                                                 [](int n) {
                                                     // Each row differs only in its phone string, which
                                                     // is "13700000" followed by 100 + n.
                                                     return Value{{"userName", "jj"},
                                                                  {"bidDate", 1446000059000},
                                                                  {"bidAmount", "100.00"},
                                                                  {"mobilePhone",
                                                                   "13700000" + std::to_string(100 + n)}};
                                                 })},
                                   {"page", {{"totalPage", 1}}}}));
     },
     [] {
         // The investor list is asked for under this claim number.
         auto screen = std::make_shared<InvestorViewController>();
         screen->claimSn = "JJ20261201003";
         return screen;
     }},
    {"绑定银行卡", [](FakeHttpClient&) {}, [] { return makeRealBindCardViewController("", ""); }},
    {"热门推荐",
     [](FakeHttpClient& http) {
         // Both counts are kRows, and the hot list gets kRows claims; the list is the segment
         // shown first, so `open` does nothing.
         http.respond(
             liststest::kCountPath,
             liststest::json({{"success", 1}, {"showFpList", 1}, {"count", kRows}, {"hotCount", kRows}}));
         Value hot = Value::array();
         for (int n = 1; n <= kRows; ++n) hot.push_back(hotClaim(n));
         http.respond(
             liststest::kHotPath,
             liststest::json({{"success", 1}, {"msg", {{"jjb", {{"yieldRate", "4.2"}}}, {"claims", hot}}}}));
     },
     [] { return scene<ViewController>("Main", "MasterViewController"); }, [](ScreenDriver&) {}, true},
    {"债权产品",
     [](FakeHttpClient& http) {
         // Here only the claim count is kRows. The hot answer has no claims, and the claim path
         // serves the kRows rows shown after segment 1 is tapped.
         http.respond(
             liststest::kCountPath,
             liststest::json({{"success", 1}, {"showFpList", 1}, {"count", kRows}, {"hotCount", 1}}));
         http.respond(liststest::kHotPath,
                      liststest::json({{"success", 1}, {"msg", {{"jjb", {{"yieldRate", "4.2"}}}}}}));
         http.respond(liststest::kClaimsPath, liststest::claimPage(liststest::claimRows(1, kRows), 1));
     },
     [] { return scene<ViewController>("Main", "MasterViewController"); },
     [](ScreenDriver& app) { tapSegment(app, 1); }, true},
    {"公募基金",
     [](FakeHttpClient& http) {
         http.respond(liststest::kCountPath,
                      liststest::json({{"success", 1}, {"showFpList", 1}, {"count", 1}, {"hotCount", 1}}));
         http.respond(liststest::kHotPath,
                      liststest::json({{"success", 1}, {"msg", {{"jjb", {{"yieldRate", "4.2"}}}}}}));
         // Only the fund path gets kRows rows, shown after segment 2 is tapped.
         http.respond(FoundationViewController::kPath, answer(fundtest::page(0, kRows, 0)));
     },
     [] { return scene<ViewController>("Main", "MasterViewController"); },
     [](ScreenDriver& app) { tapSegment(app, 2); }, true},
};

// The screen on a stack of the app, pushed over another screen or as a tab's root.
class Shown {
public:
    // Both tokens are stored before any answer is installed or any screen is made.
    Shown(shelltest::ShellScope& scope, const ListScreen& list, platform::Size size) {
        scope.platform.defaults().setObject(Value("default-token"), SessionKey::defauleToken);
        scope.platform.defaults().setObject(Value("login-token"), SessionKey::loginToken);
        list.answers(scope.platform.http());
        if (list.tabRoot) {
            // As the app's tab shell has it: an opaque bar, above which the tabs' screens end.
            auto tabs = std::make_shared<platform::TabBarController>();
            // An opaque tab bar, so the tab's screens end at the bar's top, which `readable()`
            // takes as the bottom.
            tabs->tabBar().setTranslucent(false);
            // The driver is made on the tab bar controller before the tab's stack is given to it.
            app_ = std::make_unique<ScreenDriver>(scope.platform, tabs, size);
            tabs->setViewControllers({std::make_shared<MainNavigationController>(list.make())});
        } else {
            // A plain screen at the bottom of the stack, so the list is pushed over another
            // screen, as it is in the app. The push is not animated.
            stack_ = std::make_shared<MainNavigationController>(std::make_shared<ViewController>());
            app_ = std::make_unique<ScreenDriver>(scope.platform, stack_, size);
            stack_->pushViewController(list.make(), false);
        }
        // The screen settles before `open` acts on it, and again after, so a list reached through
        // `open` has also loaded and laid out its rows.
        settle();
        list.open(*app_);
        settle();
    }

    // The driver lives as long as this `Shown`.
    ScreenDriver& app() { return *app_; }

    // The list: of the tables showing, the one that takes most of the screen.
    std::shared_ptr<platform::TableView> list() {
        // A table wholly off screen has zero area and is never picked, and a tie keeps the table
        // found first. If no table shows, the result is null.
        std::shared_ptr<platform::TableView> best;
        double most = 0;
        for (const auto& table : app_->findAll<platform::TableView>()) {
            const Rect shows = onScreen(*table);
            if (shows.width() * shows.height() > most) {
                most = shows.width() * shows.height();
                best = table;
            }
        }
        return best;
    }

    // Where the user can read: below the navigation bar, above the screen's bottom or the
    // tab bar.
    Rect readable() {
        // The bottom is the window's bottom, unless a tab bar is found; then it is the tab bar's
        // top on screen.
        Rect window = app_->window().bounds();
        double bottom = window.maxY();
        if (const auto bar = app_->findFirst<platform::TabBar>()) bottom = onScreen(*bar).minY();
        // The top is fixed at the status bar's height plus the navigation bar's, and the height
        // runs from that top down to the bottom found above.
        return {0, platform::kStatusBarHeight + platform::NavigationBar::kHeight, window.width(),
                bottom - platform::kStatusBarHeight - platform::NavigationBar::kHeight};
    }

    Rect onScreen(const platform::View& view) {
        // The view's bounds in window coordinates, cut to the window, so any part off screen does
        // not count.
        return view.convertRectToView(view.bounds(), nullptr).intersection(app_->window().bounds());
    }

private:
    // Runs queued work, lets two seconds pass for timed loads, then runs the work they queued.
    void settle() {
        app_->runUntilIdle();
        // The lists that wait a second before they ask, and the rows that come 0.4 s later.
        app_->advance(2s);
        app_->runUntilIdle();
    }

    // Stays null when the list is a tab's root; only the pushed case keeps its stack here.
    std::shared_ptr<MainNavigationController> stack_;
    std::unique_ptr<ScreenDriver> app_;
};

TEST(ListEndsTest, EveryListScrolledToItsEndShowsItsLastRowWhole) {
    // A common phone size and the narrowest, in points.
    const platform::Size sizes[] = {{375, 667}, {320, 568}};
    for (const auto& size : sizes) {
        for (const auto& screen : kScreens) {
            SCOPED_TRACE(std::string(screen.name) + " at " + std::to_string(int(size.width)) + " x " +
                         std::to_string(int(size.height)));
            // A new scope for each screen and size, so defaults and answers from one case do not
            // carry into the next.
            shelltest::ShellScope scope;
            Shown shown(scope, screen, size);
            const auto table = shown.list();
            ASSERT_TRUE(table) << "no list shows";
            // Starts at the last section and skips back over empty ones. With sections of 25 and 0
            // rows it ends at section 0; if every section is empty it ends at -1.
            int64_t section = table->numberOfSections() - 1;
            while (section >= 0 && table->numberOfRowsInSection(section) == 0) --section;
            ASSERT_GE(section, 0) << "the list has no rows";
            // The last row of the last section that has rows.
            const platform::IndexPath last{section, table->numberOfRowsInSection(section) - 1};

            // Scrolls to the largest offset the table allows. Running the loop then lets the table
            // lay out the cells for that offset.
            table->setContentOffset(table->maximumContentOffset());
            shown.app().runUntilIdle();
            // The table gives no cell for a row that is not laid out in view, so a null cell means
            // the end cannot be reached.
            const auto cell = table->cellForRowAtIndexPath(last);
            ASSERT_TRUE(cell) << "the last row is not in view";
            // The row's frame in window coordinates, the same space as the readable rect.
            const Rect row = cell->convertRectToView(cell->bounds(), nullptr);
            const Rect readable = shown.readable();
            // Half a point of slack allows for rounding. A row ending at 620.3 against a readable
            // bottom of 620 passes; one ending at 650 fails, and the message reports 30 points.
            EXPECT_LE(row.maxY(), readable.maxY() + 0.5)
                << "the last row ends " << row.maxY() - readable.maxY() << " points below where it reads";
            EXPECT_GE(row.minY(), readable.minY() - 0.5) << "the last row starts under the bar";
        }
    }
}

}  // namespace listends
