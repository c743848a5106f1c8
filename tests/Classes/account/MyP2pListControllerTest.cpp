// The P2P assets page's holding lists: what their rows show, "查看", and their paging, on the
// fake HTTP client.
#include "Classes/account/MyP2pListController.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Classes/account/MyP2pAmountCell.h"
#include "Classes/account/MyP2pRecordDetailController.h"
#include "Classes/account/MyP2pTexts.h"
#include "Classes/session/SessionKeys.h"
#include "MyP2pTestSupport.h"
#include "Platform/Foundation/Log.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/RefreshFooter.h"
#include "Platform/UIKit/RefreshHeader.h"

using platform::Color;
using platform::FakeHttpClient;
using platform::Value;

// Each builder places a record's keys in fixed slots of MyP2pCellTexts. The receivable, finished
// and order lists share the title and claimSn slots but differ in the rest, and only the order
// rows fill the status text and colour.
TEST(MyP2pListControllerTest, EachListFillsItsOwnPartsOfTheCell) {
    // The detailId 9 is in the record but appears nowhere in the texts; it is only needed for the
    // "查看" tap, not for drawing.
    const MyP2pCellTexts receiving = receivableCellTexts(
        recordWithKeyValues<MyP2pReceivable>(Value{{"detailId", 9},
                                                   {"titleDisName", "聚财鲸"},
                                                   {"claimSn", "JJ1"},
                                                   {"expectedTimeF", "2026-12-28"},
                                                   {"formattedAmount", "10,000.00"},
                                                   {"formattedReceiveAmount", "100.00"}}));
    // A receivable row shows its expected date in the third left slot and leaves both middle slots
    // and the status unset. Its two amounts are formattedAmount and then formattedReceiveAmount.
    // The trailing flag is true.
    EXPECT_EQ(receiving, (MyP2pCellTexts{"聚财鲸", "JJ1", "2026-12-28", std::nullopt, std::nullopt,
                                         "10,000.00", "100.00", std::nullopt, std::nullopt, true}));
    // A finished row puts createTimeF where a receivable puts expectedTimeF, and
    // formattedSumInterest where it puts formattedReceiveAmount. All its other slots match the
    // receivable's.
    const MyP2pCellTexts finished =
        finishCellTexts(recordWithKeyValues<MyP2pFinish>(Value{{"titleDisName", "旺财鲸"},
                                                               {"claimSn", "JJ2"},
                                                               {"createTimeF", "2025-10-12"},
                                                               {"formattedAmount", "5,000.00"},
                                                               {"formattedSumInterest", "98.63"}}));
    EXPECT_EQ(finished, (MyP2pCellTexts{"旺财鲸", "JJ2", "2025-10-12", std::nullopt, std::nullopt, "5,000.00",
                                        "98.63", std::nullopt, std::nullopt, true}));

    // Builds order records that differ only in statusCN. It takes a Value so that a null status
    // can be fed as well as strings.
    const auto order = [](Value status) {
        return recordCellTexts(recordWithKeyValues<MyP2pRecord>(Value{{"titleDisName", "鲸选"},
                                                                      {"claimSn", "JJ3"},
                                                                      {"yieldRateF", "8%"},
                                                                      {"durationF", "6个月"},
                                                                      {"formattedAmount", "3,000.00"},
                                                                      {"createTimeF", "2026-10-26"},
                                                                      {"statusCN", std::move(status)}}));
    };
    // Only two statuses carry a colour, green for "还款中" and gray for "已还清". Any other status, such
    // as "投标中", has no colour at all.
    const struct {
        const char* status;
        std::optional<Color> colour;
    } statuses[] = {
        {"还款中", Color::rgba(0.4, 0.74, 0.35)}, {"已还清", Color::gray()}, {"投标中", std::nullopt}};
    // An order row leaves the date slot empty and moves yield and duration into the middle slots.
    // createTimeF takes the second amount slot, the status text goes to the right slot, and the
    // flag is false.
    for (const auto& s : statuses) {
        SCOPED_TRACE(s.status);
        EXPECT_EQ(order(Value(s.status)),
                  (MyP2pCellTexts{"鲸选", "JJ3", std::nullopt, "8%", "6个月", "3,000.00", "2026-10-26",
                                  s.status, s.colour, false}));
    }
    // A field the row lacks shows "—", never "(null)".
    const MyP2pCellTexts bare = receivableCellTexts(recordWithKeyValues<MyP2pReceivable>(Value::object()));
    // An empty record leaves every key absent, so each slot a receivable fills falls back to
    // kMyP2pMissing.
    EXPECT_EQ(bare.leftOne, kMyP2pMissing);
    EXPECT_EQ(bare.leftThree, kMyP2pMissing);
    EXPECT_EQ(bare.midTwo, kMyP2pMissing);
    // A statusCN that is present but null counts as missing too.
    EXPECT_EQ(order(Value(nullptr)).right, kMyP2pMissing);
}

// setTexts must reset every label colour, label visibility and the button. Otherwise a recycled
// cell would carry over what the previous row set.
TEST(MyP2pListControllerTest, AReusedCellKeepsNothingOfItsLastRow) {
    shelltest::ShellScope scope;
    MyP2pAmountCell cell;
    const auto order = [](const char* status) {
        MyP2pRecord record;
        record.titleDisName = "鲸选";
        record.statusCN = status;
        return recordCellTexts(record);
    };
    // The green "还款中" row is drawn first. "逾期" has no colour of its own, so its label must go back
    // to black rather than keep the green.
    cell.setTexts(order("还款中"));
    cell.setTexts(order("逾期"));
    const auto status = p2ptest::labelWithText(cell, "逾期");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->textColor(), Color::black()) << "not the previous row's green";

    // receivable(1) hides the status label and shows "查看".
    cell.setTexts(receivableCellTexts(recordWithKeyValues<MyP2pReceivable>(p2ptest::receivable(1))));
    EXPECT_TRUE(status->isHidden());
    EXPECT_FALSE(cell.rightBtn()->isHidden());
    EXPECT_EQ(cell.rightBtn()->currentTitle(), "查看");
    // receivable(1)'s expectedTimeF is "2026-12-" plus (10 + 1 % 20), which gives "2026-12-11". An
    // order row has no date slot, so that label must be cleared.
    cell.setTexts(order("已还清"));
    EXPECT_TRUE(cell.rightBtn()->isHidden());
    EXPECT_EQ(p2ptest::labelWithText(cell, "2026-12-11"), nullptr) << "the holding's date line is gone";
}

// A reused cell must carry exactly one tap action, and that action must push the detail of the row
// it shows now, not the row it showed before.
TEST(MyP2pListControllerTest, 查看OpensTheHoldingOfItsOwnRowOnceAfterCellsWereReused) {
    shelltest::ShellScope scope;
    scope.platform.defaults().setObject(platform::Value("login-token"), SessionKey::loginToken);
    auto& http = scope.platform.http();
    http.respond(p2ptest::kAssets, accounttest::answer(fundingtest::kAccepted));
    // receivables(1, 10) gives detailIds 7001 to 7010 and claimSn JJ1 to JJ10. The page count is
    // 0.
    http.respond(p2ptest::kReceivable, accounttest::answer(p2ptest::page(p2ptest::receivables(1, 10))));
    // An empty plan page gives the pushed detail screen an answer to its first request.
    http.respond(p2ptest::kDetail, accounttest::answer(p2ptest::page({})));
    p2ptest::AssetsPage p2p(scope);
    auto& app = p2p.app();
    const auto table = p2p.table(0);
    // The holdings list puts each holding in its own section, so 10 rows make 10 sections.
    ASSERT_EQ(table->numberOfSections(), 10);
    // Down to the end and back: the first rows are drawn again in cells other rows used.
    app.scroll(*table, {0, 2000});
    app.runUntilIdle();
    // The cells that show the last rows.
    std::vector<const platform::TableViewCell*> lastRows;
    // Records which cells held sections 5 and above at the bottom, so a later cell can be
    // recognised as one of them.
    for (const auto& cell : table->visibleCells()) {
        if (table->indexPathForCell(*cell)->section >= 5) lastRows.push_back(cell.get());
    }
    app.scroll(*table, {0, -2000});
    app.runUntilIdle();
    // reloadData makes the table draw its visible rows again from the reuse pool, so the third
    // section lands in a recycled cell.
    table->reloadData();
    app.runUntilIdle();

    // Section 2 is receivable(3): its claimSn is JJ3 and its detailId is 7000 + 3 = 7003.
    const auto third = std::dynamic_pointer_cast<MyP2pAmountCell>(table->cellForRowAtIndexPath({2, 0}));
    ASSERT_NE(third, nullptr);
    EXPECT_NE(std::find(lastRows.begin(), lastRows.end(), third.get()), lastRows.end()) << "a reused cell";
    EXPECT_NE(p2ptest::labelWithText(*third, "JJ3"), nullptr);
    // If a cell added a new target each time it was configured, it would hold several actions and
    // push several details per tap.
    EXPECT_EQ(third->rightBtn()->actionCount(platform::ControlEvent::TouchUpInside), 1u);
    const size_t before = p2p.pushed.stack->viewControllers().size();
    ASSERT_TRUE(app.tap(*third->rightBtn()));
    app.runUntilIdle();
    EXPECT_EQ(p2p.pushed.stack->viewControllers().size(), before + 1) << "one detail per tap";
    const auto detail = app.visible<MyP2pRecordDetailController>();
    ASSERT_NE(detail, nullptr);
    // The detailId goes out as the string "7003", both on the screen and in the detail request's
    // field.
    EXPECT_EQ(detail->detailId(), "7003");
    ASSERT_EQ(http.requestsTo(p2ptest::kDetail).size(), 1u);
    EXPECT_EQ(http.requestsTo(p2ptest::kDetail)[0].field("detailId"), "7003");
}

// The order tab colours its status labels, colours the yield label orange, and never offers "查看".
TEST(MyP2pListControllerTest, OrderRecordsShowTheirStatusAndNo查看) {
    shelltest::ShellScope scope;
    auto& http = scope.platform.http();
    http.respond(p2ptest::kAssets, accounttest::answer(fundingtest::kAccepted));
    // An empty receivable page keeps the first tab from showing any "查看" of its own.
    http.respond(p2ptest::kReceivable, accounttest::answer(p2ptest::page({})));
    const auto order = [](const char* sn, const char* status) {
        return Value{{"titleDisName", "鲸选"},    {"claimSn", sn},
                     {"yieldRateF", "8%"},        {"durationF", "6个月"},
                     {"formattedAmount", "1.00"}, {"createTimeF", "2026-10-26"},
                     {"statusCN", status}};
    };
    http.respond(p2ptest::kRecord, accounttest::answer(p2ptest::page(
                                       {order("A", "还款中"), order("B", "已还清"), order("C", "投标中")})));
    p2ptest::AssetsPage p2p(scope);
    auto& app = p2p.app();
    ASSERT_TRUE(app.tap("订单记录"));
    // The last row's status shows, which proves the order page has arrived and been drawn.
    ASSERT_TRUE(app.shows("投标中"));
    EXPECT_EQ(std::dynamic_pointer_cast<platform::Label>(app.find("还款中"))->textColor(),
              Color::rgba(0.4, 0.74, 0.35));
    EXPECT_EQ(std::dynamic_pointer_cast<platform::Label>(app.find("已还清"))->textColor(), Color::gray());
    EXPECT_EQ(std::dynamic_pointer_cast<platform::Label>(app.find("8%"))->textColor(), Color::orange());
    // Neither tab can show "查看": the receivable list is empty and order rows hide the button.
    EXPECT_FALSE(app.shows("查看"));
}

// The longest texts an order row gets must each read in full. readingFaults must return nothing
// for each of them.
TEST(MyP2pListControllerTest, AnOrderRowShowsEachTextWholeWithNothingOverAnother) {
    shelltest::ShellScope scope;
    auto& http = scope.platform.http();
    http.respond(p2ptest::kAssets, accounttest::answer(fundingtest::kAccepted));
    http.respond(p2ptest::kReceivable, accounttest::answer(p2ptest::page({})));
    http.respond(p2ptest::kRecord,
                 accounttest::answer(p2ptest::page({Value{{"titleDisName", "鲸选转让·剩余75天"},
                                                          {"claimSn", "JJ20260915007"},
                                                          {"yieldRateF", "12%"},
                                                          {"durationF", "12个月"},
                                                          {"formattedAmount", "12,000.00"},
                                                          {"createTimeF", "2026-09-16 11:30:00"},
                                                          {"statusCN", "还款中"}}})));
    p2ptest::AssetsPage p2p(scope);
    auto& app = p2p.app();
    ASSERT_TRUE(app.tap("订单记录"));
    for (const char* text : {"鲸选转让·剩余75天", "JJ20260915007", "12%", "12个月", "12,000.00",
                             "2026-09-16 11:30:00", "还款中"})
        EXPECT_EQ(app.readingFaults(text), std::vector<std::string>{}) << text;
}

// A failed page is asked for again under the same number. A pull-down drops the answer to any
// pull-up still in flight.
TEST(MyP2pListControllerTest, AFailedPageIsAskedAgainAndALatePageNeverJoinsARefreshedList) {
    shelltest::ShellScope scope;
    auto& http = scope.platform.http();
    http.respond(p2ptest::kAssets, accounttest::answer(fundingtest::kAccepted));
    // Slow: the first pull-up comes before it.
    http.respondOnce(
        p2ptest::kReceivable,
        accounttest::answer(p2ptest::page(p2ptest::receivables(1, 10), 2)).after(std::chrono::seconds(1)));
    // Opening the page asks for page 0, whose answer says there are 2 pages but arrives only after
    // one second.
    p2ptest::AssetsPage p2p(scope);
    auto& app = p2p.app();
    const auto table = p2p.table(0);
    // Starts the footer's load-more and runs every queued task.
    const auto pullUp = [&] {
        platform::RefreshFooter::of(*table)->beginRefreshing();
        app.runUntilIdle();
    };
    // The pageNum of each receivable request, in the order they were sent.
    const auto pages = [&] {
        std::vector<int> asked;
        for (const auto& request : http.requestsTo(p2ptest::kReceivable))
            asked.push_back(accounttest::pageOf(request));
        return asked;
    };
    // Page 0 has not come yet, so no page count is known. The pull-up therefore sends nothing new.
    pullUp();
    EXPECT_EQ(pages(), (std::vector<int>{0})) << "no page count yet: nothing more to ask";
    // Advancing two seconds delivers page 0, giving 10 holdings.
    app.advance(std::chrono::seconds(2));
    ASSERT_EQ(table->numberOfSections(), 10);

    // A timed-out page 1 shows the busy text in a black-masked HUD and stops the footer, so the
    // next pull-up can start.
    http.respondOnce(p2ptest::kReceivable, FakeHttpClient::Answer::failure(platform::HttpError::Timeout));
    pullUp();
    ASSERT_NE(app.hud(), nullptr);
    EXPECT_EQ(app.hud()->status, "系统忙，请稍后再试");
    EXPECT_EQ(app.hud()->mask, platform::HUDMaskType::Black);
    EXPECT_FALSE(platform::RefreshFooter::of(*table)->isRefreshing());
    // A refused answer shows the server's msg, and the list stays at 10 sections.
    http.respondOnce(p2ptest::kReceivable, accounttest::answer(Value{{"success", 0}, {"msg", "请稍后"}}));
    pullUp();
    EXPECT_EQ(app.hud()->status, "请稍后");
    EXPECT_EQ(table->numberOfSections(), 10) << "a page that did not come changes nothing";
    // The third attempt at page 1 brings receivable(11). The list reaches 11 sections and the page
    // numbers read 0, 1, 1, 1, so a failure never moves the next page on.
    http.respondOnce(p2ptest::kReceivable,
                     accounttest::answer(p2ptest::page(p2ptest::receivables(11, 1), 2)));
    pullUp();
    EXPECT_EQ(pages(), (std::vector<int>{0, 1, 1, 1}));
    EXPECT_EQ(table->numberOfSections(), 11);

    // Page 2 is slow; a pull-down meanwhile replaces the list, and page 2 never joins it.
    http.respondOnce(
        p2ptest::kReceivable,
        accounttest::answer(p2ptest::page(p2ptest::receivables(50, 1), 2)).after(std::chrono::seconds(3)));
    // Page 2 is asked for now but is answered three seconds later.
    pullUp();
    // The next answer belongs to the pull-down: page 0 with receivables 20 and 21 and a page count
    // of 1.
    http.respondOnce(p2ptest::kReceivable,
                     accounttest::answer(p2ptest::page(p2ptest::receivables(20, 2), 1)));
    platform::RefreshHeader::of(*table)->beginRefreshing();
    // Both answers land inside five seconds. The refreshed list keeps only its 2 rows; the late
    // page 2 (JJ50) is dropped and the old JJ1 is gone.
    app.advance(std::chrono::seconds(5));
    EXPECT_EQ(pages(), (std::vector<int>{0, 1, 1, 1, 2, 0}));
    EXPECT_EQ(table->numberOfSections(), 2);
    EXPECT_TRUE(app.shows("JJ20"));
    EXPECT_FALSE(app.shows("JJ50"));
    EXPECT_FALSE(app.shows("JJ1"));
}

// Each list logs its endpoint and success value, but never any row text, refusal message or
// amount.
TEST(MyP2pListControllerTest, TheLogHoldsHowPagesEndedNeverTheirRows) {
    shelltest::ShellScope scope;
    std::vector<std::string> lines;
    // setSink returns the sink it replaces, which is put back at the end.
    const auto previous = platform::Log::setSink(
        [&lines](platform::LogLevel, const std::string& line) { lines.push_back(line); });
    auto& http = scope.platform.http();
    http.respond(p2ptest::kAssets,
                 accounttest::answer(Value{{"success", 1}, {"msg", {{"principle", "777,777.77"}}}}));
    http.respond(p2ptest::kReceivable, accounttest::answer(p2ptest::page({})));
    // The finished row carries a claimSn that can be searched for in the log.
    Value row = p2ptest::receivable(1);
    row["claimSn"] = "JJ-HELD-BY-THE-USER";
    http.respond(p2ptest::kFinish, accounttest::answer(p2ptest::page({row})));
    // The order list is refused with a message that can also be searched for.
    http.respond(p2ptest::kRecord, accounttest::answer(Value{{"success", 0}, {"msg", "JJ-REFUSED-TEXT"}}));
    {
        // The page is torn down inside the block, so anything it logs while closing still reaches
        // `lines` before the previous sink returns.
        p2ptest::AssetsPage p2p(scope);
        ASSERT_TRUE(p2p.app().tap("已收完"));
        ASSERT_TRUE(p2p.app().tap("订单记录"));
        ASSERT_TRUE(p2p.app().shows("JJ-HELD-BY-THE-USER"));
    }
    platform::Log::setSink(previous);
    // Matches any substring of any captured line.
    const auto logged = [&](const std::string& text) {
        for (const auto& line : lines) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    };
    EXPECT_TRUE(logged("user/claims/finish.htm success 1"));
    EXPECT_TRUE(logged("user/claims/record.htm success 0"));
    EXPECT_TRUE(logged("user/claimsAsset.htm success 1"));
    // The held claimSn, the refusal text and the principle amount must each be absent from every
    // line.
    for (const char* held : {"JJ-HELD-BY-THE-USER", "JJ-REFUSED-TEXT", "777,777.77"})
        EXPECT_FALSE(logged(held)) << held;
}
