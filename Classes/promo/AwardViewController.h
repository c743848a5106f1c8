#pragma once

#include <cstdint>
#include <functional>

#include "Classes/common/BaseViewController.h"
#include "Classes/model/PayCoupon.h"
#include "Platform/Foundation/Decimal.h"

// The user's branded coupons (鲸鲸券), and the coupon chooser of the order-confirm page.
// Minimal form: its title and what an opener sets; the coupon list comes with the promotions.
class AwardViewController : public BaseViewController {
public:
    // Storyboard "Main".
    static constexpr const char* kIdentifier = "AwardViewController";
    // `type` of the choose mode: the usable coupons of types "0" and "101".
    static constexpr int64_t kChooseType = 1001;

    void viewDidLoad() override;

    int64_t type = 0;
    // The purchase amount that a voucher may not exceed; 0 unless the opener sets it, which
    // keeps every voucher of a positive amount out of a choice.
    platform::Decimal buyAmount;
    // Receives the chosen coupon, once, just before the chooser pops itself.
    std::function<void(const PayCoupon& coupon)> didSelectBlock;
};
