// The investment records' four pages, opened from the repayment list's right button, driven on
// the fake HTTP client and the manual clock.
#include "Classes/account/RedeemRootRecordController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <vector>

#include "AccountTestSupport.h"
#include "Classes/account/RedeemRecordController.h"
#include "Classes/account/RedeemViewController.h"
#include "Platform/UIKit/TableView.h"
#include "support/PagedTabReading.h"

using platform::Value;
using namespace std::chrono_literals;

namespace {

// The path every tab's page asks with its own status field.
constexpr const char* kBidLogsPath = "inverstment/bidLogs.htm";

// Eleven bids of status 2, one of each other status; each row names its status.
platform::FakeHttpClient::Answer bidsByStatus(const platform::HttpRequest& request) {
    // Status "2" has 11 bids and every other status has 1. Page p starts at row p*10 and holds up
    // to ten rows, capped at the total, so status 2's page 1 holds one row (n = 10) and its page 2
    // none. claimSn names the status and row, as in "S2-10".
    const std::string status = request.field("status").value_or("");
    const int first = accounttest::pageOf(request) * 10;
    const int total = status == "2" ? 11 : 1;
    Value data = Value::array();
    for (int n = first; n < std::min(first + 10, total); ++n) {
        Value row = accounttest::bid(n);
        row["claimSn"] = "S" + status + "-" + std::to_string(n);
        data.push_back(row);
    }
    return accounttest::answer(Value{{"success", 1}, {"msg", "ok"}, {"data", data}});
}

// Registers the fake answers, pushes the repayment list, taps its right button and keeps the
// investment-records root it opens.
struct BidRecords {
    explicit BidRecords(shelltest::ShellScope& scope)
        : http(scope.platform.http()),
          answered(answerTheLists(http)),
          pushed(scope, fundingtest::scene<RedeemViewController>("Main", "RedeemViewController")) {
        // The repayment list's right button.
        EXPECT_TRUE(pushed.app.tap("投资记录"));
        pushed.app.runUntilIdle();
        root = pushed.app.visible<RedeemRootRecordController>();
    }

    // Returns the tab's page cast to RedeemRecordController, or null if it is of another type.
    std::shared_ptr<RedeemRecordController> page(size_t tab) {
        return std::dynamic_pointer_cast<RedeemRecordController>(root->pageAt(tab));
    }
    // Returns the sections of the first table view among the page's direct subviews, or -1 when
    // the page has none.
    int64_t rows(size_t tab) {
        for (const auto& view : page(tab)->view()->subviews())
            if (const auto table = std::dynamic_pointer_cast<platform::TableView>(view))
                return table->numberOfSections();
        return -1;
    }
    // status -> the pages asked for it, in order
    std::map<std::string, std::vector<int>> asked() {
        std::map<std::string, std::vector<int>> pages;
        for (const auto& request : http.requestsTo(kBidLogsPath))
            pages[request.field("status").value_or("")].push_back(accounttest::pageOf(request));
        return pages;
    }
    // True only when each caption's first matching view is a button that is selected for the given
    // tab alone, and the root reports that same tab.
    bool selectedAlone(size_t tab) {
        for (size_t i = 0; i < root->tabCount(); ++i) {
            const auto button =
                std::dynamic_pointer_cast<platform::Button>(pushed.app.findAllWithText(captions[i]).front());
            if (!button || button->isSelected() != (i == tab)) return false;
        }
        return root->selectedTab() == tab;
    }

    // The receipt list is answered with an empty page, so the repayment list shows no rows; bid
    // logs are answered per status.
    static bool answerTheLists(platform::FakeHttpClient& http) {
        http.respond("inverstment/listReceive.htm",
                     accounttest::answer(accounttest::listPage(0, 0, accounttest::receive)));
        http.respond(kBidLogsPath, bidsByStatus);
        return true;
    }

    platform::FakeHttpClient& http;
    // Declared between http and pushed. Members initialize in declaration order, so answerTheLists
    // registers the answers before pushed builds the screen and its first requests go out.
    bool answered;
    accounttest::Pushed pushed;
    std::shared_ptr<RedeemRootRecordController> root;
    // Captions in tab order. As the first test checks, tab 0 shows status 2, tab 1 status 4, tab 2
    // status 3 and tab 3 status 1.
    const std::vector<std::string> captions = {"回款中", "已结清", "已流标", "投标中"};
};

}  // namespace

TEST(RedeemRootRecordControllerTest, EachTabShowsItsStatusAndATapOrASwipeSelectsAlike) {
    shelltest::ShellScope scope;
    BidRecords f(scope);
    ASSERT_TRUE(f.root);
    EXPECT_TRUE(f.pushed.app.shows("投资记录"));

    // All four pages ask for their first page as the screen is built.
    EXPECT_EQ(f.asked(),
              (std::map<std::string, std::vector<int>>{{"1", {0}}, {"2", {0}}, {"3", {0}}, {"4", {0}}}));
    // Tab 0 (status 2) shows the first ten of its eleven rows; every other tab shows its single
    // row.
    const struct {
        size_t tab;
        int64_t status;
        int64_t rows;
    } cases[] = {{0, 2, 10}, {1, 4, 1}, {2, 3, 1}, {3, 1, 1}};
    // The marker moves one marker width per tab, and the pager scrolls one page width per tab. For
    // example, tab 2 puts the pager's x offset at twice its width.
    const auto marker = [&] { return testsupport::pagedMarker(f.pushed.app, *f.root->view()); };
    const auto pager = [&] { return testsupport::pagedPager(f.pushed.app, *f.root->view()); };
    const double markerWidth = marker()->frame().width();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        ASSERT_TRUE(f.pushed.app.tap(f.captions[c.tab]));
        EXPECT_TRUE(f.selectedAlone(c.tab));
        EXPECT_EQ(f.page(c.tab)->recordType, c.status);
        EXPECT_EQ(f.rows(c.tab), c.rows);
        EXPECT_EQ(pager()->contentOffset().x, double(c.tab) * pager()->bounds().width());
        EXPECT_EQ(marker()->frame().x(), double(c.tab) * markerWidth);
        EXPECT_TRUE(f.pushed.app.shows("S" + std::to_string(c.status) + "-0"));
    }
    EXPECT_EQ(f.http.requestsTo(kBidLogsPath).size(), 4u) << "switching tabs asks nothing";

    // A swipe back settles on the third tab and selects it as its button does.
    f.pushed.app.drag({60, 500}, {260, 500}, 8);
    f.pushed.app.runUntilIdle();
    EXPECT_TRUE(f.selectedAlone(2));
    EXPECT_EQ(marker()->frame().x(), 2 * markerWidth);
    EXPECT_EQ(f.http.requestsTo(kBidLogsPath).size(), 4u);
}

// Paging on one tab leaves the other tabs' rows and requests untouched.
TEST(RedeemRootRecordControllerTest, EachPagePagesOnItsOwn) {
    shelltest::ShellScope scope;
    BidRecords f(scope);
    ASSERT_TRUE(f.root);
    const auto more = [&](size_t tab) {
        f.page(tab)->footerRereshing();
        f.pushed.app.advance(1s);
    };
    more(0);
    EXPECT_EQ(f.rows(0), 11);
    more(0);  // page 2 is empty: nothing changes, and it is asked again
    more(1);  // the other status's second page is empty
    EXPECT_EQ(f.rows(0), 11);
    EXPECT_EQ(f.rows(1), 1);
    // A refresh asks for page 0 again and replaces the eleven rows with ten. The next load-more
    // asks for page 1, so status 2's history reads 0, 1, 2, 0, 1.
    f.page(0)->headerRereshing();
    f.pushed.app.advance(1s);
    EXPECT_EQ(f.rows(0), 10);
    more(0);
    EXPECT_EQ(f.rows(0), 11);
    EXPECT_EQ(f.asked(), (std::map<std::string, std::vector<int>>{
                             {"2", {0, 1, 2, 0, 1}}, {"4", {0, 1}}, {"3", {0}}, {"1", {0}}}));
    EXPECT_EQ(f.rows(2), 1);
    EXPECT_EQ(f.rows(3), 1);
}
