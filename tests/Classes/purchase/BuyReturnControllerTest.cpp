// The claim result page: the outcome of each order-state answer, the red packets of a paid
// order, the share link, the way to the records and the way back.
#include "Classes/purchase/BuyReturnController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "Classes/account/TradRecordController.h"
#include "Classes/login/LoginProViewController.h"
#include "Classes/promo/HongBaoController.h"
#include "Classes/purchase/PurchaseOrigin.h"
#include "Classes/session/SessionKeys.h"
#include "Platform/Services/ServiceClients.h"
#include "tests/Classes/purchase/PurchaseTestSupport.h"

using namespace std::chrono_literals;
using platform::Value;
using purchasetest::field;
using purchasetest::hud;

namespace {

// Stands for the claim detail page a purchase starts from.
struct Origin : platform::ViewController, PurchaseOrigin {};

struct ResultFixture {
    ResultFixture() {
        platform::services::ServiceClients::current().weChat.registerApp("wx0123456789abcdef");
        scope.platform.defaults().setObject(Value("login-token"), SessionKey::loginToken);
    }

    // Installs a standing answer with respond, not respondOnce, so the first request and every
    // refresh of this page get the same order state; the tests that need a sequence queue their
    // answers and call the other open instead.
    std::shared_ptr<BuyReturnController> open(const Value& orderState) {
        scope.platform.http().respond("pay/return.htm", purchasetest::answer(orderState));
        return open();
    }
    // Expects the caller to have queued the pay/return.htm answers already; every page opened here
    // has the order id O42, which the first case table checks in the request.
    std::shared_ptr<BuyReturnController> open() {
        result = std::make_shared<BuyReturnController>();
        result->orderId = "O42";
        // With this Host pushed the stack reads Origin, Host, result; the back-button checks rely
        // on that order to see the back tap pass over the order page.
        stack->pushViewController(std::make_shared<purchasetest::Host>(), false);  // the order page
        stack->pushViewController(result, false);
        // Lets the first order-state request go out and take any answer sent without delay, so the
        // outcome is on screen when open returns.
        app.advance(100ms);
        return result;
    }

    shelltest::ShellScope scope;
    std::shared_ptr<Origin> origin = std::make_shared<Origin>();
    std::shared_ptr<MainNavigationController> stack = std::make_shared<MainNavigationController>(origin);
    // The driver is built from scope.platform and stack, so it must stay declared after both;
    // members are built in the order they are declared.
    platform::testing::ScreenDriver app{scope.platform, stack};
    std::shared_ptr<BuyReturnController> result;
};

// Forces orderStatus to 1 in the given msg and wraps it; for example, paid({{"redAmountCN", "5"}},
// 0) gives {"success":0,"msg":{"redAmountCN":"5","orderStatus":1}}.
Value paid(Value msg, Value success = 1) {
    msg["orderStatus"] = 1;
    return Value{{"success", success}, {"msg", msg}};
}

// What the front-most result view says ("" for none).
std::string topOutcome(platform::testing::ScreenDriver& app) {
    // Keeps the last of the four outcome texts found, not the first, so once a refresh stacks a
    // new outcome view the newer text wins; with no match the result stays empty.
    std::string top;
    for (const auto& text : app.visibleTexts()) {
        if (text == BuyReturnController::kWaitingText || text == BuyReturnController::kCheckingText ||
            text == "投标成功" || text == "购买失败")
            top = text;
    }
    return top;
}

}  // namespace

TEST(BuyReturnControllerTest, ShowsTheOutcomeOfTheOrderStateAnswer) {
    struct Case {
        const char* name;
        Value answer;
        std::vector<const char*> shown;
        std::vector<const char*> notShown;
        // Expected HUD text after the answer: "" for none, or "error:" followed by the toast.
        const char* hud;
    };
    const std::vector<Case> cases = {
        {"waiting",
         {{"success", 1}, {"msg", {{"orderStatus", 0}}}},
         {"订单提交成功，等待付款", "去看投标记录", "刷新订单状态"},
         {"投标成功", "购买失败"},
         ""},
        {"paid, first bid",
         paid({{"isFirstBidRedCashPacket", "true"}, {"redAmountCN", "5"}, {"code", "C1"}}),
         {"投标成功", "去看交易记录", "马上查看"},
         {"立即发红包"},
         ""},
        {"paid, first bid as a boolean",
         paid({{"isFirstBidRedCashPacket", true}, {"redAmountCN", 5}, {"code", "C1"}}),
         {"投标成功", "立即发红包", "5", "恭喜您获得                元的现金红包！"},
         {"马上查看"},
         ""},
        {"paid, half a yuan",
         paid({{"redAmountCN", "0.5"}, {"code", "C1"}}),
         {"投标成功"},
         {"立即发红包", "马上查看"},
         ""},
        {"paid but not successful",
         paid({{"redAmountCN", "5"}}, 0),
         {},
         {"投标成功", "订单提交成功，等待付款", "购买失败", "立即发红包"},
         ""},
        {"failed",
         {{"success", 1}, {"msg", {{"orderStatus", 2}}}},
         {"购买失败", "去看投标记录"},
         {"投标成功", "刷新订单状态"},
         ""},
        // No order state: said, and the payment's result is being confirmed, with the way to
        // ask again.
        {"refusal text",
         {{"success", 0}, {"msg", "订单不存在"}},
         {"支付结果确认中", "刷新订单状态"},
         {"订单提交成功，等待付款", "投标成功", "购买失败"},
         "error:订单不存在"},
        {"null msg",
         {{"success", 1}, {"msg", nullptr}},
         {"支付结果确认中", "刷新订单状态"},
         {"订单提交成功，等待付款", "投标成功", "购买失败"},
         "error:系统忙，请稍后再试"},
    };
    // Each case builds its own fixture, so no answer, request or screen from one case reaches the
    // next.
    for (const auto& c : cases) {
        ResultFixture f;
        f.open(c.answer);
        for (const auto* text : c.shown) EXPECT_TRUE(f.app.shows(text)) << c.name << ": " << text;
        for (const auto* text : c.notShown) EXPECT_FALSE(f.app.shows(text)) << c.name << ": " << text;
        EXPECT_EQ(hud(), c.hud) << c.name;
        // at(0) throws when no request was sent, which fails the case instead of reading past the
        // end.
        const auto request = f.scope.platform.http().requestsTo("pay/return.htm").at(0);
        EXPECT_EQ(field(request, "orderId"), "O42");
        EXPECT_EQ(field(request, "version"), "1.0");
        // The sign's value is not compared; the case only requires one to be sent.
        EXPECT_FALSE(field(request, "sign").empty());
    }
}

// A paid order whose state did not come is never said to wait for its payment: the page says
// that the payment's result is being confirmed, over the toast of the failure, and 刷新订单状态
// asks again.
TEST(BuyReturnControllerTest, WithoutTheOrderStateThePaymentIsBeingConfirmedAndARefreshAsksAgain) {
    using Answer = platform::FakeHttpClient::Answer;
    const struct {
        const char* name;
        Answer answer;
        const char* toast;
    } cases[] = {
        {"no answer", purchasetest::transportFailure(), "系统忙，请稍后再试"},
        {"time-out", Answer::ok(R"({"success":1,"msg":{"orderStatus":1}})").after(60s), "系统忙，请稍后再试"},
        {"HTTP 500", Answer::ok(R"({"success":1,"msg":{"orderStatus":0}})", 500), "系统忙，请稍后再试"},
        {"unreadable", Answer::ok("<html>502 Bad Gateway</html>"), "系统忙，请稍后再试"},
        {"server fault", purchasetest::answer({{"success", 5}, {"msg", {{"orderStatus", 0}}}}), "服务端异常"},
        {"not logged in", purchasetest::answer({{"success", 6}, {"msg", {{"logined", 1}}}}), "您还未登录"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResultFixture f;
        // The failing answer is used once; the paid answer queued after it is what the tap on
        // 刷新订单状态 receives.
        f.scope.platform.http().respondOnce("pay/return.htm", c.answer);
        f.scope.platform.http().respondOnce("pay/return.htm", purchasetest::answer(paid(Value::object())));
        f.open();
        // The case expectations need the first request to have failed within these 12s, well
        // before the time-out case's 60s answer would arrive.
        f.app.advance(12s);
        const auto& shown = platform::ProgressHUD::history();
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back().kind, platform::ProgressHUD::Kind::Error);
        EXPECT_EQ(shown.back().status, c.toast);
        // rfind with start 0 tests only for the "spinner" prefix, whatever the spinner's status
        // text.
        EXPECT_EQ(hud().rfind("spinner", 0), std::string::npos) << "no spinner left";
        EXPECT_EQ(topOutcome(f.app), BuyReturnController::kCheckingText);
        EXPECT_FALSE(f.app.shows(BuyReturnController::kWaitingText));
        EXPECT_TRUE(f.app.shows("去看投标记录"));
        ASSERT_TRUE(f.app.tap("刷新订单状态"));
        f.app.advance(1s);
        EXPECT_EQ(topOutcome(f.app), "投标成功");
        // Two requests: the one sent on opening and the one sent by the refresh.
        EXPECT_EQ(f.scope.platform.http().requestsTo("pay/return.htm").size(), 2u);
    }
}

// An order waiting for its payment, whose next state did not come, may have been paid since.
TEST(BuyReturnControllerTest, AFailedRefreshOfAWaitingOrderSaysItsPaymentIsBeingConfirmed) {
    ResultFixture f;
    // Only the first request gets the waiting answer; the standing failure at the next line
    // answers every later one.
    f.scope.platform.http().respondOnce(
        "pay/return.htm", purchasetest::answer({{"success", 1}, {"msg", {{"orderStatus", 0}}}}));
    f.scope.platform.http().respond("pay/return.htm", purchasetest::transportFailure());
    f.open();
    EXPECT_EQ(topOutcome(f.app), BuyReturnController::kWaitingText);
    for (int refresh = 0; refresh < 2; ++refresh) {
        ASSERT_TRUE(f.app.tap("刷新订单状态"));
        f.app.advance(1s);
        EXPECT_EQ(topOutcome(f.app), BuyReturnController::kCheckingText);
    }
    // Both refreshes fail, yet only one confirming view may stand: the second failure must reuse
    // the first one.
    EXPECT_EQ(f.app.findAllWithText(BuyReturnController::kCheckingText).size(), 1u)
        << "a second failure stacks nothing more";
}

// A session that ended is cleared; the next tap on 刷新订单状态 opens the login screen.
TEST(BuyReturnControllerTest, AfterTheSessionEndedARefreshLeadsToTheLoginScreen) {
    ResultFixture f;
    f.scope.platform.http().respond("pay/return.htm",
                                    purchasetest::answer({{"success", 6}, {"msg", {{"logined", 0}}}}));
    f.open();
    EXPECT_EQ(topOutcome(f.app), BuyReturnController::kCheckingText);
    // The logined 0 answer removes the stored login token that the fixture set.
    EXPECT_FALSE(f.scope.platform.defaults().objectForKey(SessionKey::loginToken));
    ASSERT_TRUE(f.app.tap("刷新订单状态"));
    f.app.advance(1s);
    EXPECT_NE(f.app.visible<LoginProViewController>(), nullptr);
    // Still one request: with no token the refresh goes to the login screen and does not ask
    // again.
    EXPECT_EQ(f.scope.platform.http().requestsTo("pay/return.htm").size(), 1u);
}

TEST(BuyReturnControllerTest, RefreshingWhileWaitingStacksTheNewOutcomeOnTop) {
    ResultFixture f;
    f.scope.platform.http().respondOnce(
        "pay/return.htm", purchasetest::answer({{"success", 1}, {"msg", {{"orderStatus", 0}}}}));
    f.scope.platform.http().respondOnce("pay/return.htm",
                                        purchasetest::answer(paid(Value::object())).after(1s));
    f.open();
    ASSERT_TRUE(f.app.tap("刷新订单状态"));
    // tap returns true because the button is hit; the count of 2 at the end (opening plus one
    // refresh) shows that the second tap sent nothing.
    EXPECT_TRUE(f.app.tap("刷新订单状态")) << "a second tap while the first runs sends nothing";
    // A spinner with an empty status while the delayed paid answer is on its way.
    EXPECT_EQ(hud(), "spinner:");
    f.app.advance(1s);
    EXPECT_EQ(hud(), "");
    EXPECT_TRUE(f.app.shows("投标成功"));
    EXPECT_EQ(f.scope.platform.http().requestsTo("pay/return.htm").size(), 2u);
}

TEST(BuyReturnControllerTest, AShareTapLoadsTheTextsFirstAndTheNextSendsTheLinkWithTheCode) {
    // One link without a query and one that already has one, so both ways of adding the code are
    // covered.
    for (const std::string targetUrl :
         {"https://m.test/prom/share.htm", "https://m.test/prom/share.htm?from=app"}) {
        ResultFixture f;
        f.scope.platform.http().respond(
            "prom/redpacket.htm",
            purchasetest::answer(
                {{"success", 1},
                 {"msg", {{"title", "送你红包"}, {"desc", "快来领"}, {"targetUrl", targetUrl}}}})
                .after(500ms));
        // The code holds an ampersand and a space so the link must carry it percent-encoded, as
        // A%26B%201.
        f.open(paid({{"redAmountCN", "5"}, {"code", "A&B 1"}}));
        auto& weChat = platform::services::ServiceClients::current().weChat;

        ASSERT_TRUE(f.app.tap("立即发红包"));
        f.app.advance(1s);
        // Item 1 of the share panel is taken to be the moments, which the Timeline scene check at
        // the second share bears out.
        ASSERT_TRUE(f.app.tap(*f.app.findFirst<SharePanel>()->itemViews().at(1))) << "the moments";
        f.app.advance(300ms);  // the panel closes first
        EXPECT_EQ(hud(), "spinner:加载中");
        f.app.advance(1s);
        EXPECT_EQ(hud(), "");
        // The texts arrive only after the 500ms delay, so this first share sends nothing.
        EXPECT_TRUE(weChat.sentMessages().empty()) << "the first tap only loads the texts";

        ASSERT_TRUE(f.app.tap("立即发红包"));
        f.app.advance(1s);
        ASSERT_TRUE(f.app.tap(*f.app.findFirst<SharePanel>()->itemViews().at(1)));
        f.app.advance(300ms);
        ASSERT_EQ(weChat.sentMessages().size(), 1u);
        const auto& sent = weChat.sentMessages()[0];
        EXPECT_EQ(sent.scene, platform::services::WeChatScene::Timeline);
        EXPECT_EQ(sent.message.title, "送你红包");
        EXPECT_EQ(sent.message.description, "快来领");
        EXPECT_EQ(sent.message.thumbnailImageName, "icon_redenvel");
        EXPECT_EQ(sent.message.link,
                  targetUrl + (targetUrl.find('?') == std::string::npos ? "?" : "&") + "code=A%26B%201");
        // The texts are loaded once; the second share reuses them without a new request.
        EXPECT_EQ(f.scope.platform.http().requestsTo("prom/redpacket.htm").size(), 1u);
    }
}

// Each block opens its own fixture, so a screen pushed in one block never shows in the next.
TEST(BuyReturnControllerTest, RecordsTheFirstBidsPacketsAndTheWayBack) {
    {
        ResultFixture f;
        f.open(paid({{"isFirstBidRedCashPacket", "true"}}));
        ASSERT_TRUE(f.app.tap("马上查看"));
        f.app.advance(1s);
        const auto list = f.app.visible<HongBaoController>();
        ASSERT_NE(list, nullptr);
        // The packet list is told that it was opened from the result page.
        EXPECT_TRUE(list->isFromResult);
    }
    {
        ResultFixture f;
        f.open(paid(Value::object()));
        ASSERT_TRUE(f.app.tap("去看交易记录"));
        f.app.advance(1s);
        EXPECT_NE(f.app.visible<TradRecordController>(), nullptr);
    }
    {
        ResultFixture f;
        f.open(paid(Value::object()));
        const auto back = f.result->navigationItem().leftBarButtonItem();
        ASSERT_NE(back, nullptr);
        ASSERT_TRUE(f.app.tap(*back->customView()));
        f.app.advance(1s);
        // The stack was Origin, Host, result; back skips the Host and lands on the Origin.
        EXPECT_EQ(f.app.visibleViewController(), f.origin) << "back to the claim, past the order page";
    }
    {
        ResultFixture f;
        // Replacing the whole stack removes the Origin, leaving Host and then the result, so back
        // finds no claim page to return to.
        f.stack->setViewControllers({std::make_shared<purchasetest::Host>()}, false);
        f.open(paid(Value::object()));
        const auto back = f.result->navigationItem().leftBarButtonItem();
        ASSERT_TRUE(f.app.tap(*back->customView()));
        f.app.advance(1s);
        EXPECT_EQ(f.app.visibleViewController(), f.result) << "no claim page: back does nothing";
    }
}
