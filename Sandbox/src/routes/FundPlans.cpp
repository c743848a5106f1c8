#include "Sandbox/src/routes/FundPlans.h"

#include "Sandbox/src/ChinaTime.h"
#include "Sandbox/src/FundPeriods.h"
#include "Sandbox/src/Money.h"

namespace sandbox {

using platform::Value;

namespace {

// A redemption's money arrives within two days.
constexpr int64_t kArrivalDays = 2;

}  // namespace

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

Fen fundPlanFen(const Value& plan, const char* key) {
    if (!plan.contains(key)) return 0;
    const Value& value = plan.at(key);
    const std::string text = value.is_string()           ? value.get<std::string>()
                             : value.is_number_integer() ? std::to_string(value.get<int64_t>())
                                                         : "";
    return parseYuan(text).value_or(0);
}

void recordFundPurchase(Context& context, User& user, const Order& order) {
    const auto period = findFundPeriod(context, order.productId, order.periodNo);
    FundOrder held;
    held.orderId = order.id;
    held.productId = order.productId;
    held.periodNo = order.periodNo;
    if (period) {
        held.productName = period->productName();
        held.productCode = period->productCode();
        held.period = period->termDays();
        held.yieldRate = period->yieldRate();
    }
    held.amount = order.amount;
    held.payMs = context.nowMs();
    user.ledger.funds.push_back(held);
}

std::optional<Value> redeemFundOrder(Context& context, User& user, const std::string& orderId) {
    FundOrder* order = user.ledger.findFund(orderId);
    if (!order || order->state != "holding") return std::nullopt;
    const int64_t now = context.nowMs();
    const auto period = findFundPeriod(context, order->productId, order->periodNo);
    if (!period || !period->calendar().inSecondRaise(now)) return std::nullopt;
    order->state = "redeemed";
    order->repurchaseMs = now;
    order->arrivalMs = now + kArrivalDays * kDayMs;
    order->repurchaseStatus = 0;
    return Value{{"createTime", now}, {"expectedTime", order->arrivalMs}};
}

}  // namespace sandbox
