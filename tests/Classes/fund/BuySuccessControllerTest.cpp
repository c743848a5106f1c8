// The fund purchase result: each state of the order, the dates of its timeline, and the way
// back to the plan period's detail.
#include "Classes/fund/BuySuccessController.h"

#include <gtest/gtest.h>

#include "Classes/fund/FoundationDetailController.h"
#include "Classes/session/SessionKeys.h"
#include "FundTestSupport.h"
#include "Platform/UIKit/ReadingCheck.h"
#include "tests/Classes/shell/SessionEndTestSupport.h"

using platform::FakeHttpClient;
using platform::Value;
using sessiontest::hud;

namespace {

// This path is used both to script the result screen's answer and to find the request it sent.
constexpr const char* kBuySuccessPath = BuySuccessController::kPath;
// Midnight of 10 November 2015, China time.
constexpr int64_t kPaidMs = 1447084800000;

// Builds the stack with a plain controller between the detail and the result screen, so a return
// to the detail has to pass over that controller.
struct Result {
    Result(shelltest::ShellScope& scope, const std::string& orderId, platform::Size screenSize = {375, 667}) {
        // The token is stored before the screen exists, so the screen's request can carry it, as
        // EachStateShowsItsPage checks.
        scope.platform.defaults().setObject(Value("login-token"), SessionKey::loginToken);
        // The detail under it has its own answers.
        scope.platform.http().respond(FoundationDetailController::kPath,
                                      fundtest::answer(Value{{"success", 1}, {"msg", fundtest::record()}}));
        scope.platform.http().respond(fundtest::kAccountPath, fundtest::answer(fundtest::account(true)));
        detail = std::make_shared<FoundationDetailController>();
        screen = std::make_shared<BuySuccessController>();
        // The order id is set before the push. With an empty id the screen sends nothing, as
        // WithoutAnOrderIdNothingIsAskedAndItIsProcessing shows.
        screen->orderId = orderId;
        pushed.emplace(scope, detail, screenSize);
        pushed->stack->pushViewController(std::make_shared<platform::ViewController>(), false);
        pushed->stack->pushViewController(screen, false);
        // Running until idle lets the request be answered and the page be built before any check
        // reads the screen.
        pushed->app.runUntilIdle();
    }
    platform::testing::ScreenDriver& app() { return pushed->app; }

    std::shared_ptr<FoundationDetailController> detail;
    std::shared_ptr<BuySuccessController> screen;
    std::optional<fundtest::Pushed> pushed;
};

}  // namespace

// Status 1 with both times shows the full timeline and the "确定" button. Status 0 or a missing
// status shows processing. Status 2, or even the text "9", shows failure; both non-success pages
// offer "返回".
TEST(BuySuccessControllerTest, EachStateShowsItsPage) {
    const struct {
        Value msg;
        std::vector<std::string> shown;
        const char* button;
    } cases[] = {
        {Value{{"orderStatus", 1}, {"payTime", kPaidMs}, {"incomeTime", kPaidMs + 86400000}},
         {"购买成功", "转入", "2015-11-10", "开始享受活期收益", "2015-11-11", "募集期满", "成功", "失败",
          "开始享受固定收益到期自动赎回", "自动进入下一募集期也可选择赎回"},
         "确定"},
        {Value{{"orderStatus", 0}}, {"后台处理中"}, "返回"},
        {Value::object(), {"后台处理中"}, "返回"},
        {Value{{"orderStatus", 2}}, {"购买失败"}, "返回"},
        {Value{{"orderStatus", "9"}}, {"购买失败"}, "返回"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.msg.dump());
        shelltest::ShellScope scope;
        scope.platform.http().respond(kBuySuccessPath,
                                      fundtest::answer(Value{{"success", 1}, {"msg", c.msg}}));
        Result result(scope, "1001");
        // at(0) throws, and so fails the case, if no request was sent.
        const auto sent = scope.platform.http().requestsTo(kBuySuccessPath).at(0);
        EXPECT_EQ(sent.field("orderId"), "1001");
        EXPECT_EQ(sent.field("token"), "login-token");
        // This request has no "sign" field, unlike the signed holdings request in
        // FoundationAccountControllerTest.
        EXPECT_FALSE(sent.field("sign").has_value());
        EXPECT_TRUE(result.app().shows("结果详细"));
        for (const auto& text : c.shown) EXPECT_TRUE(result.app().shows(text)) << text;
        EXPECT_TRUE(result.app().shows(c.button));
        // An empty HUD means no toast appears on any of these pages.
        EXPECT_EQ(hud(), "");
    }
}

// The processing and failure pages' word is whole on every phone, also where the session's end
// leaves "后台处理中" as all the user gets.
TEST(BuySuccessControllerTest, TheOutcomeReadsWholeOnEveryPhone) {
    const struct {
        const char* name;
        FakeHttpClient::Answer answer;
        const char* shown;
    } cases[] = {
        {"processing", fundtest::answer(Value{{"success", 1}, {"msg", {{"orderStatus", 0}}}}), "后台处理中"},
        {"failed", fundtest::answer(Value{{"success", 1}, {"msg", {{"orderStatus", 2}}}}), "购买失败"},
        {"session ended", sessionendtest::sessionGoneAnswer(), "后台处理中"},
    };
    // Every outcome is checked at three screen widths, both for its key word and for any text
    // fault anywhere on the screen.
    for (const platform::Size size : {platform::Size{320, 568}, {375, 667}, {414, 736}}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(int(size.width)));
            shelltest::ShellScope scope;
            scope.platform.http().respond(kBuySuccessPath, c.answer);
            Result result(scope, "1001", size);
            EXPECT_TRUE(result.app().shows(c.shown));
            EXPECT_EQ(result.app().readingFaults(c.shown), std::vector<std::string>{});
            for (const auto& fault : platform::readingFaultsOnScreen(result.app().window()))
                ADD_FAILURE() << fault.message;
        }
    }
}

// A paid order whose times are missing must show blank dates instead of formatting time zero.
TEST(BuySuccessControllerTest, AMissingTimeIsBlankNot1970) {
    shelltest::ShellScope scope;
    scope.platform.http().respond(kBuySuccessPath,
                                  fundtest::answer(Value{{"success", 1}, {"msg", {{"orderStatus", 1}}}}));
    Result result(scope, "1001");
    EXPECT_TRUE(result.app().shows("购买成功"));
    for (const auto& text : result.app().visibleTexts())
        EXPECT_EQ(text.find("1970"), std::string::npos) << text;
}

// After the money was paid, a time the server writes as a real number or as a text with a point
// still shows the result and its timeline, never a page empty below its title.
TEST(BuySuccessControllerTest, ATimeWrittenAsARealShowsTheTimeline) {
    // The same pay time written as a real, in exponent form and as quoted text with a point. The
    // income time also uses exponent form.
    for (const char* payTime : {"1797129000000.0", "1.797129e12", R"("1797129000000.0")"}) {
        SCOPED_TRACE(payTime);
        shelltest::ShellScope scope;
        scope.platform.http().respond(
            kBuySuccessPath,
            FakeHttpClient::Answer::ok(std::string(R"({"success":1,"msg":{"orderStatus":1,"payTime":)") +
                                       payTime + R"(,"incomeTime":1.7972154e12}})"));
        Result result(scope, "1001");
        EXPECT_EQ(hud(), "");
        for (const char* text : {"购买成功", "2026-12-13", "开始享受活期收益", "2026-12-14", "确定"})
            EXPECT_TRUE(result.app().shows(text)) << text;
    }
}

// A refusal shows the server's message as an error toast. A bare failure and a timeout fall back
// to the generic busy text. Neither button appearing shows that no page was built.
TEST(BuySuccessControllerTest, ARefusalOrFailureSaysWhyAndShowsNoPage) {
    const struct {
        FakeHttpClient::Answer answer;
        const char* toast;
    } cases[] = {
        {fundtest::answer(fundingtest::refusal("订单不存在")), "error:订单不存在"},
        {fundtest::answer(Value{{"success", 0}}), "error:系统忙，请稍后再试"},
        {FakeHttpClient::Answer::failure(platform::HttpError::Timeout), "error:系统忙，请稍后再试"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toast);
        shelltest::ShellScope scope;
        scope.platform.http().respond(kBuySuccessPath, c.answer);
        Result result(scope, "1001");
        EXPECT_EQ(hud(), c.toast);
        EXPECT_FALSE(result.app().shows("确定"));
        EXPECT_FALSE(result.app().shows("返回"));
    }
}

// An empty order id sends no request and leaves the processing page showing.
TEST(BuySuccessControllerTest, WithoutAnOrderIdNothingIsAskedAndItIsProcessing) {
    shelltest::ShellScope scope;
    Result result(scope, "");
    EXPECT_TRUE(scope.platform.http().requestsTo(kBuySuccessPath).empty());
    EXPECT_TRUE(result.app().shows("后台处理中"));
}

// The bottom button and a direct backToDetail call must both land on the detail, skipping the
// plain controller pushed above it.
TEST(BuySuccessControllerTest, BothButtonsReturnToTheDetailPastTheStack) {
    for (const bool bottom : {true, false}) {
        SCOPED_TRACE(bottom ? "确定" : "back");
        shelltest::ShellScope scope;
        scope.platform.http().respond(
            kBuySuccessPath,
            fundtest::answer(Value{{"success", 1}, {"msg", {{"orderStatus", 1}, {"payTime", kPaidMs}}}}));
        Result result(scope, "1001");
        if (bottom) {
            ASSERT_TRUE(result.app().tap("确定"));
        } else {
            result.screen->backToDetail();
        }
        result.app().runUntilIdle();
        EXPECT_EQ(result.pushed->stack->topViewController(), result.detail);
    }
}
