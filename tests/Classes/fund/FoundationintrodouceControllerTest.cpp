// 项目介绍 of a fund plan period: three tabs whose pages are made on first choice.
#include "Classes/fund/FoundationintrodouceController.h"

#include <gtest/gtest.h>

#include "Classes/fund/ProblemViewController.h"
#include "Classes/fund/RecordViewController.h"
#include "Classes/fund/introduceDetailViewController.h"
#include "IntroductionTestSupport.h"

using platform::Rect;
using platform::Value;

namespace {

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
    const auto requests = [&](const char* path) { return http.requestsTo(path).size(); };

    EXPECT_TRUE(opened.app.shows("项目介绍"));
    EXPECT_TRUE(intro.btn1->isSelected());
    EXPECT_FALSE(intro.btn2->isSelected() || intro.btn3->isSelected());
    ASSERT_NE(intro.introduceVC, nullptr);
    EXPECT_EQ(intro.recordVC, nullptr);
    EXPECT_EQ(intro.problemVC, nullptr);
    EXPECT_EQ(requests(kIntroduction), 1u);
    EXPECT_EQ(requests(kRecords), 0u);
    EXPECT_EQ(http.requestCount(), 1u);
    EXPECT_EQ(intro.sliderLB->frame(), (Rect{0, 47, 125, 3}));
    EXPECT_EQ(intro.scrollView->frame(), (Rect{0, 50, 375, 667 - 114}));
    EXPECT_EQ(intro.scrollView->contentSize(), (platform::Size{3 * 375, 667 - 164}));
    EXPECT_EQ(intro.introduceVC->view()->frame(), (Rect{0, 0, 375, 667 - 114}));

    // A tap makes the records page, which asks for its first page.
    ASSERT_TRUE(opened.app.tap("投资记录"));
    ASSERT_NE(intro.recordVC, nullptr);
    EXPECT_TRUE(intro.btn2->isSelected());
    EXPECT_FALSE(intro.btn1->isSelected());
    EXPECT_EQ(requests(kRecords), 1u);
    EXPECT_EQ(intro.scrollView->contentOffset().x, 375);
    EXPECT_EQ(intro.sliderLB->frame().x(), 125);
    EXPECT_EQ(intro.recordVC->view()->frame(), (Rect{375, 0, 375, 667 - 114}));
    EXPECT_EQ(intro.problemVC, nullptr);

    // A swipe that settles on the next page makes the questions page.
    opened.app.drag({330, 300}, {60, 300}, 8);
    opened.app.runUntilIdle();
    ASSERT_NE(intro.problemVC, nullptr);
    EXPECT_TRUE(intro.btn3->isSelected());
    EXPECT_EQ(intro.scrollView->contentOffset().x, 2 * 375);
    EXPECT_EQ(intro.sliderLB->frame().x(), 250);

    // Choosing the tabs again makes and asks nothing.
    const auto introduction = intro.introduceVC;
    const auto records = intro.recordVC;
    const auto questions = intro.problemVC;
    for (const char* tab : {"产品详情", "投资记录", "常见问题", "投资记录", "产品详情"})
        ASSERT_TRUE(opened.app.tap(tab));
    EXPECT_TRUE(intro.btn1->isSelected());
    EXPECT_EQ(intro.scrollView->contentOffset().x, 0);
    EXPECT_EQ(intro.introduceVC, introduction);
    EXPECT_EQ(intro.recordVC, records);
    EXPECT_EQ(intro.problemVC, questions);
    EXPECT_EQ(intro.childViewControllers().size(), 3u);
    EXPECT_EQ(requests(kIntroduction), 1u);
    EXPECT_EQ(requests(kRecords), 1u);
    EXPECT_EQ(http.requestCount(), 2u);
}
