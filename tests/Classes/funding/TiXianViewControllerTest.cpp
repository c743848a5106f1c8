// The recharge page, driven as a user drives it on the fake HTTP client.
#include "Classes/funding/TiXianViewController.h"

#include <gtest/gtest.h>

#include <chrono>

#include "Classes/common/StoryboardNames.h"
#include "Classes/funding/BankCardRow.h"
#include "Classes/funding/WAPRechargeViewController.h"
#include "Classes/model/BankCard.h"
#include "Classes/session/SessionKeys.h"
#include "FundingTestSupport.h"
#include "Platform/UIKit/ImageView.h"

using namespace std::chrono_literals;
using fundingtest::hud;
using platform::Value;

namespace {

// Path of the card list request the page makes when it opens.
constexpr const char* kWithdrawCards = "bank/getBankMessage.htm";
// Path of the limits request, which carries the chosen card's bankCode.
constexpr const char* kLimits = "pay/queryPayLimit.htm";

// Builds one card entry. An unbindStatus of 0 marks a card in use. cardType defaults to 2, and
// types 2 and 1 get different suffixes in the row text.
Value card(int unbindStatus, const std::string& cardNo, const std::string& bankName,
           const std::string& bankCode, int cardType = 2) {
    return Value{{"unbindStatus", unbindStatus},
                 {"cardNo", cardNo},
                 {"bankName", bankName},
                 {"bankCode", bankCode},
                 {"cardType", cardType}};
}

// Wraps a card list in an accepted answer, with success set to 1.
Value cards(const Value& list) {
    return Value{{"success", 1}, {"msg", list}};
}

// A list holding one card in use, ending 6789 with bank code 0308.
const Value kOneCard = cards(Value::array({card(0, "6225880137706789", "招商银行", "0308")}));

// The page of a logged-in user, as the account pages open it.
struct WithdrawPage {
    // The comma expression stores the login token and registers the card-list answer before the
    // scene is made. The screen's card request then finds both.
    WithdrawPage(shelltest::ShellScope& scope, const Value& cardList)
        : screen(
              (scope.platform.defaults().setObject(Value("login-token"), SessionKey::loginToken),
               scope.platform.http().respond(kWithdrawCards, fundingtest::answer(cardList)),
               fundingtest::scene<TiXianViewController>(kMainStoryboard, TiXianViewController::kIdentifier))),
          pushed(scope, screen) {}

    platform::testing::ScreenDriver& app() { return pushed.app; }
    // Types the amount, then taps the done button.
    void pay(const std::string& amount) {
        app().findTextField("请输入充值金额")->setText(amount);
        app().tap(TiXianViewController::kDoneTitle);
    }

    std::shared_ptr<TiXianViewController> screen;
    fundingtest::Pushed pushed;
};

}  // namespace

// entryInUse skips the first card, whose unbindStatus is 1, and takes the next one with status 0.
// The row shows the last four digits of cardNo. A bank code with no known logo gives an empty logo
// name. A list with no card in use gives an empty row.
TEST(TiXianViewControllerTest, TheRowShowsTheFirstCardInUse) {
    const auto row = bankCardRow(BankCard::entryInUse(Value::array(
        {card(1, "6222000011112222", "中国银行", "0104"), card(0, "6225880137706789", "招商银行", "0308"),
         card(0, "6228480000000000", "中国农业银行", "0103")})));
    EXPECT_EQ(row, (BankCardRow{"招商银行", "尾号6789储蓄卡", "zhaoshangyinhang.png"}));
    EXPECT_EQ(bankCardRow(card(0, "6789", "某银行", "0999", 1)),
              (BankCardRow{"某银行", "尾号6789银行卡", ""}));
    EXPECT_EQ(bankCardRow(BankCard::entryInUse(Value::array({card(1, "1", "a", "0308")}))), BankCardRow{});
}

// A paySingle of -1 is shown as no single limit, beside the daily 50000. The limits request
// carries the card's bank code 0308, and no toast is shown.
TEST(TiXianViewControllerTest, TheCardAndItsBanksLimitsShow) {
    shelltest::ShellScope scope;
    scope.platform.http().respond(
        kLimits,
        fundingtest::answer(Value{{"success", 1}, {"msg", {{"paySingle", -1}, {"payOneDay", 50000}}}}));
    WithdrawPage page(scope, kOneCard);
    EXPECT_TRUE(page.app().shows("招商银行"));
    EXPECT_TRUE(page.app().shows("尾号6789储蓄卡"));
    EXPECT_TRUE(page.app().shows("单笔限额：无限额，单日限额50000元。"));
    EXPECT_EQ(scope.platform.http().requestsTo(kLimits).at(0).field("bankCode"), "0308");
    EXPECT_EQ(hud(), "");
    bool logo = false;
    for (const auto& image : page.app().findAll<platform::ImageView>())
        logo = logo || image->image().name() == "zhaoshangyinhang.png";
    EXPECT_TRUE(logo);
}

// The limits answer takes one second. reloadData rebuilds the headers before it arrives. After two
// seconds exactly one label holds the limits text, not a second copy.
TEST(TiXianViewControllerTest, ALimitsAnswerForADroppedHeaderIsIgnored) {
    shelltest::ShellScope scope;
    scope.platform.http().respond(
        kLimits,
        fundingtest::answer(Value{{"success", 1}, {"msg", {{"paySingle", 5000}, {"payOneDay", 50000}}}})
            .after(1s));
    WithdrawPage page(scope, kOneCard);
    // The table builds its headers again before the first answer came.
    page.screen->tableView()->reloadData();
    page.app().runUntilIdle();
    page.app().advance(2s);
    EXPECT_EQ(page.app().findAllWithText("单笔限额5000元，单日限额50000元。").size(), 1u);
}

// Traced cases. "", "abc", "12abc" and "10.005" (three decimals) all get the enter-an-amount
// toast. "9.99" is a plain amount under 10 and gets the minimum toast. "10" opens the cashier.
TEST(TiXianViewControllerTest, RechargeTakesOnlyAPlainAmountOfTenOrMore) {
    const struct {
        std::string amount;
        std::string toast;  // "" when the cashier opens
    } cases[] = {
        {"", "error:请输入充值金额"},       {"abc", "error:请输入充值金额"},
        {"12abc", "error:请输入充值金额"},  {"9.99", "error:对不起,最低充值金额10元起!"},
        {"10.005", "error:请输入充值金额"}, {"10", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        shelltest::ShellScope scope;
        WithdrawPage page(scope, kOneCard);
        page.pay(c.amount);
        const auto cashier = page.app().visible<WAPRechargeViewController>();
        if (!c.toast.empty()) {
            EXPECT_EQ(hud(), c.toast);
            EXPECT_EQ(cashier, nullptr);
            continue;
        }
        ASSERT_NE(cashier, nullptr);
        EXPECT_TRUE(cashier->isBind);
        EXPECT_EQ(cashier->urlStr, std::string(shelltest::kApiBase) + "pay/recharge.htm");
        // rfind with position 0 matches only at the start, so this is a prefix check. The sign
        // that follows is not compared.
        EXPECT_EQ(cashier->queryStr.rfind("?card_no=6225880137706789&money_order=10&sign=", 0), 0u);
    }
}

// Only a card list that came says the user has no card; a refused list is asked for again.
TEST(TiXianViewControllerTest, WithoutAUsableCardNothingIsSent) {
    // A list that came but has no card in use is asked for once. A refused list is asked for again
    // when pay is tapped, so it is counted twice.
    const struct {
        Value list;
        std::string toast;
        size_t listsAsked;
    } cases[] = {
        {cards(Value::array({card(1, "6225880137706789", "招商银行", "0308")})), "error:请先绑定银行卡", 1},
        {Value{{"success", 0}, {"msg", "查询失败"}}, "error:查询失败", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list.dump());
        shelltest::ShellScope scope;
        WithdrawPage page(scope, c.list);
        page.pay("100");
        EXPECT_EQ(hud(), c.toast);
        EXPECT_EQ(page.app().visible<WAPRechargeViewController>(), nullptr);
        // In both cases nothing is sent to the limits path.
        EXPECT_TRUE(scope.platform.http().requestsTo(kLimits).empty());
        EXPECT_EQ(scope.platform.http().requestsTo(kWithdrawCards).size(), c.listsAsked);
    }
}
