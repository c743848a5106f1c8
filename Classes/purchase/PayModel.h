#pragma once

#include <memory>
#include <string>

#include "Platform/Foundation/Decimal.h"

// The payment figures and the current order of a purchase, shared by the order-confirm page,
// its pay sheet and the pay-wait page, which each read and write the one instance instead of
// handing the values to one another. Claim purchases and transfers into the wealth tool use it
// alike. It lives in memory only.
//
// The amounts are exact decimals in yuan. After the pay sheet has split the payment,
// balancePay + cardPay == payMoney and balancePay <= balance.
class PayModel {
public:
    // The one instance of the running application (a new application, as each test makes,
    // starts with a fresh one: all amounts 0, no order). Main thread only.
    static std::shared_ptr<PayModel> sharedPayModel();

    platform::Decimal balance;     // the account balance that may pay the order
    platform::Decimal payMoney;    // the amount actually to pay (实付)
    platform::Decimal balancePay;  // the part paid from the balance
    platform::Decimal cardPay;     // the part paid by bank card
    std::string orderId;           // the server's id of the order created last
    std::string orderType;         // "1" claim order, "4" wealth-tool transfer-in order
};
