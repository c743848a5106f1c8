// The withdrawal progress page: one status read, shown by stage.
#include <gtest/gtest.h>

#include <set>

#include "Classes/funding/TiXianDetailController.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/NavigationBar.h"
#include "Platform/UIKit/ReadingCheck.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/ScrollView.h"
#include "WithdrawTestSupport.h"

using fundingtest::hud;

namespace {

// Collects names into a set, so order and repeats do not matter. The tests check only whether a
// name is present or absent.
std::set<std::string> shownImages(platform::testing::ScreenDriver& app) {
    std::set<std::string> names;
    for (const auto& view : app.findAll<platform::ImageView>()) names.insert(view->image().name());
    return names;
}

// recordId must be set before the screen is pushed, and the page must be built first. That is why
// pushed is an optional, emplaced in the body rather than built in the member list. The default
// size is a 375 by 667 phone.
struct WithdrawDetailPage {
    WithdrawDetailPage(withdrawtest::WithdrawScope& scope, const std::string& recordId,
                       platform::Size screenSize = {375, 667})
        : screen(fundingtest::scene<TiXianDetailController>(kMainStoryboard,
                                                            TiXianDetailController::kIdentifier)) {
        screen->recordId = recordId;
        pushed.emplace(scope, screen, screenSize);
    }
    platform::testing::ScreenDriver& app() { return pushed->app; }

    std::shared_ptr<TiXianDetailController> screen;
    std::optional<fundingtest::Pushed> pushed;
};

// The accepted answer carries three times with an empty bankTime. A null status leaves the key
// out, which gives an answer with no status at all.
withdrawtest::Value statusAnswer(const withdrawtest::Value& status) {
    withdrawtest::Value msg{
        {"applyTime", "2026-12-12 10:00:00"}, {"thirdpartTime", "2026-12-12 10:00:01"}, {"bankTime", ""}};
    if (!status.is_null()) msg["status"] = status;
    return withdrawtest::ok(msg);
}

}  // namespace

// Stages 2 to 5 each show their own first line, bank caption and images. 3.7 is expected to read
// as stage 3. A missing status shows the submitted text with none of the stage images. So does a
// status sent as text holding a value too large for an integer.
TEST(TiXianDetailControllerTest, EachStatusShowsItsStages) {
    const struct {
        withdrawtest::Value status;
        const char* lineOne;
        const char* bankCaption;
        std::set<std::string> images;  // among those shown
        std::set<std::string> notShown;
    } cases[] = {
        {2, "您的提现申请已提交,", "银行处理中", {"chuli"}, {"duigou", "shibai", "chenggong"}},
        {3,
         "您的提现受理成功,",
         "银行处理完成, 提现成功",
         {"duigou", "chenggong", "greenxian_trade"},
         {"shibai"}},
        {3.7, "您的提现受理成功,", "银行处理完成, 提现成功", {"duigou", "chenggong"}, {"shibai"}},
        {4, "提现申请处理失败,", "银行处理中", {"shibai", "chuli"}, {"duigou", "chenggong"}},
        {5, "提现申请处理失败,", "银行处理中", {"shibai"}, {"duigou", "chenggong", "chuli"}},
        {nullptr, "您的提现申请已提交,", "银行处理中", {}, {"duigou", "shibai", "chenggong"}},
        // A number no integer holds is no stage (and no undefined conversion); as a real number
        // it makes the whole answer malformed, as a text it reaches the page.
        {"2.1e48", "您的提现申请已提交,", "银行处理中", {}, {"duigou", "shibai", "chenggong"}},
        {"-2.1e48", "您的提现申请已提交,", "银行处理中", {}, {"duigou", "shibai", "chenggong"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status.dump());
        withdrawtest::WithdrawScope scope;
        scope.platform.http().respond(withdrawtest::kStatus, fundingtest::answer(statusAnswer(c.status)));
        WithdrawDetailPage page(scope, "1001");
        auto& app = page.app();
        app.runUntilIdle();
        // The record id reaches the server as the exchangeId field of the status request.
        EXPECT_EQ(scope.platform.http().requestsTo(withdrawtest::kStatus).at(0).field("exchangeId"), "1001");
        EXPECT_TRUE(app.shows("提现"));
        // The third-party time is shown. bankTime is empty in every answer.
        EXPECT_TRUE(app.shows("2026-12-12 10:00:01"));
        EXPECT_TRUE(app.shows(c.lineOne));
        EXPECT_TRUE(app.shows(c.bankCaption));
        const auto images = shownImages(app);
        for (const auto& name : c.images) EXPECT_TRUE(images.count(name)) << name;
        for (const auto& name : c.notShown) EXPECT_FALSE(images.count(name)) << name;
        // The tip about the bank's text message shows only for stage 3, whether it arrives as 3 or
        // as 3.7.
        EXPECT_EQ(
            app.shows("1、如果您没有收到银行到账短信,请通过网银客户端查询银行交易流水,核实您的提现金额。"),
            c.status == 3 || c.status == 3.7);
    }
}

// With an empty id no status request is made and the first tip still shows. A refused read shows
// the server's message, and the page keeps its default submitted text.
TEST(TiXianDetailControllerTest, WithoutAnIdNothingIsAskedAndARefusalIsTold) {
    {
        withdrawtest::WithdrawScope scope;
        WithdrawDetailPage page(scope, "");
        page.app().runUntilIdle();
        EXPECT_TRUE(scope.platform.http().requestsTo(withdrawtest::kStatus).empty());
        EXPECT_TRUE(page.app().shows(TiXianDetailController::kFirstTip));
    }
    {
        withdrawtest::WithdrawScope scope;
        scope.platform.http().respond(withdrawtest::kStatus,
                                      fundingtest::answer(fundingtest::refusal("提现记录不存在")));
        WithdrawDetailPage page(scope, "1001");
        page.app().runUntilIdle();
        EXPECT_EQ(hud(), "error:提现记录不存在");
        EXPECT_TRUE(page.app().shows("您的提现申请已提交,"));
    }
}

// The first tip gets two highlighted runs, at offsets 15 and 31. Offset 16 lies inside the first
// run and carries the highlight colour. A tip too short to reach those offsets gets no runs at
// all.
TEST(TiXianDetailControllerTest, TheTipsHighlightsNeedATextLongEnough) {
    const auto tip = TiXianDetailController::highlightedTip(TiXianDetailController::kFirstTip);
    ASSERT_EQ(tip.runs().size(), 2u);
    EXPECT_EQ(tip.runs()[0].range.location, 15u);
    EXPECT_EQ(tip.runs()[1].range.location, 31u);
    EXPECT_EQ(tip.attributesAt(16).foregroundColor, platform::Color::rgb255(0, 144, 219));
    const auto shortTip = TiXianDetailController::highlightedTip("1、提现后请留意银行短信。");
    EXPECT_TRUE(shortTip.runs().empty());
}

// Laid out below the navigation bar, the page scrolls to the end of its content, which then
// ends no lower than the screen's bottom: on the shortest phone the content is taller than the
// room under the bar, and its end (the trade records' button and the margin below it) is not
// left below the screen.
TEST(TiXianDetailControllerTest, ScrolledToItsEndTheContentEndsOnTheScreen) {
    // Runs once for every phone size the platform lists. Any reading fault reported for the window
    // fails the test.
    for (const auto& phone : platform::Screen::phones()) {
        const platform::Size size = phone->bounds().size;
        SCOPED_TRACE(size.width);
        withdrawtest::WithdrawScope scope;
        scope.platform.http().respond(withdrawtest::kStatus, fundingtest::answer(statusAnswer(3)));
        WithdrawDetailPage page(scope, "1001", size);
        auto& app = page.app();
        app.runUntilIdle();
        for (const auto& fault : platform::readingFaultsOnScreen(app.window()))
            ADD_FAILURE() << fault.message;

        const auto scroll = app.findFirst<platform::ScrollView>();
        ASSERT_TRUE(scroll);
        // Scrolls to the largest offset, then converts the content's bottom edge to window
        // coordinates. That point must not lie below the screen's height.
        scroll->setContentOffset(scroll->maximumContentOffset());
        app.runUntilIdle();
        const platform::Point end = scroll->convertPointToView({0, scroll->contentSize().height}, nullptr);
        EXPECT_LE(end.y, size.height);
        const auto records = app.find("查看交易记录");
        ASSERT_TRUE(records);
        // The trade-records button must start below the status bar plus the navigation bar, not
        // hidden under them.
        EXPECT_GE(records->convertRectToView(records->bounds(), nullptr).minY(),
                  platform::kStatusBarHeight + platform::NavigationBar::kHeight);
    }
}
