#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Classes/model/ClaimDetail.h"
#include "Classes/model/PayCoupon.h"

namespace platform {
class ViewController;
}

// The purchase pages, for the folders that open them.

// The order-confirm and payment page (PaymentControllerViewController) for `amount` of the
// claim, with the user's coupon and the invitation code the claim asked for (else empty).
std::shared_ptr<platform::ViewController> makePaymentControllerViewController(
    const std::optional<ClaimDetail>& claimInfo, const std::optional<PayCoupon>& payModel,
    const std::string& amount, const std::string& invitationCode);
