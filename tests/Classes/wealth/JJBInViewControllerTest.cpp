// The transfer-in page on the fake HTTP client: the amount rule in its order with the server's
// pre-pay check, the account flags, the income preview and the one-at-a-time 立即转入.
#include "Classes/wealth/JJBInViewController.h"

#include <gtest/gtest.h>

#include <chrono>

#include "Classes/funding/SetTradViewController.h"
#include "Classes/funding/realBindCardViewController.h"
#include "Classes/login/LoginProViewController.h"
#include "Classes/purchase/PaymentControllerViewController.h"
#include "WealthTestSupport.h"

using namespace std::chrono_literals;
using platform::Value;
using wealthtest::hud;

namespace {

constexpr const char* kPlaceholder = "建议转入100元以上";

struct InPage {
    explicit InPage(shelltest::ShellScope& scope) : http(scope.platform.http()), pushed(scope, make()) {}

    static std::shared_ptr<JJBInViewController> make() { return std::make_shared<JJBInViewController>(); }

    void setAmount(const std::string& text) { pushed.app.findTextField(kPlaceholder)->setText(text); }
    void go() {
        EXPECT_TRUE(pushed.app.tap("立即转入"));
        pushed.app.runUntilIdle();
    }
    size_t asked(const char* path) const { return http.requestsTo(path).size(); }

    platform::FakeHttpClient& http;
    wealthtest::Pushed pushed;
};

}  // namespace

TEST(JJBInViewControllerTest, TheAmountRuleRunsAfterThePrepayCheckOnTheAmountSent) {
    const struct {
        const char* amount;
        Value product;      // the answer of "jjb/into.htm"
        const char* shown;  // the HUD, or "pushed"
        size_t prepays;
    } cases[] = {
        {"", wealthtest::product(), "error:请输入正确的金额/mask", 0},
        {"abc", wealthtest::product(), "error:请输入正确的金额/mask", 0},
        {"1.234", wealthtest::product(), "error:请输入正确的金额/mask", 0},
        // Nothing is transferred in for nothing, whatever minimum the product gives.
        {"0", wealthtest::product(0, 100), "error:请输入正确的金额/mask", 0},
        {"0.00", wealthtest::product(-1, 1), "error:请输入正确的金额/mask", 0},
        {"50", wealthtest::product(), "error:金额应不小于起投金额!", 1},
        {"100", wealthtest::product(), "pushed", 1},
        {"250", wealthtest::product(), "error:金额应为递增金额的倍数!", 1},
        {"300", wealthtest::product(), "pushed", 1},
        {"100.5", wealthtest::product(1, 1), "error:金额应为递增金额的倍数!", 1},
        {"0.3", wealthtest::product(0.1, 0.1), "pushed", 1},
        {"300", wealthtest::product(100, 0), wealthtest::kBusy, 1},
        {"300", wealthtest::refusal("产品维护中"), wealthtest::kBusy, 1},
        // Figures of many decimals are rounded to six: a step that rounds to 0 judges nothing,
        // and the product is asked for again.
        {"300", wealthtest::product("100.000000000000000001", "0.000000000000000001"), wealthtest::kBusy, 1},
        {"300", wealthtest::product("100.000000000000000001", "0.0000005"), "pushed", 1},
        {"999999999999999.99", wealthtest::product(100, "0.000001"), "pushed", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.amount) + " " + c.product.dump());
        shelltest::ShellScope scope;
        wealthtest::logIn(scope);
        scope.platform.http().respond(JJBInViewController::kProductPath, wealthtest::answer(c.product));
        scope.platform.http().respond(JJBInViewController::kPayPath,
                                      wealthtest::answer(wealthtest::prepay()));
        InPage page(scope);
        page.setAmount(c.amount);
        page.go();
        EXPECT_EQ(page.asked(JJBInViewController::kPayPath), c.prepays);
        const auto payment = page.pushed.app.visible<PaymentControllerViewController>();
        if (std::string(c.shown) == "pushed") {
            ASSERT_NE(payment, nullptr);
            EXPECT_TRUE(payment->isJJB);
            EXPECT_EQ(payment->amount, c.amount);
            EXPECT_EQ(payment->cashBalance, platform::Decimal::fromCents(200050));
        } else {
            EXPECT_EQ(payment, nullptr);
            EXPECT_EQ(hud(), c.shown);
        }
        if (std::string(c.shown) == wealthtest::kBusy) {
            // Nothing to judge by: the product is asked for again.
            EXPECT_EQ(page.asked(JJBInViewController::kProductPath), 2u);
        }
    }
}

TEST(JJBInViewControllerTest, TheAccountFlagsComeBeforeTheLoginAndTheRule) {
    const struct {
        int realName, card, tradePassword;
        bool loggedIn;
        const char* opens;  // "card", "password", "login"
    } cases[] = {
        {0, 1, 0, true, "card"},  // identity and password both missing: the card message
        {1, 0, 1, true, "card"},
        {1, 1, 0, true, "password"},
        {1, 1, 1, false, "login"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opens);
        shelltest::ShellScope scope;
        if (c.loggedIn) wealthtest::logIn(scope);
        scope.platform.http().respond(JJBInViewController::kProductPath,
                                      wealthtest::answer(wealthtest::product()));
        scope.platform.http().respond(
            JJBInViewController::kPayPath,
            wealthtest::answer(wealthtest::prepay(c.realName, c.card, c.tradePassword)));
        InPage page(scope);
        // 50 would fail the rule: the flags and the login come first.
        page.setAmount("50");
        page.go();
        auto& app = page.pushed.app;
        const std::string opens = c.opens;
        if (opens == "login") {
            const auto login = app.visible<LoginProViewController>();
            ASSERT_NE(login, nullptr);
            EXPECT_TRUE(scope.platform.animations().named("push").empty()) << "pushed without animation";
            EXPECT_EQ(hud(), "");
            continue;
        }
        const bool card = opens == "card";
        EXPECT_TRUE(app.shows(card ? "您尚未实名绑卡，需完成实名绑卡后才能进行投资交易"
                                   : "您尚未设置交易密码，为了保障账户资金安全，请先设置交易密码"));
        ASSERT_TRUE(app.tap(card ? "去绑卡" : "去设置"));
        app.advance(1s);
        EXPECT_FALSE(app.shows("×")) << "the overlay left the window";
        if (card) {
            EXPECT_NE(app.visible<realBindCardViewController>(), nullptr);
        } else {
            EXPECT_NE(app.visible<SetTradViewController>(), nullptr);
        }
    }
}

TEST(JJBInViewControllerTest, ThePreviewShowsOnlyTheAnswerForTheFieldsText) {
    shelltest::ShellScope scope;
    wealthtest::logIn(scope);
    auto& http = scope.platform.http();
    http.respond(JJBInViewController::kProductPath, wealthtest::answer(wealthtest::product()));
    // The earlier amounts answer last.
    http.respond(JJBInViewController::kInterestPath, [](const platform::HttpRequest& request) {
        const std::string amount = request.field("amount").value_or("");
        const auto delay = amount == "1" ? 3s : amount == "10" ? 2s : 1s;
        return wealthtest::answer(wealthtest::good(Value{{"interest", "i" + amount}})).after(delay);
    });
    InPage page(scope);
    auto& app = page.pushed.app;
    ASSERT_TRUE(app.typeInto(kPlaceholder, "100"));
    app.advance(5s);
    EXPECT_EQ(page.asked(JJBInViewController::kInterestPath), 3u);
    EXPECT_TRUE(app.shows("每日收益i100元，2026-12-13开始计算收益（每日计息）"));

    // Back to 10: only the answer for 10 counts, not the one for 100 still on its way.
    const auto field = app.findTextField(kPlaceholder);
    field->deleteBackward();
    app.advance(500ms);
    ASSERT_TRUE(app.type(*field, "0"));  // 100 again, then back to 10 before any answer
    field->deleteBackward();
    app.advance(5s);
    EXPECT_TRUE(app.shows("每日收益i10元，2026-12-13开始计算收益（每日计息）"));

    // A text that is no amount asks nothing and clears the line.
    const size_t before = page.asked(JJBInViewController::kInterestPath);
    ASSERT_TRUE(app.type(*field, "."));
    ASSERT_TRUE(app.type(*field, "."));
    app.advance(5s);
    EXPECT_EQ(page.asked(JJBInViewController::kInterestPath), before + 1) << "10. is an amount, 10.. is not";
    EXPECT_FALSE(app.shows("每日收益i10.元，2026-12-13开始计算收益（每日计息）"));
    EXPECT_FALSE(app.shows("每日收益i10元，2026-12-13开始计算收益（每日计息）"));
}

TEST(JJBInViewControllerTest, FurtherTapsAreIgnoredWhileThePrepayQuestionRuns) {
    shelltest::ShellScope scope;
    wealthtest::logIn(scope);
    auto& http = scope.platform.http();
    http.respond(JJBInViewController::kProductPath, wealthtest::answer(wealthtest::product()));
    http.respond(JJBInViewController::kPayPath, wealthtest::answer(wealthtest::prepay()).after(2s));
    InPage page(scope);
    page.setAmount("300");
    page.go();
    page.go();
    page.pushed.app.advance(3s);
    EXPECT_EQ(page.asked(JJBInViewController::kPayPath), 1u);
    EXPECT_EQ(page.pushed.stack->viewControllers().size(), 3u) << "one order page";
    // Every request of the page is signed over the common fields only.
    const auto sent = http.requestsTo(JJBInViewController::kPayPath).at(0);
    EXPECT_EQ(sent.field("bidAmount"), "300");
    EXPECT_EQ(sent.field("sign")->size(), 32u);
}

// A server's binary-float tail in the product's figures changes nothing the user sees or can do:
// the page is filled with the figures meant, and 立即转入 goes on to the order.
TEST(JJBInViewControllerTest, FiguresWithABinaryFloatTailFillThePageAndTheTransferGoesOn) {
    shelltest::ShellScope scope;
    wealthtest::logIn(scope);
    auto& http = scope.platform.http();
    http.respond(JJBInViewController::kProductPath,
                 platform::FakeHttpClient::Answer::ok(
                     R"({"success":1,"msg":{"yieldRate":4.8500000000000005,"orderCountCN":"12,806",)"
                     R"("totalAmountCN":"32,806,500.00","minBidAmountCN":"100.00","stepAmountCN":"100.00",)"
                     R"("calcDate":"2026-12-13","minBidAmount":100.00000000000001,"stepAmount":100,)"
                     R"("ratio":0.30000000000000004}})"));
    http.respond(
        JJBInViewController::kInterestPath,
        platform::FakeHttpClient::Answer::ok(R"({"success":1,"msg":{"interest":0.30000000000000004}})"));
    http.respond(JJBInViewController::kPayPath, wealthtest::answer(wealthtest::prepay()));
    InPage page(scope);
    auto& app = page.pushed.app;
    for (const char* shown :
         {"4.85％", "12,806人", "32,806,500.00元", "起购金额100.00元", "递增金额100.00元"})
        EXPECT_TRUE(app.shows(shown)) << shown;
    ASSERT_TRUE(app.typeInto(kPlaceholder, "300"));
    app.runUntilIdle();
    EXPECT_TRUE(app.shows("每日收益0.3元，2026-12-13开始计算收益（每日计息）"));

    page.go();
    const auto payment = app.visible<PaymentControllerViewController>();
    ASSERT_NE(payment, nullptr) << hud();
    EXPECT_EQ(payment->amount, "300");
    EXPECT_EQ(hud(), "");
}
