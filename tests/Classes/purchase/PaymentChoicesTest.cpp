// Choosing and dropping the coupon, interest ticket and red packet on the order-confirm page,
// through its check boxes, its choosers' blocks and the manual clock.
#include <gtest/gtest.h>

#include <chrono>

#include "Classes/promo/AwardViewController.h"
#include "Classes/promo/HongBaoController.h"
#include "Classes/purchase/PayModel.h"
#include "PaymentTestSupport.h"
#include "Platform/UIKit/Label.h"

using namespace std::chrono_literals;
using platform::Decimal;

namespace {

PayCoupon payCoupon(int64_t id, const std::string& type, JsonNumber amount) {
    PayCoupon chosen;
    chosen.cId = JsonNumber(id);
    chosen.type = type;
    chosen.amount = amount;
    return chosen;
}

// Opens the coupon chooser from the empty box and hands back `chosen` as the chooser does: the
// block, then the chooser pops itself.
void chooseCoupon(paymenttest::PaymentPage& f, const PayCoupon& chosen) {
    ASSERT_TRUE(f.tapBox(PaymentControllerViewController::kAwardBtnTag));
    const auto chooser = f.app.visible<AwardViewController>();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->type, AwardViewController::kChooseType);
    EXPECT_TRUE(chooser->buyAmount.isZero()) << "no purchase amount: vouchers stay out";
    chooser->didSelectBlock(chosen);
    f.stack->popViewController(true);
    f.app.advance(1s);
}

// The label of the coupon row showing an interest ticket.
std::shared_ptr<platform::Label> ticketLabel(paymenttest::PaymentPage& f) {
    for (const auto& label : f.app.findAll<platform::Label>()) {
        if (label->hasAttributedText() && label->attributedText().string().starts_with("附加年化"))
            return label;
    }
    return nullptr;
}

TEST(PaymentChoicesTest, AnInterestTicketKeepsThePacketAndAddsItsEarnings) {
    const struct {
        JsonNumber amount;
        std::string text, rate, earnings;
        size_t redLength;
    } cases[] = {
        {JsonNumber(int64_t(2)), "附加年化2.0%收益", "2", "加息收益：12.50元(+2%)", 4},
        {JsonNumber(int64_t(12)), "附加年化12.0%收益", "12", "加息收益：12.50元(+12%)", 5},
        {JsonNumber(0.5), "附加年化0.5%收益", "0.5", "加息收益：12.50元(+0.5%)", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        shelltest::ShellScope scope;
        paymenttest::answerTheLoads(scope.platform.http());
        paymenttest::PaymentPage f(scope);
        f.openClaim(paymenttest::claim(""), "1000");
        chooseCoupon(f, payCoupon(7002, "101", c.amount));

        EXPECT_TRUE(f.awardSelected());
        const auto order = f.orderAskedNow();
        ASSERT_TRUE(order);
        EXPECT_EQ(order->field("incInterestTicketId"), "7002") << "it goes as an interest ticket";
        EXPECT_EQ(order->field("couponId"), "0");
        const auto label = ticketLabel(f);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->attributedText().string(), c.text);
        const auto red = label->attributedText().attributesAt(4);
        EXPECT_EQ(red.foregroundColor, platform::Color::rgba(1, 0, 0));
        EXPECT_EQ(label->attributedText().attributesAt(4 + c.redLength - 1).foregroundColor,
                  red.foregroundColor);
        EXPECT_NE(label->attributedText().attributesAt(4 + c.redLength).foregroundColor, red.foregroundColor);

        const auto asked = scope.platform.http().requestsTo(paymenttest::kTicketPath).at(0);
        EXPECT_EQ(asked.field("claimSn"), "JJ20261201005");
        EXPECT_EQ(asked.field("bidAmount"), "1000");
        EXPECT_EQ(asked.field("incInterestTicketValue"), c.rate);
        EXPECT_EQ(asked.field("sign"), std::nullopt);
        EXPECT_TRUE(f.app.shows(c.earnings));

        EXPECT_TRUE(f.cashSelected()) << "a ticket combines with a red packet";
        EXPECT_EQ(f.payTitle(), "实付:995.00元") << "a coupon never changes the amount to pay";

        // A tap on the selected box drops the ticket and opens nothing.
        ASSERT_TRUE(f.tapBox(PaymentControllerViewController::kAwardBtnTag));
        EXPECT_FALSE(f.awardSelected());
        EXPECT_EQ(f.app.visibleViewController(), f.page);
        EXPECT_FALSE(f.app.shows(c.earnings));
        EXPECT_TRUE(f.app.shows("选择鲸鲸券"));
    }
}

TEST(PaymentChoicesTest, ATicketWakesTheRedPacketRowThatHadNoPacketOnOpen) {
    shelltest::ShellScope scope;
    paymenttest::answerTheLoads(scope.platform.http());
    scope.platform.http().respond(paymenttest::kPacketPath, paymenttest::ok(paymenttest::Value::object()));
    paymenttest::PaymentPage f(scope);
    f.openClaim(paymenttest::claim(""), "1000");
    EXPECT_FALSE(f.tapBox(PaymentControllerViewController::kCashBtnTag)) << "no usable packet";
    chooseCoupon(f, payCoupon(7002, "101", JsonNumber(int64_t(2))));
    ASSERT_TRUE(f.tapBox(PaymentControllerViewController::kCashBtnTag));
    EXPECT_NE(f.app.visible<HongBaoController>(), nullptr);
}

TEST(PaymentChoicesTest, ANewcomerCouponOffItsLineIsRefusedAfterThreeTenthsOfASecond) {
    shelltest::ShellScope scope;
    paymenttest::answerTheLoads(scope.platform.http());
    paymenttest::PaymentPage f(scope);
    f.openClaim(paymenttest::claim(""), "1000");
    ASSERT_TRUE(f.tapBox(PaymentControllerViewController::kAwardBtnTag));
    const auto chooser = f.app.visible<AwardViewController>();
    ASSERT_NE(chooser, nullptr);
    chooser->didSelectBlock(payCoupon(7001, "1", JsonNumber(int64_t(50))));
    f.stack->popViewController(false);
    f.app.advance(290ms);
    EXPECT_EQ(f.app.hud(), nullptr);
    f.app.advance(10ms);
    ASSERT_NE(f.app.hud(), nullptr);
    EXPECT_EQ(f.app.hud()->kind, platform::ProgressHUD::Kind::Error);
    EXPECT_EQ(f.app.hud()->status, "对不起,此标不能使用新手劵!");
    EXPECT_FALSE(f.awardSelected());
    EXPECT_TRUE(f.cashSelected()) << "the packet stays";
    EXPECT_EQ(f.payTitle(), "实付:995.00元");
}

TEST(PaymentChoicesTest, AVoucherDropsTheRedPacket) {
    shelltest::ShellScope scope;
    paymenttest::answerTheLoads(scope.platform.http());
    paymenttest::PaymentPage f(scope);
    f.openClaim(paymenttest::claim(""), "1000");
    chooseCoupon(f, payCoupon(7004, "0", JsonNumber(int64_t(50))));
    EXPECT_TRUE(f.awardSelected());
    const auto order = f.orderAskedNow();
    ASSERT_TRUE(order);
    // A voucher, not an interest ticket: off the newcomer line it is not sent at all.
    EXPECT_EQ(order->field("incInterestTicketId"), "0");
    EXPECT_EQ(order->field("couponId"), "0");
    EXPECT_TRUE(f.app.shows("50元"));
    EXPECT_FALSE(f.cashSelected());
    EXPECT_FALSE(f.app.shows("5元"));
    EXPECT_EQ(f.payTitle(), "实付:1,000.00元");
}

TEST(PaymentChoicesTest, ARedPacketDroppedAndChosen) {
    shelltest::ShellScope scope;
    paymenttest::answerTheLoads(scope.platform.http());
    paymenttest::PaymentPage f(scope);
    f.openClaim(paymenttest::claim(""), "1000");
    ASSERT_TRUE(f.cashSelected());

    // A tap on the selected box drops the packet.
    ASSERT_TRUE(f.tapBox(PaymentControllerViewController::kCashBtnTag));
    EXPECT_FALSE(f.cashSelected());
    EXPECT_FALSE(f.app.shows("5元"));
    EXPECT_EQ(f.payTitle(), "实付:1,000.00元");
    EXPECT_EQ(PayModel::sharedPayModel()->payMoney, Decimal(1000));

    // A tap on the empty box opens the chooser for this bid; a packet comes back.
    ASSERT_TRUE(f.tapBox(PaymentControllerViewController::kCashBtnTag));
    const auto chooser = f.app.visible<HongBaoController>();
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(chooser->isFromProduct);
    EXPECT_EQ(chooser->claimSn, "JJ20261201005");
    EXPECT_EQ(chooser->bidAmount, "1000");
    chooser->returnMoney("20.5", "8002");
    f.stack->popViewController(false);
    f.app.runUntilIdle();
    EXPECT_TRUE(f.cashSelected());
    const auto order = f.orderAskedNow();
    ASSERT_TRUE(order);
    EXPECT_EQ(order->field("cashRedId"), "8002");
    EXPECT_TRUE(f.app.shows("20.5元"));
    EXPECT_EQ(f.payTitle(), "实付:979.50元");
    EXPECT_EQ(PayModel::sharedPayModel()->payMoney, *Decimal::parse("979.50"));

    // No amount from the chooser drops it.
    chooser->returnMoney(std::nullopt, "");
    EXPECT_FALSE(f.cashSelected());
    EXPECT_EQ(f.payTitle(), "实付:1,000.00元");
}

// A quick double tap on the red-packet row: the first tap opens the chooser, whose list of worse
// packets comes at once, a row of it where the row was; the second tap, 0.12 s later, finds the
// chooser still being pushed and chooses nothing. The best packet stays.
TEST(PaymentChoicesTest, ADoubleTapOnTheRedPacketRowOpensTheChooserAndChoosesNothing) {
    shelltest::ShellScope scope;
    paymenttest::answerTheLoads(scope.platform.http());
    paymenttest::Value worse = paymenttest::Value::array();
    for (int64_t id = 8002; id < 8010; ++id) {
        worse.push_back({{"id", id},
                         {"amount", 2},
                         {"status", 2},
                         {"effectiveTime", int64_t(1793462400000)},
                         {"expireTime", int64_t(1814284800000)}});
    }
    scope.platform.http().respond(HongBaoController::kChoosePath,
                                  paymenttest::ok({{"page", {{"totalPage", 1}}}, {"data", worse}}));
    paymenttest::PaymentPage f(scope);
    f.openClaim(paymenttest::claim(""), "1000");
    ASSERT_EQ(f.payTitle(), "实付:995.00元");

    EXPECT_EQ(f.app.doubleTap("5元", 120ms), nullptr) << "the second tap was taken";
    ASSERT_NE(f.app.visible<HongBaoController>(), nullptr) << "a packet was chosen";
    f.stack->popViewController(true);
    f.app.advance(1s);
    EXPECT_TRUE(f.cashSelected());
    EXPECT_EQ(f.payTitle(), "实付:995.00元");
}

TEST(PaymentChoicesTest, LeavingAChooserWithoutAChoice) {
    shelltest::ShellScope scope;
    paymenttest::answerTheLoads(scope.platform.http());
    paymenttest::PaymentPage f(scope);
    f.openClaim(paymenttest::claim(""), "1000");

    // From the amount button: nothing changes.
    ASSERT_TRUE(f.app.tap("5元"));
    ASSERT_NE(f.app.visible<HongBaoController>(), nullptr);
    f.stack->popViewController(false);
    f.app.runUntilIdle();
    EXPECT_TRUE(f.cashSelected());
    EXPECT_EQ(f.payTitle(), "实付:995.00元");

    // From the empty box: it stays empty.
    ASSERT_TRUE(f.tapBox(PaymentControllerViewController::kCashBtnTag));  // drops
    ASSERT_TRUE(f.tapBox(PaymentControllerViewController::kCashBtnTag));  // opens
    ASSERT_NE(f.app.visible<HongBaoController>(), nullptr);
    f.stack->popViewController(false);
    f.app.runUntilIdle();
    EXPECT_FALSE(f.cashSelected());

    // The coupon chooser left alone leaves its box empty.
    f.app.tap("选择鲸鲸券");  // the row's arrow button over the text takes it
    ASSERT_NE(f.app.visible<AwardViewController>(), nullptr);
    f.stack->popViewController(false);
    f.app.runUntilIdle();
    EXPECT_FALSE(f.awardSelected());
}

TEST(PaymentChoicesTest, LinesWithoutChoosers) {
    for (const std::string line : {"wangcaijing", "jucaijing"}) {
        SCOPED_TRACE(line);
        shelltest::ShellScope scope;
        paymenttest::answerTheLoads(scope.platform.http());
        paymenttest::PaymentPage f(scope);
        f.openClaim(paymenttest::claim(line), "1000");
        ASSERT_TRUE(f.tapBox(PaymentControllerViewController::kAwardBtnTag));
        f.app.tap("选择鲸鲸券");
        EXPECT_FALSE(f.awardSelected());
        EXPECT_EQ(f.app.visibleViewController(), f.page) << "no coupons on this line";
    }

    // The newcomer line: its coupon cannot be dropped, and the arrow locks the box.
    shelltest::ShellScope scope;
    paymenttest::answerTheLoads(scope.platform.http());
    paymenttest::PaymentPage f(scope);
    f.openClaim(paymenttest::claim("zhaocaijing"), "2000");
    ASSERT_TRUE(f.awardSelected());
    ASSERT_TRUE(f.tapBox(PaymentControllerViewController::kAwardBtnTag));
    EXPECT_TRUE(f.awardSelected());
    f.app.tap("2000元");
    EXPECT_EQ(f.app.visibleViewController(), f.page);
    EXPECT_TRUE(f.awardSelected());
    EXPECT_FALSE(f.tapBox(PaymentControllerViewController::kAwardBtnTag)) << "locked";
    EXPECT_FALSE(f.tapBox(PaymentControllerViewController::kCashBtnTag));
    EXPECT_EQ(f.payTitle(), "实付1.00元");
}

}  // namespace
