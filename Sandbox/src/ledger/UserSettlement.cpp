/*
 * Settles one user's ledger against the context's clock. Fund orders are advanced in their periods
 * first, then settleDue runs with the wealth rate read from the demo products. The context is
 * flagged as changed when either step changed anything.
 */
#include "Sandbox/src/ledger/UserSettlement.h"

#include "Sandbox/src/FundPeriods.h"
#include "Sandbox/src/ledger/Settlement.h"

namespace sandbox {

int64_t wealthRate(const Context& context) {
    const platform::Value& products = context.fixtures().demo("products");
    // A missing or non-object product set, or a missing "jjb" or "yieldRate", gives a rate of 0.
    const platform::Value jjb =
        products.is_object() ? products.value("jjb", platform::Value::object()) : platform::Value::object();
    return parseRate(jjb.value("yieldRate", "0")).value_or(0);
}

bool settleFundOrders(Context& context, User& user) {
    bool changed = false;
    for (auto& order : user.ledger.funds) {
        // Orders whose period is not found are skipped.
        if (const auto period = findFundPeriod(context, order.productId, order.periodNo))
            changed = settleFundOrder(order, period->calendar(), context.nowMs()) || changed;
    }
    return changed;
}

void settleUser(Context& context, User& user) {
    const bool funds = settleFundOrders(context, user);
    if (settleDue(user.ledger, context.nowMs(), wealthRate(context)) || funds) context.changed();
}

}  // namespace sandbox
