// A fund plan period's introduction values and its buyers, both public.
//
// The demo periods run one after another, a week apart from 2026-12-01 (China Standard Time):
// a three-day raise period, then the closed period of the plan's `period` days. A period's
// buyers are its sold amount (`amount` less `bidResidueValue`) in purchases of 2000 yuan, the
// newest first, so an unsold period has none and a period 13% sold has thirteen.
#include <algorithm>
#include <cstdint>
#include <string>

#include "Sandbox/src/routes/RouteHelpers.h"
#include "Sandbox/src/routes/Routes.h"

namespace sandbox {

using platform::Value;
using platform::ValueRef;

namespace {

constexpr int64_t kFirstRaiseMs = 1796054400000;  // 2026-12-01 00:00 China Standard Time
constexpr int64_t kPurchase = 2000;

const Value* findPlan(const Call& call) {
    const ValueRef plans = ValueRef(call.context.fixtures().demo("funds"))["plans"];
    const std::string productId = call.param("productId"), periodNo = call.param("periodNo");
    for (size_t i = 0; i < plans.size(); ++i) {
        const ValueRef plan = plans[i];
        if (plan["id"].stringValue() == productId && plan["periodNo"].stringValue() == periodNo)
            return plan.get();
    }
    return nullptr;
}

int64_t raiseStartMs(ValueRef plan) {
    const int64_t number = std::max<int64_t>(plan["periodNo"].integerValue(), 1);
    return kFirstRaiseMs + (number - 1) * 7 * kDayMs;
}

Reply introduction(Call& call) {
    const Value* plan = findPlan(call);
    if (!plan) return refused("该计划不存在");
    const ValueRef p(*plan);
    const int64_t days = std::max<int64_t>(p["period"].integerValue(), 1);
    const int64_t mjStart = raiseStartMs(p), mjEnd = mjStart + 2 * kDayMs;
    const int64_t fbStart = mjEnd + kDayMs, fbEnd = fbStart + (days - 1) * kDayMs;
    return ok(Value{{"productId", p["id"].copy()},
                    {"periodNo", p["periodNo"].copy()},
                    {"minBidAmount", p["minBidAmount"].stringValue()},
                    {"mjStart", formatDate(mjStart)},
                    {"mjEnd", formatDate(mjEnd)},
                    {"fbStart", formatDate(fbStart)},
                    {"fbEnd", formatDate(fbEnd)},
                    {"period", std::to_string(days)}});
}

Value buyers(ValueRef plan) {
    Value rows = Value::array();
    const int64_t sold = plan["amount"].integerValue() - plan["bidResidueValue"].integerValue();
    const int64_t count = std::max<int64_t>(sold, 0) / kPurchase;
    const int64_t start = raiseStartMs(plan);
    for (int64_t i = count - 1; i >= 0; --i) {
        // Spread over the raise period, with milliseconds as a real payment time has.
        const int64_t payTime = start + 9 * 3600 * 1000 + i * 37 * 60 * 1000 + 123;
        rows.push_back(Value{{"mobilePhone", maskMobile(std::to_string(13800000001LL + i))},
                             {"payTime", payTime},
                             {"amountCN", "2,000.00"}});
    }
    return rows;
}

Reply orderList(Call& call) {
    const Value* plan = findPlan(call);
    const Value rows = plan ? buyers(ValueRef(*plan)) : Value::array();
    const PageSlice slice = slicePage(rows, call.param("pageNum"), call.param("pageSize"));
    return Reply::json(envelope::msgPage(slice.rows, slice.totalPage));
}

}  // namespace

void addFundIntroductionRoutes(Router& router) {
    // Public: asked without a token and unsigned.
    router.add(api("fp/info/introduction.htm", Access::Open), introduction);
    router.add(api("fp/order/list.htm", Access::Open), orderList);
}

}  // namespace sandbox
