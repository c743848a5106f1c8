/*
 * Tests of MasterViewController, a segmented control over child list screens: the hot list
 * (FreshmanProductListVC) at 0, the claim list (ProductListController) at 1, and a fund screen at
 * 2 only when the count answer allows it. TabFixture answers the claims and hot paths in its
 * constructor. Each test sets the count answer, or leaves it unanswered, before open(). The count
 * answer only adds numbers to titles and may add the fund segment; the segments themselves show
 * before it arrives. A child loads its view and its data on the first choice of its segment, and
 * switching segments later sends no request.
 */
#include <gtest/gtest.h>

#include "Classes/fund/FoundationViewController.h"
#include "Classes/net/SystemBusy.h"
#include "Classes/products/FreshmanProductListVC.h"
#include "Classes/products/MasterViewController.h"
#include "Classes/products/ProductListController.h"
#include "Classes/shell/MainNavigationController.h"
#include "Classes/shell/StoryboardScenes.h"
#include "Platform/UIKit/Storyboard.h"
#include "ProductListTestSupport.h"

using namespace std::chrono_literals;
using platform::testing::ScreenDriver;

namespace {

// The count path is deliberately left unanswered here, which is how
// WithoutAnAnswerTheTitlesShowNoCount gets its transport failure.
struct TabFixture {
    liststest::ListScope scope;
    std::shared_ptr<MasterViewController> master =
        liststest::mainScene<MasterViewController>("MasterViewController");
    std::unique_ptr<ScreenDriver> app;

    TabFixture() {
        scope.http().respond(liststest::kClaimsPath, liststest::claimPage(liststest::claimRows(1, 3), 1));
        scope.http().respond(liststest::kHotPath,
                             liststest::json({{"success", 1}, {"msg", {{"jjb", {{"yieldRate", "4.2"}}}}}}));
    }
    // This does not advance the clock; each test advances as far as it needs.
    void open() { app = openInNavigation(scope, master); }
    std::vector<std::string> segments() {
        std::vector<std::string> titles;
        const auto& control = *master->segmentedControl();
        for (size_t i = 0; i < control.numberOfSegments(); ++i) titles.push_back(control.titleForSegment(i));
        return titles;
    }
    // A finger on a segment.
    void tapSegment(int index) {
        const auto& control = *master->segmentedControl();
        const platform::Rect frame = control.convertRectToView(control.bounds(), nullptr);
        // The segments are equal slices of the control's frame. A 345-wide control with 3 segments
        // gives 115 each, so index 1 is tapped at origin.x + 172.5, mid-height.
        const double width = frame.size.width / double(control.numberOfSegments());
        app->tapAt({frame.origin.x + width * (index + 0.5), frame.origin.y + frame.size.height / 2});
    }
    template <class T>
    std::shared_ptr<T> child(size_t index) {
        const auto& children = master->childViewControllers();
        return index < children.size() ? std::dynamic_pointer_cast<T>(children[index]) : nullptr;
    }
};

TEST(MasterViewControllerTest, SegmentsShowAtOnceAndTakeTheirCountsWhenTheAnswerArrives) {
    TabFixture f;
    f.scope.http().respond(
        liststest::kCountPath,
        liststest::json({{"success", 1}, {"showFpList", 1}, {"count", 12}, {"hotCount", 3}}).after(5s));
    f.open();
    f.app->advance(100ms);
    // The interface does not wait for the counts.
    EXPECT_EQ(f.segments(), (std::vector<std::string>{"热门推荐", "债权产品"}));
    EXPECT_TRUE(f.app->shows("鲸鲸宝"));  // the hot list is shown and loaded
    EXPECT_EQ(f.master->segmentedControl()->selectedSegmentIndex(), 0);

    f.app->advance(5s);
    // hotCount goes on the hot title and count on the claims title. showFpList 1 adds the third
    // segment, yet selection stays on the hot list.
    EXPECT_EQ(f.segments(), (std::vector<std::string>{"热门推荐(3)", "债权产品(12)", "公募基金"}));
    EXPECT_EQ(f.master->newProductCount, 3);
    EXPECT_EQ(f.master->oldProductCount, 12);
    ASSERT_TRUE(f.master->FoundationVC);
    EXPECT_EQ(f.child<FoundationViewController>(2), f.master->FoundationVC);
    EXPECT_FALSE(f.master->FoundationVC->isViewLoaded());  // loads when its segment is chosen
    EXPECT_EQ(f.master->selectedViewController(), f.child<FreshmanProductListVC>(0));
    EXPECT_EQ(f.scope.http().requestsTo(liststest::kCountPath).size(), 1u);
}

TEST(MasterViewControllerTest, TheFundSegmentOnlyForShowFpListOne) {
    // Number 1 and string "1" both count as one. 2, 0 and a null Value, which leaves the key out
    // entirely, do not. Each case builds a fresh fixture so no earlier answer carries over.
    const std::pair<platform::Value, bool> cases[] = {{platform::Value(1), true},
                                                      {platform::Value("1"), true},
                                                      {platform::Value(2), false},
                                                      {platform::Value(0), false},
                                                      {platform::Value(), false}};
    for (const auto& [showFpList, fund] : cases) {
        TabFixture f;
        platform::Value answer{{"success", 1}, {"count", 12}, {"hotCount", 3}};
        if (!showFpList.is_null()) answer["showFpList"] = showFpList;
        f.scope.http().respond(liststest::kCountPath, liststest::json(answer));
        f.open();
        f.app->advance(100ms);
        EXPECT_EQ(f.segments().size(), fund ? 3u : 2u) << showFpList.dump();
        EXPECT_EQ(f.master->showFpList, fund);
        EXPECT_EQ(f.master->FoundationVC != nullptr, fund);
    }
}

TEST(MasterViewControllerTest, WithoutAnAnswerTheTitlesShowNoCount) {
    TabFixture f;  // the count request finds no server
    f.open();
    f.app->advance(100ms);
    EXPECT_EQ(f.segments(), (std::vector<std::string>{"热门推荐", "债权产品"}));
    // The HUD comes from the transport, not from the master screen, and the hot list loads
    // regardless.
    ASSERT_TRUE(f.app->hud());  // the transport's own toast
    EXPECT_EQ(f.app->hud()->status, kSystemBusy);
    EXPECT_TRUE(f.app->shows("鲸鲸宝"));
}

TEST(MasterViewControllerTest, AMissingCountIsNotShownAsZero) {
    TabFixture f;
    // A count given as a string still shows. hotCount is missing, so the hot title stays bare
    // instead of showing "(0)".
    f.scope.http().respond(liststest::kCountPath, liststest::json({{"success", 1}, {"count", "7"}}));
    f.open();
    f.app->advance(100ms);
    EXPECT_EQ(f.segments(), (std::vector<std::string>{"热门推荐", "债权产品(7)"}));
}

TEST(MasterViewControllerTest, SegmentsSwitchTheListsAndLoadEachOnFirstChoice) {
    TabFixture f;
    f.scope.http().respond(
        liststest::kCountPath,
        liststest::json({{"success", 1}, {"showFpList", 1}, {"count", 3}, {"hotCount", 1}}));
    f.open();
    f.app->advance(100ms);
    // The claim list sends nothing and loads no view until its segment is first chosen.
    EXPECT_EQ(f.scope.http().requestsTo(liststest::kClaimsPath).size(), 0u);
    const auto claims = f.child<ProductListController>(1);
    ASSERT_TRUE(claims);
    EXPECT_FALSE(claims->isViewLoaded());

    f.tapSegment(1);
    f.app->advance(100ms);
    EXPECT_EQ(f.master->selectedViewControllerIndex(), 1);
    EXPECT_EQ(f.master->selectedViewController(), claims);
    EXPECT_EQ(f.scope.http().requestsTo(liststest::kClaimsPath).size(), 1u);
    EXPECT_TRUE(f.app->shows("产品2"));
    EXPECT_FALSE(f.app->shows("鲸鲸宝"));
    // Below the control, within the container.
    EXPECT_EQ(claims->view()->frame(),
              (platform::Rect{0, 64, 375, f.master->view()->frame().size.height - 64}));
    EXPECT_EQ(f.master->segmentedControl()->frame(), (platform::Rect{15, 10, 345, 44}));

    f.tapSegment(2);
    f.app->advance(100ms);
    EXPECT_TRUE(f.master->FoundationVC->isViewLoaded());
    EXPECT_EQ(f.master->selectedViewController(), f.master->FoundationVC);

    f.tapSegment(0);
    f.app->advance(100ms);
    EXPECT_TRUE(f.app->shows("鲸鲸宝"));
    // Going back to the hot list neither reloads it nor asks for the counts again.
    EXPECT_EQ(f.scope.http().requestsTo(liststest::kHotPath).size(), 1u);  // switching does not reload
    EXPECT_EQ(f.scope.http().requestsTo(liststest::kCountPath).size(), 1u);
}

TEST(MasterViewControllerTest, PushTwoOpensOnTheClaimListAfterTheHotList) {
    TabFixture f;
    f.scope.http().respond(liststest::kCountPath,
                           liststest::json({{"success", 1}, {"count", 3}, {"hotCount", 1}}));
    // This must be set before open(). The flag is read once and cleared, as the check that follows
    // shows.
    f.master->setIsPushTwo(true);
    f.open();
    f.app->advance(100ms);
    EXPECT_EQ(f.master->segmentedControl()->selectedSegmentIndex(), 1);
    EXPECT_EQ(f.master->selectedViewController(), f.child<ProductListController>(1));
    EXPECT_FALSE(f.master->isPushTwo());
    // The hot list is still loaded once even though the claim list is selected first.
    EXPECT_EQ(f.scope.http().requestsTo(liststest::kHotPath).size(), 1u);
    EXPECT_TRUE(f.app->shows("产品1"));
}

TEST(MasterViewControllerTest, ScreensItPushesShowABareBackArrowUnderABlackBar) {
    TabFixture f;
    f.open();
    // Screens pushed from here inherit an empty back title, so only the arrow shows.
    EXPECT_EQ(f.master->navigationItem().backBarButtonItem()->title(), "");
    auto navigation = f.master->navigationController();
    EXPECT_EQ(navigation->navigationBar().barTintColor(), platform::Color::black());
}

}  // namespace
