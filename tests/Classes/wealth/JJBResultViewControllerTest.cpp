// The transfer result page on the fake HTTP client: the views of transfers in and out, the
// first red-packet pop-up and where its buttons lead.
#include "Classes/wealth/JJBResultViewController.h"

#include <gtest/gtest.h>

#include <chrono>

#include "Classes/promo/HongBaoController.h"
#include "Classes/shell/MainTabBarController.h"
#include "Classes/wealth/JJBInViewController.h"
#include "Classes/wealth/JJBOutViewController.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/NavigationItem.h"
#include "WealthTestSupport.h"

using namespace std::chrono_literals;
using platform::Value;
using wealthtest::hud;

namespace {

// Expected title colour for a finished timeline step; titleIsGreen compares it by exact equality,
// so a label in any other shade counts as not green.
const platform::Color kGreen = platform::Color::rgba(0.41, 0.78, 0.01);

// Every page asks about order "9001"; the in and out flags are always set as opposites, so each
// page uses exactly one of the two request paths, and isRecord stays false unless the back-button
// test asks for it.
std::shared_ptr<JJBResultViewController> resultPage(bool in, bool isRecord = false) {
    auto page = std::make_shared<JJBResultViewController>();
    page->orderId = "9001";
    page->iszhuanru = in;
    page->iszhuanchu = !in;
    page->isRecord = isRecord;
    return page;
}

// The red-packet flag defaults to the text "false" rather than a boolean, so the pop-up stays off
// unless a case passes something else; the fixed times let the timeline's last date be found by
// its text.
Value inAnswer(int status, int incomeStatus, const Value& packet = "false") {
    return wealthtest::good(Value{{"status", status},
                                  {"orderAmountCN", "1,000.00"},
                                  {"incomeStatus", incomeStatus},
                                  {"payTimeCN", "2026-12-12 10:00:00"},
                                  {"incomeTimeCN", "2026-12-13"},
                                  {"receiveTimeCN", "2026-12-14"},
                                  {"isFirstBidRedCashPacket", packet}});
}

// Scans every image view on screen for a name match; with no image views at all it returns false.
bool showsImage(platform::testing::ScreenDriver& app, const std::string& name) {
    for (const auto& image : app.findAll<platform::ImageView>()) {
        if (image->image().name() == name) return true;
    }
    return false;
}

// Gives the first presented controller that is a MainTabBarController, or null, so callers can
// assert that the tab shell was presented before they inspect it.
std::shared_ptr<MainTabBarController> presentedMainTabs(platform::testing::ScreenDriver& app) {
    for (const auto& screen : app.presentedControllers())
        if (auto shell = std::dynamic_pointer_cast<MainTabBarController>(screen)) return shell;
    return nullptr;
}

// A title that is missing or is not a Label reads as not green instead of failing the lookup.
bool titleIsGreen(platform::testing::ScreenDriver& app, const std::string& title) {
    const auto label = std::dynamic_pointer_cast<platform::Label>(app.find(title));
    return label && label->textColor() == kGreen;
}

}  // namespace

// Each incomeStatus gets a fresh scope; for example income 1 turns "开始计算收益" green and shows
// 02shouyijisuan, but leaves "收益到账" grey and hides chenggong.
TEST(JJBResultViewControllerTest, ATransferInDrawsItsStateAndTimeline) {
    for (const int income : {0, 1, 2}) {
        SCOPED_TRACE(income);
        shelltest::ShellScope scope;
        // respond, unlike respondOnce, serves this answer to every request on the path.
        scope.platform.http().respond(JJBResultViewController::kInPath,
                                      wealthtest::answer(inAnswer(1, income)));
        wealthtest::Pushed pushed(scope, resultPage(true));
        auto& app = pushed.app;
        EXPECT_EQ(scope.platform.http().requestsTo(JJBResultViewController::kInPath).at(0).field("orderId"),
                  "9001");
        EXPECT_TRUE(app.shows("转入成功"));
        EXPECT_TRUE(app.shows("成功转入1,000.00元至鲸鲸宝账户"));
        EXPECT_TRUE(titleIsGreen(app, "转入"));
        // The timeline greens step by step: the second step from income 1 on, the third only at 2.
        EXPECT_EQ(titleIsGreen(app, "开始计算收益"), income != 0);
        EXPECT_EQ(titleIsGreen(app, "收益到账"), income == 2);
        EXPECT_EQ(showsImage(app, "chenggong"), income == 2);
        EXPECT_EQ(showsImage(app, "02shouyijisuan"), income != 0);
        EXPECT_TRUE(app.shows("2026-12-14"));
        // No pop-up, because inAnswer's flag defaults to the text "false".
        EXPECT_FALSE(app.shows("马上查看"));
        // The account button is tapped only for income 2; the other cases leave it unchecked.
        if (income != 2) continue;
        // 进入我的帐户 opens the tab shell on 我的.
        ASSERT_TRUE(app.tap("进入我的帐户"));
        const auto shell = presentedMainTabs(app);
        ASSERT_NE(shell, nullptr);
        // After 返回 in the next test the same flag is false, so it tells the two destinations
        // apart.
        EXPECT_TRUE(shell->isPushThird());
    }
}

TEST(JJBResultViewControllerTest, PendingFailedAndRefusedTransfersIn) {
    shelltest::ShellScope scope;
    wealthtest::logIn(scope);  // the transfer's owner, who asks for its state again
    auto& http = scope.platform.http();
    // Queued answers are used in order: the page's first request gets status 0 (pending) and the
    // refresh gets status 2 (failed).
    http.respondOnce(JJBResultViewController::kInPath, wealthtest::answer(inAnswer(0, 0)));
    http.respondOnce(JJBResultViewController::kInPath, wealthtest::answer(inAnswer(2, 0)));
    wealthtest::Pushed pushed(scope, resultPage(true));
    auto& app = pushed.app;
    EXPECT_TRUE(app.shows("订单提交成功，等待付款"));
    ASSERT_TRUE(app.tap("刷新订单状态"));
    EXPECT_TRUE(app.shows("转入失败"));
    ASSERT_TRUE(app.tap("返回"));
    const auto shell = presentedMainTabs(app);
    ASSERT_NE(shell, nullptr);
    EXPECT_FALSE(shell->isPushThird()) << "返回 opens the tab shell on its first tab";
    // One request when the page opens plus one for the single refresh tap.
    EXPECT_EQ(http.requestsTo(JJBResultViewController::kInPath).size(), 2u);
}

// A refused answer, and a good answer whose msg is plain text, must each leave the page empty.
TEST(JJBResultViewControllerTest, ARefusalOrAMsgThatIsNoDictionaryDrawsNothing) {
    for (const Value& body : {wealthtest::refusal("订单不存在"), wealthtest::good("处理中")}) {
        SCOPED_TRACE(body.dump());
        shelltest::ShellScope scope;
        scope.platform.http().respond(JJBResultViewController::kInPath, wealthtest::answer(body));
        wealthtest::Pushed page(scope, resultPage(true));
        // Both cases show the generic busy toast, not the refusal's own message; the transfer-out
        // refusal at the end of a later test shows its message instead.
        EXPECT_EQ(hud(), wealthtest::kBusy);
        EXPECT_FALSE(page.app.shows("转入失败"));
        EXPECT_FALSE(page.app.shows("进入我的帐户"));
    }
}

// Only the text "true" counts; a boolean true, the text "false" and a null value all keep the
// pop-up hidden.
TEST(JJBResultViewControllerTest, OnlyTheTextTrueShowsTheFirstRedPacket) {
    const struct {
        Value flag;
        bool shows;
    } cases[] = {{"true", true}, {true, false}, {"false", false}, {Value(), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag.dump());
        shelltest::ShellScope scope;
        scope.platform.http().respond(JJBResultViewController::kInPath,
                                      wealthtest::answer(inAnswer(1, 0, c.flag)));
        wealthtest::Pushed pushed(scope, resultPage(true));
        EXPECT_EQ(pushed.app.shows("马上查看"), c.shows);
        if (c.shows) {
            ASSERT_TRUE(pushed.app.tap("马上查看"));
            // The extra second lets the push finish, so visible() finds the red-packet list.
            pushed.app.advance(1s);
            const auto list = pushed.app.visible<HongBaoController>();
            ASSERT_NE(list, nullptr);
            EXPECT_TRUE(list->isFromResult);
            // Coming back to the result page, the pop-up is still there and closes only through X.
            pushed.stack->popViewController(false);
            pushed.app.runUntilIdle();
            ASSERT_TRUE(pushed.app.tap("X"));
            EXPECT_FALSE(pushed.app.shows("马上查看"));
        }
    }
}

// Status 0 shows the expected arrival time and status 1 the received time; the out answer uses its
// own field names.
TEST(JJBResultViewControllerTest, ATransferOutShowsSubmittedOrDone) {
    const struct {
        int status;
        const char* first;
        const char* time;
    } cases[] = {{0, "转出申请提交成功", "预计2026-12-13"}, {1, "转出成功", "2026-12-12 10:00:00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        shelltest::ShellScope scope;
        scope.platform.http().respond(
            JJBResultViewController::kOutPath,
            wealthtest::answer(wealthtest::good(Value{{"status", c.status},
                                                      {"outAmount", "500.00"},
                                                      {"createTimeCN", "2026-12-12 09:00:00"},
                                                      {"stopTimeCN", "2026-12-12 09:00:01"},
                                                      {"receivedTimeCN", "2026-12-12 10:00:00"},
                                                      {"expectedTimeCN", "预计2026-12-13"}})));
        wealthtest::Pushed pushed(scope, resultPage(false));
        auto& app = pushed.app;
        // The out path sends the same id under recordId instead of orderId.
        EXPECT_EQ(scope.platform.http().requestsTo(JJBResultViewController::kOutPath).at(0).field("recordId"),
                  "9001");
        EXPECT_TRUE(app.shows(c.first));
        EXPECT_TRUE(app.shows("本次转出金额500.00元"));
        EXPECT_TRUE(app.shows(c.time));
        EXPECT_EQ(titleIsGreen(app, "转出金额到账户可用余额"), c.status == 1);
    }
    // A refused out answer shows its own message after the error prefix, unlike the in path's busy
    // toast.
    shelltest::ShellScope scope;
    scope.platform.http().respond(JJBResultViewController::kOutPath,
                                  wealthtest::answer(wealthtest::refusal("记录不存在")));
    wealthtest::Pushed pushed(scope, resultPage(false));
    EXPECT_EQ(hud(), "error:记录不存在");
}

// Three stacks: back from an in result, back from an out result, and a result opened from a record
// list.
TEST(JJBResultViewControllerTest, BackLeadsToTheTransferInPageOrBeneathTheTransferOutPage) {
    {
        shelltest::ShellScope scope;
        wealthtest::Pushed pushed(scope, std::make_shared<JJBInViewController>());
        const auto in = pushed.top();
        pushed.stack->pushViewController(std::make_shared<platform::ViewController>(),
                                         false);  // the order page
        // The result sits two pages above JJBInViewController, so back has to pass over the page
        // in between.
        pushed.stack->pushViewController(resultPage(true), false);
        pushed.app.runUntilIdle();
        // The back action is called directly instead of being tapped.
        pushed.app.visible<JJBResultViewController>()->doClickBackAction();
        pushed.app.advance(1s);
        // The page captured before the pushes, so back landed on it and not on the page just
        // beneath the result.
        EXPECT_EQ(pushed.top(), in);
    }
    {
        shelltest::ShellScope scope;
        wealthtest::Pushed pushed(scope, std::make_shared<JJBOutViewController>());
        pushed.stack->pushViewController(resultPage(false), false);
        pushed.app.runUntilIdle();
        pushed.app.visible<JJBResultViewController>()->doClickBackAction();
        pushed.app.advance(1s);
        // Back from an out result also removes JJBOutViewController.
        EXPECT_EQ(pushed.top(), pushed.opener) << "the screen the transfer began on";
    }
    {
        shelltest::ShellScope scope;
        // isRecord is true, so no custom left button replaces the standard back button.
        wealthtest::Pushed pushed(scope, resultPage(false, true));
        EXPECT_EQ(pushed.app.visible<JJBResultViewController>()->navigationItem().leftBarButtonItem(),
                  nullptr)
            << "from a record list the standard back button stays";
    }
}
