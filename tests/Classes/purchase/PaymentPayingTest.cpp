// Paying a created order on the order-confirm page: the pay sheet with its countdown, the
// trade-password panel, cancelling, the expiry, the payment answers, the web cashier hand-off
// and the back button.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <vector>

#include "Classes/funding/WAPRechargeViewController.h"
#include "Classes/login/LoginProViewController.h"
#include "Classes/purchase/BuyReturnController.h"
#include "Classes/purchase/CommitPayView.h"
#include "Classes/purchase/PayModel.h"
#include "Classes/purchase/PayView.h"
#include "Classes/session/Session.h"
#include "Classes/wealth/JJBResultViewController.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "tests/Classes/purchase/PaymentTestSupport.h"
#include "tests/Classes/purchase/PurchaseTestSupport.h"

using namespace std::chrono_literals;
using purchasetest::field;
using purchasetest::hud;

namespace {

// The cashier-desk request carries the split and the trade password; the cancel request carries
// orderId, orderType and version 1.1, as the tests below check.
constexpr const char* kDeskPath = "claim/wapCashierDesk.htm";
constexpr const char* kCancelPath = "claim/wapCancelOrder.htm";

// The demo user's page of an ordinary claim of 1000 (a best red packet of 5: 995.00 to pay)
// with `balance` on the account; its order created and the pay sheet up.
struct Paying {
    // Answers the page loads, sets the balance answer with cashBalance parsed as a JSON value (so
    // "500" becomes the number 500), and answers every order request with 5001. Tests add their
    // own desk or order answers after construction and before open, so those answers are in place
    // when the page first sends.
    explicit Paying(const std::string& balance = "500") {
        paymenttest::answerTheLoads(page.http);
        page.http.respond(
            paymenttest::kBalancePath,
            paymenttest::answer(
                {{"success", 1}, {"msg", ""}, {"cashBalance", paymenttest::Value::parse(balance)}}));
        page.http.respond(paymenttest::kOrderPath, paymenttest::ok({{"orderId", 5001}}));
    }
    // A claim on line "other" for 1000, or a wealth-tool transfer of 1000, then the pay tap. The
    // 500 ms wait covers the sheet's 0.4 s slide, so sheet and panel can be read in their resting
    // places.
    void open(bool wealthTool = false) {
        if (wealthTool) {
            page.openJJB("1000", *platform::Decimal::parse("500"));
        } else {
            page.openClaim(paymenttest::claim("other"), "1000");
        }
        ASSERT_TRUE(page.tapPay());
        page.app.advance(500ms);
        sheet = page.app.findFirst<PayView>();
        panel = page.app.findFirst<CommitPayView>();
        ASSERT_NE(sheet, nullptr);
        ASSERT_NE(panel, nullptr);
    }
    // Slides the panel in and types the password.
    void toPanel(const std::string& password = "123456") {
        // The 1 s wait lets the panel finish sliding in before the password is typed into its
        // field.
        ASSERT_TRUE(page.app.tap("确认支付"));
        page.app.advance(1s);
        ASSERT_TRUE(page.app.type(*panel->field(), password));
    }
    // The page view's height is the screen bottom. The sheet counts as up when its bottom edge is
    // within the screen and its left edge is at 0, and as down when its top edge is at or past the
    // bottom, so a sheet mid-slide is neither.
    double screenBottom() const { return page.page->view()->bounds().height(); }
    bool sheetUp() const { return sheet->frame().maxY() <= screenBottom() && sheet->frame().minX() == 0; }
    bool sheetDown() const { return sheet->frame().minY() >= screenBottom(); }
    bool payEnabled() { return page.button(PaymentControllerViewController::kPayBtnTag)->isEnabled(); }

    // The scope is declared before page because page is built from it, and members are initialised
    // in declaration order.
    shelltest::ShellScope scope;
    paymenttest::PaymentPage page{scope};
    // Sheet and panel stay null until open runs or a test sets them itself.
    std::shared_ptr<PayView> sheet;
    std::shared_ptr<CommitPayView> panel;
};

}  // namespace

// With a balance of 500 and 995.00 to pay, 500.00 comes from the balance and 495.00 goes to the
// card. After 500 ms of a five-minute window the countdown reads 04:59, and the pay button stays
// disabled while the sheet is up.
TEST(PaymentPayingTest, TheSheetComesUpWithTheSplitAndFiveMinutes) {
    Paying f;
    f.open();
    EXPECT_TRUE(f.sheetUp());
    EXPECT_FALSE(f.payEnabled());
    EXPECT_EQ(f.sheet->minute()->text() + ":" + f.sheet->second()->text(), "04:59");
    EXPECT_EQ(f.sheet->sumLable()->text(), "995.00元");
    EXPECT_EQ(f.sheet->accountLable()->text(), "支付：500.00元");
    EXPECT_EQ(f.sheet->cardLable()->text(), "支付：495.00元");
    EXPECT_EQ(f.sheet->bankLable()->text(), "招商银行");
    EXPECT_EQ(f.sheet->cardNum()->text(), "（尾号1234）");
    EXPECT_EQ(f.sheet->limitLable()->text(), "单笔限额：50000元，单日限额:200000元");
    const auto model = PayModel::sharedPayModel();
    EXPECT_EQ(model->balancePay.formatted(2), "500.00");
    EXPECT_EQ(model->cardPay.formatted(2), "495.00");
    // Tapping the balance button deselects the balance, and the shared PayModel changes at once to
    // 0.00 from the balance and 995.00 by card.
    f.page.app.tap(*f.sheet->balanceBtn());
    EXPECT_EQ(model->balancePay.formatted(2), "0.00") << "a tap moves the split into the payment state";
    EXPECT_EQ(model->cardPay.formatted(2), "995.00");
}

// Two quick taps on the pay button: the first creates the order, answered at once, and the sheet
// slides up over 0.4 s; the second comes 0.12 s later where the button was, where the sheet's
// card row stands once the sheet rests. The sliding sheet takes no touch, so the balance stays
// chosen and pays the whole amount; once the sheet rests, a tap there chooses the card.
TEST(PaymentPayingTest, ADoubleTapOnThePayButtonLeavesTheBalanceChosenOnTheSlidingSheet) {
    // The pay title and the amount expected per kind: the wealth-tool transfer of 500.00, and the
    // claim's 995.00 after the packet.
    const struct {
        const char* name;
        bool wealthTool;
        const char* pay;
        const char* amount;
    } cases[] = {
        {"鲸鲸宝 transfer in", true, "实付:500.00元", "500.00"},
        {"claim", false, "实付:995.00元", "995.00"},
    };
    // Answers the wealth-tool order with 6001 and the desk with toLianLian false, so a
    // balance-only payment stops at the desk. The Paying balance of 52380.50 covers either amount
    // in full.
    const auto openWithBalance = [](Paying& f, bool wealthTool) {
        f.page.http.respond(paymenttest::kJJBOrderPath, paymenttest::ok({{"orderId", 6001}}));
        f.page.http.respond(kDeskPath, paymenttest::ok({{"toLianLian", false}}));
        if (wealthTool) {
            f.page.openJJB("500", *platform::Decimal::parse("52380.50"));
        } else {
            f.page.openClaim(paymenttest::claim("other"), "1000");
        }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Paying f("52380.50");
        openWithBalance(f, c.wealthTool);
        ASSERT_EQ(f.page.payTitle(), c.pay);
        // The second tap lands 120 ms after the first, while the sheet is still sliding.
        f.page.app.doubleTap(c.pay, 120ms);
        f.sheet = f.page.app.findFirst<PayView>();
        f.panel = f.page.app.findFirst<CommitPayView>();
        ASSERT_NE(f.sheet, nullptr);
        // The balance is still chosen and the card is not, so the card label shows no amount.
        EXPECT_TRUE(f.sheet->balanceBtn()->isSelected());
        EXPECT_FALSE(f.sheet->cardBtn()->isSelected());
        EXPECT_EQ(f.sheet->cardLable()->text(), "支付：");
        f.toPanel();
        ASSERT_TRUE(f.page.app.tap("确认"));
        f.page.app.advance(1s);
        // One desk request carries the whole amount from the balance and 0.00 by card, no cashier
        // opens, and only one order was made. The second tap neither made a new order nor reached
        // the card row.
        const auto desk = f.page.http.requestsTo(kDeskPath);
        ASSERT_EQ(desk.size(), 1u);
        EXPECT_EQ(field(desk[0], "accountValue"), c.amount);
        EXPECT_EQ(field(desk[0], "bankcardValue"), "0.00");
        EXPECT_EQ(f.page.app.visible<WAPRechargeViewController>(), nullptr);
        EXPECT_EQ(f.page.http.requestsTo(c.wealthTool ? paymenttest::kJJBOrderPath : paymenttest::kOrderPath)
                      .size(),
                  1u);

        // Where the pay button was, the card row stands once the sheet rests.
        Paying rested("52380.50");
        // A fresh fixture with the same answers, for tapping the same point once the sheet has
        // come to rest.
        openWithBalance(rested, c.wealthTool);
        const auto pay = rested.page.button(PaymentControllerViewController::kPayBtnTag);
        ASSERT_NE(pay, nullptr);
        // The pay button's centre is taken in window coordinates before the tap, since the sheet
        // will cover that point.
        const platform::Point where =
            pay->convertPointToView({pay->bounds().midX(), pay->bounds().midY()}, nullptr);
        ASSERT_TRUE(rested.page.tapPay());
        const auto sheet = rested.page.app.findFirst<PayView>();
        ASSERT_NE(sheet, nullptr);
        // The view hit at that point must be the card button. Tapping it selects the card, and the
        // model then puts the whole amount on the card.
        EXPECT_EQ(rested.page.app.tapAt(where), sheet->cardBtn());
        EXPECT_TRUE(sheet->cardBtn()->isSelected());
        EXPECT_EQ(PayModel::sharedPayModel()->cardPay.formatted(2), c.amount);
    }
}

// Three ways off the open panel: its return button, then the sheet's close and the confirm dialog;
// the back button and the dialog; or letting the 300 s run out. The two user cancels each send one
// cancel request, and expiry sends none.
TEST(PaymentPayingTest, CancellingOrExpiringWithThePanelUpTakesTheSheetDownAndForgetsThePassword) {
    struct Case {
        const char* name;
        std::function<void(Paying&)> leave;
        size_t cancels;
    };
    const std::vector<Case> cases = {
        {"exit button",
         [](Paying& f) {
             ASSERT_TRUE(f.page.app.tap(*f.panel->returnBtn()));
             f.page.app.advance(1s);
             ASSERT_TRUE(f.page.app.tap(*f.sheet->close()));
             EXPECT_TRUE(
                 f.page.app.shows("您当日取消支付订单次数超过3次后,当日不能再次提交订单，是否取消？"));
             ASSERT_TRUE(f.page.app.tap("确定"));
         },
         1},
        {"back button",
         [](Paying& f) {
             // runUntilIdle lets the confirm dialog appear before 确定 is tapped.
             f.page.page->popTo();
             f.page.app.runUntilIdle();
             ASSERT_TRUE(f.page.app.tap("确定"));
         },
         1},
        {"expiry", [](Paying& f) { f.page.app.advance(300s); }, 0},
    };
    for (const auto& c : cases) {
        Paying f;
        f.open();
        f.toPanel();
        EXPECT_TRUE(f.panel->field()->isFirstResponder()) << c.name;
        c.leave(f);
        // The 2 s advance lets the sheet slide down before its frame is checked.
        f.page.app.advance(2s);
        EXPECT_TRUE(f.sheetDown()) << c.name;
        EXPECT_TRUE(f.payEnabled()) << c.name;
        EXPECT_EQ(f.panel->field()->text(), "") << c.name;
        EXPECT_FALSE(f.panel->field()->isFirstResponder()) << c.name;
        // The confirm dialog is gone in every case, including expiry, where it never showed.
        EXPECT_FALSE(f.page.app.shows("您当日取消支付订单次数超过3次后,当日不能再次提交订单，是否取消？"));
        const auto cancels = f.page.http.requestsTo(kCancelPath);
        ASSERT_EQ(cancels.size(), c.cancels) << c.name;
        if (!cancels.empty()) {
            // The cancel names order 5001 as a claim order (type "1") with version 1.1.
            EXPECT_EQ(field(cancels[0], "orderId"), "5001");
            EXPECT_EQ(field(cancels[0], "orderType"), "1");
            EXPECT_EQ(field(cancels[0], "version"), "1.1");
        }
        EXPECT_EQ(f.page.stack->topViewController(), f.page.page) << c.name << ": the page stays";
        // A further 400 s must bring no second expiry for the ended order, which would move the
        // sheet again.
        f.page.app.advance(400s);
        EXPECT_TRUE(f.sheetDown()) << c.name << ": no later expiry";

        // The next tap on the pay button creates a new order.
        ASSERT_TRUE(f.page.tapPay());
        // The count of 2 includes the order that was just ended.
        f.page.app.advance(1s);
        EXPECT_TRUE(f.sheetUp()) << c.name;
        EXPECT_EQ(f.page.http.requestsTo(paymenttest::kOrderPath).size(), 2u) << c.name;
    }
}

// Answering 取消 to the close dialog keeps the order: 10 s later the sheet is still up, the
// countdown has gone from 04:59 to 04:49, and no cancel was sent.
TEST(PaymentPayingTest, KeepingTheOrderLeavesTheSheetAndItsCountdown) {
    Paying f;
    f.open();
    ASSERT_TRUE(f.page.app.tap(*f.sheet->close()));
    ASSERT_TRUE(f.page.app.tap("取消"));
    f.page.app.advance(10s);
    EXPECT_TRUE(f.sheetUp());
    EXPECT_EQ(f.sheet->minute()->text() + ":" + f.sheet->second()->text(), "04:49");
    EXPECT_TRUE(f.page.http.requestsTo(kCancelPath).empty());
}

// Each case answers the desk differently and checks where the payment leads. The request itself
// must be the same in every case.
TEST(PaymentPayingTest, ThePaymentAnswerLeadsToTheResultTheCashierOrAMessage) {
    struct Case {
        const char* name;
        paymenttest::Answer desk;
        std::function<void(Paying&)> check;
    };
    const std::vector<Case> cases = {
        {"paid from the balance", paymenttest::ok({{"toLianLian", false}}),
         [](Paying& f) {
             const auto result = f.page.app.visible<BuyReturnController>();
             ASSERT_NE(result, nullptr);
             EXPECT_EQ(result->orderId, "5001");
         }},
        {"card part", paymenttest::ok({{"toLianLian", true}}),
         [](Paying& f) {
             // When toLianLian is true, the cashier opens for order 5001. Its moneyString holds
             // the whole 995.00, while its query string carries the card number and only the
             // 495.00 card part.
             const auto cashier = f.page.app.visible<WAPRechargeViewController>();
             ASSERT_NE(cashier, nullptr);
             EXPECT_TRUE(cashier->isP2P);
             EXPECT_EQ(cashier->orderId, "5001");
             EXPECT_EQ(cashier->moneyString, "995.00");
             EXPECT_EQ(cashier->currentTitle, "充值");
             EXPECT_NE(cashier->queryStr.find(
                           "card_no=6203080000001234&money_order=495.00&orderId=5001&orderType=1&"),
                       std::string::npos)
                 << cashier->queryStr;
         }},
        {"wrong password", paymenttest::answer({{"success", 0}, {"msg", {{"errMsg", "交易密码错误"}}}}),
         [](Paying& f) {
             // A wrong password leaves the page in place and keeps the typed password, so the user
             // can try again from the panel.
             EXPECT_EQ(hud(), "error:交易密码错误");
             EXPECT_EQ(f.page.app.visibleViewController(), f.page.page);
             EXPECT_EQ(f.panel->field()->text(), "123456") << "kept for another try";
         }},
        {"refusal text", paymenttest::answer({{"success", 0}, {"msg", "订单已超过支付时间"}}),
         [](Paying&) { EXPECT_EQ(hud(), "error:订单已超过支付时间"); }},
        {"unknown success", paymenttest::answer({{"success", 4}, {"msg", {{"orderId", 5001}}}}),
         [](Paying&) { EXPECT_EQ(hud(), "error:系统忙，请稍后再试"); }},
        {"refused before it went out", paymenttest::Answer::unsent(platform::HttpError::Connection),
         [](Paying&) { EXPECT_EQ(hud(), "error:系统忙，请稍后再试"); }},
    };
    // The success-4 answer and the request that never went out both fall back to the system-busy
    // text.
    for (const auto& c : cases) {
        Paying f;
        f.page.http.respond(kDeskPath, c.desk);
        f.open();
        f.toPanel();
        ASSERT_TRUE(f.page.app.tap("确认"));
        f.page.app.advance(1s);
        c.check(f);
        // Every case sends exactly one desk request with order 5001, type "1", 500.00 from the
        // balance, 495.00 by card, the trade password and a non-empty sign.
        const auto sent = f.page.http.requestsTo(kDeskPath);
        ASSERT_EQ(sent.size(), 1u) << c.name;
        EXPECT_EQ(field(sent[0], "orderId"), "5001");
        EXPECT_EQ(field(sent[0], "orderType"), "1");
        EXPECT_EQ(field(sent[0], "accountValue"), "500.00");
        EXPECT_EQ(field(sent[0], "bankcardValue"), "495.00");
        EXPECT_EQ(field(sent[0], "tradePassword"), "123456");
        EXPECT_FALSE(field(sent[0], "sign").empty());
    }
}

// The payment went out and its answer was lost: the order's state, as the result pages ask for
// it, decides. Paid: its result opens. Not paid (yet): the sheet goes down, the page is being
// checked, and nothing pays the order again from it.
TEST(PaymentPayingTest, APaymentWhoseAnswerWasLostIsLookedForNeverSentAgain) {
    // The state is asked for at pay/return.htm for claims and at jjb/payReturn.htm for the wealth
    // tool. Paid cases report orderStatus or status 1; the other two leave the state unpaid or
    // unknown.
    const struct {
        const char* name;
        bool wealthTool;
        paymenttest::Answer desk;
        const char* statePath;
        paymenttest::Value state;
        bool paid;
    } cases[] = {
        {"HTTP 500, paid", false, paymenttest::Answer::ok(R"({"success":1})", 500), "pay/return.htm",
         paymenttest::Value{{"success", 1}, {"msg", {{"orderStatus", 1}}}}, true},
        {"time-out, waiting for payment", false, paymenttest::ok({{"toLianLian", false}}).after(60s),
         "pay/return.htm", paymenttest::Value{{"success", 1}, {"msg", {{"orderStatus", 0}}}}, false},
        {"connection lost, the state not known", false,
         paymenttest::Answer::failure(platform::HttpError::Connection), "pay/return.htm",
         paymenttest::Value{{"success", 5}}, false},
        {"a wealth-tool order, paid", true, paymenttest::Answer::ok("<html>502</html>", 502),
         "jjb/payReturn.htm", paymenttest::Value{{"success", 1}, {"msg", {{"status", 1}}}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Paying f;
        f.page.http.respond(kDeskPath, c.desk);
        f.page.http.respond(c.statePath, paymenttest::answer(c.state));
        f.page.http.respond(paymenttest::kJJBOrderPath, paymenttest::ok({{"orderId", 6001}}));
        f.open(c.wealthTool);
        f.toPanel();
        ASSERT_TRUE(f.page.app.tap("确认"));
        // The 12 s advance goes past the point where the page stops waiting for the desk answer,
        // which the 60 s time-out case relies on.
        f.page.app.advance(12s);
        // When the order is paid, the state is asked for twice: once by the page and once by the
        // result page that opens. When it is not paid, it is asked for only once.
        ASSERT_EQ(f.page.http.requestsTo(c.statePath).size(), c.paid ? 2u : 1u)
            << "asked once here, and once more by the result page";
        if (c.paid) {
            EXPECT_TRUE(c.wealthTool ? f.page.app.visible<JJBResultViewController>() != nullptr
                                     : f.page.app.visible<BuyReturnController>() != nullptr);
        } else {
            EXPECT_TRUE(f.page.app.shows(PaymentControllerViewController::kPayCheckingTitle));
            EXPECT_TRUE(f.sheetDown());
            EXPECT_FALSE(f.payEnabled());
            EXPECT_EQ(f.panel->field()->text(), "") << "the password is forgotten";
            // Calling startPayMoney and requestOrder directly must show nothing and send nothing;
            // the counts below stay at one desk request and one order request.
            f.page.page->startPayMoney("123456");
            f.page.page->requestOrder();
            f.page.app.advance(1s);
            EXPECT_EQ(hud(), "");
        }
        EXPECT_EQ(f.page.http.requestsTo(kDeskPath).size(), 1u);
        EXPECT_EQ(f.page.http.requestsTo(c.wealthTool ? paymenttest::kJJBOrderPath : paymenttest::kOrderPath)
                      .size(),
                  1u);
    }
}

// The server ended the session as the order was paid: the road cleared it, and the login screen
// takes the page's place instead of a pay panel with no way on. Back from the login is the page
// the order was opened from, never the order of the ended session; the page sends nothing more.
TEST(PaymentPayingTest, ASessionEndedByThePaymentLeadsToTheLoginScreen) {
    // The desk answers success 6 with logined 0, which the page takes as the session ending.
    Paying f;
    f.page.http.respond(kDeskPath, paymenttest::answer({{"success", 6}, {"msg", {{"logined", 0}}}}));
    f.open();
    f.toPanel();
    ASSERT_TRUE(f.page.app.tap("确认"));
    f.page.app.advance(1s);
    EXPECT_FALSE(Session::isLoggedIn());
    EXPECT_TRUE(f.page.app.visible<LoginProViewController>());
    EXPECT_TRUE(f.sheetDown());
    EXPECT_EQ(hud(), "");

    // Two controllers remain: the login took the order page's place instead of being pushed above
    // it.
    EXPECT_EQ(f.page.stack->viewControllers().size(), 2u) << "in the order page's place";

    // Popping the login goes back to the opener, not to a page holding the ended order.
    f.page.stack->popViewController(false);
    f.page.app.runUntilIdle();
    EXPECT_EQ(f.page.app.visibleViewController(), f.page.opener);
    // A direct requestOrder after this sends no new order, and no desk request is repeated.
    f.page.page->requestOrder();
    f.page.app.runUntilIdle();
    EXPECT_EQ(f.page.http.requestsTo(paymenttest::kOrderPath).size(), 1u);
    EXPECT_EQ(f.page.http.requestsTo(kDeskPath).size(), 1u);
}

// The typed password stays only while the page shows: a screen pushed over it, whatever it is,
// takes the password away (a refused payment, which keeps the page, keeps it).
TEST(PaymentPayingTest, AScreenPushedOverThePageTakesTheTypedPasswordAway) {
    // Each case pushes a different screen over the page: the result page, the web cashier, or the
    // forgotten-password flow. In each, the panel's field must be empty afterwards.
    struct Case {
        const char* name;
        paymenttest::Answer desk;
        const char* tap;
    };
    const std::vector<Case> cases = {
        {"result page", paymenttest::ok({{"toLianLian", false}}), "确认"},
        {"web cashier", paymenttest::ok({{"toLianLian", true}}), "确认"},
        {"forgotten password", paymenttest::ok({{"toLianLian", false}}), "忘记密码？"},
    };
    for (const auto& c : cases) {
        Paying f;
        f.page.http.respond(kDeskPath, c.desk);
        f.open();
        f.toPanel();
        ASSERT_TRUE(f.page.app.tap(c.tap)) << c.name;
        f.page.app.advance(1s);
        ASSERT_NE(f.page.app.visibleViewController(), f.page.page) << c.name;
        EXPECT_EQ(f.panel->field()->text(), "") << c.name;
    }
}

// The desk answer is held for 2 s. A second 确认 during that time leaves only a spinner with no
// status, and after 3 s there is one desk request and the result page is open.
TEST(PaymentPayingTest, TapsWhileThePaymentRunsSendNothingMore) {
    Paying f;
    f.page.http.respond(kDeskPath, paymenttest::ok({{"toLianLian", false}}).after(2s));
    f.open();
    f.toPanel();
    ASSERT_TRUE(f.page.app.tap("确认"));
    ASSERT_TRUE(f.page.app.tap("确认"));
    EXPECT_EQ(hud(), "spinner:");
    f.page.app.advance(3s);
    EXPECT_EQ(f.page.http.requestsTo(kDeskPath).size(), 1u);
    EXPECT_NE(f.page.app.visible<BuyReturnController>(), nullptr);
}

// A wealth-tool order paid from the balance opens the transfer-in result for 6001, and its desk
// request carries orderType "4".
TEST(PaymentPayingTest, AWealthToolOrderPaidAtOnceOpensTheTransferResult) {
    Paying f;
    f.page.http.respond(paymenttest::kJJBOrderPath, paymenttest::ok({{"orderId", 6001}}));
    f.page.http.respond(kDeskPath, paymenttest::ok({{"toLianLian", false}}));
    f.open(true);
    f.toPanel();
    ASSERT_TRUE(f.page.app.tap("确认"));
    f.page.app.advance(1s);
    const auto result = f.page.app.visible<JJBResultViewController>();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->iszhuanru);
    EXPECT_EQ(result->orderId, "6001");
    EXPECT_EQ(field(f.page.http.requestsTo(kDeskPath).at(0), "orderType"), "4");
}

// The forgotten-password link pushes its flow over the page without stopping the sheet's
// countdown.
TEST(PaymentPayingTest, TheForgottenPasswordLinkOpensItsFlowWhileTheCountdownRuns) {
    Paying f;
    f.open();
    f.toPanel();
    ASSERT_TRUE(f.page.app.tap("忘记密码？"));
    f.page.app.advance(1s);
    EXPECT_NE(f.page.app.visibleViewController(), f.page.page);
    EXPECT_TRUE(f.sheet->isCounting());
}

// With no sheet up, the back button goes straight to the opener, with no confirm dialog to answer.
TEST(PaymentPayingTest, BackLeavesForTheRootWhenNoSheetIsUp) {
    Paying f;
    f.page.openClaim(paymenttest::claim("other"), "1000");
    f.page.page->popTo();
    f.page.app.advance(1s);
    EXPECT_EQ(f.page.app.visibleViewController(), f.page.opener);
}
