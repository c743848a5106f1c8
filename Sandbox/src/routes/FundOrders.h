#pragma once

#include <string>

#include "Platform/Foundation/Value.h"
#include "Sandbox/src/Context.h"

namespace sandbox {

// The user's fund orders (records "fundOrders"), seeded on first use from the demo file
// "fund-orders" by mobile number. An order holds what the lists show plus its state:
//   "holding"   listed under holdings and purchase records (redeemable when canRepurchase 1),
//   "redeemed"  listed under purchase and redemption records,
//   "record"    a purchase that is only a purchase record (still raising, or failed).
// Amounts are yuan texts ("5000.00"); times are milliseconds ("payMs", "repurchaseMs").
platform::Value& fundOrders(Context& context, User& user);

// A paid fund purchase becomes a holding of the user (fields as above; `orderId`, `amount`,
// `productName`, `productCode`, `period`, `yieldRate` at least). Its time is now.
void addFundHolding(Context& context, User& user, platform::Value order);

}  // namespace sandbox
