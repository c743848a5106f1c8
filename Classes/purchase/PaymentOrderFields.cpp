/*
 * Turns an OrderChoice into the request the pay button sends. The wealth tool posts only the
 * amount. A claim order posts the bid, claim, red-packet id and coupon ids, then lists every field
 * it set as signed.
 */
#include "Classes/purchase/PaymentOrderFields.h"

#include "Classes/common/Tools.h"

using paymentformat::ProductLine;

namespace {

// The coupon's id as text; "0" for a coupon without one.
std::string couponIdOf(const std::optional<PayCoupon>& coupon) {
    if (!coupon || coupon->cId.isEmpty()) return "0";
    return coupon->cId.decimalText();
}

}  // namespace

OrderRequest orderRequest(const OrderChoice& choice) {
    OrderRequest request;
    if (choice.isJJB) {
        request.path = "jjb/orderConfirm.htm";
        request.fields = platform::Value{{"bidAmount", choice.sumPay}};
        request.signedKeys = {"bidAmount"};
        return request;
    }
    std::string couponId = "0", ticketId = "0";
    // Example: on an ordinary line, a voucher in use sends couponId "0" and incInterestTicketId
    // "0", while a ticket sends its own id as incInterestTicketId.
    if (choice.couponInUse) {
        if (!choice.isDiYongQuan) {
            ticketId = couponIdOf(choice.coupon);
        } else if (choice.line == ProductLine::newcomer) {
            couponId = couponIdOf(choice.coupon);
        }
    }
    request.path = "claim/bidCommit.htm";
    request.fields = platform::Value::object();
    if (!Tools::isBlankString(choice.invitationCode))
        request.fields["invitationCode"] = choice.invitationCode;
    request.fields["bidAmount"] = choice.line == ProductLine::newcomer ? std::string("2000") : choice.sumPay;
    request.fields["claimSn"] = choice.claimSn;
    request.fields["cashRedId"] = choice.packetInUse ? choice.hongbaoId : std::string("0");
    request.fields["couponId"] = couponId;
    request.fields["incInterestTicketId"] = ticketId;
    // Keys are taken from the finished fields, so the signed list matches them, including
    // invitationCode only when it was added.
    for (const auto& [key, value] : request.fields.items()) request.signedKeys.push_back(key);
    return request;
}
