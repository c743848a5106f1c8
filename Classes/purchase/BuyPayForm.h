#pragma once

#include <optional>
#include <string>

#include "Classes/model/PayCoupon.h"
#include "Platform/Foundation/Value.h"

struct BuySplit;

// The fields of the older purchase page's one-step pay request ("claim/payCommit.htm"),
// worked out from what the page shows: the amounts are the texts of the amount field and the
// two part labels, so the parts sent are the parts shown.
struct BuyPayForm {
    std::string bidAmount;
    std::string accountValue;   // the balance part, "0" when none shows
    std::string bankcardValue;  // the card part, "0" when none shows
    std::string couponValue;
    std::string tradePassword;
    std::string claimSn;
    std::string couponId;
    std::string mobileVerifyCode;
    std::string bankcardNo;  // the card field's text without its blanks
    std::string incInterestTicketId;
    std::string incInterestTicketValue;

    // What the page holds when the user confirms in the pop-up. `coupon` is the coupon in use
    // (the box selected), nothing otherwise; a voucher's value on the newcomer line is the
    // newcomer coupon's fixed 1999.
    struct Page {
        const BuySplit& split;
        std::optional<PayCoupon> coupon;
        bool voucher = false;
        bool newcomerLine = false;
        std::string cardNumText;
        std::string claimSn;
    };
    static BuyPayForm make(const Page& page, const std::string& tradePassword, const std::string& code);

    // The eleven fields under their keys, in the order the server lists them, with
    // `invitationCode` first when one is given (the direct form).
    platform::Value fields(const std::string& invitationCode = "") const;
};
