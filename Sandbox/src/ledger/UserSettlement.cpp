#include "Sandbox/src/ledger/UserSettlement.h"

#include "Sandbox/src/ledger/Settlement.h"

namespace sandbox {

int64_t wealthRate(const Context& context) {
    const platform::Value& products = context.fixtures().demo("products");
    const platform::Value jjb =
        products.is_object() ? products.value("jjb", platform::Value::object()) : platform::Value::object();
    return parseRate(jjb.value("yieldRate", "0")).value_or(0);
}

void settleUser(Context& context, User& user) {
    if (settleDue(user.ledger, context.nowMs(), wealthRate(context))) context.changed();
}

}  // namespace sandbox
