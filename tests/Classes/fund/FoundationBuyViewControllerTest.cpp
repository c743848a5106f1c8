// The fund purchase page, driven through the screen on the fake HTTP client: the split it
// shows and sends, and what each answer of the confirmation leads to.
#include "Classes/fund/FoundationBuyViewController.h"

#include <gtest/gtest.h>

#include "Classes/fund/BuySuccessController.h"
#include "Classes/funding/WAPRechargeViewController.h"
#include "Classes/purchase/BuyTradePwdView.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/ui/OutcomeCheckView.h"
#include "FundTestSupport.h"
#include "Platform/Foundation/Log.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/TextField.h"
#include "Platform/UIKit/TextHUD.h"

using platform::FakeHttpClient;
using platform::Value;
using sessiontest::hud;

namespace {

constexpr const char* kOrderInfo = FoundationBuyViewController::kOrderInfoPath;
constexpr const char* kFundConfirm = FoundationBuyViewController::kConfirmPath;
constexpr const char* kFundCards = "bank/getBankMessage.htm";

Value fundCardList(const std::string& cardNo) {
    return Value{{"success", 1},
                 {"msg", Value::array({Value{{"cardNo", "6222000011112222"}, {"unbindStatus", 1}},
                                       Value{{"cardNo", cardNo}, {"unbindStatus", 0}}})}};
}

struct Buy {
    // A user with `balance` and (or not) a bound card buys 1000 of the period.
    explicit Buy(shelltest::ShellScope& scope, const Value& balance = "300.00", bool card = true,
                 const std::string& amount = "1000")
        : http(scope.platform.http()) {
        scope.platform.defaults().setObject(Value("login-token"), SessionKey::loginToken);
        http.respond(fundtest::kAccountPath, fundtest::answer(fundtest::account(true, card)));
        http.respond(kFundCards, fundtest::answer(fundCardList("6203080000001234")));
        http.respond(kOrderInfo,
                     fundtest::answer(Value{{"success", 1}, {"msg", {{"cashBalance", balance}}}}));
        screen = std::make_shared<FoundationBuyViewController>();
        screen->amount = amount;
        screen->foundationDic = fundtest::record();
        pushed.emplace(scope, screen);
    }

    platform::testing::ScreenDriver& app() { return pushed->app; }
    std::shared_ptr<BuyTradePwdView> popUp() {
        for (const auto& view : app().findAll<BuyTradePwdView>())
            if (view->superview()) return view;
        return nullptr;
    }
    // 确认付款, the password, 确定.
    void pay(const std::string& password = "123456") {
        ASSERT_TRUE(app().tap(FoundationBuyViewController::kPayTitle));
        ASSERT_TRUE(popUp());
        const auto field = app().findTextField(BuyTradePwdView::kPasswordPlaceholder);
        ASSERT_TRUE(field && field->isSecureTextEntry());
        ASSERT_TRUE(app().typeInto(BuyTradePwdView::kPasswordPlaceholder, password));
        ASSERT_TRUE(app().tap("确定"));
        app().runUntilIdle();
    }
    size_t confirmations() { return http.requestsTo(kFundConfirm).size(); }
    template <class Screen>
    std::shared_ptr<Screen> top() {
        return std::dynamic_pointer_cast<Screen>(pushed->stack->topViewController());
    }

    FakeHttpClient& http;
    std::shared_ptr<FoundationBuyViewController> screen;
    std::optional<fundtest::Pushed> pushed;
};

Value answered(const Value& msg, int success = 1) {
    return Value{{"success", success}, {"msg", msg}};
}

}  // namespace

TEST(FoundationBuyViewControllerTest, TheSplitShownIsTheSplitSent) {
    shelltest::ShellScope scope;
    platform::Log::setDebugEnabled(true);  // requests are written out too, their secrets masked
    Buy buy(scope);
    for (const char* text :
         {"投资", "剩余可投￥174,000元", "递增金额￥100", "1000.00", "300.00元", "700.00元"})
        EXPECT_TRUE(buy.app().shows(text)) << text;
    const auto info = buy.http.requestsTo(kOrderInfo).at(0);
    EXPECT_EQ(info.field("productId"), "101");
    EXPECT_EQ(info.field("periodNo"), "002");
    EXPECT_EQ(info.field("token"), "login-token");

    buy.http.respond(kFundConfirm,
                     fundtest::answer(answered(Value{{"fpOrderId", 1001}, {"toLianLian", false}})));
    buy.pay("735194");
    const auto sent = buy.http.requestsTo(kFundConfirm).at(0);
    EXPECT_EQ(sent.field("amount"), "1000.00");
    EXPECT_EQ(sent.field("accountValue"), "300.00");
    EXPECT_EQ(sent.field("bankcardValue"), "700.00");
    EXPECT_EQ(sent.field("password"), "735194");
    EXPECT_FALSE(sent.field("bankCardNo").has_value());
    EXPECT_FALSE(sent.field("sign").has_value());
    // The trade password goes as the plain form field the server reads, and nowhere else.
    EXPECT_FALSE(scope.platform.logLines().empty());
    for (const auto& line : scope.platform.logLines())
        EXPECT_EQ(line.find("735194"), std::string::npos) << line;
}

TEST(FoundationBuyViewControllerTest, WithoutABoundCardTheTypedNumberGoesAlong) {
    shelltest::ShellScope scope;
    Buy buy(scope, 0, false);
    EXPECT_TRUE(buy.app().shows("0.00元"));
    EXPECT_FALSE(buy.app().shows("1000.00元"));
    // The card part needs a card.
    ASSERT_TRUE(buy.app().tap(FoundationBuyViewController::kPayTitle));
    EXPECT_EQ(hud(), "error:请输入银行卡号");
    EXPECT_FALSE(buy.popUp());
    ASSERT_TRUE(buy.app().typeInto("请输入银行卡号", "6203 0800 0000 5005"));
    buy.http.respond(kFundConfirm,
                     fundtest::answer(answered(Value{{"fpOrderId", 1001}, {"toLianLian", false}})));
    buy.pay();
    const auto sent = buy.http.requestsTo(kFundConfirm).at(0);
    EXPECT_EQ(sent.field("bankCardNo"), "6203 0800 0000 5005");
    EXPECT_EQ(sent.field("accountValue"), "0.00");
    EXPECT_EQ(sent.field("bankcardValue"), "1000.00");
}

TEST(FoundationBuyViewControllerTest, BeforeTheOrderInformationNothingIsPaid) {
    shelltest::ShellScope scope;
    scope.platform.http().respondOnce(kOrderInfo, fundtest::answer(fundingtest::refusal("产品已售罄")));
    Buy buy(scope);
    EXPECT_TRUE(buy.app().shows("0.00"));
    ASSERT_TRUE(buy.app().tap(FoundationBuyViewController::kPayTitle));
    EXPECT_EQ(hud(), "error:产品已售罄");
    EXPECT_FALSE(buy.popUp());
    // Asked again: now it has come.
    buy.app().runUntilIdle();
    EXPECT_EQ(buy.http.requestsTo(kOrderInfo).size(), 2u);
    EXPECT_TRUE(buy.app().shows("700.00元"));
    ASSERT_TRUE(buy.app().tap(FoundationBuyViewController::kPayTitle));
    EXPECT_TRUE(buy.popUp());
}

TEST(FoundationBuyViewControllerTest, EachConfirmationAnswerLeadsOn) {
    {
        shelltest::ShellScope scope;
        // Completed at once: the result for the order; the pop-up and its password are gone.
        Buy buy(scope, "5000");
        buy.http.respond(kFundConfirm,
                         fundtest::answer(answered(Value{{"fpOrderId", 1001}, {"toLianLian", false}})));
        buy.pay();
        const auto result = buy.top<BuySuccessController>();
        ASSERT_TRUE(result);
        EXPECT_EQ(result->orderId, "1001");
        EXPECT_EQ(buy.http.requestsTo(kFundConfirm).at(0).field("bankcardValue"), "0.00");
        EXPECT_FALSE(buy.popUp());
        EXPECT_TRUE(buy.app().textHUDs().empty());
    }
    {
        shelltest::ShellScope scope;
        // The card part on the cashier, each value encoded on its own and signed raw.
        Buy buy(scope, "300.00", false);
        ASSERT_TRUE(buy.app().typeInto("请输入银行卡号", "6203&x=1"));
        buy.http.respond(
            kFundConfirm,
            fundtest::answer(answered(Value{{"fpOrderId", 1002}, {"orderType", 3}, {"toLianLian", true}})));
        buy.pay();
        const auto cashier = buy.top<WAPRechargeViewController>();
        ASSERT_TRUE(cashier);
        EXPECT_TRUE(cashier->isFound);
        EXPECT_EQ(cashier->orderId, "1002");
        EXPECT_EQ(cashier->urlStr, std::string(shelltest::kApiBase) + "pay/recharge.htm");
        EXPECT_EQ(cashier->queryStr.rfind(
                      "?card_no=6203%26x%3D1&money_order=700.00&orderId=1002&orderType=3&sign=", 0),
                  0u)
            << cashier->queryStr;
        EXPECT_FALSE(buy.popUp());
    }
}

TEST(FoundationBuyViewControllerTest, RefusalsAndFailuresLeaveThePopUpAsTheUserNeedsIt) {
    {
        shelltest::ShellScope scope;
        // Said as text: the pop-up stays, its password emptied and ready for another.
        Buy buy(scope);
        buy.http.respond(kFundConfirm, fundtest::answer(fundingtest::refusal("交易密码错误")));
        buy.pay("111111");
        EXPECT_EQ(hud(), "error:交易密码错误");
        ASSERT_TRUE(buy.popUp());
        const auto field = buy.app().findTextField(BuyTradePwdView::kPasswordPlaceholder);
        EXPECT_EQ(field->text(), "");
        EXPECT_TRUE(field->isFirstResponder());
        EXPECT_TRUE(buy.app().textHUDs().empty()) << "the window's spinner is down";
    }
    {
        shelltest::ShellScope scope;
        // Said in errMsg: the pop-up goes; the next 确认付款 opens a new, empty one.
        Buy buy(scope);
        buy.http.respond(kFundConfirm, fundtest::answer(answered(Value{{"errMsg", "可用余额不足"}}, 0)));
        buy.pay();
        EXPECT_EQ(hud(), "error:可用余额不足");
        EXPECT_FALSE(buy.popUp());
        ASSERT_TRUE(buy.app().tap(FoundationBuyViewController::kPayTitle));
        ASSERT_TRUE(buy.popUp());
        EXPECT_EQ(buy.app().findTextField(BuyTradePwdView::kPasswordPlaceholder)->text(), "");
    }
    {
        shelltest::ShellScope scope;
        // Refused before anything went out: spinner down, the busy toast, nothing sent again.
        Buy buy(scope);
        buy.http.respond(kFundConfirm, FakeHttpClient::Answer::unsent(platform::HttpError::Connection));
        buy.pay();
        EXPECT_EQ(hud(), "error:系统忙，请稍后再试");
        EXPECT_TRUE(buy.app().textHUDs().empty());
        buy.app().advance(std::chrono::seconds(30));
        EXPECT_EQ(buy.confirmations(), 1u);
        EXPECT_TRUE(buy.popUp());
    }
}

TEST(FoundationBuyViewControllerTest, ASecondConfirmWhileTheFirstIsOnItsWaySendsNothing) {
    shelltest::ShellScope scope;
    Buy buy(scope);
    buy.http.respond(kFundConfirm,
                     fundtest::answer(answered(Value{{"fpOrderId", 1001}, {"toLianLian", false}}))
                         .after(std::chrono::seconds(2)));
    buy.pay();
    EXPECT_FALSE(buy.app().textHUDs().empty()) << "请稍后";
    // The window's spinner covers the pop-up; a confirm that still reaches the page sends nothing.
    platform::Button sender;
    buy.screen->ModfiyNameView(*buy.popUp(), sender);
    buy.screen->ModfiyNameView(*buy.popUp(), sender);
    EXPECT_EQ(buy.confirmations(), 1u);
    buy.app().advance(std::chrono::seconds(3));
    EXPECT_EQ(buy.confirmations(), 1u);
    EXPECT_TRUE(buy.top<BuySuccessController>());
    EXPECT_TRUE(buy.app().textHUDs().empty());
}

// The confirmation went out and its answer was lost. The cash balance shows whether the balance
// part was taken (the purchase's result opens, its order found among the purchases); otherwise,
// and always for a purchase paid all by card, the page is being checked and sends nothing again.
TEST(FoundationBuyViewControllerTest, AConfirmationWhoseAnswerWasLostIsLookedForNeverSentAgain) {
    const Value purchases{
        {"success", 1},
        {"msg",
         {{"page", {{"totalPage", 0}}},
          {"data", Value::array({Value{
                       {"date", "2026-12-13"},
                       {"list", Value::array({Value{{"orderId", "77"}, {"amountCN", "500.00"}},
                                              Value{{"orderId", "76"}, {"amountCN", "1,000.00"}}})}}})}}}};
    const struct {
        const char* name;
        const char* balanceBefore;
        FakeHttpClient::Answer answer;
        const char* balanceAfter;
        const char* orderId;  // the result opens on it; else the page is being checked
    } cases[] = {
        // A card part of 700 waits for the cashier: the balance part is not taken before.
        {"HTTP 500, a card part", "300.00", FakeHttpClient::Answer::ok(R"({"success":1})", 500), "300.00",
         ""},
        {"HTTP 500, all from the balance", "2000.00", FakeHttpClient::Answer::ok(R"({"success":1})", 500),
         "1000.00", "76"},
        {"time-out, all from the balance", "2000.00",
         FakeHttpClient::Answer::ok("{}").after(std::chrono::seconds(60)), "1000.00", "76"},
        {"connection lost, nothing shows", "2000.00",
         FakeHttpClient::Answer::failure(platform::HttpError::Connection), "2000.00", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shelltest::ShellScope scope;
        Buy buy(scope, c.balanceBefore);
        buy.http.respond(kFundConfirm, c.answer);
        buy.http.respond("fp/order/record.htm", fundtest::answer(purchases));
        buy.http.respond("pay/fp/return.htm", fundtest::answer(answered(Value{{"orderStatus", 0}})));
        buy.http.respond(kOrderInfo, fundtest::answer(answered(Value{{"cashBalance", c.balanceAfter}})));
        buy.pay();
        buy.app().advance(std::chrono::seconds(12));

        const auto result = buy.top<BuySuccessController>();
        EXPECT_EQ(result != nullptr, *c.orderId != 0);
        if (result) {
            EXPECT_EQ(result->orderId, c.orderId);
        } else {
            EXPECT_TRUE(buy.app().shows(FoundationBuyViewController::kCheckingTitle));
            EXPECT_FALSE(buy.popUp());
            buy.screen->payBtnClick();  // under the cover, out of reach of a tap
            EXPECT_FALSE(buy.popUp());
        }
        EXPECT_NE(hud(), "error:系统忙，请稍后再试");
        EXPECT_TRUE(buy.app().textHUDs().empty());
        EXPECT_EQ(buy.confirmations(), 1u);
    }
}
