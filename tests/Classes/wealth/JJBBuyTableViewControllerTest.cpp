// The older one-step transfer-in page on the fake HTTP client: the balance and card toggles,
// the confirm request and what its answers open.
#include "Classes/wealth/JJBBuyTableViewController.h"

#include <gtest/gtest.h>

#include <chrono>

#include "Classes/funding/WAPRechargeViewController.h"
#include "Classes/purchase/BuyTradePwdView.h"
#include "Classes/wealth/JJBBuySplit.h"
#include "Classes/wealth/JJBResultViewController.h"
#include "Platform/UIKit/TextField.h"
#include "Platform/UIKit/TextHUD.h"
#include "WealthTestSupport.h"

using namespace std::chrono_literals;
using platform::Decimal;
using platform::Value;
using wealthtest::hud;

namespace {

// The request paths the page posts its confirm to and reads bound cards from; the fake client
// answers by path.
constexpr const char* kJjbConfirm = JJBBuyTableViewController::kConfirmPath;
constexpr const char* kJjbCards = JJBBuyTableViewController::kCardsPath;
// The number of the card the fake list gives a string "0" unbind status, next to one marked with
// the number 1.
constexpr const char* kCardNo = "6225880212345678";

// Dereferences the parse result, so it takes only valid decimal literals.
Decimal jjbDec(const char* text) {
    return *Decimal::parse(text);
}

// The expected state of a split: whether the balance and card toggles are on, and B and C, the
// balance and card parts.
struct Split {
    bool yue, bank;
    const char* B;
    const char* C;
};

void expectSplit(const JJBBuySplit& split, const Split& expected) {
    EXPECT_EQ(split.yuesel, expected.yue);
    EXPECT_EQ(split.bansel, expected.bank);
    EXPECT_EQ(split.B, jjbDec(expected.B));
    EXPECT_EQ(split.C, jjbDec(expected.C));
}

// Sets the amount, balance, daily income and card flag before pushing, so the values are in place
// when the page first draws.
struct JjbBuyPage {
    JjbBuyPage(shelltest::ShellScope& scope, const char* balance, bool cardBound)
        : http(scope.platform.http()), screen(std::make_shared<JJBBuyTableViewController>()) {
        screen->amount = "1000";
        screen->cashBalance = balance;
        screen->shouyi = "0.13";
        screen->isBankCardBind = cardBound;
        pushed.emplace(scope, screen);
    }
    platform::testing::ScreenDriver& app() { return pushed->app; }
    // A tap on a toggle row's title, where its tap area lies.
    void tapRow(const char* title) {
        const auto label = app().find(title);
        ASSERT_NE(label, nullptr) << title;
        app().tapAt(label->convertRectToView(label->bounds(), nullptr).center());
        app().runUntilIdle();
    }
    // Opens the password pop-up, types the password and submits it, failing early if no pop-up
    // appears.
    void confirm(const std::string& password = "123456") {
        ASSERT_TRUE(app().tap("确认付款"));
        ASSERT_TRUE(app().shows("忘记密码？")) << "no pop-up";
        app().findTextField("请输入交易密码")->setText(password);
        ASSERT_TRUE(app().tap("确定"));
    }

    platform::FakeHttpClient& http;
    std::shared_ptr<JJBBuyTableViewController> screen;
    // Empty until the constructor pushes the configured screen.
    std::optional<wealthtest::Pushed> pushed;
};

// Answers the cards request with two cards whose unbind statuses differ in type: a number and a
// string.
void bindCard(shelltest::ShellScope& scope) {
    scope.platform.http().respond(kJjbCards, wealthtest::answer(wealthtest::good(Value::array(
                                                 {Value{{"cardNo", "6222000000000000"}, {"unbindStatus", 1}},
                                                  Value{{"cardNo", kCardNo}, {"unbindStatus", "0"}}}))));
}

}  // namespace

// Each case loads a split of 1000 against a balance, checks the starting choice, then checks the
// state after each toggle tap.
TEST(JJBBuyTableViewControllerTest, TheTogglesSplitTheAmountBetweenBalanceAndCard) {
    const struct {
        const char* name;
        const char* balance;
        bool cardKnown;
        Split start;
        std::vector<std::pair<char, Split>> taps;  // 'y' balance row, 'b' card row
    } cases[] = {
        {"no balance", "0", true, {false, true, "0", "1000"}, {}},
        // No part of the split is ever below zero.
        {"a balance below zero pays nothing",
         "-50",
         true,
         {false, true, "0", "1000"},
         {{'y', {true, true, "0", "1000"}}}},
        {"balance short",
         "300",
         true,
         {true, true, "300", "700"},
         {{'b', {true, true, "300", "700"}},
          {'y', {false, true, "0", "1000"}},
          {'y', {true, true, "300", "700"}}}},
        {"balance enough",
         "2000",
         true,
         {true, false, "1000", "0"},
         {{'b', {false, true, "0", "1000"}}, {'y', {true, false, "1000", "0"}}}},
        {"nothing chosen",
         "0",
         true,
         {false, true, "0", "1000"},
         {{'b', {false, false, "0", "0"}},
          {'b', {false, true, "0", "1000"}},
          {'b', {false, false, "0", "0"}},
          {'y', {true, false, "1000", "0"}}}},
        {"no card known",
         "300",
         false,
         {true, true, "300", "700"},
         {{'y', {false, true, "0", "700"}}, {'y', {true, true, "300", "700"}}}},
    };
    // For example, with a balance of 300 both toggles start on, 300 from the balance and 700 from
    // the card; a tap on the card row changes nothing while the balance falls short, and turning
    // the balance off moves the whole 1000 to the card.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // load takes the amount and the balance; initialChoice sets the starting toggles that each
        // case checks first.
        JJBBuySplit split = JJBBuySplit::load(jjbDec("1000"), jjbDec(c.balance));
        split.initialChoice();
        expectSplit(split, c.start);
        for (const auto& [row, after] : c.taps) {
            if (row == 'y') {
                // Each tap is told whether a card is known; with no card, C stays at 700 after the
                // balance is turned off, yet the sum below still holds, so cardPart then gives
                // 1000 rather than C.
                split.yueClick(c.cardKnown);
            } else {
                split.bankClick(c.cardKnown);
            }
            expectSplit(split, after);
            // The card part sent always completes the amount while a toggle is on.
            if (split.yuesel || split.bansel) {
                // While either toggle is on, the balance part plus the card part equals A, the
                // amount.
                EXPECT_EQ(split.B + split.cardPart(c.cardKnown), split.A);
            }
            // pays is true exactly when a toggle is on; in the nothing-chosen case, both toggles
            // off gives false.
            EXPECT_EQ(split.pays(c.cardKnown), split.yuesel || split.bansel);
        }
    }
    // Nothing is transferred in for nothing.
    JJBBuySplit nothing = JJBBuySplit::load(Decimal(), jjbDec("300"));
    nothing.initialChoice();
    EXPECT_FALSE(nothing.pays(true));
}

TEST(JJBBuyTableViewControllerTest, WithABoundCardTheConfirmSendsThePartsShownOnceUnsigned) {
    shelltest::ShellScope scope;
    wealthtest::logIn(scope);
    bindCard(scope);
    // The confirm answer is held back 2 s, leaving time for a second submit while it is pending.
    scope.platform.http().respond(
        kJjbConfirm,
        wealthtest::answer(wealthtest::good(Value{{"orderId", 77}, {"toLianLian", false}})).after(2s));
    // A balance of 300 against 1000 turns both toggles on: 300 from the balance and 700 from the
    // card, each shown with two decimals.
    JjbBuyPage page(scope, "300", true);
    auto& app = page.app();
    EXPECT_TRUE(app.shows("投资"));
    EXPECT_TRUE(app.shows("1000.00"));
    EXPECT_TRUE(app.shows("每日收益：0.13元"));
    EXPECT_TRUE(app.shows("300.00元"));
    EXPECT_TRUE(app.shows("700.00元"));
    // With a bound card the page asks for no card number.
    EXPECT_FALSE(app.findTextField("请输入银行卡号")) << "the bound card is known";
    page.confirm();
    // One spinner while the request is out.
    EXPECT_EQ(app.textHUDs().size(), 1u) << "请稍后";
    app.tap("确定");  // a second confirm while the first is on its way
    // Advancing 3 s lets the answer, delayed by 2 s, arrive; only one request went out despite the
    // second tap.
    app.advance(3s);
    const auto sent = page.http.requestsTo(kJjbConfirm);
    ASSERT_EQ(sent.size(), 1u);
    // Amounts go out with two decimals and the token comes from logIn; with a bound card, no card
    // number or sign field is sent.
    EXPECT_EQ(sent[0].field("bidAmount"), "1000.00");
    EXPECT_EQ(sent[0].field("accountValue"), "300.00");
    EXPECT_EQ(sent[0].field("bankcardValue"), "700.00");
    EXPECT_EQ(sent[0].field("tradePassword"), "123456");
    EXPECT_EQ(sent[0].field("token"), "login-token");
    EXPECT_FALSE(sent[0].field("bankCardNo"));
    EXPECT_FALSE(sent[0].field("sign"));
    // The spinner is gone and the result screen opens as a transfer-in, with the numeric order id
    // turned into text.
    EXPECT_TRUE(app.textHUDs().empty());
    const auto result = app.visible<JJBResultViewController>();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->iszhuanru);
    EXPECT_EQ(result->orderId, "77");
}

TEST(JJBBuyTableViewControllerTest, NothingChosenOpensNoPopUp) {
    shelltest::ShellScope scope;
    wealthtest::logIn(scope);
    bindCard(scope);
    JjbBuyPage page(scope, "0", true);
    // With no balance only the card toggle starts on, so one tap leaves nothing chosen and
    // confirming only shows an error toast.
    page.tapRow("银行卡支付");  // the card alone was on: now nothing is
    ASSERT_TRUE(page.app().tap("确认付款"));
    EXPECT_EQ(hud(), "error:请选择支付方式");
    EXPECT_FALSE(page.app().shows("忘记密码？"));
}

TEST(JJBBuyTableViewControllerTest, ATypedCardNumberSurvivesTheTogglesAndGoesToTheCashier) {
    shelltest::ShellScope scope;
    wealthtest::logIn(scope);
    scope.platform.http().respond(
        kJjbConfirm, wealthtest::answer(
                         wealthtest::good(Value{{"orderId", ""}, {"orderType", "4"}, {"toLianLian", true}})));
    // Without a bound card the page shows a card-number field and fetches no card list.
    JjbBuyPage page(scope, "300", false);
    auto& app = page.app();
    const auto field = app.findTextField("请输入银行卡号");
    ASSERT_NE(field, nullptr);
    // The typed text holds & and =, so the cashier query's encoding can be checked.
    field->setText("6225&x=1");
    // Turning the balance off and on again must not clear the field.
    page.tapRow("余额支付");
    page.tapRow("余额支付");
    ASSERT_NE(app.findTextField("6225&x=1"), nullptr);
    page.confirm();
    const auto sent = page.http.requestsTo(kJjbConfirm);
    ASSERT_EQ(sent.size(), 1u);
    // The request carries the number as typed, along with the 700 card part.
    EXPECT_EQ(sent[0].field("bankCardNo"), "6225&x=1");
    EXPECT_EQ(sent[0].field("bankcardValue"), "700.00");
    EXPECT_TRUE(page.http.requestsTo(kJjbCards).empty()) << "no bound card to look up";
    // The answer's true routing flag opens the recharge cashier instead of a result screen.
    const auto cashier = app.visible<WAPRechargeViewController>();
    ASSERT_NE(cashier, nullptr);
    // In the query, & and = are encoded as %26 and %3D, the money is the card part, and an empty
    // order id still appears as an empty field.
    EXPECT_NE(cashier->queryStr.find("card_no=6225%26x%3D1&"), std::string::npos) << cashier->queryStr;
    EXPECT_NE(cashier->queryStr.find("money_order=700.00"), std::string::npos);
    EXPECT_NE(cashier->queryStr.find("orderId=&"), std::string::npos);
    EXPECT_NE(cashier->queryStr.find("orderType=4"), std::string::npos);
    EXPECT_TRUE(cashier->isBuy);
}

// Each case runs in a fresh scope with a balance of 2000, so the balance alone pays; it checks the
// toast, that no spinner stays up, and whether the pop-up stays open.
TEST(JJBBuyTableViewControllerTest, RefusalsAndFailuresKeepOrCloseThePopUp) {
    const struct {
        const char* name;
        platform::FakeHttpClient::Answer answer;
        const char* toast;
        bool popUpShows;
        bool verifying;
    } cases[] = {
        {"text", wealthtest::answer(wealthtest::refusal("短信验证码错误")), "error:短信验证码错误", true,
         false},
        {"errMsg", wealthtest::answer(wealthtest::refusal(Value{{"errMsg", "交易密码错误"}})),
         "error:交易密码错误", false, false},
        {"more verification",
         wealthtest::answer(wealthtest::refusal(Value{{"errMsg", "请验证"}, {"moreVerification", true}})),
         "error:请验证", true, true},
        {"refused before it went out",
         platform::FakeHttpClient::Answer::unsent(platform::HttpError::Connection), wealthtest::kBusy, true,
         false},
        // Lost after it went out: no toast, no pop-up; the page is being checked (below).
        {"lost", platform::FakeHttpClient::Answer::failure(platform::HttpError::Timeout), "", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shelltest::ShellScope scope;
        wealthtest::logIn(scope);
        bindCard(scope);
        // A plain text refusal keeps the pop-up open, an errMsg refusal closes it, and
        // moreVerification keeps it with an SMS code field added; a request refused before it was
        // sent shows the busy toast and keeps the pop-up.
        scope.platform.http().respond(kJjbConfirm, c.answer);
        JjbBuyPage page(scope, "2000", true);
        page.confirm("111111");
        auto& app = page.app();
        EXPECT_EQ(hud(), c.toast);
        EXPECT_TRUE(app.textHUDs().empty()) << "no spinner left up";
        EXPECT_EQ(app.shows("忘记密码？"), c.popUpShows);
        if (c.popUpShows) {
            EXPECT_EQ(bool(app.findTextField("请输入短信验证码")), c.verifying);
        }
        // The stack stays at two controllers, so no result or cashier screen was pushed in any
        // case.
        EXPECT_EQ(page.pushed->stack->viewControllers().size(), 2u);
        if (std::string(c.name) == "lost") {
            // After a lost answer the page shows its checking title, and payClick then opens no
            // pop-up and sends nothing new.
            EXPECT_TRUE(app.shows(JJBBuyTableViewController::kCheckingTitle));
            page.screen->payClick();
            EXPECT_FALSE(app.shows("忘记密码？"));
            EXPECT_EQ(scope.platform.http().requestsTo(kJjbConfirm).size(), 1u);
        }
    }
}
