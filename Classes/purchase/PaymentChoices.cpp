// The coupon (鲸鲸券), interest ticket and red packet (现金红包) of a claim purchase, and the
// amount actually to pay. A coupon is in use while its box is selected, a red packet while its
// box is selected; the packet's amount is deducted, the coupon never is (an interest ticket adds
// earnings, the newcomer coupon is the newcomer line's fixed 1.00).
#include "Classes/net/ServerPost.h"
#include "Classes/promo/PromoRoutes.h"
#include "Classes/purchase/PaymentControllerViewController.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ProgressHUD.h"

using namespace platform;
using paymentformat::ProductLine;

namespace {

constexpr const char* kInterestTicketType = "101";
constexpr const char* kNewcomerCouponType = "1";
constexpr const char* kPacketRefusedText = "系统忙，请稍后再试";

}  // namespace

void PaymentControllerViewController::clickAwardBtn() {
    switch (productLine()) {
        case ProductLine::newcomer:
            awardBtn->setSelected(true);  // the newcomer coupon cannot be dropped
            return;
        case ProductLine::noCoupons:
            awardBtn->setSelected(false);
            awardShouYi->setHidden(true);
            return;
        case ProductLine::ordinary:
            break;
    }
    // A tap on a selected box drops the coupon; on an empty one it opens the chooser, and the
    // box is selected again only when a coupon comes back.
    awardBtn->setSelected(!awardBtn->isSelected());
    cmmLable->setText("选择鲸鲸券");
    awardShouYi->setHidden(true);
    if (awardBtn->isSelected()) {
        jumpToAward();
        awardBtn->setSelected(false);
    }
}

void PaymentControllerViewController::jumpToAward() {
    switch (productLine()) {
        case ProductLine::newcomer:
            awardBtn->setSelected(true);
            cashBtn->setSelected(false);
            setCashRowEnabled(false);
            awardBtn->setUserInteractionEnabled(false);
            return;
        case ProductLine::noCoupons:
            awardBtn->setSelected(false);
            return;
        case ProductLine::ordinary:
            break;
    }
    const auto navigation = navigationController();
    if (!navigation) return;
    navigation->pushViewController(
        makeCouponChooser([weak = weakSelf<PaymentControllerViewController>()](const PayCoupon& coupon) {
            if (const auto self = weak.lock()) self->couponChosenHandler(coupon);
        }),
        true);
}

void PaymentControllerViewController::couponChosenHandler(const PayCoupon& coupon) {
    payModel = coupon;
    if (coupon.type == kNewcomerCouponType && productLine() != ProductLine::newcomer) {
        // Refused after the chooser has gone; the coupon is kept but not used while the box
        // is empty.
        awardBtn->setSelected(false);
        refusalToast_ = RunLoop::main().postAfter(kRefusalToastDelay, [this] { showSVP(); });
        return;
    }
    isDiYongQuan = coupon.type != kInterestTicketType;
    if (isDiYongQuan) {
        // A voucher and a red packet exclude each other.
        cmmLable->setText(coupon.amount.decimalText() + "元");
        dropRedPacket();
        awardBtn->setSelected(true);
        return;
    }
    const Decimal rate = Decimal::parse(coupon.amount.decimalText()).value_or(Decimal());
    cmmLable->setAttributedText(paymentformat::interestTicketText(rate));
    getInterest(coupon.amount.decimalText());
    awardShouYi->setHidden(false);
    awardBtn->setSelected(true);
    // A ticket combines with a red packet, also where none was offered on open.
    setCashRowEnabled(true);
}

void PaymentControllerViewController::getInterest(const std::string& ticketAmount) {
    ServerPost post{
        "claims/bid/getIncInterset.htm",
        Value{{"claimSn", claimSn}, {"bidAmount", amount}, {"incInterestTicketValue", ticketAmount}}};
    post.toasts = RequestRoad::Toasts::none;
    ServerPost::send(interest_, std::move(post), [this, ticketAmount](const Reply& reply) {
        if (!reply.succeeded() || !reply.msg().isDictionary()) return;
        awardShouYi->setText(paymentformat::interestEarningsText(reply.msg()["incInterset"], ticketAmount));
    });
}

void PaymentControllerViewController::clickCashBtn() {
    cashBtn->setSelected(!cashBtn->isSelected());
    if (cashBtn->isSelected()) {
        // Selected again only when a packet comes back.
        jumpAddCash();
        cashBtn->setSelected(false);
        return;
    }
    dropRedPacket();
}

void PaymentControllerViewController::jumpAddCash() {
    const auto navigation = navigationController();
    if (!navigation) return;
    navigation->pushViewController(
        makeRedPacketChooser(claimSn, amount,
                             [weak = weakSelf<PaymentControllerViewController>()](
                                 const std::optional<std::string>& money, const std::string& packetId) {
                                 if (const auto self = weak.lock())
                                     self->redPacketChosenHandler(money, packetId);
                             }),
        true);
}

void PaymentControllerViewController::redPacketChosenHandler(const std::optional<std::string>& money,
                                                             const std::string& packetId) {
    if (!money) return dropRedPacket();
    const auto packet = paymentformat::leadingAmount(*money);
    if (!paymentformat::packetFits(packet, amount)) {
        // Nothing would be left to pay, or less than nothing: the packet is not taken. Said
        // once the chooser has gone, which takes its own messages along.
        dropRedPacket();
        refusalToast_ = RunLoop::main().postAfter(
            kRefusalToastDelay, [] { ProgressHUD::showErrorWithStatus(kPacketRefusedText); });
        return;
    }
    hongbaoId = packetId;
    chooseBtn->setTitle(*money + "元");
    packetAmount = packet;
    cashBtn->setSelected(true);
    calculatePayNumbers();
}

void PaymentControllerViewController::dropRedPacket() {
    cashBtn->setSelected(false);
    chooseBtn->setTitle("");
    packetAmount.reset();
    calculatePayNumbers();
}

void PaymentControllerViewController::calculatePayNumbers() {
    Decimal pay;
    if (productLine() == ProductLine::newcomer) {
        pay = Decimal::parse("1.00").value_or(Decimal());
    } else {
        pay = Decimal::parse(amount).value_or(Decimal()) - packetAmount.value_or(Decimal());
    }
    paymodel->payMoney = pay;
    factPay = pay.formatted(2);
    payBtn->setTitle(paymentformat::payTitle(productLine(), pay));
}

void PaymentControllerViewController::showSVP() {
    ProgressHUD::showErrorWithStatus("对不起,此标不能使用新手劵!");
}
