#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "Classes/funding/ChargeViewController.h"
#include "Classes/funding/CityTableViewController.h"
#include "Classes/funding/MobileNumberVerificationVC.h"
#include "Classes/funding/TradePwdView.h"
#include "Classes/purchase/PaymentControllerViewController.h"
#include "Classes/purchase/PurchaseRoutes.h"
#include "Classes/session/SessionKeys.h"
#include "LockedAppTestSupport.h"
#include "Platform/Foundation/Decimal.h"
#include "Platform/Net/FakeHttpClient.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/NavigationController.h"
#include "tests/Classes/funding/WithdrawTestSupport.h"
#include "tests/Classes/lock/GestureTestSupport.h"
#include "tests/Classes/purchase/PaymentTestSupport.h"

// The running app on a fake server that holds answers back: the user reaches the money screens
// (the withdrawal, the payment of an order) as on the phone, while a request is on its way.
namespace heldanswerapp {

using namespace std::chrono_literals;
using platform::FakeHttpClient;
using platform::Value;
using platform::testing::ScreenDriver;

inline constexpr const char* kMobile = "13800000001";
inline constexpr const char* kPattern = "1478";
inline constexpr const char* kTradePassword = "123456";
inline constexpr const char* kDeskPath = "claim/wapCashierDesk.htm";
inline constexpr const char* kJJBOrderStatePath = "jjb/payReturn.htm";

// An answer the server holds back: the request is still on its way throughout a row (until its
// own time-out, which no row reaches before it has looked).
inline FakeHttpClient::Answer held() {
    return shelltest::envelope(Value{{"success", 1}, {"msg", Value::object()}}).after(60s);
}

inline FakeHttpClient::Answer good(const Value& msg) {
    return shelltest::envelope(Value{{"success", 1}, {"msg", msg}});
}

// The running app, a user of the lock past the launch unlock, and the screen a row opened.
struct App {
    App(ScreenDriver& driver, FakeHttpClient& http,
        std::shared_ptr<platform::ViewController> screen = nullptr)
        : driver(driver), http(http), screen(std::move(screen)) {}

    ScreenDriver& driver;
    FakeHttpClient& http;
    std::shared_ptr<platform::ViewController> screen;
    // What the user does on 我的 before going on from it (a pull to refresh, say).
    std::function<void(App&)> onMine = nullptr;

    // Pushes `page` on the stack the user looks at, as its opener does; the push has ended.
    void push(std::shared_ptr<platform::ViewController> page) {
        driver.visibleViewController()->navigationController()->pushViewController(std::move(page), true);
        driver.advance(500ms);
    }
    // 我的, the tab every row starts from.
    void openMine() {
        ASSERT_TRUE(driver.tap("我的"));
        driver.advance(1s);
        if (onMine) onMine(*this);
    }
};

// --- The withdrawal -------------------------------------------------------------------------

// 我的 → 提现 with every load answered at once; the card list, or `cards`.
inline void openWithdrawForm(App& app, FakeHttpClient::Answer cards) {
    withdrawtest::configureHotline();
    withdrawtest::answerWithdrawals(app.http);
    app.http.respond(withdrawtest::kCards, std::move(cards));
    app.http.respond("user/baseInfo.htm", good(Value{{"isBindCard", "1"}}));
    ASSERT_NO_FATAL_FAILURE(app.openMine());
    ASSERT_TRUE(app.driver.tap("提现"));
    app.driver.advance(500ms);
    app.screen = app.driver.visible<ChargeViewController>();
    ASSERT_TRUE(app.screen) << ::testing::PrintToString(app.driver.visibleTexts());
}

// The form opened with its card, 100 to the card, 确认提现: the trade-password pop-up, the
// password typed.
inline void fillWithdrawal(App& app) {
    ASSERT_NO_FATAL_FAILURE(
        openWithdrawForm(app, fundingtest::answer(withdrawtest::ok(Value::array({withdrawtest::card()})))));
    app.driver.advance(500ms);
    app.driver.findTextField(ChargeViewController::kBranchPlaceholder)->setText("招商银行杭州市滨江支行");
    ASSERT_TRUE(app.driver.typeInto(ChargeViewController::kAmountPlaceholder, "100"));
    app.driver.advance(ChargeViewController::kPreviewDelay);
    ASSERT_TRUE(app.driver.tap(ChargeViewController::kSubmitTitle));
    ASSERT_TRUE(app.driver.typeInto(TradePwdView::kPlaceholder, kTradePassword));
}

// 100 to the card, the trade password, 确定: the withdrawal, answered with `answer`; from then on
// the answers of `heldFromNow` (if any) are held back.
inline void withdraw(App& app, FakeHttpClient::Answer answer, const char* heldFromNow = nullptr) {
    ASSERT_NO_FATAL_FAILURE(fillWithdrawal(app));
    app.http.respond(withdrawtest::kWithdraw, std::move(answer));
    if (heldFromNow) app.http.respond(heldFromNow, held());
    ASSERT_TRUE(app.driver.tap(TradePwdView::kConfirmTitle));
    app.driver.advance(100ms);
}

// The place row of the withdraw form opens the city list over it.
inline void openCityList(ScreenDriver& app) {
    const auto form = app.visible<ChargeViewController>();
    ASSERT_TRUE(form);
    ASSERT_TRUE(app.tapCell(*form->tableView(), {ChargeViewController::kPlace, 0}));
    app.advance(1s);
    ASSERT_TRUE(app.visible<CityTableViewController>());
}

// The trade-password pop-up's way to the forgotten password.
inline void forgotWithdrawPassword(ScreenDriver& app) {
    ASSERT_TRUE(app.tap(TradePwdView::kForgotTitle));
    app.advance(1s);
    ASSERT_TRUE(app.visible<MobileNumberVerificationVC>());
}

// --- The payment of an order ----------------------------------------------------------------

// The answers of the order page for 500 into 鲸鲸宝 from the balance: its loads, the order.
inline void answerTheOrder(App& app) {
    paymenttest::answerTheLoads(app.http);
    app.http.respond(paymenttest::kJJBOrderPath, good(Value{{"orderId", 6001}}));
}

// On the order page: its pay sheet, the trade password, 确认; the payment answered with `answer`.
inline void payOnTheOrderPage(App& app, FakeHttpClient::Answer answer) {
    app.http.respond(kDeskPath, std::move(answer));
    app.screen = app.driver.visible<PaymentControllerViewController>();
    ASSERT_TRUE(app.screen);
    const auto payButton = app.driver.findByTag(PaymentControllerViewController::kPayBtnTag);
    ASSERT_TRUE(payButton && app.driver.tap(*payButton));
    app.driver.advance(1s);
    ASSERT_TRUE(app.driver.tap("确认支付"));
    app.driver.advance(1s);
    ASSERT_TRUE(app.driver.typeInto("请输入密码", kTradePassword));
    ASSERT_TRUE(app.driver.tap("确认"));
    app.driver.advance(100ms);
    ASSERT_EQ(app.http.requestsTo(kDeskPath).size(), 1u);
}

// 500 into 鲸鲸宝 from the balance on the order page, opened from 我的; the payment answered with
// `answer`.
inline void pay(App& app, FakeHttpClient::Answer answer) {
    answerTheOrder(app);
    ASSERT_NO_FATAL_FAILURE(app.openMine());
    app.push(makeJJBPaymentControllerViewController("500", *platform::Decimal::parse("52380.50")));
    ASSERT_NO_FATAL_FAILURE(payOnTheOrderPage(app, std::move(answer)));
}

// The pay sheet's password panel's way to the forgotten password.
inline void forgotPayPassword(ScreenDriver& app) {
    ASSERT_TRUE(app.tap("忘记密码？"));
    app.advance(1s);
    ASSERT_TRUE(app.visible<MobileNumberVerificationVC>());
}

// --- The app --------------------------------------------------------------------------------

// A user of the gesture lock with a trade password, logged in on the fake server.
class HeldAnswerApp : protected shelltest::LockedAppFixture {
protected:
    HeldAnswerApp() {
        storeSessionWithLock("login-1", kMobile, kPattern);
        scope.platform.defaults().setObject(Value(1), SessionKey::TradePassword);
        // The order page's own back button shows this image.
        scope.platform.images().registerImage("backImage", {12, 20});
        // The forgotten trade password's first step, which its page asks for as it opens.
        http().respond("user/forgetTradePwd.htm", good(Value("ok")));
    }

    // Launched, past the launch unlock.
    std::unique_ptr<ScreenDriver> start() { return launchPastTheUnlock(kPattern); }

    FakeHttpClient& http() { return scope.platform.http(); }
};

}  // namespace heldanswerapp
