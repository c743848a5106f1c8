#pragma once

#include <optional>
#include <string>

#include "Platform/Foundation/Value.h"
#include "Sandbox/src/Context.h"
#include "Sandbox/src/State.h"

namespace sandbox {

// Orders of fund plans carry this order type; the cashier returns them through the fund
// account's address.
inline constexpr const char* kFundOrderType = "3";

// Every fund plan period of the catalogue as the plan list and detail send it (FundPeriods.h):
// on sale only in a raise, where what its bids leave of it is its remaining amount
// (`bidResidueValue`, `bidResidueValueCN`), and its sold share (`bidPercentage`) their sum.
platform::Value fundPlans(Context& context);
// One plan period by product id and period number; none for an unknown period.
std::optional<platform::Value> fundPlan(Context& context, const std::string& productId,
                                        const std::string& periodNo);

// A paid fund order: the user's ledger gains the purchase as a fund holding, a bid of its
// period from its pay time (now).
void recordFundPurchase(Context& context, User& user, const Order& order);
// A fund order whose payment came when it could no longer buy its period: the user's ledger
// keeps it as a failed purchase, dated when it was placed, with no money in it.
void recordFailedFundPurchase(Context& context, User& user, const Order& order);

}  // namespace sandbox
