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

// Every fund plan period of the demo data, as sold through the sandbox: a purchase takes its
// amount off the period's remaining amount (`bidResidueValue`, `bidResidueValueCN`) and adds
// it to the sold share (`bidPercentage`).
platform::Value fundPlans(Context& context);
// One plan period by product id and period number; none for an unknown period.
std::optional<platform::Value> fundPlan(Context& context, const std::string& productId,
                                        const std::string& periodNo);
// An amount of a plan period (`bidResidueValue`, `minBidAmount`, `stepAmount`, ...), given as
// whole yuan or as a text of yuan, in fen; 0 when it is missing or unreadable.
Fen fundPlanFen(const platform::Value& plan, const char* key);

// A paid fund order: the amount counts as sold of its period, and the user's ledger gains the
// purchase as a fund holding, redeemable, with `incomeMs` (the next midnight, China time, when
// the demand yield starts) and `fullMs` (the end of the raise, the period's term in days after
// that) besides its pay time.
void recordFundPurchase(Context& context, User& user, const Order& order);

}  // namespace sandbox
