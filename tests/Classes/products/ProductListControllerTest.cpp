/*
 * Drives the claim list screen against a fake HTTP client and a screen driver that moves virtual
 * time, checking paging, refresh, late answers, the empty picture, opening a detail screen,
 * count-down timers and notification observers. Each test first queues answers for the claims
 * path, then opens the screen through ListFixture and pulls its table up or down while advancing
 * the clock. The respondOnce answers are queued in the order the test expects its requests to be
 * made, so the number of pulls must match the answers queued. Assertions read the pageNum field of
 * each request and the controller's public productList, pageNum and totalPage.
 */
#include <gtest/gtest.h>

#include "Classes/claim/ProductDetailController.h"
#include "Classes/common/AppNotifications.h"
#include "Classes/common/BaseViewController.h"
#include "Classes/products/ProductListCell.h"
#include "Classes/products/ProductListController.h"
#include "Classes/shell/MainNavigationController.h"
#include "Classes/shell/StoryboardScenes.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/RefreshFooter.h"
#include "Platform/UIKit/RefreshHeader.h"
#include "Platform/UIKit/Storyboard.h"
#include "ProductListTestSupport.h"

using namespace std::chrono_literals;
using platform::testing::ScreenDriver;

namespace {

// Members are built in declaration order, so scope installs the configuration and token and
// registers the storyboard scenes before list is made from the storyboard, which mainScene depends
// on.
struct ListFixture {
    liststest::ListScope scope;
    std::shared_ptr<ProductListController> list =
        liststest::mainScene<ProductListController>("ProductListController");
    // Stays null until open(); tableOf, pullUp and pullDown all need it.
    std::unique_ptr<ScreenDriver> app;

    void open() {
        app = openInNavigation(scope, list);
        // Gives the request for the first page, made when the screen shows, time to receive its
        // queued answer before the test looks at the screen.
        app->advance(100ms);
    }
    // Copies titleDisName of each row in list order; claimRows sets it to "产品" followed by the id,
    // so titles()[10] is the eleventh row.
    std::vector<std::string> titles() {
        std::vector<std::string> shown;
        for (const auto& claim : list->productList) shown.push_back(claim.titleDisName);
        return shown;
    }
    // A pull to load more, its second of waiting, and the answer's arrival.
    void loadMore() {
        liststest::pullUp(*app, liststest::tableOf(*app, *list));
        app->advance(1100ms);
    }
    // Works like loadMore, but pullDown first scrolls to the minimum offset so that the header
    // starts the refresh.
    void refresh() {
        liststest::pullDown(*app, liststest::tableOf(*app, *list));
        app->advance(1100ms);
    }
};

// Three rows with totalPage 1: only page "0" is asked for, with pageSize 10 and isNewComerTag 0,
// and each row gets its own section.
TEST(ProductListControllerTest, FirstPageFillsOneSectionPerClaim) {
    ListFixture f;
    // respond, unlike respondOnce, answers every request to the path with the same page.
    f.scope.http().respond(liststest::kClaimsPath, liststest::claimPage(liststest::claimRows(1, 3), 1));
    f.open();
    EXPECT_EQ(liststest::pagesAsked(f.scope.http()), std::vector<std::string>{"0"});
    const auto request = f.scope.http().requestsTo(liststest::kClaimsPath).front();
    EXPECT_EQ(request.field("pageSize"), "10");
    EXPECT_EQ(request.field("isNewComerTag"), "0");
    EXPECT_EQ(liststest::tableOf(*f.app, *f.list).numberOfSections(), 3);
    EXPECT_TRUE(f.app->shows("产品1"));
    EXPECT_TRUE(f.app->shows("产品3"));
    EXPECT_EQ(f.list->totalPage, 1);
    EXPECT_EQ(liststest::emptyPictureOf(*f.app, *f.list), nullptr);
}

// Trace with totalPage 2: open loads page 0 (10 rows); the first pull asks for "1" and reaches 20
// rows with pageNum 1; the second asks for "2", gets the empty page and sets pageNum to 2 while
// the list stays at 20 rows; the third asks for nothing because 2 < 2 is false.
TEST(ProductListControllerTest, LoadMoreAsksTheNextPagesUpToTotalPage) {
    ListFixture f;
    f.scope.http().respondOnce(liststest::kClaimsPath, liststest::claimPage(liststest::claimRows(1, 10), 2));
    f.scope.http().respondOnce(liststest::kClaimsPath, liststest::claimPage(liststest::claimRows(11, 10), 2));
    f.scope.http().respondOnce(liststest::kClaimsPath,
                               liststest::claimPage({}, 2));  // pages count from 0: page 2 is empty
    f.open();
    f.loadMore();
    EXPECT_EQ(f.list->productList.size(), 20u);
    EXPECT_EQ(f.list->pageNum, 1);
    f.loadMore();
    EXPECT_EQ(f.list->pageNum, 2);
    f.loadMore();  // 2 is not below 2: nothing more is asked
    EXPECT_EQ(liststest::pagesAsked(f.scope.http()), (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(f.list->productList.size(), 20u);
    // Even a pull that sends no request must end the footer's refreshing state.
    EXPECT_FALSE(platform::RefreshFooter::of(liststest::tableOf(*f.app, *f.list))->isRefreshing());
}

// With totalPage 0, pageNum 0 is not below it, so the pull sends no request.
TEST(ProductListControllerTest, NoPageCountMeansNoLoadMore) {
    ListFixture f;
    f.scope.http().respond(liststest::kClaimsPath, liststest::claimPage(liststest::claimRows(1, 2), 0));
    f.open();
    f.loadMore();
    EXPECT_EQ(liststest::pagesAsked(f.scope.http()), std::vector<std::string>{"0"});
}

// A refusal with success 0 and then a timeout each leave pageNum at 0 and the 10 rows untouched,
// so the third pull asks for page "1" again and appends ids 11 to 20 after the first ten.
TEST(ProductListControllerTest, AFailedLoadMoreIsAskedAgainByTheNext) {
    ListFixture f;
    f.scope.http().respondOnce(liststest::kClaimsPath, liststest::claimPage(liststest::claimRows(1, 10), 3));
    f.scope.http().respondOnce(liststest::kClaimsPath,
                               liststest::json({{"success", 0}, {"msg", "查询失败"}}));  // refused
    f.scope.http().respondOnce(liststest::kClaimsPath,
                               platform::FakeHttpClient::Answer::failure(platform::HttpError::Timeout));
    f.scope.http().respondOnce(liststest::kClaimsPath, liststest::claimPage(liststest::claimRows(11, 10), 3));
    f.open();
    f.loadMore();
    f.loadMore();
    EXPECT_EQ(f.list->pageNum, 0);
    EXPECT_EQ(f.list->productList.size(), 10u);
    f.loadMore();
    EXPECT_EQ(liststest::pagesAsked(f.scope.http()), (std::vector<std::string>{"0", "1", "1", "1"}));
    EXPECT_EQ(f.list->pageNum, 1);
    ASSERT_EQ(f.titles().size(), 20u);
    EXPECT_EQ(f.titles()[10], "产品11");
}

// After paging up to pageNum 2 (30 rows), a pull down asks for "0" again, replaces all rows with
// ids 101 to 110 and resets pageNum to 0; the next pull up asks for "1" and appends ids 111 to
// 120.
TEST(ProductListControllerTest, RefreshReplacesTheRowsAndStartsPagingAgain) {
    ListFixture f;
    f.scope.http().respondOnce(liststest::kClaimsPath, liststest::claimPage(liststest::claimRows(1, 10), 5));
    f.scope.http().respondOnce(liststest::kClaimsPath, liststest::claimPage(liststest::claimRows(11, 10), 5));
    f.scope.http().respondOnce(liststest::kClaimsPath, liststest::claimPage(liststest::claimRows(21, 10), 5));
    f.scope.http().respondOnce(liststest::kClaimsPath,
                               liststest::claimPage(liststest::claimRows(101, 10), 5));
    f.scope.http().respondOnce(liststest::kClaimsPath,
                               liststest::claimPage(liststest::claimRows(111, 10), 5));
    f.open();
    f.loadMore();
    f.loadMore();
    ASSERT_EQ(f.list->pageNum, 2);
    f.refresh();
    EXPECT_EQ(f.list->productList.size(), 10u);
    EXPECT_EQ(f.titles().front(), "产品101");
    EXPECT_EQ(f.list->pageNum, 0);
    EXPECT_FALSE(platform::RefreshHeader::of(liststest::tableOf(*f.app, *f.list))->isRefreshing());
    f.loadMore();
    EXPECT_EQ(liststest::pagesAsked(f.scope.http()), (std::vector<std::string>{"0", "1", "2", "0", "1"}));
    ASSERT_EQ(f.titles().size(), 20u);
    EXPECT_EQ(f.titles()[10], "产品111");
}

// The second request, for page 1, takes the answer delayed by 5 s, so the refresh's request gets
// ids 101 to 110 at once. When the old page 1 arrives during the 6 s wait it must not be appended:
// the list keeps 10 rows and pageNum 0.
TEST(ProductListControllerTest, ALoadMoreAnsweredAfterANewerRefreshIsDropped) {
    ListFixture f;
    f.scope.http().respondOnce(liststest::kClaimsPath, liststest::claimPage(liststest::claimRows(1, 10), 5));
    f.scope.http().respondOnce(
        liststest::kClaimsPath,
        liststest::claimPage(liststest::claimRows(11, 10), 5).after(5s));  // slow page 1
    f.scope.http().respondOnce(liststest::kClaimsPath,
                               liststest::claimPage(liststest::claimRows(101, 10), 5));
    f.open();
    liststest::pullUp(*f.app, liststest::tableOf(*f.app, *f.list));
    f.app->advance(1100ms);  // page 1 asked, its answer on its way
    f.refresh();             // a new first page arrives first
    f.app->advance(6s);      // then the old page 1
    EXPECT_EQ(f.list->productList.size(), 10u);
    EXPECT_EQ(f.titles().front(), "产品101");
    EXPECT_EQ(f.list->pageNum, 0);
}

// The first refresh takes the answer delayed by 5 s (ids 51 to 60) and the second gets ids 101 to
// 110 at once; once both have arrived, the newer refresh's rows are the ones left.
TEST(ProductListControllerTest, AnOlderRefreshAnsweredLastIsDropped) {
    ListFixture f;
    f.scope.http().respondOnce(liststest::kClaimsPath, liststest::claimPage(liststest::claimRows(1, 10), 5));
    f.scope.http().respondOnce(
        liststest::kClaimsPath,
        liststest::claimPage(liststest::claimRows(51, 10), 5).after(5s));  // slow refresh
    f.scope.http().respondOnce(liststest::kClaimsPath,
                               liststest::claimPage(liststest::claimRows(101, 10), 5));
    f.open();
    f.refresh();
    f.refresh();
    f.app->advance(6s);
    EXPECT_EQ(f.titles().front(), "产品101");
}

// Every request for page 1 is answered after 3 s, so both pulls send "1" and both answers arrive,
// yet only one set of 10 rows is appended, giving 20 and not 30.
TEST(ProductListControllerTest, TwoPullsForTheSamePageAppendItOnce) {
    ListFixture f;
    f.scope.http().respondOnce(liststest::kClaimsPath, liststest::claimPage(liststest::claimRows(1, 10), 5));
    f.scope.http().respond(liststest::kClaimsPath,
                           liststest::claimPage(liststest::claimRows(11, 10), 5).after(3s));
    f.open();
    liststest::pullUp(*f.app, liststest::tableOf(*f.app, *f.list));
    f.app->advance(1100ms);
    liststest::pullUp(
        *f.app, liststest::tableOf(
                    *f.app, *f.list));  // the first answer has not come yet: the same page is asked again
    f.app->advance(1100ms);
    f.app->advance(5s);
    EXPECT_EQ(liststest::pagesAsked(f.scope.http()), (std::vector<std::string>{"0", "1", "1"}));
    EXPECT_EQ(f.list->productList.size(), 20u);
}

// A refused first load puts the empty picture on the table itself with a fixed image and frame,
// and shows no HUD. A later successful refresh takes the picture off, and a second refused refresh
// keeps the two rows instead of clearing them.
TEST(ProductListControllerTest, AFailedFirstLoadShowsTheEmptyPictureAndKeepsRowsLater) {
    ListFixture f;
    f.scope.http().respondOnce(liststest::kClaimsPath,
                               liststest::json({{"success", 0}, {"msg", "查询失败"}}));
    f.scope.http().respondOnce(liststest::kClaimsPath, liststest::claimPage(liststest::claimRows(1, 2), 1));
    f.scope.http().respondOnce(liststest::kClaimsPath,
                               liststest::json({{"success", 0}, {"msg", "查询失败"}}));
    f.open();
    const auto picture = liststest::emptyPictureOf(*f.app, *f.list);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->superview().get(), &liststest::tableOf(*f.app, *f.list));
    EXPECT_EQ(picture->image().name(), "wuwangluo-touziliebiao");
    // 87.5 is (375 − 200) / 2, so the 200-point-wide picture sits centred across a 375-point
    // width.
    EXPECT_EQ(picture->frame(), (platform::Rect{87.5, 113.5, 200, 148}));
    EXPECT_EQ(f.app->hud(), nullptr);  // no message for a refused list
    f.refresh();
    // picture still points at the view taken before the refresh; it now has no superview.
    EXPECT_EQ(picture->superview(), nullptr);
    f.refresh();  // refused again: the rows stay
    EXPECT_EQ(f.list->productList.size(), 2u);
}

// The second row's isValidX is set to "0". Tapping its title opens the detail screen with that
// row's id as Fid, the "oldClaimVC" origin, the row's isValidX and payCoupon false, and the
// table's selection is cleared.
TEST(ProductListControllerTest, TappingAClaimOpensItsDetailAsAnOldClaim) {
    ListFixture f;
    auto rows = liststest::claimRows(1, 2);
    rows[1]["isValidX"] = "0";
    f.scope.http().respond(liststest::kClaimsPath, liststest::claimPage(rows, 1));
    f.open();
    auto& table = liststest::tableOf(*f.app, *f.list);
    ASSERT_TRUE(f.app->tap("产品2"));
    // Gives the push time to finish before visible<ProductDetailController>() is read.
    f.app->advance(1s);
    auto detail = f.app->visible<ProductDetailController>();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->Fid, "2");
    EXPECT_EQ(detail->fromPageVCName, "oldClaimVC");
    EXPECT_EQ(detail->isValidX_fromSuper, "0");
    EXPECT_FALSE(detail->payCoupon);
    EXPECT_FALSE(table.indexPathForSelectedRow());
}

// effectiveTime is one hour ahead, so the label starts at 01:00:00. While another screen covers
// the list the timer stops. open spent 100 ms, and 10 min − 100 ms more brings the total to 600 s,
// so after the pop the label shows 3600 − 600 = 3000 s, which is 00:50:00. The count is taken from
// the clock and does not resume from where the paused label stopped.
TEST(ProductListControllerTest, CountDownsRestWhileTheListIsCoveredAndStopWithIt) {
    ListFixture f;
    auto rows = liststest::claimRows(1, 1);
    rows[0]["effectiveTime"] = liststest::nowMs() + 3600 * 1000;
    f.scope.http().respond(liststest::kClaimsPath, liststest::claimPage(rows, 1));
    f.open();
    auto cell = std::dynamic_pointer_cast<ProductListCell>(
        liststest::tableOf(*f.app, *f.list).cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(cell && cell->timerExample11);
    EXPECT_TRUE(cell->timerExample11->isCounting());
    EXPECT_EQ(cell->timeLB->text(), "01:00:00");

    f.list->navigationController()->pushViewController(std::make_shared<BaseViewController>(), false);
    f.app->runUntilIdle();
    EXPECT_FALSE(cell->timerExample11->isCounting());
    f.app->advance(10min - 100ms);  // ten minutes since the list was shown
    f.list->navigationController()->popViewController(false);
    f.app->runUntilIdle();
    EXPECT_TRUE(cell->timerExample11->isCounting());
    EXPECT_EQ(cell->timeLB->text(), "00:50:00");

    // The weak_ptr has to be taken before the resets and does not keep the timer alive. Once the
    // driver, controller and cell are dropped, the timer must be freed and the run loop must hold
    // no active timers.
    std::weak_ptr<platform::CountDownLabel> timer = cell->timerExample11;
    f.app.reset();  // the screen and its window go away
    f.list.reset();
    cell.reset();
    EXPECT_TRUE(timer.expired());
    EXPECT_EQ(f.scope.platform.runLoop().activeTimerCount(), 0u);
}

// Loading the view registers exactly one observer for refListNotfiy. The inner block ends the
// controller's life, after which the count must fall to zero.
TEST(ProductListControllerTest, StopsObservingTheListNotificationWhenItGoesAway) {
    liststest::ListScope scope;
    {
        auto list = liststest::mainScene<ProductListController>("ProductListController");
        list->loadViewIfNeeded();
        EXPECT_EQ(scope.platform.notifications().observerCount(AppNotification::refListNotfiy), 1u);
        // Posts once while the controller and its observer are still alive.
        scope.platform.notifications().post(AppNotification::refListNotfiy);
    }
    EXPECT_EQ(scope.platform.notifications().observerCount(AppNotification::refListNotfiy), 0u);
}

}  // namespace
