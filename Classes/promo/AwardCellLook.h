#pragma once

#include <string>

#include "Classes/model/PayCoupon.h"
#include "Platform/UIKit/Color.h"

// How one branded coupon (鲸鲸券) looks in its card, from the coupon alone:
//   - by amount: above 99 yuan the orange card ("01beijing@3x", "zifu"), else the teal one;
//   - by type: 0 and 1 "体验金" (a newcomer coupon, type 1, cannot be used from here), 101
//     "加息券" on its own card with the amount as a rate ("1.5%");
//   - by status: used (3) and expired (4) go grey with their seal and a disabled button.
struct AwardCellLook {
    std::string background;
    std::string symbol;
    std::string amount;
    platform::Color amountColor;
    std::string buttonTitle;
    bool buttonEnabled = true;
    std::string seal;  // "yishiyong", "yiguoqi" or none
    std::string code;
    std::string time;  // "<start day> 至 <end day>"; a day the coupon does not give stays blank
    std::string desc;
};

AwardCellLook awardCellLook(const PayCoupon& coupon);
