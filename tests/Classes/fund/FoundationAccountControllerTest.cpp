// The fund account page and its three order lists, on the fake HTTP client.
#include "Classes/fund/FoundationAccountController.h"

#include <gtest/gtest.h>

#include "Classes/common/Tools.h"
#include "Classes/fund/FundOrderTexts.h"
#include "Classes/fund/RansomRecordController.h"
#include "Classes/session/SessionKeys.h"
#include "FundAccountTestSupport.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/RefreshFooter.h"
#include "Platform/UIKit/RefreshHeader.h"

using platform::FakeHttpClient;
using platform::Value;

namespace {

// All three list paths answer with an empty page, so any list that loads is answered. Tests then
// count requests to see which lists loaded.
void answerAllEmpty(shelltest::ShellScope& scope) {
    for (const char* path : {fundaccounttest::kHold, fundaccounttest::kRecord, fundaccounttest::kRepurchase})
        scope.platform.http().respond(path, fundtest::answer(fundaccounttest::kEmptyPage));
}

}  // namespace

// The totals are shown as given in the account, and only the first tab's list is asked when the
// page opens.
TEST(FoundationAccountControllerTest, ShowsTheTotalsAsGivenAndLoadsEachListOnItsTabsFirstVisit) {
    shelltest::ShellScope scope;
    scope.platform.defaults().setObject(Value("login-token"), SessionKey::loginToken);
    answerAllEmpty(scope);
    fundaccounttest::Account account(scope);
    auto& app = account.app();
    EXPECT_TRUE(app.shows("基金账户"));
    EXPECT_TRUE(app.shows("12,345.67"));
    EXPECT_TRUE(app.shows("123.45"));
    EXPECT_TRUE(app.shows("本金/收益"));

    // Only the holdings list asks, once, signed over everything it sends.
    ASSERT_EQ(account.http.requestCount(), 1u);
    const auto hold = account.http.requestsTo(fundaccounttest::kHold);
    ASSERT_EQ(hold.size(), 1u);
    // The sent fields are rebuilt without "sign" and signed again, so the signature must cover
    // every other field the request carries.
    Value fields = Value::object();
    for (const auto& [key, value] : hold[0].fields) fields[key] = value;
    // Holdings paging starts at page 0 with 10 rows per page.
    EXPECT_EQ(fields["pageNum"], "0");
    EXPECT_EQ(fields["pageSize"], "10");
    EXPECT_EQ(fields["token"], "login-token");
    const std::string sign = fields["sign"].get<std::string>();
    fields.erase("sign");
    EXPECT_EQ(sign, Tools::signPara(fields));

    // The first tap on the purchase tab loads its list exactly once.
    ASSERT_TRUE(app.tap("申购纪录"));
    EXPECT_EQ(account.http.requestsTo(fundaccounttest::kRecord).size(), 1u);
    EXPECT_TRUE(app.shows("投资金额"));
    // A swipe that settles on the third page makes its list.
    app.drag({300, 500}, {100, 500}, 8);
    app.runUntilIdle();
    // The third tab has index 2.
    EXPECT_EQ(account.screen->selectedTab(), 2u);
    EXPECT_EQ(account.http.requestsTo(fundaccounttest::kRepurchase).size(), 1u);
    // Below the bar, the list ends at the screen's bottom.
    EXPECT_EQ(account.table(2)->superview()->frame(), (platform::Rect{750, 60, 375, 667 - 64 - 140 - 60}));

    // Re-tapping the current tab or returning to loaded tabs sends no further request, so the
    // total stays at the three first loads.
    for (const char* tab : {"我持有的", "我持有的", "赎回纪录", "申购纪录"}) ASSERT_TRUE(app.tap(tab));
    EXPECT_EQ(account.http.requestCount(), 3u) << "revisits and re-taps ask nothing";
}

// With empty totals the heading still shows, no "(null)" appears, and no extra request is made to
// fill them.
TEST(FoundationAccountControllerTest, TotalsNotGivenStayBlank) {
    shelltest::ShellScope scope;
    answerAllEmpty(scope);
    fundaccounttest::Account account(scope, "", "");
    EXPECT_TRUE(account.app().shows("总金额(元)"));
    EXPECT_FALSE(account.app().shows("(null)"));
    EXPECT_EQ(account.http.requestCount(), 1u) << "nothing is asked to fill them";
}

// fundOrderRowTexts turns one record into row texts without building a screen. Holdings map
// productDetailStatus 1 to 6 to their own words and anything else, or nothing, to "还款结束"; the text
// "2" counts like the number 2. Purchases give "gou" for 2, "cha" for 3 and "募集中" otherwise.
// Redemptions give "成功" for 1 and "待回款" otherwise. Interest shows only for holdings, and purchase
// rows never open a detail.
TEST(FoundationAccountControllerTest, RowTextsAndStatusesOfTheThreeLists) {
    using K = FundOrderKind;
    const struct {
        K kind;
        Value extra;
        const char* amount;
        const char* status;
        const char* icon;
    } cases[] = {
        {K::holdings, {{"productDetailStatus", 1}}, "1,000.00", "募集中", ""},
        {K::holdings, {{"productDetailStatus", "2"}}, "1,000.00", "已满额", ""},
        {K::holdings, {{"productDetailStatus", 3}}, "1,000.00", "封闭期", ""},
        {K::holdings, {{"productDetailStatus", 4}}, "1,000.00", "待还款", ""},
        {K::holdings, {{"productDetailStatus", 5}}, "1,000.00", "已还款", ""},
        {K::holdings, {{"productDetailStatus", 6}}, "1,000.00", "募集终止", ""},
        {K::holdings, {{"productDetailStatus", 9}}, "1,000.00", "还款结束", ""},
        {K::holdings, Value::object(), "1,000.00", "还款结束", ""},
        {K::purchases, {{"isSuccess", 2}}, "1,000.00", "成功", "gou"},
        {K::purchases, {{"isSuccess", 3}}, "1,000.00", "失败", "cha"},
        {K::purchases, {{"isSuccess", 1}}, "1,000.00", "募集中", ""},
        {K::purchases, Value::object(), "1,000.00", "募集中", ""},
        {K::redemptions, {{"repurchaseStatus", 1}}, "1,000.86", "成功", "gou"},
        {K::redemptions, {{"repurchaseStatus", 0}}, "1,000.86", "待回款", ""},
        {K::redemptions, Value::object(), "1,000.86", "待回款", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extra.dump() + " kind " + std::to_string(int(c.kind)));
        const Value record = fundaccounttest::order("7", c.extra);
        const FundOrderRowTexts texts = fundOrderRowTexts(c.kind, record);
        EXPECT_EQ(texts.name, "七日盈7");
        EXPECT_EQ(texts.code, "FP7");
        EXPECT_EQ(texts.termAndYield, "7天/4.50％");
        EXPECT_EQ(texts.amount, c.amount);
        EXPECT_EQ(texts.interest, c.kind == K::holdings ? "0.86" : "");
        EXPECT_EQ(texts.status, c.status);
        EXPECT_EQ(texts.statusIcon, c.icon);
        EXPECT_EQ(texts.opensDetail, c.kind != K::purchases);
    }
    // A value the server left out shows blank, not "(null)".
    EXPECT_EQ(fundOrderRowTexts(K::holdings, Value::object()).termAndYield, "天/％");
}

// Each date group in an answer becomes a table section. Holding and redemption rows open
// RansomRecordController with fields copied from the record, and purchase rows open nothing.
TEST(FoundationAccountControllerTest, DateGroupsAreSectionsAndRowsOpenTheirDetail) {
    shelltest::ShellScope scope;
    scope.platform.http().respond(
        fundaccounttest::kHold,
        fundtest::answer(fundaccounttest::groupsPage(
            {{"2026-12-01",
              {fundaccounttest::order("H1", {{"canRepurchase", 1}}), fundaccounttest::order("H2")}},
             {"2026-11-30", {fundaccounttest::order("H3", {{"productDetailStatus", 3}})}}})));
    scope.platform.http().respond(fundaccounttest::kRecord,
                                  fundtest::answer(fundaccounttest::groupsPage(
                                      {{"2026-12-01", {fundaccounttest::order("B1", {{"isSuccess", 3}})}}})));
    scope.platform.http().respond(
        fundaccounttest::kRepurchase,
        fundtest::answer(fundaccounttest::groupsPage(
            {{"2026-12-02",
              {fundaccounttest::order("R1", {{"repurchaseTime", fundaccounttest::kDec1 + 86400000}})}}})));
    fundaccounttest::Account account(scope);
    auto& app = account.app();
    const auto holdings = account.table(0);
    ASSERT_EQ(holdings->numberOfSections(), 2);
    EXPECT_EQ(holdings->numberOfRowsInSection(0), 2);
    EXPECT_TRUE(app.shows("2026-11-30"));
    EXPECT_TRUE(app.shows("封闭期"));
    EXPECT_EQ(holdings->cellForRowAtIndexPath({0, 0})->accessoryType(),
              platform::TableViewCellAccessoryType::DisclosureIndicator);

    ASSERT_TRUE(app.tapCell(*holdings, {0, 0}));
    app.runUntilIdle();
    auto detail = app.visible<RansomRecordController>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->orderId, "H1");
    EXPECT_EQ(detail->amount, "1,000.00");
    // startDate is the record's millisecond time as text. endDate stays blank for a holding and is
    // taken from repurchaseTime for a redemption.
    EXPECT_EQ(detail->startDate, std::to_string(fundaccounttest::kDec1));
    // H1 carries canRepurchase 1, and R1, which lacks the field, gets "0".
    EXPECT_EQ(detail->canRepurchase, "1");
    EXPECT_EQ(detail->isFrom, "isFromMy");
    EXPECT_EQ(detail->endDate, "");
    // The detail is popped before the tabs are switched, so the later visibility checks start from
    // the account screen.
    account.pushed.stack->popViewController(false);
    app.runUntilIdle();

    ASSERT_TRUE(app.tap("申购纪录"));
    const auto purchases = account.table(1);
    ASSERT_TRUE(app.shows("失败"));
    EXPECT_EQ(purchases->cellForRowAtIndexPath({0, 0})->accessoryType(),
              platform::TableViewCellAccessoryType::None);
    // The tap's result is ignored here; the check is that the visible controller stays the account
    // screen.
    app.tapCell(*purchases, {0, 0});
    app.runUntilIdle();
    EXPECT_EQ(app.visibleViewController(), account.screen) << "a purchase record opens nothing";

    ASSERT_TRUE(app.tap("赎回纪录"));
    ASSERT_TRUE(app.tapCell(*account.table(2), {0, 0}));
    app.runUntilIdle();
    detail = app.visible<RansomRecordController>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->orderId, "R1");
    EXPECT_EQ(detail->amount, "1,000.86");
    EXPECT_EQ(detail->endDate, std::to_string(fundaccounttest::kDec1 + 86400000));
    EXPECT_EQ(detail->canRepurchase, "0");
    EXPECT_EQ(detail->isFrom, "isFromRansom");
}

// The first page, the failed retry, the split section and the late page are all driven through one
// holdings table.
TEST(FoundationAccountControllerTest, AFailedPageIsAskedAgainAndALatePageNeverJoinsARefreshedList) {
    shelltest::ShellScope scope;
    auto& http = scope.platform.http();
    http.respondOnce(fundaccounttest::kHold, fundtest::answer(fundaccounttest::groupsPage(
                                                 {{"2026-12-01", {fundaccounttest::order("A")}}}, 2)));
    fundaccounttest::Account account(scope);
    auto& app = account.app();
    const auto table = account.table(0);
    // The pull-up starts the footer's load of the next page and waits for it to settle.
    const auto pullUp = [&] {
        platform::RefreshFooter::of(*table)->beginRefreshing();
        app.runUntilIdle();
    };
    // Lists the pageNum of each holdings request in order, with "?" where the field is missing.
    const auto pages = [&] {
        std::vector<std::string> asked;
        for (const auto& request : http.requestsTo(fundaccounttest::kHold))
            asked.push_back(request.field("pageNum").value_or("?"));
        return asked;
    };

    // A timeout on page 1 shows no toast or HUD. The page number does not advance, which is why
    // "1" is asked twice at the next check.
    http.respondOnce(fundaccounttest::kHold, FakeHttpClient::Answer::failure(platform::HttpError::Timeout));
    pullUp();
    EXPECT_TRUE(app.textHUDs().empty());
    EXPECT_EQ(app.hud(), nullptr) << "a page that did not come says nothing";
    // The same date goes on across the page: a second section under the same heading.
    http.respondOnce(fundaccounttest::kHold, fundtest::answer(fundaccounttest::groupsPage(
                                                 {{"2026-12-01", {fundaccounttest::order("B")}}}, 2)));
    pullUp();
    // The sequence is "0" for the first load, "1" for the failed request and "1" again for the
    // retry.
    EXPECT_EQ(pages(), (std::vector<std::string>{"0", "1", "1"}));
    // Page 1 repeats the date of page 0, but as a new section, which gives two sections and two
    // headings.
    EXPECT_EQ(table->numberOfSections(), 2);
    EXPECT_EQ(app.findAllWithText("2026-12-01").size(), 2u);

    // Page 2 is slow; a pull-down meanwhile replaces the list, and page 2 never joins it.
    http.respondOnce(
        fundaccounttest::kHold,
        fundtest::answer(fundaccounttest::groupsPage({{"2026-11-29", {fundaccounttest::order("late")}}}, 2))
            .after(std::chrono::seconds(3)));
    // Page 2 is answered after 3 seconds. The pull-down asks page 0 at once, so during the
    // 5-second advance the refreshed list arrives first and the late page arrives afterwards and
    // is dropped.
    pullUp();
    http.respondOnce(fundaccounttest::kHold, fundtest::answer(fundaccounttest::groupsPage(
                                                 {{"2026-12-03", {fundaccounttest::order("new")}}}, 2)));
    platform::RefreshHeader::of(*table)->beginRefreshing();
    app.advance(std::chrono::seconds(5));
    EXPECT_EQ(table->numberOfSections(), 1);
    EXPECT_TRUE(app.shows("七日盈new"));
    EXPECT_FALSE(app.shows("七日盈late"));
    // The last two entries are the slow page 2 and then the refresh's page 0, which restarts
    // paging from zero.
    EXPECT_EQ(pages(), (std::vector<std::string>{"0", "1", "1", "2", "0"}));
}
