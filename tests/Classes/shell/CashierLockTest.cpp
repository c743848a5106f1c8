// The web cashier of each flow while the lock comes and goes: a user who leaves the app with the
// cashier open (to read the SMS code in another app, or while a confirm is on its way) and comes
// back after more than ten seconds draws the right pattern and finds the page as they left it.
// No new ticket is loaded (a new SMS code, and after a confirm whose answer was lost, a second
// charge one tap away), and leaving after that lost answer still ends on the flow's own screen.
// Through the app delegate, on a fake server.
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
#include "Classes/session/GestureStore.h"
#include "Classes/session/SessionKeys.h"
#include "LockedAppTestSupport.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/NavigationBar.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/TextField.h"
#include "tests/Classes/lock/GestureTestSupport.h"

using namespace std::chrono_literals;
using platform::FakeHttpClient;
using platform::Value;
using platform::testing::ScreenDriver;

// A namespace of its own: the test files are compiled together.
namespace cashierlock {

constexpr const char* kMobile = "13800000001";
constexpr const char* kPattern = "14789";
constexpr const char* kCode = "246810";
constexpr const char* kCodeField = "短信验证码";
constexpr const char* kConfirm = "确认支付";
constexpr const char* kConfirmPath = "llpay/confirm.htm";

// The payment service's page of ticket `ticket`: what the SMS went to, the code's field and the
// confirm, which posts the ticket with the code.
std::string cashierPage(int ticket) {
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
    std::function<bool(ScreenDriver&)> endsOn;
    // Leaving the cashier goes through the pay-wait page, whose 继续付款 leads back to it.
    bool payWait;
};

void PrintTo(const Flow& flow, std::ostream* out) {
    *out << flow.name;
}

bool onPayWait(ScreenDriver& app, bool wealthTool) {
    const auto wait = app.visible<PayWaitController>();
    return wait && wait->isJJB == wealthTool && wait->isP2P == !wealthTool;
}

const Flow kFlows[] = {
    {"Recharge", [] { return CashierQuery::recharge("6222020000001234", "100"); },
     [](ScreenDriver& app) {
         const auto records = app.visible<TradRecordController>();
         return records && records->isBind;
     },
     false},
    {"CardBindingWithRealName",
     [] { return CashierQuery::realNameBinding("11010519491231002X", "王小明", "6222020000001234"); },
     [](ScreenDriver& app) { return app.visible<AccountViewController>() != nullptr; }, false},
    {"ClaimCardPart",
     [] {
         return CashierQuery::orderPayment("6222020000001234", *platform::Decimal::parse("500"), "O1", "1",
                                           false, "1000.00");
     },
     [](ScreenDriver& app) { return onPayWait(app, false); }, true},
    {"WealthToolCardPart",
     [] {
         return CashierQuery::orderPayment("6222020000001234", *platform::Decimal::parse("500"), "O2", "4",
                                           true, "1000.00");
     },
     [](ScreenDriver& app) { return onPayWait(app, true); }, true},
    {"FundCardPart",
     [] {
         return CashierQuery::fundPurchase("6222020000001234", platform::Decimal(500), Value("F3"),
                                           Value("3"));
     },
     [](ScreenDriver& app) { return app.visible<BuySuccessController>() != nullptr; }, false},
};

// The user of the lock on the account centre of the running app, with the cashier of a flow
// pushed over it as its form pushes it.
class CashierLock : protected shelltest::LockedAppFixture {
protected:
    CashierLock() {
        auto& defaults = scope.platform.defaults();
        defaults.setObject(Value("login-1"), SessionKey::loginToken);
        defaults.setObject(Value(kMobile), SessionKey::kUserMobile);
        EXPECT_TRUE(GestureStore::setCurrentPattern(kPattern));
        defaults.setInteger(1, SessionKey::setGesture);
        scope.platform.images().registerImage("backImage", {12, 20});
        // Every load of the cashier opens a new ticket, numbered from 1.
        for (const char* path : {CashierQuery::kRechargePath, CashierQuery::kBindCardPath}) {
            scope.platform.http().respond(path, [tickets = tickets_](const platform::HttpRequest&) {
                return FakeHttpClient::Answer::ok(cashierPage(++*tickets));
            });
        }
    }

    // Starts the app, unlocks it and opens the cashier; the screen driver of the app's window.
    std::unique_ptr<ScreenDriver> openCashier(const CashierQuery& query) {
        scope.launch();
        auto app = std::make_unique<ScreenDriver>(scope.platform, scope.delegate->window());
        gesturetest::drawOnShownGrid(*app, kPattern);
        openAccountCentre(*app);
        cashier = WAPRechargeViewController::withQuery(query);
        app->visibleViewController()->navigationController()->pushViewController(cashier, true);
        app->advance(1s);
        return app;
    }

    // Away for `away`; when that locks, the right pattern takes the unlock away again.
    void awayAndBack(ScreenDriver& app, std::chrono::seconds away) {
        awayFor(app, away);
        if (!app.visible<GestureViewController>()) return;
        gesturetest::drawOnShownGrid(app, kPattern);
        ASSERT_FALSE(app.visible<GestureViewController>()) << "the right pattern took the unlock away";
    }

    // The bar's back as the user sees it once a toast is gone: the cashier's own, else the
    // standard one.
    void tapBack(ScreenDriver& app) {
        app.advance(2s);
        const auto navigation = app.visibleViewController()->navigationController();
        ASSERT_TRUE(navigation);
        const auto item = navigation->topViewController()->navigationItem().leftBarButtonItem();
        const auto button = item ? item->view() : navigation->navigationBar().backButton();
        ASSERT_TRUE(button && app.tap(*button));
        app.advance(1s);
    }

    int tickets() const { return *tickets_; }
    size_t confirms() { return scope.platform.http().requestsTo(kConfirmPath).size(); }

    std::shared_ptr<WAPRechargeViewController> cashier;

private:
    std::shared_ptr<int> tickets_ = std::make_shared<int>(0);
};

class CashierLockTest : public ::testing::TestWithParam<Flow>, protected CashierLock {};

TEST_P(CashierLockTest, ACodeTypedBeforeAnAbsenceIsStillThereAfterTheUnlockAndPaysThatTicketOnce) {
    const auto app = openCashier(GetParam().query());
    ASSERT_TRUE(app->shows(kConfirm)) << ::testing::PrintToString(app->visibleTexts());
    ASSERT_TRUE(app->typeInto(kCodeField, kCode));
    const int count = cashier->count(), count1 = cashier->count1();

    // Too short to lock: nothing happens to the page.
    awayAndBack(*app, 5s);
    EXPECT_FALSE(app->visible<GestureViewController>());
    EXPECT_EQ(app->findTextField(kCodeField)->text(), kCode);

    awayFor(*app, 11s);
    ASSERT_TRUE(app->visible<GestureViewController>()) << "locked on return";
    gesturetest::drawOnShownGrid(*app, kPattern);
    ASSERT_EQ(app->visibleViewController(), cashier);

    EXPECT_EQ(tickets(), 1) << "a new ticket, with a new SMS code, was loaded";
    const auto field = app->findTextField(kCodeField);
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), kCode) << "the code the user read is gone";
    EXPECT_EQ(cashier->count(), count);
    EXPECT_EQ(cashier->count1(), count1);
    EXPECT_EQ(app->hud(), nullptr);

    ASSERT_TRUE(app->tap(kConfirm));
    app->advance(1s);
    const auto sent = scope.platform.http().requestsTo(kConfirmPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].field("ticket"), "1");
    EXPECT_EQ(sent[0].field("smsCode"), kCode);
}

TEST_P(CashierLockTest, AfterAConfirmWhoseAnswerWasLostTheUnlockLoadsNoTicketAndLeavingEndsTheFlow) {
    const Flow& flow = GetParam();
    const auto app = openCashier(flow.query());
    ASSERT_TRUE(app->typeInto(kCodeField, kCode));
    scope.platform.http().respond(kConfirmPath,
                                  FakeHttpClient::Answer::failure(platform::HttpError::Timeout));
    ASSERT_TRUE(app->tap(kConfirm));
    app->advance(1s);
    ASSERT_EQ(confirms(), 1u);
    ASSERT_TRUE(cashier->mayHaveActed());

    awayAndBack(*app, 11s);
    ASSERT_EQ(app->visibleViewController(), cashier);
    EXPECT_EQ(tickets(), 1) << "a new ticket after a payment that may have gone through";
    EXPECT_TRUE(app->shows(kConfirm)) << "the old page";

    if (flow.payWait) {
        // The pay-wait page's 继续付款 leads back to the old page, not to a new ticket.
        ASSERT_NO_FATAL_FAILURE(tapBack(*app));
        ASSERT_TRUE(flow.endsOn(*app)) << ::testing::PrintToString(app->visibleTexts());
        ASSERT_TRUE(app->tap("继续付款"));
        app->advance(1s);
        ASSERT_EQ(app->visibleViewController(), cashier);
        EXPECT_EQ(tickets(), 1) << "继续付款 loaded a new ticket";
        EXPECT_TRUE(app->shows(kConfirm));
    }
    ASSERT_NO_FATAL_FAILURE(tapBack(*app));
    EXPECT_TRUE(flow.endsOn(*app)) << ::testing::PrintToString(app->visibleTexts());
    EXPECT_EQ(tickets(), 1);
    EXPECT_EQ(confirms(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Flows, CashierLockTest, ::testing::ValuesIn(kFlows),
                         [](const ::testing::TestParamInfo<Flow>& info) {
                             return std::string(info.param.name);
                         });

class CashierLockControlTest : public ::testing::Test, protected CashierLock {};

// Coming back by 继续付款 when no payment can have happened (the service refused the code) starts
// the cashier afresh, as it always did.
TEST_F(CashierLockControlTest, ContinuingToPayAfterARefusedCodeLoadsANewTicket) {
    const auto app = openCashier(kFlows[2].query());
    scope.platform.http().respond(
        kConfirmPath, FakeHttpClient::Answer::ok("<html><head><title>连连支付</title></head><body>"
                                                 "<p>短信验证码错误</p></body></html>"));
    ASSERT_TRUE(app->typeInto(kCodeField, "000000"));
    ASSERT_TRUE(app->tap(kConfirm));
    app->advance(1s);
    ASSERT_TRUE(app->shows("短信验证码错误"));
    ASSERT_FALSE(cashier->mayHaveActed());

    ASSERT_NO_FATAL_FAILURE(tapBack(*app));
    ASSERT_TRUE(app->visible<PayWaitController>());
    ASSERT_TRUE(app->tap("继续付款"));
    app->advance(1s);
    ASSERT_EQ(app->visibleViewController(), cashier);
    EXPECT_EQ(tickets(), 2);
    EXPECT_TRUE(app->shows(kConfirm));
    EXPECT_TRUE(app->findTextField(kCodeField)->text().empty()) << "a new ticket's page";
}

}  // namespace cashierlock
