#include "Sandbox/src/routes/FundPlans.h"

#include "Sandbox/src/Money.h"
#include "Sandbox/src/routes/RouteHelpers.h"

namespace sandbox {

using platform::Value;

namespace {

std::string soldKey(const std::string& productId, const std::string& periodNo) {
    return "fp/" + productId + "/" + periodNo;
}

std::string text(const Value& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return std::to_string(value.get<int64_t>());
    return "";
}

// "174,000" for whole yuan, "174,000.50" otherwise.
std::string grouped(Fen amount) {
    std::string shown = formatYuanGrouped(amount);
    if (amount % 100 == 0) shown.resize(shown.size() - 3);
    return shown;
}

Value withSales(Context& context, Value plan) {
    const Fen sold = context.state().soldThroughSandbox(soldKey(text(plan["id"]), text(plan["periodNo"])));
    if (sold == 0) return plan;
    const Fen total = fundPlanFen(plan, "amount");
    const Fen remaining = std::max<Fen>(0, fundPlanFen(plan, "bidResidueValue") - sold);
    if (remaining % 100 == 0) {
        plan["bidResidueValue"] = remaining / 100;
    } else {
        plan["bidResidueValue"] = formatYuan(remaining);
    }
    plan["bidResidueValueCN"] = grouped(remaining) + "元";
    if (total > 0) plan["bidPercentage"] = (total - remaining) * 100 / total;
    return plan;
}

}  // namespace

Value fundPlans(Context& context) {
    Value plans = Value::array();
    const Value& funds = context.fixtures().demo("funds");
    if (!funds.contains("plans")) return plans;
    for (const Value& plan : funds.at("plans")) plans.push_back(withSales(context, plan));
    return plans;
}

std::optional<Value> fundPlan(Context& context, const std::string& productId, const std::string& periodNo) {
    const Value& funds = context.fixtures().demo("funds");
    if (!funds.contains("plans")) return std::nullopt;
    for (const Value& plan : funds.at("plans")) {
        if (text(plan.value("id", Value())) == productId && text(plan.value("periodNo", Value())) == periodNo)
            return withSales(context, plan);
    }
    return std::nullopt;
}

Fen fundPlanFen(const Value& plan, const char* key) {
    if (!plan.contains(key)) return 0;
    return parseYuan(text(plan.at(key))).value_or(0);
}

void recordFundPurchase(Context& context, User& user, const Order& order) {
    const auto plan = fundPlan(context, order.productId, order.periodNo);
    context.state().addSold(soldKey(order.productId, order.periodNo), order.amount);
    FundOrder held;
    held.orderId = order.id;
    held.productId = order.productId;
    held.periodNo = order.periodNo;
    held.productName = plan ? plan->value("productName", "") : "";
    held.productCode = plan ? plan->value("productCode", "") : "";
    held.period = plan && plan->contains("period") ? plan->at("period").get<int64_t>() : 7;
    held.yieldRate = plan ? plan->value("yieldRate", "") : "";
    held.amount = order.amount;
    held.payMs = context.nowMs();
    held.incomeMs = chinaMidnight(held.payMs) + kDayMs;
    held.fullMs = held.incomeMs + held.period * kDayMs;
    held.productDetailStatus = 1;
    held.isSuccess = 1;
    held.canRepurchase = 1;
    user.ledger.funds.push_back(held);
}

}  // namespace sandbox
