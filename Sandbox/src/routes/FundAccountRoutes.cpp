// The fund account: the user's fund orders in three lists, an order's income log, and
// redemption.
#include <algorithm>

#include "Sandbox/src/FundPeriods.h"
#include "Sandbox/src/Secrets.h"
#include "Sandbox/src/ledger/FundIncome.h"
#include "Sandbox/src/routes/RouteHelpers.h"
#include "Sandbox/src/routes/Routes.h"

namespace sandbox {

using platform::Value;

namespace {

// An order as the lists send it: where its period stands and whether it may be redeemed are its
// period's calendar's; a redemption is of the order's amount, its income paid apart.
Value listed(Context& context, const FundOrder& order) {
    const auto period = findFundPeriod(context, order.productId, order.periodNo);
    const bool redeemable = period && period->redeemable(order);
    // An order of a period the catalogue no longer has: its raise is over.
    const int outcome = period ? period->purchaseOutcome(order) : order.state == "failed" ? 3 : 2;
    Value row{{"orderId", order.orderId},
              {"productName", order.productName},
              {"productCode", order.productCode},
              {"period", order.period},
              {"yieldRate", order.yieldRate},
              {"amountCN", formatYuanGrouped(order.amount)},
              {"interestCN", formatYuanGrouped(order.interest)},
              {"productDetailStatus", period ? period->phase() : fundphase::kComing},
              {"isSuccess", outcome},
              {"canRepurchase", redeemable ? 1 : 0},
              {"payTime", order.payMs}};
    if (order.state == "redeemed") {
        row["repurchaseAmountCN"] = formatYuanGrouped(order.amount);
        row["repurchaseStatus"] = order.repurchaseStatus;
        row["repurchaseTime"] = order.repurchaseMs;
    }
    return row;
}

// One page of orders, newest first by `time`, in date groups: a date that goes on across pages
// is a group on each. `totalPage` is the last page's number (pages count from 0).
Reply groupedPage(Call& call, std::vector<const FundOrder*> orders, int64_t FundOrder::*time) {
    std::stable_sort(orders.begin(), orders.end(),
                     [time](const FundOrder* a, const FundOrder* b) { return a->*time > b->*time; });
    Value rows = Value::array();
    for (const FundOrder* order : orders) {
        Value row = listed(call.context, *order);
        row["_ms"] = order->*time;
        rows.push_back(std::move(row));
    }
    const PageSlice slice = slicePage(rows, call.param("pageNum"), call.param("pageSize"));
    Value groups = Value::array();
    for (auto row : slice.rows) {
        const std::string date = formatDate(row.value("_ms", int64_t(0)));
        row.erase("_ms");
        if (groups.empty() || groups.back()["date"] != date)
            groups.push_back({{"date", date}, {"list", Value::array()}});
        groups.back()["list"].push_back(std::move(row));
    }
    return Reply::json(envelope::msgPage(groups, std::max<int64_t>(0, slice.totalPage - 1)));
}

std::vector<const FundOrder*> ordersIn(const User& user, std::initializer_list<const char*> states) {
    std::vector<const FundOrder*> found;
    for (const auto& order : user.ledger.funds) {
        if (std::find(states.begin(), states.end(), order.state) != states.end()) found.push_back(&order);
    }
    return found;
}

Reply holdings(Call& call) {
    return groupedPage(call, ordersIn(*call.user, {"holding"}), &FundOrder::payMs);
}

Reply purchases(Call& call) {
    return groupedPage(call, ordersIn(*call.user, {"holding", "redeemed", "failed"}), &FundOrder::payMs);
}

Reply redemptions(Call& call) {
    return groupedPage(call, ordersIn(*call.user, {"redeemed"}), &FundOrder::repurchaseMs);
}

// The order's income log (FundIncome.h), newest first, each day named by its period's calendar.
Reply incomeLog(Call& call) {
    const FundOrder* order = call.user->ledger.findFund(call.param("orderId"));
    if (!order) return refused("订单不存在");
    const auto period = findFundPeriod(call.context, order->productId, order->periodNo);
    Value entries = Value::array();
    for (const FundIncomeDay& day :
         fundIncomeLog(*order, period ? period->calendar() : FundCalendar{}, call.context.nowMs())) {
        entries.push_back({{"dataTime", day.ms},
                           {"interest", formatYuan(day.interest)},
                           {"description", day.raising ? "募集期收益" : "封闭期收益"}});
    }
    const PageSlice slice = slicePage(entries, call.param("pageNum"), call.param("pageSize"));
    return Reply::json(envelope::msgPage(slice.rows, std::max<int64_t>(0, slice.totalPage - 1)));
}

// The redemption form's confirmation (FundPeriods.h).
Reply redeem(Call& call) {
    User& user = *call.user;
    if (!user.hasTradePassword()) return Reply::json(envelope::code(101, "请先设置交易密码"));
    if (!verifySecret(call.param("tradePwd"), user.tradePasswordHash))
        return Reply::json(envelope::code(101, "交易密码错误"));
    const FundOrder* order = redeemFundOrder(call.context, user, call.param("orderId"));
    if (!order) return refused("该订单暂不可赎回");
    call.context.changed();
    return ok(Value{{"createTime", order->repurchaseMs}, {"expectedTime", order->arrivalMs}});
}

}  // namespace

void addFundAccountRoutes(Router& router) {
    // The lists and the log are signed over every field they send; the redemption is not signed.
    const SignRule all = signAll({"1.0"});
    router.add(api("fp/order/hold.htm", Access::Login, all), holdings);
    router.add(api("fp/order/record.htm", Access::Login, all), purchases);
    router.add(api("fp/order/repurchase.htm", Access::Login, all), redemptions);
    router.add(api("fp/interest/log.htm", Access::Login, all), incomeLog);
    router.add(api("fp/repurchase.htm", Access::Login), redeem);
}

}  // namespace sandbox
