#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Classes/model/ClaimDetail.h"
#include "Classes/model/PayCoupon.h"
#include "Platform/Foundation/Decimal.h"

namespace platform {
class ViewController;
}

// The purchase pages, for the folders that open them.

// The order-confirm and payment page (PaymentControllerViewController) for `amount` of the
// claim, with the user's coupon and the invitation code the claim asked for (else empty).
std::shared_ptr<platform::ViewController> makePaymentControllerViewController(
    const std::optional<ClaimDetail>& claimInfo, const std::optional<PayCoupon>& payModel,
    const std::string& amount, const std::string& invitationCode);

// The same page for a transfer of `amount` (as the user typed it) into the wealth tool
// (`isJJB`), which the user's `cashBalance` may pay.
std::shared_ptr<platform::ViewController> makeJJBPaymentControllerViewController(
    const std::string& amount, const platform::Decimal& cashBalance);
