// The fund plan list, driven through the screen on the fake HTTP client.
#include "Classes/fund/FoundationViewController.h"

#include <gtest/gtest.h>

#include "Classes/fund/FoundationCell.h"
#include "Classes/fund/FoundationDetailController.h"
#include "Classes/session/SessionKeys.h"
#include "FundTestSupport.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/TableView.h"

using platform::Value;

namespace {

constexpr const char* kFundListPath = FoundationViewController::kPath;

// The screen is pushed as the fixture is built, so its first page request goes out at once; tests
// register list answers beforehand.
struct FundList {
    explicit FundList(shelltest::ShellScope& scope)
        : http(scope.platform.http()),
          screen(std::make_shared<FoundationViewController>()),
          pushed(scope, screen) {}

    platform::TableView& table() { return *pushed.app.findFirstIn<platform::TableView>(*screen->view()); }
    // Each plan is its own section with one row, as cell() shows, so the section count is the plan
    // count.
    int64_t rows() { return table().numberOfSections(); }
    bool showsEmptyPicture() {
        for (const auto& view : pushed.app.findAll<platform::ImageView>()) {
            if (view->image().name() == FoundationViewController::kEmptyPicture) return true;
        }
        return false;
    }
    // Scrolling the row to the top and running until idle lets the table lay out that row's cell
    // before it is asked for.
    std::shared_ptr<FoundationCell> cell(int64_t section) {
        table().scrollToRowAtIndexPath({section, 0}, platform::TableViewScrollPosition::Top, false);
        pushed.app.runUntilIdle();
        return std::dynamic_pointer_cast<FoundationCell>(table().cellForRowAtIndexPath({section, 0}));
    }

    platform::FakeHttpClient& http;
    std::shared_ptr<FoundationViewController> screen;
    fundtest::Pushed pushed;
};

}  // namespace

TEST(FoundationViewControllerTest, TheFirstPageIsAskedWithoutTokenOrSignatureAndShowsEachPlan) {
    shelltest::ShellScope scope;
    scope.platform.defaults().setObject(Value("a-session-token"), SessionKey::loginToken);
    // The page is built with no rows, and the plan under test is appended by hand.
    Value first = fundtest::page(0, 0, 1);
    first["msg"]["data"].push_back(Value{{"id", 101},
                                         {"periodNo", "007"},
                                         {"productName", "鲸鲸七日盈第007期"},
                                         {"productCode", "JJ7D007"},
                                         {"yieldRate", "4.50"},
                                         {"period", 7},
                                         {"minBidAmount", 1000},
                                         {"bidPercentage", 100}});
    scope.platform.http().respond(kFundListPath, fundtest::answer(first));
    FundList list(scope);

    const auto sent = scope.platform.http().requestsTo(kFundListPath).at(0);
    // Pages count from 0, ten plans per page.
    EXPECT_EQ(sent.field("pageNum"), "0");
    EXPECT_EQ(sent.field("pageSize"), "10");
    EXPECT_EQ(sent.field("channel"), "ios");
    EXPECT_EQ(sent.field("version"), "1.0");
    EXPECT_FALSE(sent.field("token").has_value());
    EXPECT_FALSE(sent.field("sign").has_value());

    ASSERT_EQ(list.rows(), 1);
    for (const char* text : {"鲸鲸七日盈第007期", "年化收益率", "期限", "起购金额", "4.50", "％", "7", "天",
                             "1000元", "JJ7D007"})
        EXPECT_TRUE(list.pushed.app.shows(text)) << text;
    EXPECT_FALSE(list.showsEmptyPicture());
    const auto cell = list.cell(0);
    ASSERT_TRUE(cell);
    // A full sold share draws the bar across the row; the sign follows the rate.
    EXPECT_DOUBLE_EQ(cell->lineProLabel->frame().width(), cell->lineLabel->frame().width());
    EXPECT_GT(cell->percentLabel->frame().origin.x, 10.0);
    // The whole rate shows (its label holds the text), and the sign comes after it.
    const platform::Rect rate = cell->scaleLabel->frame();
    // Measuring with a zero size gives the text's natural width, which the label's frame must hold
    // before the sign starts.
    const double rateText = cell->scaleLabel->sizeThatFits({0, 0}).width;
    EXPECT_GE(rate.width(), rateText);
    EXPECT_GE(cell->percentLabel->frame().x(), rate.x() + rateText);
}

TEST(FoundationViewControllerTest, TheEmptyPictureShowsWhileTheListIsEmptyAndGoesWithTheFirstRows) {
    shelltest::ShellScope scope;
    auto& http = scope.platform.http();
    // Two one-off answers: the first load is empty and the refresh brings two plans.
    http.respondOnce(kFundListPath, fundtest::answer(fundtest::page(0, 0, 0)));
    http.respondOnce(kFundListPath, fundtest::answer(fundtest::page(0, 2, 0)));
    FundList list(scope);
    EXPECT_EQ(list.rows(), 0);
    EXPECT_TRUE(list.showsEmptyPicture());
    list.screen->headerRereshing();
    list.pushed.app.runUntilIdle();
    EXPECT_EQ(list.rows(), 2);
    EXPECT_FALSE(list.showsEmptyPicture());
}

TEST(FoundationViewControllerTest, LoadMoreAppendsAndARefreshShowsOnlyTheFirstPageAgain) {
    shelltest::ShellScope scope;
    auto& http = scope.platform.http();
    // Pages 0 and 1 answer with ten plans each and later pages with none. One load-more after the
    // first page therefore gives 20 rows, and a refresh asks for page 0 again and leaves 10.
    http.respond(kFundListPath, [](const platform::HttpRequest& request) {
        const int number = std::stoi(request.field("pageNum").value_or("0"));
        return fundtest::answer(fundtest::page(number, number < 2 ? 10 : 0, 2));
    });
    FundList list(scope);
    list.screen->footerRereshing();
    list.pushed.app.runUntilIdle();
    EXPECT_EQ(list.rows(), 20);
    // Row 19 is the tenth plan of page 1, and it must read 计划1-9 once scrolled into view.
    EXPECT_TRUE(list.cell(19) && list.pushed.app.shows("计划1-9"));
    list.screen->headerRereshing();
    list.pushed.app.runUntilIdle();
    EXPECT_EQ(list.rows(), 10);
}

TEST(FoundationViewControllerTest, ARowOpensTheDetailOfItsPlanPeriod) {
    shelltest::ShellScope scope;
    scope.platform.http().respond(kFundListPath, fundtest::answer(fundtest::page(0, 3, 0)));
    FundList list(scope);
    ASSERT_TRUE(list.pushed.app.tapCell(list.table(), {1, 0}));
    list.pushed.app.runUntilIdle();
    const auto detail = list.pushed.app.visible<FoundationDetailController>();
    ASSERT_TRUE(detail);
    // Section 1 of page 0 gives the ids p0-1 and 000-1, both passed on to the detail page.
    EXPECT_EQ(detail->productId, "p0-1");
    EXPECT_EQ(detail->periodNo, "000-1");
}

TEST(FoundationViewControllerTest, TheSoldShareBarFollowsTheShareAndAnUnreadableOneDrawsNone) {
    const struct {
        Value share;
        double fraction;
    } cases[] = {{0, 0}, {37, 0.37}, {"62", 0.62}, {100, 1}, {250, 1}, {"售罄", 0}, {nullptr, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.share.dump());
        const auto texts = foundationRowTexts(platform::ValueRef(fundtest::plan("1", c.share)));
        // Adding 0.5 before truncating rounds to the nearest whole, so a product such as 0.37 ×
        // 100 that lands just under 37 still gives 37.
        EXPECT_EQ(texts.soldPercent, int(c.fraction * 100 + 0.5));
    }
}
