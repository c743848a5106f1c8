/*
 * Tests of FreshmanProductListVC, the hot list, run against a fake HTTP client that answers the
 * hot path with a 鲸鲸宝 ("jjb") entry and an array of claims. HotFixture builds the screen from the
 * main storyboard, opens it in a navigation stack and drives pull-to-refresh on its table. Each
 * test queues its answers before open(): respond() gives the same answer every time, while
 * respondOnce() answers are used in the order they were queued. The checks cover sections per row,
 * the signed request, taps that push detail screens, refusals and failures, the empty picture and
 * late answers.
 */
#include <gtest/gtest.h>

#include "Classes/claim/ProductDetailController.h"
#include "Classes/common/Tools.h"
#include "Classes/products/FreshmanProductListVC.h"
#include "Classes/products/ProductListCell.h"
#include "Classes/shell/MainNavigationController.h"
#include "Classes/shell/StoryboardScenes.h"
#include "Classes/wealth/JJBDetailViewController.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/RefreshHeader.h"
#include "Platform/UIKit/Storyboard.h"
#include "ProductListTestSupport.h"

using namespace std::chrono_literals;
using platform::testing::ScreenDriver;

namespace {

// One claim row as the hot endpoint sends it. effectiveTime is a second before the device's now,
// so the claim is already on sale rather than counting down.
platform::Value hotClaim(int id, const std::string& name) {
    return platform::Value{{"id", id},
                           {"isValidX", "1"},
                           {"effectiveTime", liststest::nowMs() - 1000},
                           {"sysDate", liststest::nowMs()},
                           {"titleDisName", name},
                           {"asMobileLogoUrl", ""},
                           {"titleName", "zhaocaijing"},
                           {"claimSn", "JJ" + std::to_string(id)},
                           {"yieldRate", 8.5},
                           {"duration", 30},
                           {"durationUnit", 1},
                           {"claimStatus", 0},
                           {"bidPercentage", 40}};
}

// Builds a success answer whose msg always carries a jjb entry next to the claims, so every answer
// built here also brings the 鲸鲸宝 row.
platform::FakeHttpClient::Answer hotAnswer(const std::vector<platform::Value>& claims) {
    platform::Value list = platform::Value::array();
    for (const auto& claim : claims) list.push_back(claim);
    return liststest::json(
        {{"success", 1},
         {"msg", {{"jjb", {{"asMobileLogoUrl", ""}, {"yieldRate", 4.2}}}, {"claims", list}}}});
}

// `app` exists only after open(), so refresh() needs open() first, and answers must be queued
// before open() sends the first load.
struct HotFixture {
    liststest::ListScope scope;
    std::shared_ptr<FreshmanProductListVC> list =
        liststest::mainScene<FreshmanProductListVC>("FreshmanProductListVC");
    std::unique_ptr<ScreenDriver> app;

    void open() {
        app = openInNavigation(scope, list);
        // Gives the first load, answered without delay, time to arrive and fill the table.
        app->advance(100ms);
    }
    void refresh() {
        liststest::pullDown(*app, liststest::tableOf(*app, *list));
        // 1.1 s is long enough here for an undelayed answer to land and for the header to end its
        // refresh.
        app->advance(1100ms);
    }
};

TEST(FreshmanProductListVCTest, TheWealthToolRowThenTheHotClaims) {
    HotFixture f;
    f.scope.http().respond(liststest::kHotPath,
                           hotAnswer({hotClaim(1001, "招财鲸·新手体验"), hotClaim(1002, "旺财鲸·90天")}));
    f.open();
    // There is one section per row: the 鲸鲸宝 row plus two claims gives 3.
    EXPECT_EQ(liststest::tableOf(*f.app, *f.list).numberOfSections(), 3);
    EXPECT_TRUE(f.app->shows("鲸鲸宝"));
    EXPECT_TRUE(f.app->shows("招财鲸·新手体验"));
    EXPECT_TRUE(f.app->shows("旺财鲸·90天"));

    // Signed over the common fields, as the server checks it.
    const auto request = f.scope.http().requestsTo(liststest::kHotPath).front();
    EXPECT_EQ(request.url, "https://api.test/app/product/hotRecommend.htm");
    EXPECT_EQ(request.field("token"), "default-token");
    EXPECT_EQ(request.field("channel"), "ios");
    EXPECT_EQ(request.field("version"), "1.0");
    // The sign is recomputed from exactly the three common fields, so signing a different set of
    // fields, or other values, fails here.
    EXPECT_EQ(
        request.field("sign"),
        Tools::signPara(platform::Value{{"token", "default-token"}, {"channel", "ios"}, {"version", "1.0"}}));
}

TEST(FreshmanProductListVCTest, TapsOpenTheWealthToolOrTheClaimAsANewClaim) {
    HotFixture f;
    f.scope.http().respond(liststest::kHotPath,
                           hotAnswer({hotClaim(1001, "招财鲸·新手体验"), hotClaim(1002, "旺财鲸·90天")}));
    f.open();
    ASSERT_TRUE(f.app->tap("鲸鲸宝"));
    f.app->advance(1s);
    EXPECT_TRUE(f.app->visible<JJBDetailViewController>());
    // Popping without animation and running until idle puts the list back in front before the
    // second tap.
    f.list->navigationController()->popViewController(false);
    f.app->runUntilIdle();

    ASSERT_TRUE(f.app->tap("旺财鲸·90天"));
    f.app->advance(1s);
    auto detail = f.app->visible<ProductDetailController>();
    ASSERT_TRUE(detail);
    // The detail screen gets the claim's id as a string, so 1002 becomes "1002".
    EXPECT_EQ(detail->Fid, "1002");
    EXPECT_EQ(detail->fromPageVCName, "newClaimVC");
}

TEST(FreshmanProductListVCTest, AFailedRefreshKeepsTheRowsAndStopsTheHeader) {
    HotFixture f;
    // Open takes the first answer, the first refresh the refusal and the second the timeout.
    // Neither failure clears the two sections (the 鲸鲸宝 row and one claim), and no HUD is left up.
    f.scope.http().respondOnce(liststest::kHotPath, hotAnswer({hotClaim(1001, "招财鲸·新手体验")}));
    f.scope.http().respondOnce(liststest::kHotPath, liststest::json({{"success", 0}, {"msg", "系统维护"}}));
    f.scope.http().respondOnce(liststest::kHotPath,
                               platform::FakeHttpClient::Answer::failure(platform::HttpError::Timeout));
    f.open();
    f.refresh();
    f.refresh();
    EXPECT_EQ(liststest::tableOf(*f.app, *f.list).numberOfSections(), 2);
    EXPECT_TRUE(f.app->shows("招财鲸·新手体验"));
    EXPECT_FALSE(platform::RefreshHeader::of(liststest::tableOf(*f.app, *f.list))->isRefreshing());
    EXPECT_EQ(f.app->hud(), nullptr);
}

TEST(FreshmanProductListVCTest, NoAnswerYetShowsTheEmptyPicture) {
    HotFixture f;
    f.scope.http().respond(liststest::kHotPath, liststest::json({{"success", 0}, {"msg", "系统维护"}}));
    f.open();
    EXPECT_EQ(liststest::tableOf(*f.app, *f.list).numberOfSections(), 0);
    const auto picture = liststest::emptyPictureOf(*f.app, *f.list);
    ASSERT_TRUE(picture);
    // The picture is placed on the table itself, not on the screen's root view.
    EXPECT_EQ(picture->superview().get(), &liststest::tableOf(*f.app, *f.list));
}

TEST(FreshmanProductListVCTest, AnOlderAnswerArrivingAfterANewerOneIsDropped) {
    HotFixture f;
    f.scope.http().respondOnce(liststest::kHotPath, hotAnswer({hotClaim(1001, "招财鲸·新手体验")}));
    // Open gets 1001 at once, the first refresh gets 2001 five seconds late, and the second
    // refresh gets 3001 at once. 2001 therefore lands last, but it answers an older request and
    // must not replace 3001.
    f.scope.http().respondOnce(liststest::kHotPath, hotAnswer({hotClaim(2001, "旧的产品")}).after(5s));
    f.scope.http().respondOnce(liststest::kHotPath, hotAnswer({hotClaim(3001, "新的产品")}));
    f.open();
    f.refresh();
    f.refresh();
    f.app->advance(6s);
    EXPECT_TRUE(f.app->shows("新的产品"));
    EXPECT_FALSE(f.app->shows("旧的产品"));
}

TEST(FreshmanProductListVCTest, AnAnswerWithoutClaimsShowsTheWealthToolAlone) {
    HotFixture f;
    // There is no claims key, and the rate is a string here rather than a number; the answer still
    // yields the single 鲸鲸宝 section.
    f.scope.http().respond(liststest::kHotPath,
                           liststest::json({{"success", 1}, {"msg", {{"jjb", {{"yieldRate", "4.2"}}}}}}));
    f.open();
    EXPECT_EQ(liststest::tableOf(*f.app, *f.list).numberOfSections(), 1);
    EXPECT_TRUE(f.app->shows("鲸鲸宝"));
}

}  // namespace
