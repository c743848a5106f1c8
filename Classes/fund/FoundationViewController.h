#pragma once

#include <optional>

#include "Classes/common/BaseViewController.h"
#include "Classes/model/PayCoupon.h"

// The fund product list, the investment tab's third segment when the server enables it.
// Minimal form: its title only; the fund products issue builds the list.
class FoundationViewController : public BaseViewController {
public:
    void viewDidLoad() override;

    std::optional<PayCoupon> payCoupon;
};
