// The withdrawal result page: polling until a final answer, and what each answer shows.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "Classes/account/TradRecordController.h"
#include "Classes/funding/ChargeReturnViewController.h"
#include "Platform/UIKit/Application.h"
#include "WithdrawTestSupport.h"

using namespace std::chrono_literals;

namespace {

// Sets recordId before the push, so the very first poll already carries it as exchangeId. Pushed
// sits in an optional because it can only be built after the screen exists.
struct ResultPage {
    explicit ResultPage(withdrawtest::WithdrawScope& scope)
        : screen(std::make_shared<ChargeReturnViewController>()) {
        screen->recordId = "1001";
        pushed.emplace(scope, screen);
    }
    platform::testing::ScreenDriver& app() { return pushed->app; }
    // Counts the requests to the poll path that the fake HTTP layer recorded so far, whether or
    // not they were answered.
    size_t polls(withdrawtest::WithdrawScope& scope) {
        return scope.platform.http().requestsTo(withdrawtest::kPoll).size();
    }

    std::shared_ptr<ChargeReturnViewController> screen;
    std::optional<fundingtest::Pushed> pushed;
};

}  // namespace

// No reply is set up, so the page keeps waiting. Polls are expected at 500, 1000 and 1500 ms,
// giving 0, then 1, then 3 as the clock moves.
TEST(ChargeReturnViewControllerTest, WaitsWithTheRingAndPollsEveryHalfSecondSigned) {
    withdrawtest::WithdrawScope scope;
    ResultPage page(scope);
    auto& app = page.app();
    EXPECT_TRUE(app.shows("Waiting!"));
    EXPECT_TRUE(app.shows("10S"));
    EXPECT_TRUE(app.shows(ChargeReturnViewController::kWaitingText));
    EXPECT_TRUE(app.shows("温馨提示："));
    EXPECT_TRUE(app.shows("400-000-0000"));
    // No poll goes out on appearing; the first one waits a full half-second interval.
    EXPECT_EQ(page.polls(scope), 0u);
    app.advance(500ms);
    ASSERT_EQ(page.polls(scope), 1u);
    const auto poll = scope.platform.http().requestsTo(withdrawtest::kPoll)[0];
    EXPECT_EQ(poll.field("exchangeId"), "1001");
    EXPECT_EQ(poll.field("version"), "1.0");
    EXPECT_TRUE(poll.field("sign"));
    app.advance(1s);
    EXPECT_EQ(page.polls(scope), 3u);
    EXPECT_TRUE(page.screen->isPolling());
}

// Each case gives one poll answer and the page it should leave. success 1 is the success page.
// success 0 or false is an error page, whose text and button depend on msg.type. Type 9 is an
// error that keeps the waiting text and has no button. Other success values, or none at all, keep
// the page waiting.
TEST(ChargeReturnViewControllerTest, EachAnswerShowsItsOutcomeOrKeepsPolling) {
    const struct {
        withdrawtest::Value answer;
        const char* sign;
        const char* desc;
        const char* action;
    } cases[] = {
        {withdrawtest::Value{{"success", 1}, {"msg", "ok"}}, "Success!",
         "提现申请成功，请耐心等待银行卡资金到账", "查看交易记录"},
        {withdrawtest::Value{{"success", 0}, {"msg", {{"type", 3}, {"message", "银行卡已冻结"}}}}, "Error!",
         "银行卡已冻结", "返回提现页面"},
        {withdrawtest::Value{{"success", false}, {"msg", {{"type", 3}, {"message", ""}}}}, "Error!", "",
         "返回提现页面"},
        {withdrawtest::Value{{"success", 0}, {"msg", {{"type", 4}}}}, "Error!", "提现异常，请联系客服",
         "400-000-0000"},
        {withdrawtest::Value{{"success", 0}, {"msg", {{"type", 9}}}}, "Error!",
         ChargeReturnViewController::kWaitingText, ""},
        {withdrawtest::Value{{"success", 2}, {"msg", "处理中"}}, "Waiting!",
         ChargeReturnViewController::kWaitingText, ""},
        {withdrawtest::Value{{"success", 5}, {"msg", "x"}}, "Waiting!",
         ChargeReturnViewController::kWaitingText, ""},
        {withdrawtest::Value{{"success", 8}, {"msg", "x"}}, "Waiting!",
         ChargeReturnViewController::kWaitingText, ""},
        {withdrawtest::Value{{"success", 6}, {"msg", {{"logined", 1}}}}, "Waiting!",
         ChargeReturnViewController::kWaitingText, ""},
        {withdrawtest::Value{{"msg", {{"type", 3}, {"message", "x"}}}}, "Waiting!",
         ChargeReturnViewController::kWaitingText, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer.dump());
        withdrawtest::WithdrawScope scope;
        scope.platform.http().respond(withdrawtest::kPoll, fundingtest::answer(c.answer));
        ResultPage page(scope);
        auto& app = page.app();
        app.advance(500ms);
        EXPECT_TRUE(app.shows(c.sign));
        // An empty desc leaves nothing to look for, so the check passes on its own.
        EXPECT_TRUE(app.shows(c.desc) || std::string(c.desc).empty());
        if (*c.action) {
            EXPECT_TRUE(app.shows(c.action));
        }
        // Any sign other than Waiting! counts as final, including the type-9 error, and stops the
        // countdown and the polling.
        const bool final = std::string(c.sign) != "Waiting!";
        EXPECT_EQ(app.shows("10S"), !final);
        EXPECT_EQ(page.screen->isPolling(), !final);
        app.advance(2s);
        // After 2.5 s a final page has polled only once. A waiting page has polled at 500, 1000,
        // 1500, 2000 and 2500 ms, which makes five.
        EXPECT_EQ(page.polls(scope), final ? 1u : 5u);
        // Every case ends with no progress HUD on screen; a waiting answer brings up none either.
        EXPECT_EQ(platform::ProgressHUD::current(), nullptr);  // failed polls are silent
    }
}

// Each answer arrives 1200 ms after its request. The poll sent at 500 ms is still open at 1600 ms,
// so the ticks at 1000 and 1500 send nothing. A second poll is counted only by 2000 ms.
TEST(ChargeReturnViewControllerTest, OnePollAtATimeAndNoneOnceThePageIsGone) {
    withdrawtest::WithdrawScope scope;
    scope.platform.http().respond(
        withdrawtest::kPoll,
        fundingtest::answer(withdrawtest::Value{{"success", 2}, {"msg", "处理中"}}).after(1200ms));
    ResultPage page(scope);
    page.app().advance(1600ms);
    EXPECT_EQ(page.polls(scope), 1u);
    page.app().advance(400ms);
    EXPECT_EQ(page.polls(scope), 2u);

    // Pops the page and drops the test's own reference. The weak pointer expiring shows nothing
    // else keeps the controller alive, and 5 s more bring no further polls.
    page.pushed->stack->popViewController(false);
    page.app().runUntilIdle();
    std::weak_ptr<ChargeReturnViewController> gone = page.screen;
    page.screen.reset();
    page.app().advance(5s);
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(page.polls(scope), 2u);
}

// Each block has its own scope and page, so each action is checked from a fresh result.
TEST(ChargeReturnViewControllerTest, TheActionsLeadToTheRecordsBackOrToACall) {
    {
        withdrawtest::WithdrawScope scope;
        scope.platform.http().respond(withdrawtest::kPoll, fundingtest::answer(withdrawtest::ok("ok")));
        ResultPage page(scope);
        page.app().advance(500ms);
        ASSERT_TRUE(page.app().tap("查看交易记录"));
        page.app().runUntilIdle();
        EXPECT_TRUE(page.app().visible<TradRecordController>());
    }
    {
        withdrawtest::WithdrawScope scope;
        scope.platform.http().respond(withdrawtest::kPoll,
                                      fundingtest::answer(withdrawtest::Value{
                                          {"success", 0}, {"msg", {{"type", 3}, {"message", "余额不足"}}}}));
        ResultPage page(scope);
        page.app().advance(500ms);
        ASSERT_TRUE(page.app().tap("返回提现页面"));
        page.app().runUntilIdle();
        // Back from an error returns to the controller that opened the result page.
        EXPECT_EQ(page.app().visibleViewController(), page.pushed->opener);
    }
    {
        withdrawtest::WithdrawScope scope;
        scope.platform.http().respond(withdrawtest::kPoll, fundingtest::answer(withdrawtest::Value{
                                                               {"success", 0}, {"msg", {{"type", 4}}}}));
        ResultPage page(scope);
        auto& app = page.app();
        app.advance(500ms);
        // The failure's button and the notice's both call.
        const auto buttons = app.findAllWithText("400-000-0000");
        ASSERT_EQ(buttons.size(), 2u);
        ASSERT_TRUE(app.tap(*buttons[0]));
        ASSERT_TRUE(app.alert());
        EXPECT_EQ(app.alert()->title(), "提示");
        EXPECT_EQ(app.alert()->message(), "拨打 400 000 0000");
        ASSERT_TRUE(app.tapAlertButton("取消"));
        EXPECT_TRUE(platform::Application::shared().openedURLs().empty());
        ASSERT_TRUE(app.tap(*buttons[1]));
        ASSERT_TRUE(app.tapAlertButton("拨打"));
        EXPECT_EQ(platform::Application::shared().openedURLs(), std::vector<std::string>{"tel://4000000000"});
        // After the call the page still shows its error result.
        EXPECT_TRUE(app.shows("Error!"));
    }
}
