// The pay-wait page: its reminder, the time left for its own order and where its buttons go.
#include "Classes/purchase/PayWaitController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <vector>

#include "Classes/login/LoginProViewController.h"
#include "Classes/purchase/BuyReturnController.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/ui/JYCountDownView.h"
#include "Classes/wealth/JJBResultViewController.h"
#include "Platform/UIKit/Utf16.h"
#include "tests/Classes/purchase/PurchaseTestSupport.h"

using namespace std::chrono_literals;
using purchasetest::field;

namespace {

struct WaitFixture {
    // The order is handed to the page before it is pushed, and it carries an amount of 1500.00 and
    // its kind flags.
    std::shared_ptr<PayWaitController> open(bool isP2P, bool isJJB, const std::string& orderId = "O7") {
        auto wait = std::make_shared<PayWaitController>();
        CashierOrder order;
        order.orderId = orderId;
        order.moneyString = "1500.00";
        order.isP2P = isP2P;
        order.isJJB = isJJB;
        wait->takeOrder(order);
        // The order's owner is logged in.
        scope.platform.defaults().setObject(platform::Value("login-token"), SessionKey::loginToken);
        // The page is pushed above the cashier host, so going back shows the cashier and the stack
        // holds two pages.
        stack->pushViewController(wait, false);
        app.runUntilIdle();
        return wait;
    }
    std::string shownTime() {
        // Each countdown view found on screen is read, and the last one found is used. When there
        // is none, an empty string is returned.
        const auto views = app.findAll<JYCountDownView>();
        if (views.empty()) return "";
        return views.back()->minuteLabel()->text() + ":" + views.back()->secondLabel()->text();
    }

    shelltest::ShellScope scope;
    std::shared_ptr<purchasetest::Host> cashier = std::make_shared<purchasetest::Host>();
    std::shared_ptr<MainNavigationController> stack = std::make_shared<MainNavigationController>(cashier);
    platform::testing::ScreenDriver app{scope.platform, stack};
};

}  // namespace

TEST(PayWaitControllerTest, TheReminderShowsTheAmountAndTheFiveMinutesInBoldOrange) {
    WaitFixture f;
    f.open(true, false);
    const std::string text =
        "您正在进行投资交易，交易金额1500.00元。请在5分钟内完成付款，否则我们将认为您放弃此次交易。";
    // The reminder is found by its whole text and must be a label with attributed text.
    const auto label = std::dynamic_pointer_cast<platform::Label>(f.app.find(text));
    ASSERT_NE(label, nullptr);
    const auto message = label->attributedText();
    auto bold = [&](size_t at) {
        const auto font = message.attributesAt(at).font;
        return font && font->name() == "HelveticaNeue-Bold" && font->pointSize() == 18;
    };
    // Attribute positions are counted in UTF-16 units, so the amount starts at the length of the
    // text before it.
    const size_t amount = platform::utf16Length("您正在进行投资交易，交易金额");
    // The 7 units of "1500.00" are bold at size 18. The character before the amount and the "元"
    // after it are not.
    for (size_t i = amount; i < amount + 7; ++i) EXPECT_TRUE(bold(i)) << i;
    EXPECT_FALSE(bold(amount - 1));
    EXPECT_FALSE(bold(amount + 7)) << "元";
    // Only the "5" of the five minutes is bold; the character after it is not.
    EXPECT_TRUE(bold(platform::utf16Length("您正在进行投资交易，交易金额1500.00元。请在")));
    EXPECT_FALSE(bold(platform::utf16Length("您正在进行投资交易，交易金额1500.00元。请在5")));
}

TEST(PayWaitControllerTest, CountsDownTheTimeLeftOfItsOwnOrder) {
    struct Case {
        const char* name;
        bool isJJB;
        platform::Value answer;
        const char* atOnce;
        const char* later;  // after 30 s
    };
    // remainSeconds may be a number or a numeric string, as with "45". Zero or negative values, a
    // refusal and a null msg all show 00:00. In every case the count runs down silently, for
    // example 120 s becomes 01:30 after 30 s.
    const std::vector<Case> cases = {
        {"120 s", false, {{"success", 1}, {"msg", {{"remainSeconds", 120}}}}, "02:00", "01:30"},
        {"wealth tool", true, {{"success", 1}, {"msg", {{"remainSeconds", "45"}}}}, "00:45", "00:15"},
        {"none left", false, {{"success", 1}, {"msg", {{"remainSeconds", 0}}}}, "00:00", "00:00"},
        {"overdue", false, {{"success", 1}, {"msg", {{"remainSeconds", -20}}}}, "00:00", "00:00"},
        {"refused", false, sessiontest::refusal("订单不存在"), "00:00", "00:00"},
        {"null msg", false, {{"success", 1}, {"msg", nullptr}}, "00:00", "00:00"},
    };
    for (const auto& c : cases) {
        WaitFixture f;
        // Answers are set up before the page opens, because opening the page sends the
        // remaining-time request.
        f.scope.platform.http().respond("claim/orderRemainPayTime.htm", purchasetest::answer(c.answer));
        f.open(!c.isJJB, c.isJJB);
        EXPECT_EQ(f.shownTime(), c.atOnce) << c.name;
        f.app.advance(30s);
        EXPECT_EQ(f.shownTime(), c.later) << c.name;
        // Even a refusal shows no message on this page.
        EXPECT_EQ(purchasetest::hud(), "") << c.name << ": no message";
        EXPECT_TRUE(f.app.shows("继续付款"));
        EXPECT_TRUE(f.app.shows("已完成付款"));

        const auto requests = f.scope.platform.http().requestsTo("claim/orderRemainPayTime.htm");
        ASSERT_EQ(requests.size(), 1u) << c.name;
        EXPECT_EQ(field(requests[0], "orderId"), "O7");
        // The request sends orderType "4" for a wealth-tool order and "1" otherwise. It carries
        // the page's own order id and version "1.1", and no sign field.
        EXPECT_EQ(field(requests[0], "orderType"), c.isJJB ? "4" : "1");
        EXPECT_EQ(field(requests[0], "version"), "1.1");
        EXPECT_FALSE(requests[0].field("sign").has_value());
    }
}

TEST(PayWaitControllerTest, ANewerPageCountsItsOwnTime) {
    WaitFixture f;
    // The two one-time answers are used in order: 200 s for the first page and then 60 s for the
    // second.
    f.scope.platform.http().respondOnce(
        "claim/orderRemainPayTime.htm",
        purchasetest::answer({{"success", 1}, {"msg", {{"remainSeconds", 200}}}}));
    f.scope.platform.http().respondOnce(
        "claim/orderRemainPayTime.htm",
        purchasetest::answer({{"success", 1}, {"msg", {{"remainSeconds", 60}}}}));
    f.open(true, false, "O1");
    f.app.advance(10s);
    // Ten seconds after the 200 s answer the count reads 190 s, which is 03:10.
    EXPECT_EQ(f.shownTime(), "03:10");
    f.open(true, false, "O2");
    // shownTime reads the last countdown view, and that view must show the newer page's 60 s
    // without the older page's elapsed time.
    EXPECT_EQ(f.shownTime(), "01:00") << "the earlier page's count does not carry over";
}

TEST(PayWaitControllerTest, TheButtonsLeadBackToTheCashierOrOnToTheResultOfItsKind) {
    {
        WaitFixture f;
        f.open(true, false);
        // A P2P order's "已完成付款" opens the purchase result page for the same order id.
        ASSERT_TRUE(f.app.tap("已完成付款"));
        const auto result = f.app.visible<BuyReturnController>();
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->orderId, "O7");
    }
    {
        WaitFixture f;
        f.open(false, true);
        ASSERT_TRUE(f.app.tap("已完成付款"));
        // A wealth-tool order opens its own result page with iszhuanru set.
        const auto result = f.app.visible<JJBResultViewController>();
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->orderId, "O7");
        EXPECT_TRUE(result->iszhuanru);
    }
    {
        WaitFixture f;
        const auto wait = f.open(false, false);
        ASSERT_TRUE(f.app.tap("已完成付款"));
        // With neither flag set, "已完成付款" does nothing and the wait page stays on top.
        EXPECT_EQ(f.app.visibleViewController(), wait) << "neither flag: nothing happens";
        ASSERT_TRUE(f.app.tap("继续付款"));
        // Going back to the cashier completes only after the time has been advanced.
        f.app.advance(1s);
        EXPECT_EQ(f.app.visibleViewController(), f.cashier);
    }
    // Once the session has ended, either button leads to the login in the page's place.
    for (const char* button : {"已完成付款", "继续付款"}) {
        SCOPED_TRACE(button);
        WaitFixture f;
        f.open(true, false);
        // Removing the login token after the page opens ends the session.
        f.scope.platform.defaults().removeObjectForKey(SessionKey::loginToken);
        ASSERT_TRUE(f.app.tap(button));
        f.app.advance(1s);
        EXPECT_NE(f.app.visible<LoginProViewController>(), nullptr);
        EXPECT_EQ(f.app.visible<BuyReturnController>(), nullptr);
        // The login takes the wait page's place on the stack rather than being pushed on top of
        // it, and no result page appears.
        EXPECT_EQ(f.stack->viewControllers().size(), 2u) << "the cashier, then the login";
    }
}
