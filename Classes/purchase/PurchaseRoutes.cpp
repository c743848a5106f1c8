/*
 * Creates the payment page and fills in its public inputs directly, one factory per way in: a
 * claim purchase with coupon and invitation code, or a wealth-tool transfer with a cash balance.
 */
#include "Classes/purchase/PurchaseRoutes.h"

#include "Classes/purchase/PaymentControllerViewController.h"

std::shared_ptr<platform::ViewController> makePaymentControllerViewController(
    const std::optional<ClaimDetail>& claimInfo, const std::optional<PayCoupon>& payModel,
    const std::string& amount, const std::string& invitationCode) {
    auto payment = std::make_shared<PaymentControllerViewController>();
    payment->invitationCode = invitationCode;
    payment->claimInfo = claimInfo;
    payment->payModel = payModel;
    payment->amount = amount;
    return payment;
}

std::shared_ptr<platform::ViewController> makeJJBPaymentControllerViewController(
    const std::string& amount, const platform::Decimal& cashBalance) {
    auto payment = std::make_shared<PaymentControllerViewController>();
    // Only this factory sets isJJB; claimInfo and payModel are not set here.
    payment->isJJB = true;
    payment->amount = amount;
    payment->cashBalance = cashBalance;
    return payment;
}
