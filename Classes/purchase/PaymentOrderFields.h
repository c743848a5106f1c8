#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Classes/model/PayCoupon.h"
#include "Classes/purchase/PaymentFormat.h"
#include "Platform/Foundation/Value.h"

// What the order-confirm page has chosen when its pay button is tapped.
struct OrderChoice {
    bool isJJB = false;
    paymentformat::ProductLine line = paymentformat::ProductLine::ordinary;
    std::string sumPay;  // the amount with two decimals
    std::string claimSn;
    std::string invitationCode;
    bool packetInUse = false;
    std::string hongbaoId;
    bool couponInUse = false;
    std::optional<PayCoupon> coupon;
    bool isDiYongQuan = false;  // the coupon is a voucher, not an interest ticket
};

// The order request for a choice: its path and business fields, all of them signed (with the
// common fields, version 1.0).
struct OrderRequest {
    std::string path;
    platform::Value fields;
    std::vector<std::string> signedKeys;
};

// A wealth-tool order sends only the amount. A claim order sends the invitation code when
// there is one, the bid ("2000" on the newcomer line, whatever was typed), the claim, the red
// packet in use and the coupon by its kind: the newcomer coupon as `couponId` on its own line,
// an interest ticket as `incInterestTicketId`; "0" for each one not in use (a voucher off the
// newcomer line is not sent).
OrderRequest orderRequest(const OrderChoice& choice);
