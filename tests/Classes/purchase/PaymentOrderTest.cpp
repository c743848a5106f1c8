// The order the pay button creates: the fields per choice, the answers, failures and taps while
// it runs.
#include <gtest/gtest.h>

#include <chrono>

#include "Classes/common/Tools.h"
#include "Classes/promo/AwardViewController.h"
#include "Classes/purchase/PayModel.h"
#include "Classes/purchase/PayView.h"
#include "Classes/ui/JJKTipView.h"
#include "PaymentTestSupport.h"

using namespace std::chrono_literals;

namespace {

// The business fields of a request and whether its signature covers exactly them.
paymenttest::Value businessFields(const platform::HttpRequest& request) {
    // Starts from an empty object and copies every request field except the four envelope fields
    // token, channel, version and sign. The result holds only what the order itself carries, and a
    // request with nothing but those four yields an empty object.
    paymenttest::Value fields = paymenttest::Value::object();
    for (const auto& [key, value] : request.fields) {
        if (key != "token" && key != "channel" && key != "version" && key != "sign") fields[key] = value;
    }
    return fields;
}
// True only when the sent sign equals Tools::signPara over the business fields alone. A field
// added after signing, or an envelope field taken into the signature, makes the two differ.
bool signedOverAll(const platform::HttpRequest& request) {
    return request.field("sign") == Tools::signPara(businessFields(request));
}

// Whether the tip dialog shows `text`.
bool tipShows(paymenttest::PaymentPage& f, const std::string& text) {
    // With no tip dialog on screen this returns false without searching. Otherwise it is true only
    // if one of the views showing the text sits inside that dialog, so the same text in a toast or
    // elsewhere on the page does not count.
    const auto tip = f.app.findFirst<JJKTipView>();
    if (!tip) return false;
    for (const auto& view : f.app.findAllWithText(text)) {
        if (view->isDescendantOf(*tip)) return true;
    }
    return false;
}

// Opens the award list by its button tag and calls the list's selection block directly with
// interest ticket 7002 of type "101" and amount 0.5. It then pops the list without animation and
// lets 1 s pass so the page takes the choice in. After this the case expects incInterestTicketId
// 7002 and couponId 0, while cashRedId stays 8001.
void chooseTicket(paymenttest::PaymentPage& f) {
    ASSERT_TRUE(f.tapBox(PaymentControllerViewController::kAwardBtnTag));
    PayCoupon ticket;
    ticket.cId = JsonNumber(int64_t(7002));
    ticket.type = "101";
    ticket.amount = JsonNumber(0.5);
    f.app.visible<AwardViewController>()->didSelectBlock(ticket);
    f.stack->popViewController(false);
    f.app.advance(1s);
}

// Each case opens a claim on its own line with an amount and an invitation code, may make a
// choice, and taps pay once. For example, line zhaocaijing with "2000.5" sends bidAmount "2000"
// with couponId 7003 and no packet, while the other cases send two decimals ("1000" becomes
// "1000.00"). An invitation code of "JJ2026" is sent; one of only spaces is left out.
TEST(PaymentOrderTest, TheOrderFieldsPerChoice) {
    const struct {
        std::string name, line, amount, invitationCode;
        std::function<void(paymenttest::PaymentPage&)> choose;
        paymenttest::Value fields;
    } cases[] = {
        {"newcomer",
         "zhaocaijing",
         "2000.5",
         "",
         {},
         paymenttest::Value{{"bidAmount", "2000"},
                            {"claimSn", "JJ20261201005"},
                            {"cashRedId", "0"},
                            {"couponId", "7003"},
                            {"incInterestTicketId", "0"}}},
        {"ticket with packet", "", "1000", "", chooseTicket,
         paymenttest::Value{{"bidAmount", "1000.00"},
                            {"claimSn", "JJ20261201005"},
                            {"cashRedId", "8001"},
                            {"couponId", "0"},
                            {"incInterestTicketId", "7002"}}},
        {"dropped packet", "", "1000", "",
         [](paymenttest::PaymentPage& f) {
             ASSERT_TRUE(f.tapBox(PaymentControllerViewController::kCashBtnTag));
         },
         paymenttest::Value{{"bidAmount", "1000.00"},
                            {"claimSn", "JJ20261201005"},
                            {"cashRedId", "0"},
                            {"couponId", "0"},
                            {"incInterestTicketId", "0"}}},
        {"invitation code",
         "jucaijing",
         "1500",
         "JJ2026",
         {},
         paymenttest::Value{{"invitationCode", "JJ2026"},
                            {"bidAmount", "1500.00"},
                            {"claimSn", "JJ20261201005"},
                            {"cashRedId", "8001"},
                            {"couponId", "0"},
                            {"incInterestTicketId", "0"}}},
        {"blank invitation code",
         "",
         "1500",
         "  ",
         {},
         paymenttest::Value{{"bidAmount", "1500.00"},
                            {"claimSn", "JJ20261201005"},
                            {"cashRedId", "8001"},
                            {"couponId", "0"},
                            {"incInterestTicketId", "0"}}},
    };
    // Each case builds its own scope, responses and page, so the single order request asserted
    // below is counted per case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shelltest::ShellScope scope;
        paymenttest::answerTheLoads(scope.platform.http());
        // Every order request in a case gets orderId 1001, including the second one the
        // dropped-packet case sends.
        scope.platform.http().respond(paymenttest::kOrderPath, paymenttest::ok({{"orderId", 1001}}));
        paymenttest::PaymentPage f(scope);
        f.openClaim(paymenttest::claim(c.line), c.amount, c.invitationCode);
        // Cases without a choice keep what the page picks by itself, such as packet 8001 in the
        // invitation-code cases.
        if (c.choose) c.choose(f);
        ASSERT_TRUE(f.tapPay());
        const auto sent = scope.platform.http().requestsTo(paymenttest::kOrderPath);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(businessFields(sent[0]), Tools::sortDic(c.fields));
        // Besides the business fields, the envelope must carry version 1.0, the logged-in token
        // and the sendOnce flag.
        EXPECT_TRUE(signedOverAll(sent[0]));
        EXPECT_EQ(sent[0].field("version"), "1.0");
        EXPECT_EQ(sent[0].field("token"), "login-token");
        EXPECT_TRUE(sent[0].sendOnce);
        if (c.name == "dropped packet") {
            // The page forgets the packet: the order after this one goes without it too.
            f.app.advance(1s);
            // Leaving by the back button and confirming with 确定 ends the first order, so the next
            // tap on pay makes a second one.
            f.page->popTo();
            ASSERT_TRUE(f.app.tap("确定"));
            f.app.advance(1s);
            ASSERT_TRUE(f.tapPay());
            const auto again = scope.platform.http().requestsTo(paymenttest::kOrderPath);
            // The count covers both orders; only the second one's packet field is checked.
            ASSERT_EQ(again.size(), 2u);
            EXPECT_EQ(again[1].field("cashRedId"), "0") << "the page forgets the packet";
        }
    }
}

// A wealth-tool transfer goes to its own order path with bidAmount as its only business field,
// "300" formatted as "300.00". Once the answer is handled, the shared pay model holds orderId 2002
// and orderType "4".
TEST(PaymentOrderTest, AWealthToolOrderSendsTheAmountAlone) {
    shelltest::ShellScope scope;
    paymenttest::answerTheLoads(scope.platform.http());
    scope.platform.http().respond(paymenttest::kJJBOrderPath, paymenttest::ok({{"orderId", 2002}}));
    paymenttest::PaymentPage f(scope);
    f.openJJB("300", platform::Decimal(1000));
    ASSERT_TRUE(f.tapPay());
    const auto sent = scope.platform.http().requestsTo(paymenttest::kJJBOrderPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(businessFields(sent[0]), (paymenttest::Value{{"bidAmount", "300.00"}}));
    EXPECT_TRUE(signedOverAll(sent[0]));
    f.app.advance(1s);
    // The 1 s advance comes first because the model is written only when the answer has been
    // handled.
    EXPECT_EQ(PayModel::sharedPayModel()->orderId, "2002");
    EXPECT_EQ(PayModel::sharedPayModel()->orderType, "4");
}

TEST(PaymentOrderTest, ACreatedOrderIsStoredAndReplacesTheLastOne) {
    shelltest::ShellScope scope;
    paymenttest::answerTheLoads(scope.platform.http());
    // The model is preset to a wealth-tool order so the test shows that a claim order overwrites
    // both fields, leaving orderType "1" instead of "4".
    const auto model = PayModel::sharedPayModel();
    model->orderId = "2002";
    model->orderType = "4";  // a transfer into the wealth tool came before
    // The queued answers are used in order: the first order request gets 1001 after 500 ms, and
    // the next one gets 1002 at once. The delay keeps the order pending while the extra taps at 0
    // and 200 ms arrive.
    scope.platform.http().respondOnce(paymenttest::kOrderPath,
                                      paymenttest::ok({{"orderId", 1001}}).after(500ms));
    scope.platform.http().respondOnce(paymenttest::kOrderPath, paymenttest::ok({{"orderId", 1002}}));
    paymenttest::PaymentPage f(scope);
    f.openClaim(paymenttest::claim(""), "1500", "JJ2026");

    ASSERT_TRUE(f.tapPay());
    // While the order is pending, a spinner with the order-creating status and no mask is up, so
    // the page below still receives the extra taps.
    ASSERT_NE(f.app.hud(), nullptr);
    EXPECT_EQ(f.app.hud()->status, "正在生成订单");
    EXPECT_EQ(f.app.hud()->mask, platform::HUDMaskType::None);
    // Taps while the order is being created make no second order.
    f.tapPay();
    f.app.advance(200ms);
    f.tapPay();
    EXPECT_EQ(scope.platform.http().requestsTo(paymenttest::kOrderPath).size(), 1u);
    f.app.advance(1s);
    // After the 1 s advance the answer has arrived: the spinner is gone and the model holds the
    // claim order 1001 with type "1".
    EXPECT_EQ(f.app.hud(), nullptr);
    EXPECT_EQ(model->orderId, "1001");
    EXPECT_EQ(model->orderType, "1");

    // A later tap, once the pay sheet is down again (the order, the page's 1001, cancelled),
    // creates a new order, which replaces it.
    f.page->popTo();
    ASSERT_TRUE(f.app.tap("确定"));
    f.app.advance(1s);
    // The cancel request names 1001, the order this page made, not the preset 2002.
    EXPECT_EQ(scope.platform.http().requestsTo("claim/wapCancelOrder.htm").at(0).field("orderId"), "1001");
    ASSERT_TRUE(f.tapPay());
    f.app.advance(1s);
    EXPECT_EQ(scope.platform.http().requestsTo(paymenttest::kOrderPath).size(), 2u);
    EXPECT_EQ(model->orderId, "1002");
}

// Each case answers the order request with a refusal or a failure. Without an invitation code a
// refusal shows as a tip dialog with the server's text; with a code, or when nothing went out, it
// shows as an error toast. The text comes from msg.errMsg or from msg as a plain string. When
// neither is given, as with success missing or equal to 4, the system-busy text is shown.
TEST(PaymentOrderTest, RefusalsAndFailures) {
    enum class Shown { Dialog, Toast };
    const struct {
        std::string name;
        paymenttest::Answer answer;
        std::string invitationCode;
        Shown shown;
        std::string text;
    } cases[] = {
        {"errMsg", paymenttest::answer({{"success", 0}, {"msg", {{"errMsg", "可用余额不足"}}}}), "",
         Shown::Dialog, "可用余额不足"},
        {"msg text", paymenttest::answer({{"success", 0}, {"msg", "该产品当前不可投资"}}), "", Shown::Dialog,
         "该产品当前不可投资"},
        {"no success", paymenttest::answer({{"msg", {{"orderId", 1001}}}}), "", Shown::Dialog,
         "系统忙，请稍后再试"},
        {"with code", paymenttest::answer({{"success", 0}, {"msg", {{"errMsg", "邀请码错误，请重新输入"}}}}),
         "JJ2026", Shown::Toast, "邀请码错误，请重新输入"},
        {"with code, nothing said", paymenttest::answer({{"success", 4}}), "JJ2026", Shown::Toast,
         "系统忙，请稍后再试"},
        {"refused before it went out", paymenttest::Answer::unsent(platform::HttpError::Connection), "",
         Shown::Toast, "系统忙，请稍后再试"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shelltest::ShellScope scope;
        paymenttest::answerTheLoads(scope.platform.http());
        scope.platform.http().respond(paymenttest::kOrderPath, c.answer);
        paymenttest::PaymentPage f(scope);
        f.openClaim(paymenttest::claim(""), "1000", c.invitationCode);
        ASSERT_TRUE(f.tapPay());
        // 100 ms is enough for the immediate answer to be handled and shown.
        f.app.advance(100ms);
        if (c.shown == Shown::Dialog) {
            EXPECT_EQ(f.app.hud(), nullptr);
            EXPECT_TRUE(f.app.shows("提示"));
            EXPECT_TRUE(f.app.shows(c.text));
            EXPECT_TRUE(tipShows(f, c.text));
        } else {
            ASSERT_NE(f.app.hud(), nullptr);
            EXPECT_EQ(f.app.hud()->kind, platform::ProgressHUD::Kind::Error);
            EXPECT_EQ(f.app.hud()->status, c.text);
            EXPECT_FALSE(f.app.shows("提示"));
        }
        // In every case no pay sheet comes up and the model's orderId stays empty.
        EXPECT_FALSE(testsupport::paySheetUp(f.app)) << "no order to pay";
        EXPECT_EQ(PayModel::sharedPayModel()->orderId, "");
        // The 5 s advance lets any toast time out before the retry.
        f.app.advance(5s);
        if (c.shown == Shown::Dialog) {
            // Either button of the dialog takes it down with its backdrop; the page is as it was.
            ASSERT_TRUE(f.app.tap("我知道了"));
            f.app.advance(1s);
            EXPECT_FALSE(f.app.shows(c.text));
        }
        // A second tap must send a new order request, so each failure leaves the button usable;
        // the count of 2 includes the failed first request.
        EXPECT_TRUE(f.tapPay()) << "the user may try again";
        EXPECT_EQ(scope.platform.http().requestsTo(paymenttest::kOrderPath).size(), 2u);
    }
}

// An order request whose answer was lost may have made an order, whose id was in that answer:
// the page is being checked and makes no second order; the user leaves it by the back button.
TEST(PaymentOrderTest, AnOrderWhoseAnswerWasLostIsNeverMadeAgain) {
    using paymenttest::Answer;
    // Two ways the answer is lost: a 500 status whose body would otherwise carry order 1001, and a
    // good answer that arrives only after 60 s, well past the 12 s waited here.
    for (const auto& answer : {Answer::ok(R"({"success":1,"msg":{"orderId":1001}})", 500),
                               paymenttest::ok({{"orderId", 1001}}).after(60s)}) {
        shelltest::ShellScope scope;
        paymenttest::answerTheLoads(scope.platform.http());
        scope.platform.http().respond(paymenttest::kOrderPath, answer);
        paymenttest::PaymentPage f(scope);
        f.openClaim(paymenttest::claim(""), "1000", "");
        ASSERT_TRUE(f.tapPay());
        // After 12 s the page shows its order-checking title, with no toast, no spinner and no
        // sheet.
        f.app.advance(12s);
        EXPECT_TRUE(f.app.shows(PaymentControllerViewController::kOrderCheckingTitle));
        EXPECT_EQ(f.app.hud(), nullptr) << "no failure toast, no spinner";
        EXPECT_FALSE(testsupport::paySheetUp(f.app));
        // requestOrder is called directly rather than through the button, and it must still send
        // nothing, so the block does not rest on the button's state alone.
        f.page->requestOrder();
        f.app.advance(1s);
        EXPECT_EQ(scope.platform.http().requestsTo(paymenttest::kOrderPath).size(), 1u);
    }
}

TEST(PaymentOrderTest, LeavingWhileTheOrderIsCreatedTakesItsSpinnerAlong) {
    shelltest::ShellScope scope;
    paymenttest::answerTheLoads(scope.platform.http());
    // The answer arrives 2 s after the tap; the page is popped and released before that, and the
    // check comes after 3 s.
    scope.platform.http().respond(paymenttest::kOrderPath, paymenttest::ok({{"orderId", 1001}}).after(2s));
    paymenttest::PaymentPage f(scope);
    f.openClaim(paymenttest::claim(""), "1000");
    ASSERT_TRUE(f.tapPay());
    ASSERT_NE(f.app.hud(), nullptr);
    f.stack->popToRootViewController(false);
    // Dropping the fixture's own reference leaves the page held only by whatever the app still
    // keeps.
    f.page.reset();
    f.app.advance(3s);
    EXPECT_EQ(f.app.hud(), nullptr);
    EXPECT_EQ(PayModel::sharedPayModel()->orderId, "") << "an order whose page went is not taken up";
}

}  // namespace
