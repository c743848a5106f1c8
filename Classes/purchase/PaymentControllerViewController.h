#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Classes/common/BaseViewController.h"
#include "Classes/model/ClaimDetail.h"
#include "Classes/model/PayCoupon.h"
#include "Platform/UIKit/Label.h"

// The order-confirm and payment page. The claim detail page hands over the claim, the amount
// as the user typed it, the invitation code the server accepted (claims that need one) and a
// coupon chosen in advance; `isJJB` left false makes it a claim order.
// Minimal form: its title and the amount as handed over; the purchase issue builds the page.
class PaymentControllerViewController : public BaseViewController {
public:
    void viewDidLoad() override;

    std::string invitationCode;
    std::optional<ClaimDetail> claimInfo;
    std::optional<PayCoupon> payModel;
    std::string amount;
    bool isJJB = false;

    std::shared_ptr<platform::Label> amountLabel;
};
