// 项目介绍 of a fund plan period: three tabs whose pages are made on first choice.
#include "Classes/fund/FoundationintrodouceController.h"

#include <gtest/gtest.h>

#include "Classes/fund/ProblemViewController.h"
#include "Classes/fund/RecordViewController.h"
#include "Classes/fund/introduceDetailViewController.h"
#include "IntroductionTestSupport.h"
#include "support/PagedTabReading.h"

using platform::Rect;
using platform::Value;

namespace {

// The introduction and records paths script the fake HTTP answers and count the requests each page
// sends.
constexpr const char* kIntroduction = introduceDetailViewController::kPath;
constexpr const char* kRecords = RecordViewController::kPath;

}  // namespace

TEST(FoundationintrodouceControllerTest, OpensOnTheIntroductionAndMakesEachOtherPageOnItsFirstChoiceOnly) {
    shelltest::ShellScope scope;
    introtest::storePeriod(scope, "101", "002");
    auto& http = scope.platform.http();
    http.respond(kIntroduction, fundtest::answer(Value{{"success", 1}, {"msg", {{"period", 7}}}}));
    http.respond(kRecords, fundtest::answer(Value{{"success", 1}, {"msg", {{"data", Value::array()}}}}));
    introtest::Opened opened(scope);
    const auto& intro = *opened.container;
    auto& screen = *opened.container->view();
    // These helpers look up the tab, marker and pager again on each call, so each check sees the
    // state after the latest tap or drag.
    const auto tab = [&](const char* title) { return testsupport::pagedTab(opened.app, screen, title); };
    const auto marker = [&] { return testsupport::pagedMarker(opened.app, screen); };
    const auto pager = [&] { return testsupport::pagedPager(opened.app, screen); };
    const auto requests = [&](const char* path) { return http.requestsTo(path).size(); };

    EXPECT_TRUE(opened.app.shows("项目介绍"));
    EXPECT_TRUE(tab("产品详情")->isSelected());
    EXPECT_FALSE(tab("投资记录")->isSelected() || tab("常见问题")->isSelected());
    // At open only page 0 exists; pages 1 and 2 stay null until their tabs are first chosen.
    ASSERT_NE(intro.pageAt(0), nullptr);
    EXPECT_EQ(intro.pageAt(1), nullptr);
    EXPECT_EQ(intro.pageAt(2), nullptr);
    EXPECT_EQ(requests(kIntroduction), 1u);
    EXPECT_EQ(requests(kRecords), 0u);
    // The introduction request is the only one sent at open.
    EXPECT_EQ(http.requestCount(), 1u);
    // Each of the three tabs is 375 / 3 = 125 wide, so the marker starts at x 0 with width 125.
    EXPECT_EQ(marker()->frame(), (Rect{0, 47, 125, 3}));
    EXPECT_EQ(pager()->frame(), (Rect{0, 50, 375, 667 - 114}));
    // The content holds three pages side by side: 3 × 375 = 1125 wide.
    EXPECT_EQ(pager()->contentSize(), (platform::Size{3 * 375, 667 - 164}));
    EXPECT_EQ(intro.pageAt(0)->view()->frame(), (Rect{0, 0, 375, 667 - 114}));

    // A tap makes the records page, which asks for its first page.
    ASSERT_TRUE(opened.app.tap("投资记录"));
    ASSERT_NE(intro.pageAt(1), nullptr);
    EXPECT_TRUE(tab("投资记录")->isSelected());
    EXPECT_FALSE(tab("产品详情")->isSelected());
    EXPECT_EQ(requests(kRecords), 1u);
    // The pager moves to page 1, one screen width (375) in, and the marker moves one tab width
    // (125).
    EXPECT_EQ(pager()->contentOffset().x, 375);
    EXPECT_EQ(marker()->frame().x(), 125);
    // Page 1 sits at x 375 in the pager's content, right after page 0.
    EXPECT_EQ(intro.pageAt(1)->view()->frame(), (Rect{375, 0, 375, 667 - 114}));
    EXPECT_EQ(intro.pageAt(2), nullptr);

    // A swipe that settles on the next page makes the questions page.
    opened.app.drag({330, 300}, {60, 300}, 8);
    opened.app.runUntilIdle();
    ASSERT_NE(intro.pageAt(2), nullptr);
    EXPECT_TRUE(tab("常见问题")->isSelected());
    // Page 2 is at 2 × 375 = 750, and the marker at 2 × 125 = 250.
    EXPECT_EQ(pager()->contentOffset().x, 2 * 375);
    EXPECT_EQ(marker()->frame().x(), 250);

    // Choosing the tabs again makes and asks nothing.
    const auto introduction = intro.pageAt(0);
    const auto records = intro.pageAt(1);
    const auto questions = intro.pageAt(2);
    // The taps end on 产品详情, so the offset returns to 0.
    for (const char* tab : {"产品详情", "投资记录", "常见问题", "投资记录", "产品详情"})
        ASSERT_TRUE(opened.app.tap(tab));
    EXPECT_TRUE(tab("产品详情")->isSelected());
    EXPECT_EQ(pager()->contentOffset().x, 0);
    EXPECT_EQ(intro.pageAt(0), introduction);
    EXPECT_EQ(intro.pageAt(1), records);
    EXPECT_EQ(intro.pageAt(2), questions);
    // Three children show that no tap made a second copy of a page.
    EXPECT_EQ(intro.childViewControllers().size(), 3u);
    EXPECT_EQ(requests(kIntroduction), 1u);
    EXPECT_EQ(requests(kRecords), 1u);
    // The total of 2 (one introduction, one records) shows that the questions page sent no
    // request.
    EXPECT_EQ(http.requestCount(), 2u);
}
