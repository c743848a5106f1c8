/*
 * Builds fund plan records from the catalogue's fund periods and adds fund orders to a user's
 * ledger. fundPlans lists each period's record; fundPlan finds one by product and period number,
 * empty when absent. Both purchase recorders share fundOrderOf, which copies the order's ids and
 * amount and takes name, code, term and rate from the period.
 */
#include "Sandbox/src/routes/FundPlans.h"

#include "Sandbox/src/FundPeriods.h"
#include "Sandbox/src/Money.h"

namespace sandbox {

using platform::Value;

Value fundPlans(Context& context) {
    Value plans = Value::array();
    for (const FundPeriod& period : allFundPeriods(context)) plans.push_back(period.record());
    return plans;
}

std::optional<Value> fundPlan(Context& context, const std::string& productId, const std::string& periodNo) {
    const auto period = findFundPeriod(context, productId, periodNo);
    if (!period) return std::nullopt;
    return period->record();
}

namespace {

// The user's fund order of the order, as its period names it, paid or placed at `payMs`.
FundOrder fundOrderOf(Context& context, const Order& order, int64_t payMs) {
    const auto period = findFundPeriod(context, order.productId, order.periodNo);
    FundOrder held;
    held.orderId = order.id;
    held.productId = order.productId;
    held.periodNo = order.periodNo;
    // When the catalogue no longer has the period, these four fields keep FundOrder's defaults.
    if (period) {
        held.productName = period->productName();
        held.productCode = period->productCode();
        held.period = period->termDays();
        held.yieldRate = period->yieldRate();
    }
    held.amount = order.amount;
    held.payMs = payMs;
    return held;
}

}  // namespace

void recordFundPurchase(Context& context, User& user, const Order& order) {
    user.ledger.funds.push_back(fundOrderOf(context, order, context.nowMs()));
}

void recordFailedFundPurchase(Context& context, User& user, const Order& order) {
    // A failed order is timed by its creation, not by now.
    FundOrder failed = fundOrderOf(context, order, order.createdMs);
    failed.state = "failed";
    user.ledger.funds.push_back(failed);
}

}  // namespace sandbox
