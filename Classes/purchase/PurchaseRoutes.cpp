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
