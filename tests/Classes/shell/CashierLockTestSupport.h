#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "Classes/account/AccountViewController.h"
#include "Classes/account/TradRecordController.h"
#include "Classes/fund/BuySuccessController.h"
#include "Classes/funding/CashierQuery.h"
#include "Classes/funding/WAPRechargeViewController.h"
#include "Classes/lock/GestureViewController.h"
#include "Classes/purchase/PayWaitController.h"
#include "LockedAppTestSupport.h"
#include "Platform/Foundation/Decimal.h"
#include "Platform/Testing/ScreenDriver.h"
#include "tests/Classes/lock/GestureTestSupport.h"

// The web cashier of each flow in the running app, on a fake payment service.
namespace cashierlocktest {

inline constexpr const char* kMobile = "13800000001";
inline constexpr const char* kPattern = "14789";
inline constexpr const char* kCode = "246810";
inline constexpr const char* kCodeField = "短信验证码";
inline constexpr const char* kConfirm = "确认支付";
inline constexpr const char* kConfirmPath = "llpay/confirm.htm";

// The payment service's page of ticket `ticket`: what the SMS went to, the code's field and the
// confirm, which posts the ticket with the code.
inline std::string cashierPage(int ticket) {
    const std::string id = std::to_string(ticket);
    return "<html><head><title>连连支付</title></head><body><h2>支付</h2>"
           "<p>验证码已发送至尾号 0001 的手机</p>"
           "<form method=\"post\" action=\"/llpay/confirm.htm\">"
           "<input type=\"hidden\" name=\"ticket\" value=\"" +
           id +
           "\"><input name=\"smsCode\" placeholder=\"短信验证码\"><button>确认支付</button></form>"
           "<a href=\"/dummy_url.htm\">返回商户</a></body></html>";
}

struct Flow {
    const char* name;
    std::function<CashierQuery()> query;
    // The flow's own end screen shows: where the user learns what became of the payment.
    std::function<bool(platform::testing::ScreenDriver&)> endsOn;
    // Leaving the cashier goes through the pay-wait page, whose 继续付款 leads back to it.
    bool payWait;
};

inline void PrintTo(const Flow& flow, std::ostream* out) {
    *out << flow.name;
}

inline bool onPayWait(platform::testing::ScreenDriver& app, bool wealthTool) {
    const auto wait = app.visible<PayWaitController>();
    return wait && wait->isJJB == wealthTool && wait->isP2P == !wealthTool;
}

inline const Flow kFlows[] = {
    {"Recharge", [] { return CashierQuery::recharge("6222020000001234", "100"); },
     [](platform::testing::ScreenDriver& app) {
         const auto records = app.visible<TradRecordController>();
         return records && records->isBind;
     },
     false},
    {"CardBindingWithRealName",
     [] { return CashierQuery::realNameBinding("11010519491231002X", "王小明", "6222020000001234"); },
     [](platform::testing::ScreenDriver& app) { return app.visible<AccountViewController>() != nullptr; },
     false},
    {"ClaimCardPart",
     [] {
         return CashierQuery::orderPayment("6222020000001234", *platform::Decimal::parse("500"), "O1", "1",
                                           false, "1000.00");
     },
     [](platform::testing::ScreenDriver& app) { return onPayWait(app, false); }, true},
    {"WealthToolCardPart",
     [] {
         return CashierQuery::orderPayment("6222020000001234", *platform::Decimal::parse("500"), "O2", "4",
                                           true, "1000.00");
     },
     [](platform::testing::ScreenDriver& app) { return onPayWait(app, true); }, true},
    {"FundCardPart",
     [] {
         return CashierQuery::fundPurchase("6222020000001234", platform::Decimal(500), platform::Value("F3"),
                                           platform::Value("3"));
     },
     [](platform::testing::ScreenDriver& app) { return app.visible<BuySuccessController>() != nullptr; },
     false},
};

// The user of the lock on the account centre of the running app, with the cashier of a flow
// pushed over it as its form pushes it.
class CashierLock : protected shelltest::LockedAppFixture {
protected:
    CashierLock() {
        storeSessionWithLock("login-1", kMobile, kPattern);
        scope.platform.images().registerImage("backImage", {12, 20});
        // Every load of the cashier opens a new ticket, numbered from 1.
        for (const char* path : {CashierQuery::kRechargePath, CashierQuery::kBindCardPath}) {
            scope.platform.http().respond(path, [tickets = tickets_](const platform::HttpRequest&) {
                return platform::FakeHttpClient::Answer::ok(cashierPage(++*tickets));
            });
        }
    }

    // Starts the app, unlocks it and opens the cashier; the screen driver of the app's window.
    std::unique_ptr<platform::testing::ScreenDriver> openCashier(const CashierQuery& query) {
        using namespace std::chrono_literals;
        auto app = launchPastTheUnlock(kPattern);
        openAccountCentre(*app);
        cashier = WAPRechargeViewController::withQuery(query);
        app->visibleViewController()->navigationController()->pushViewController(cashier, true);
        app->advance(1s);
        return app;
    }

    // Away for `away`; when that locks, the right pattern takes the unlock away again.
    void awayAndBack(platform::testing::ScreenDriver& app, std::chrono::seconds away) {
        awayFor(app, away);
        if (!app.visible<GestureViewController>()) return;
        gesturetest::drawOnShownGrid(app, kPattern);
        ASSERT_FALSE(app.visible<GestureViewController>()) << "the right pattern took the unlock away";
    }

    // The bar's back as the user sees it once a toast is gone.
    static void tapBack(platform::testing::ScreenDriver& app) {
        app.advance(std::chrono::seconds(2));
        tapBarBack(app);
    }

    int tickets() const { return *tickets_; }
    size_t confirms() { return scope.platform.http().requestsTo(kConfirmPath).size(); }

    std::shared_ptr<WAPRechargeViewController> cashier;

private:
    std::shared_ptr<int> tickets_ = std::make_shared<int>(0);
};

}  // namespace cashierlocktest
