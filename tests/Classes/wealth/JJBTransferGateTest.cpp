// The product page with its transfer gate on the fake HTTP client: the web page, the login
// check, the server's word for each direction, one question at a time, and the floating pair.
#include "Classes/wealth/JJBDetailViewController.h"

#include <gtest/gtest.h>

#include <chrono>

#include "Classes/login/LoginProViewController.h"
#include "Classes/wealth/JJBInViewController.h"
#include "Classes/wealth/JJBOutViewController.h"
#include "Platform/UIKit/TextHUD.h"
#include "Platform/UIKit/WebView.h"
#include "WealthTestSupport.h"

using namespace std::chrono_literals;
using platform::Value;
using wealthtest::hud;

namespace {

// The product page's web address; the last test makes loading it fail.
constexpr const char* kJjbDetailUrl = "https://m.test/com/toJjbDetailApp.htm";

// Holds the pushed detail page together with the fake client, so tests can count the gate's
// questions.
struct JjbDetailPage {
    explicit JjbDetailPage(shelltest::ShellScope& scope)
        : http(scope.platform.http()), pushed(scope, std::make_shared<JJBDetailViewController>()) {}

    // Runs until idle so that the gate's request, or a login push, has happened before the test
    // asserts; it returns whether any view with that text took the tap.
    bool tap(const char* direction) {
        const bool took = pushed.app.tap(direction);
        pushed.app.runUntilIdle();
        return took;
    }
    // Counts every request on the gate path made in this scope, not only those from this page.
    size_t asked() const { return http.requestsTo(JJBTransferGate::kPath).size(); }

    platform::FakeHttpClient& http;
    wealthtest::Pushed pushed;
};

}  // namespace

// Each direction reads only its own flag and message. A flag may be the number 1 or the text "1";
// a missing flag refuses and toasts that direction's message.
TEST(JJBTransferGateTest, EachTapReadsOnlyItsDirectionsFlag) {
    const struct {
        Value msg;
        const char* direction;
        const char* opens;  // "in", "out", or the toast
    } cases[] = {
        {Value{{"canInto", 1}, {"canOut", 0}, {"outMsg", "暂无可转出资产"}}, "转入", "in"},
        {Value{{"canInto", 0}, {"canOut", 1}, {"intoMsg", "今日额度已满"}}, "转出", "out"},
        {Value{{"canInto", 0}, {"canOut", 1}, {"intoMsg", "今日额度已满"}}, "转入", "error:今日额度已满"},
        {Value{{"canInto", "1"}}, "转入", "in"},
        {Value{{"canOut", "0"}, {"outMsg", "暂无可转出资产"}}, "转出", "error:暂无可转出资产"},
        {Value{{"intoMsg", "暂不可转入"}}, "转入", "error:暂不可转入"},
        {Value::object(), "转出", "error:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.msg.dump() + c.direction);
        shelltest::ShellScope scope;
        wealthtest::logIn(scope);
        scope.platform.http().respond(JJBTransferGate::kPath, wealthtest::answer(wealthtest::good(c.msg)));
        JjbDetailPage page(scope);
        ASSERT_TRUE(page.tap(c.direction));
        page.pushed.app.advance(1s);
        const std::string opens = c.opens;
        if (opens == "in") {
            EXPECT_NE(page.pushed.app.visible<JJBInViewController>(), nullptr);
        } else if (opens == "out") {
            EXPECT_NE(page.pushed.app.visible<JJBOutViewController>(), nullptr);
        } else {
            // Only the opener and the detail page are on the stack, so nothing was pushed.
            EXPECT_EQ(page.pushed.stack->viewControllers().size(), 2u);
            EXPECT_EQ(hud(), opens);
        }
    }
}

TEST(JJBTransferGateTest, ARefusedAnswerSaysTheSystemIsBusyAndTheNextTapAsksAgain) {
    shelltest::ShellScope scope;
    wealthtest::logIn(scope);
    auto& http = scope.platform.http();
    // The refusal is used once, and the next question is then allowed.
    http.respondOnce(JJBTransferGate::kPath, wealthtest::answer(wealthtest::refusal("系统维护")));
    http.respondOnce(JJBTransferGate::kPath, wealthtest::answer(wealthtest::good(Value{{"canInto", 1}})));
    JjbDetailPage page(scope);
    ASSERT_TRUE(page.tap("转入"));
    EXPECT_EQ(hud(), wealthtest::kBusy);
    ASSERT_TRUE(page.tap("转入"));
    page.pushed.app.advance(1s);
    // A refusal is not remembered: the second tap sends a fresh request.
    EXPECT_EQ(page.asked(), 2u);
    EXPECT_NE(page.pushed.app.visible<JJBInViewController>(), nullptr);
}

TEST(JJBTransferGateTest, TapsWhileAQuestionRunsAreIgnoredAndALateAnswerPushesNothing) {
    shelltest::ShellScope scope;
    wealthtest::logIn(scope);
    // Every answer arrives two seconds late, so the later taps land while the question is still
    // open.
    scope.platform.http().respond(
        JJBTransferGate::kPath,
        wealthtest::answer(wealthtest::good(Value{{"canInto", 1}, {"canOut", 1}})).after(2s));
    {
        JjbDetailPage page(scope);
        page.tap("转入");
        page.tap("转入");
        page.tap("转出");
        page.pushed.app.advance(3s);
        // Three taps, one request: while a question runs, later taps in either direction are
        // ignored.
        EXPECT_EQ(page.asked(), 1u);
        const auto stack = page.pushed.stack->viewControllers();
        // Opener, detail page and a single transfer page; the first tap's direction decides which
        // page opens.
        ASSERT_EQ(stack.size(), 3u) << "one transfer page";
        EXPECT_NE(std::dynamic_pointer_cast<JJBInViewController>(stack.back()), nullptr);
    }
    {
        JjbDetailPage page(scope);
        page.tap("转出");
        page.pushed.stack->popViewController(false);  // the user leaves before the answer
        page.pushed.app.advance(3s);
        // Only the opener is left, so the answer that arrived after the pop pushed nothing.
        EXPECT_EQ(page.pushed.stack->viewControllers().size(), 1u);
        EXPECT_FALSE(page.pushed.app.shows("转入")) << "the pair left with its page";
    }
}

// No logIn here, so there is no token to send.
TEST(JJBTransferGateTest, WithoutALoginTokenATapOpensTheLoginPageAndAsksNothing) {
    shelltest::ShellScope scope;
    JjbDetailPage page(scope);
    ASSERT_TRUE(page.tap("转出"));
    EXPECT_NE(page.pushed.app.visible<LoginProViewController>(), nullptr);
    EXPECT_EQ(page.asked(), 0u);
    EXPECT_FALSE(page.pushed.app.shows("转入")) << "the pair hides under a pushed page";
    page.pushed.stack->popViewController(false);
    page.pushed.app.runUntilIdle();
    EXPECT_TRUE(page.pushed.app.shows("转入")) << "and a new one shows on return";
    // Coming back replaces the floating pair instead of adding a second one.
    EXPECT_EQ(page.pushed.app.findAllWithText("转出").size(), 1u) << "only the newest pair";
}

TEST(JJBTransferGateTest, ThePageLoadsWithoutAQueryAndAFailedLoadLeavesNoSpinner) {
    shelltest::ShellScope scope;
    wealthtest::logIn(scope);
    // The page load fails with a connection error one second after it starts.
    scope.platform.http().respond(
        kJjbDetailUrl, platform::FakeHttpClient::Answer::failure(platform::HttpError::Connection).after(1s));
    JjbDetailPage page(scope);
    EXPECT_FALSE(page.pushed.app.textHUDs().empty()) << "加载中... while the page loads";
    page.pushed.app.advance(2s);
    const auto requests = page.http.requestsTo(kJjbDetailUrl);
    ASSERT_EQ(requests.size(), 1u);
    // The address is requested exactly as written, with no query added.
    EXPECT_EQ(requests[0].url, kJjbDetailUrl);
    // The loading HUD is gone after the failure, and no toast replaces it.
    EXPECT_TRUE(page.pushed.app.textHUDs().empty());
    EXPECT_EQ(hud(), "") << "a failure says nothing";
}
