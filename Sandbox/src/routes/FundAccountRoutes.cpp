// The fund account: the user's fund orders in three lists, an order's income log, and
// redemption.
#include <algorithm>

#include "Sandbox/src/Secrets.h"
#include "Sandbox/src/routes/FundOrders.h"
#include "Sandbox/src/routes/RouteHelpers.h"
#include "Sandbox/src/routes/Routes.h"

namespace sandbox {

using platform::Value;

namespace {

// A redemption's money arrives within two days.
constexpr int64_t kArrivalDays = 2;

Fen fundOrderFen(const Value& order, const char* key) {
    return parseYuan(order.value(key, "0.00")).value_or(0);
}

// An order as the lists send it.
Value listed(const Value& order) {
    const Fen amount = fundOrderFen(order, "amount");
    const Fen interest = fundOrderFen(order, "interest");
    Value row{{"orderId", order.value("orderId", "")},
              {"productName", order.value("productName", "")},
              {"productCode", order.value("productCode", "")},
              {"period", order.value("period", 7)},
              {"yieldRate", order.value("yieldRate", "")},
              {"amountCN", formatYuanGrouped(amount)},
              {"interestCN", formatYuanGrouped(interest)},
              {"productDetailStatus", order.value("productDetailStatus", 1)},
              {"isSuccess", order.value("isSuccess", 2)},
              {"canRepurchase", order.value("state", "") == "holding" ? order.value("canRepurchase", 0) : 0},
              {"payTime", order.value("payMs", int64_t(0))}};
    if (order.value("state", "") == "redeemed") {
        row["repurchaseAmountCN"] = formatYuanGrouped(amount + interest);
        row["repurchaseStatus"] = order.value("repurchaseStatus", 0);
        row["repurchaseTime"] = order.value("repurchaseMs", int64_t(0));
    }
    return row;
}

// One page of orders, newest first by `timeKey`, in date groups: a date that goes on across
// pages is a group on each. `totalPage` is the last page's number (pages count from 0).
Reply groupedPage(Call& call, std::vector<Value> orders, const char* timeKey) {
    std::stable_sort(orders.begin(), orders.end(), [timeKey](const Value& a, const Value& b) {
        return a.value(timeKey, int64_t(0)) > b.value(timeKey, int64_t(0));
    });
    Value rows = Value::array();
    for (auto& order : orders) rows.push_back(std::move(order));
    const PageSlice slice = slicePage(rows, call.param("pageNum"), call.param("pageSize"));
    Value groups = Value::array();
    for (const auto& order : slice.rows) {
        const std::string date = formatDate(order.value(timeKey, int64_t(0)));
        if (groups.empty() || groups.back()["date"] != date)
            groups.push_back({{"date", date}, {"list", Value::array()}});
        groups.back()["list"].push_back(listed(order));
    }
    return Reply::json(envelope::msgPage(groups, std::max<int64_t>(0, slice.totalPage - 1)));
}

std::vector<Value> ordersIn(Context& context, User& user, std::initializer_list<const char*> states) {
    std::vector<Value> found;
    for (const auto& order : fundOrders(context, user)) {
        const std::string state = order.value("state", "");
        if (std::find(states.begin(), states.end(), state) != states.end()) found.push_back(order);
    }
    return found;
}

Reply holdings(Call& call) {
    return groupedPage(call, ordersIn(call.context, *call.user, {"holding"}), "payMs");
}

Reply purchases(Call& call) {
    return groupedPage(call, ordersIn(call.context, *call.user, {"holding", "redeemed", "record"}), "payMs");
}

Reply redemptions(Call& call) {
    return groupedPage(call, ordersIn(call.context, *call.user, {"redeemed"}), "repurchaseMs");
}

Value* findOrder(Context& context, User& user, const std::string& orderId) {
    for (auto& order : fundOrders(context, user)) {
        if (!orderId.empty() && order.value("orderId", "") == orderId) return &order;
    }
    return nullptr;
}

// The order's income, a day an entry from the day after its purchase, newest first; the
// order's income split exactly over its days.
Reply incomeLog(Call& call) {
    const Value* order = findOrder(call.context, *call.user, call.param("orderId"));
    if (!order) return refused("订单不存在");
    const int64_t days = order->value("logDays", int64_t(0));
    const Fen total = fundOrderFen(*order, "interest");
    const int64_t payMs = order->value("payMs", int64_t(0));
    Value entries = Value::array();
    for (int64_t day = days; day >= 1; --day) {
        const Fen share =
            total / std::max<int64_t>(days, 1) + (day == days ? total % std::max<int64_t>(days, 1) : 0);
        entries.push_back({{"dataTime", payMs + day * kDayMs},
                           {"interest", formatYuan(share)},
                           {"description", day <= 2 ? "募集期收益" : "封闭期收益"}});
    }
    const PageSlice slice = slicePage(entries, call.param("pageNum"), call.param("pageSize"));
    return Reply::json(envelope::msgPage(slice.rows, std::max<int64_t>(0, slice.totalPage - 1)));
}

Reply redeem(Call& call) {
    User& user = *call.user;
    if (!user.hasTradePassword()) return Reply::json(envelope::code(101, "请先设置交易密码"));
    if (!verifySecret(call.param("tradePwd"), user.tradePasswordHash))
        return Reply::json(envelope::code(101, "交易密码错误"));
    Value* order = findOrder(call.context, user, call.param("orderId"));
    if (!order || order->value("state", "") != "holding" || order->value("canRepurchase", 0) != 1)
        return refused("该订单暂不可赎回");
    const int64_t now = call.context.nowMs();
    (*order)["state"] = "redeemed";
    (*order)["canRepurchase"] = 0;
    (*order)["repurchaseMs"] = now;
    (*order)["repurchaseStatus"] = 0;
    call.context.changed();
    return ok(Value{{"createTime", now}, {"expectedTime", now + kArrivalDays * kDayMs}});
}

}  // namespace

Value& fundOrders(Context& context, User& user) {
    if (user.records.is_object() && user.records.contains("fundOrders")) return user.recordList("fundOrders");
    Value& orders = user.recordList("fundOrders");
    const Value& demo = context.fixtures().demo("fund-orders");
    const Value seeds = demo.is_object()
                            ? demo.value("orders", Value::object()).value(user.mobile, Value::array())
                            : Value::array();
    const int64_t now = context.nowMs();
    for (const auto& seed : seeds) {
        Value order = seed;
        order["payMs"] = now - seed.value("payDaysAgo", int64_t(0)) * kDayMs;
        if (seed.contains("repurchaseDaysAgo"))
            order["repurchaseMs"] = now - seed.value("repurchaseDaysAgo", int64_t(0)) * kDayMs;
        order.erase("payDaysAgo");
        order.erase("repurchaseDaysAgo");
        orders.push_back(std::move(order));
    }
    context.changed();
    return orders;
}

void addFundHolding(Context& context, User& user, Value order) {
    order["state"] = "holding";
    order["payMs"] = context.nowMs();
    if (!order.contains("productDetailStatus")) order["productDetailStatus"] = 1;
    if (!order.contains("isSuccess")) order["isSuccess"] = 1;
    if (!order.contains("canRepurchase")) order["canRepurchase"] = 1;
    if (!order.contains("interest")) order["interest"] = "0.00";
    fundOrders(context, user).push_back(std::move(order));
    context.changed();
}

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
