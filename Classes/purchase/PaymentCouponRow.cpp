/*
 * Builds and drives the coupon row of the order-confirm page. The constructor lays out the row,
 * and placeTicketEarnings adds the separate earnings label. A tap on the box goes to clickAwardBtn
 * and a tap on the row to jumpToAward; both branch on the product line, and only on ordinary lines
 * do they reach handlers_.openChooser. The chosen coupon comes back through couponChosenHandler,
 * which updates payModel_, the label, the red-packet handlers and, for a ticket, getInterest. The
 * box's selected state is what inUse reports to the order.
 */
#include "Classes/purchase/PaymentCouponRow.h"

#include "Classes/net/ServerPost.h"
#include "Classes/ui/AmountLabel.h"
#include "Classes/ui/Palette.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;
using paymentformat::ProductLine;

namespace {

// Compared with PayCoupon::type: "101" marks an interest ticket and every other type, unknown ones
// included, is treated as a voucher; "1" is the newcomer coupon, refused off the newcomer line.
constexpr const char* kInterestTicketType = "101";
constexpr const char* kNewcomerCouponType = "1";

}  // namespace

PaymentCouponRow::PaymentCouponRow(std::weak_ptr<const void> page, View& pageView, double above,
                                   Purchase purchase, Handlers handlers)
    : PaymentSection(std::move(page)),
      purchase_(std::move(purchase)),
      handlers_(std::move(handlers)),
      payModel_(purchase_.coupon) {
    const double W = Screen::main().bounds().width();
    awardView = whiteRow(above + kRowGap, W);
    pageView.addSubview(awardView);

    awardBtn = checkBox(kBoxTag);
    onTap(*awardBtn, [this] { clickAwardBtn(); });
    awardView->addSubview(awardBtn);
    awardView->addSubview(rowTitle("鲸鲸券"));

    // The width stops 8 points short of the arrow, so right-aligned text never runs under it.
    cmmLable = std::make_shared<Label>(
        Rect{kRowButtonLeft, 0, W - kRowButtonLeft - kArrowRight - kArrowWidth - 8, kRowHeight});
    cmmLable->setFont(Font::systemFont(15));
    cmmLable->setTextColor(Palette::kTextGrey);
    cmmLable->setTextAlignment(TextAlignment::Right);
    awardView->addSubview(cmmLable);
    awardView->addSubview(arrow(W));

    // This spans from kRowButtonLeft to the row's right edge, across the label and arrow, so a tap
    // anywhere there goes to jumpToAward instead of toggling the box.
    juanBtn = std::make_shared<Button>(Rect{kRowButtonLeft, 0, W - kRowButtonLeft, kRowHeight});
    onTap(*juanBtn, [this] { jumpToAward(); });
    awardView->addSubview(juanBtn);

    // On the wealth tool, both buttons stop taking touches and the label is left without text.
    if (purchase_.isJJB) {
        setEnabled(false);
    } else {
        cmmLable->setText("选择鲸鲸券");
    }
}

void PaymentCouponRow::placeTicketEarnings(View& pageView, const Rect& frame) {
    // awardShouYi is created only here, yet clickAwardBtn, couponChosenHandler and getInterest's
    // reply all use it, so the page must call this before the row can be tapped.
    awardShouYi = std::make_shared<Label>(frame);
    awardShouYi->setFont(Font::systemFont(15));
    keepFigureWhole(*awardShouYi);
    awardShouYi->setTextColor(orange());
    awardShouYi->setHidden(true);
    pageView.addSubview(awardShouYi);
}

void PaymentCouponRow::setEnabled(bool enabled) {
    awardBtn->setUserInteractionEnabled(enabled);
    juanBtn->setUserInteractionEnabled(enabled);
}

void PaymentCouponRow::clickAwardBtn() {
    switch (purchase_.line) {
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

void PaymentCouponRow::jumpToAward() {
    switch (purchase_.line) {
        case ProductLine::newcomer:
            awardBtn->setSelected(true);
            handlers_.lockRedPacket();
            // Only the box is disabled; the arrow button stays live, so later row taps land here
            // again and repeat the lock.
            awardBtn->setUserInteractionEnabled(false);
            return;
        case ProductLine::noCoupons:
            awardBtn->setSelected(false);
            return;
        case ProductLine::ordinary:
            break;
    }
    handlers_.openChooser();
}

void PaymentCouponRow::couponChosenHandler(const PayCoupon& coupon) {
    payModel_ = coupon;
    if (coupon.type == kNewcomerCouponType && purchase_.line != ProductLine::newcomer) {
        // Refused after the chooser has gone; the coupon is kept but not used while the box
        // is empty.
        awardBtn->setSelected(false);
        refusalToast_ = RunLoop::main().postAfter(kRefusalToastDelay, whilePageLives([this] { showSVP(); }));
        return;
    }
    isDiYongQuan_ = coupon.type != kInterestTicketType;
    if (isDiYongQuan_) {
        // A voucher and a red packet exclude each other.
        cmmLable->setText(coupon.amount.decimalText() + "元");
        handlers_.dropRedPacket();
        awardBtn->setSelected(true);
        return;
    }
    // The rate is reparsed for display only; a text that fails to parse shows as 0.0%, while
    // getInterest still sends the raw text.
    const Decimal rate = Decimal::parse(coupon.amount.decimalText()).value_or(Decimal());
    cmmLable->setAttributedText(paymentformat::interestTicketText(rate));
    getInterest(coupon.amount.decimalText());
    // The line shows at once, with its earlier text until the reply arrives, and a failed reply
    // leaves that text in place.
    awardShouYi->setHidden(false);
    awardBtn->setSelected(true);
    // A ticket combines with a red packet, also where none was offered on open.
    handlers_.allowRedPacket();
}

void PaymentCouponRow::getInterest(const std::string& ticketAmount) {
    // Asks for the extra earnings of this ticket on the current bid and claim. ticketAmount is
    // captured by value, so the finished text quotes the rate that was sent.
    ServerPost post{"claims/bid/getIncInterset.htm", Value{{"claimSn", purchase_.claimSn},
                                                           {"bidAmount", purchase_.amount},
                                                           {"incInterestTicketValue", ticketAmount}}};
    post.toasts = RequestRoad::Toasts::none;
    ServerPost::send(interest_, std::move(post), [this, ticketAmount](const Reply& reply) {
        if (!reply.succeeded() || !reply.msg().isDictionary()) return;
        awardShouYi->setText(paymentformat::interestEarningsText(reply.msg()["incInterset"], ticketAmount));
    });
}

void PaymentCouponRow::showSVP() {
    ProgressHUD::showErrorWithStatus("对不起,此标不能使用新手劵!");
}

void PaymentCouponRow::showNewcomerCoupon(ValueRef msg) {
    // The newcomer line's bid of 2000 is paid with the coupon's 1999 and 1.00 yuan, whatever
    // amount the server gives it.
    PayCoupon coupon;
    coupon.amount = JsonNumber(int64_t(1999));
    // Without an id, cId stays empty, and orderRequest then sends the coupon as "0".
    coupon.cId = msg["id"].get() ? JsonNumber::fromJson(*msg["id"].get()) : JsonNumber();
    payModel_ = coupon;
    isDiYongQuan_ = true;
    cmmLable->setText(paymentformat::shown(msg["amount"]) + "元");
    cmmLable->setFont(Font::systemFont(20));
    cmmLable->setTextColor(Palette::kPayOrange);
    awardBtn->setSelected(true);
}
