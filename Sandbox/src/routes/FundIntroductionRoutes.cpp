// A fund plan period's introduction values and its buyers, both public, from the period's
// calendar and bids (FundPeriods.h).
#include <string>

#include "Sandbox/src/FundPeriods.h"
#include "Sandbox/src/routes/RouteHelpers.h"
#include "Sandbox/src/routes/Routes.h"

namespace sandbox {

using platform::Value;

namespace {

// The raise it is in or ran last (its second, when there is one) and its closed term.
Reply introduction(Call& call) {
    const auto period = findFundPeriod(call.context, call.param("productId"), call.param("periodNo"));
    if (!period) return refused("该计划不存在");
    const FundCalendar& calendar = period->calendar();
    const Value& entry = period->entry();
    return ok(Value{{"productId", entry.value("id", Value())},
                    {"periodNo", entry.value("periodNo", Value())},
                    {"minBidAmount", platform::ValueRef(entry)["minBidAmount"].stringValue()},
                    {"mjStart", formatDate(calendar.lastRaiseStartMs())},
                    {"mjEnd", formatDate(calendar.lastRaiseEndMs())},
                    {"fbStart", formatDate(calendar.termStartMs)},
                    {"fbEnd", formatDate(calendar.termEndMs)},
                    {"period", std::to_string(period->termDays())}});
}

// The period's bids, newest first: each buyer's masked number, pay time and amount.
Reply orderList(Call& call) {
    Value rows = Value::array();
    if (const auto period = findFundPeriod(call.context, call.param("productId"), call.param("periodNo"))) {
        for (const FundBid& bid : period->bids()) {
            rows.push_back(Value{{"mobilePhone", maskMobile(bid.mobile)},
                                 {"payTime", bid.payMs},
                                 {"amountCN", formatYuanGrouped(bid.amount)}});
        }
    }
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
