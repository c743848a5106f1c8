/*
 * Works out a coupon card's pictures and texts in three passes, where each pass may overwrite the
 * one before. The amount picks the card, then the type may change the title, card, symbol and
 * amount text, and the status comes last. For example, a used type 101 coupon keeps the "04zifu"
 * symbol and its rate text, but its background ends as "03beijing@3x" and its button is disabled.
 */
#include "Classes/promo/AwardCellLook.h"

#include <optional>

#include "Classes/common/Tools.h"
#include "Classes/ui/Palette.h"
#include "Platform/Foundation/Decimal.h"

using platform::Color;
using platform::Decimal;

namespace {

std::string day(const JsonNumber& milliseconds) {
    // A missing time gives an empty day, so a coupon without a start reads " 至 <end day>".
    if (milliseconds.isEmpty()) return {};
    // The server sends milliseconds; integer division turns them into whole seconds, so 1 700 000
    // 000 500 becomes 1 700 000 000.
    return Tools::stringDayFromDate(Tools::getDateWithTimeInterval(milliseconds.integerValue() / 1000));
}

}  // namespace

AwardCellLook awardCellLook(const PayCoupon& coupon) {
    AwardCellLook look;
    // Only the whole part is compared: an amount of 100 gets the orange card, and an amount of 99
    // gets the teal one.
    if (coupon.amount.integerValue() > 99) {
        look.background = "01beijing@3x";
        look.symbol = "zifu";
        look.amountColor = Palette::kAwardAmber;
    } else {
        look.background = "02beijing@3x";
        look.symbol = "02zifu";
        look.amountColor = Palette::kCouponTeal;
    }
    look.amount = coupon.amount.decimalText();
    look.code = coupon.code;
    look.time = day(coupon.effectiveTime) + " 至 " + day(coupon.expireTime);

    // The type arrives as text and is read as a number here, so "101" compares as 101.
    const int64_t type = platform::ValueRef(platform::Value(coupon.type)).integerValue();
    if (type == 1 || type == 0) {
        look.buttonTitle = "体验金";
        // Type 0 leaves the button enabled and type 1 disables it. Other types keep an empty title
        // and the enabled default.
        look.buttonEnabled = type == 0;
    } else if (type == 101) {
        look.buttonTitle = "加息券";
        look.background = "04beijing@3x";
        look.symbol = "04zifu";
        const std::optional<Decimal> rate = Decimal::parse(coupon.amount.decimalText());
        // The amount is shown as a rate with one decimal, so "1.5" becomes "1.5%". An amount that
        // does not parse shows just "%".
        look.amount = (rate ? rate->formatted(1) : std::string()) + "%";
        look.amountColor = Palette::kRateCoupon;
    }

    const int64_t status = coupon.status.integerValue();
    // Status is checked after type, so it overrides the type's card and enabled button for used
    // and expired coupons.
    if (status == 3 || status == 4) {
        look.buttonEnabled = false;
        look.background = "03beijing@3x";
        look.seal = status == 3 ? "yishiyong" : "yiguoqi";
    }
    look.desc = coupon.desc;
    return look;
}
