// The wealth tool 鲸鲸宝: the product's figures, the income preview, the pre-pay check, the
// transfer gate, transfers out to the balance, the results of transfers in and out, the
// holding's assets with its daily income, its records, and the older one-step transfer in. A
// transfer in is an order of type "4" made and paid on the order paths (or placed and paid at
// once by "jjb/bid/bidConfirm.htm"); once paid it joins the user's holding (creditWealthTool).
// The paths sign token, channel and version only, except the records (every field) and the
// one-step transfer in (unsigned).
#include "Sandbox/src/routes/WealthTool.h"

#include <algorithm>
#include <vector>

#include "Sandbox/src/Catalogue.h"
#include "Sandbox/src/Secrets.h"
#include "Sandbox/src/routes/Records.h"
#include "Sandbox/src/routes/RouteHelpers.h"
#include "Sandbox/src/routes/Routes.h"

namespace sandbox {

using platform::Value;

namespace {

constexpr const char* kIns = "jjbIns";
constexpr const char* kOuts = "jjbOuts";

const Value& wealthData(const Context& context) {
    return context.fixtures().demo("jjb");
}

std::string productText(const Context& context, const char* key, const char* fallback) {
    const Value& product = wealthData(context).value("product", Value::object());
    return product.value(key, std::string(fallback));
}

Fen productYuan(const Context& context, const char* key, const char* fallback) {
    return parseYuan(productText(context, key, fallback)).value_or(0);
}

std::string yieldRate(const Context& context) {
    return context.fixtures().demo("products").value("jjb", Value::object()).value("yieldRate", "0");
}

Fen transferFen(const Value& entry) {
    return entry.value("amount", Fen(0));
}

// The user's transfers, started from the demo data the first time they are needed.
Value& transfers(Context& context, User& user, const char* kind) {
    if (!user.records.is_object() || !user.records.contains(kIns)) {
        Value& ins = user.recordList(kIns);
        user.recordList(kOuts);
        const Value& seeds =
            wealthData(context).value("holdings", Value::object()).value(user.mobile, Value::array());
        for (const auto& seed : seeds) {
            const int64_t daysAgo = seed.value("daysAgo", int64_t(0));
            ins.push_back(Value{{"orderId", seed.value("orderId", "")},
                                {"amount", parseYuan(seed.value("amount", "0")).value_or(0)},
                                {"paidMs", context.nowMs() - daysAgo * kDayMs},
                                {"first", ins.empty()}});
        }
        context.changed();
    }
    return user.recordList(kind);
}

Fen holding(Context& context, User& user) {
    Fen total = 0;
    for (const auto& entry : transfers(context, user, kIns)) total += transferFen(entry);
    for (const auto& entry : transfers(context, user, kOuts)) total -= transferFen(entry);
    return total;
}

const Value* findEntry(const Value& list, const char* key, const std::string& id) {
    for (const auto& entry : list) {
        if (!id.empty() && entry.value(key, "") == id) return &entry;
    }
    return nullptr;
}

// A refusal of the redemption: its text in `info` inside `msg`.
Reply redeemRefused(const std::string& info) {
    return Reply::json(Value{{"success", 0}, {"msg", Value{{"info", info}}}});
}

Reply product(Call& call) {
    const Fen minimum = productYuan(call.context, "minBidAmount", "100");
    const Fen step = productYuan(call.context, "stepAmount", "1");
    return ok(Value{{"yieldRate", decimalNumber(yieldRate(call.context))},
                    {"orderCountCN", productText(call.context, "orderCountCN", "0")},
                    {"totalAmountCN", formatYuanGrouped(productYuan(call.context, "totalAmountBase", "0"))},
                    {"minBidAmountCN", formatYuan(minimum)},
                    {"stepAmountCN", formatYuan(step)},
                    {"calcDate", formatDate(call.context.nowMs() + kDayMs)},
                    {"minBidAmount", yuanNumber(minimum)},
                    {"stepAmount", yuanNumber(step)}});
}

Reply interest(Call& call) {
    const auto amount = parseYuan(call.param("amount"));
    if (!amount || *amount <= 0) return refused("请输入正确的金额");
    const int64_t rate = parseRate(yieldRate(call.context)).value_or(0);
    return ok(Value{{"interest", formatYuan(yearlyInterest(*amount, rate, 1, 365))}});
}

Reply prepay(Call& call) {
    const User& user = *call.user;
    return ok(Value{{"cashBalance", yuanNumber(user.balance)},
                    {"isRealNameVerified", user.certified ? 1 : 0},
                    {"isBankCardBind", user.card ? 1 : 0},
                    {"hasSetTradePwd", user.hasTradePassword() ? 1 : 0}});
}

Reply canTrade(Call& call) {
    const bool holds = holding(call.context, *call.user) > 0;
    return ok(Value{{"canInto", 1},
                    {"canOut", holds ? 1 : 0},
                    {"intoMsg", ""},
                    {"outMsg", holds ? "" : "您暂无可转出的鲸鲸宝资产"}});
}

Reply available(Call& call) {
    const Fen held = holding(call.context, *call.user);
    return ok(Value{{"amountCanOut", yuanNumber(held)},
                    {"amountCanOutCN", formatYuanGrouped(held)},
                    {"amountTotalCN", formatYuanGrouped(held)}});
}

Reply jjbRedeem(Call& call) {
    User& user = *call.user;
    if (!user.hasTradePassword()) return redeemRefused("请先设置交易密码");
    if (!verifySecret(call.param("tradePassword"), user.tradePasswordHash))
        return redeemRefused("交易密码错误");
    const auto amount = parseYuan(call.param("amountOut"));
    if (!amount || *amount <= 0) return redeemRefused("请输入正确的转出金额");
    if (*amount > holding(call.context, user)) return redeemRefused("转出金额超过可转出金额");
    if (user.balance > kMaxAmount - *amount) return redeemRefused("转出后余额超出上限");
    const std::string recordId = "JO" + std::to_string(call.context.state().nextSerial());
    transfers(call.context, user, kOuts)
        .push_back(Value{{"recordId", recordId}, {"amount", *amount}, {"createdMs", call.context.nowMs()}});
    user.balance += *amount;
    addTradeLog(user, call.context, trade::kInvest, "鲸鲸宝转出", "鲸鲸宝转出至余额", *amount);
    call.context.changed();
    return ok(Value{{"recordId", recordId}});
}

Reply inResult(Call& call) {
    User& user = *call.user;
    const std::string orderId = call.param("orderId");
    const Value& ins = transfers(call.context, user, kIns);
    if (const Value* entry = findEntry(ins, "orderId", orderId)) {
        const int64_t paidMs = entry->value("paidMs", int64_t(0));
        const int64_t days = (call.context.nowMs() - paidMs) / kDayMs;
        return ok(Value{{"status", 1},
                        {"orderAmountCN", formatYuanGrouped(transferFen(*entry))},
                        {"incomeStatus", days <= 0   ? 0
                                         : days == 1 ? 1
                                                     : 2},
                        {"payTimeCN", formatDateTime(paidMs)},
                        {"incomeTimeCN", formatDate(paidMs + kDayMs)},
                        {"receiveTimeCN", formatDate(paidMs + 2 * kDayMs)},
                        {"isFirstBidRedCashPacket", entry->value("first", false) ? "true" : "false"}});
    }
    const Order* order = call.context.state().findOrder(orderId);
    if (!order || order->userId != user.id || order->orderType != "4") return refused("订单不存在");
    // Paid orders are in the holding; what is left waits for its payment or was given up.
    return ok(Value{{"status", order->status == "unpaid" ? 0 : 2},
                    {"orderAmountCN", formatYuanGrouped(order->amount)},
                    {"incomeStatus", 0},
                    {"isFirstBidRedCashPacket", "false"}});
}

Reply outResult(Call& call) {
    const Value& outs = transfers(call.context, *call.user, kOuts);
    const Value* entry = findEntry(outs, "recordId", call.param("recordId"));
    if (!entry) return refused("转出记录不存在");
    const std::string time = formatDateTime(entry->value("createdMs", int64_t(0)));
    // Transfers out reach the balance at once.
    return ok(Value{{"status", 1},
                    {"outAmount", formatYuan(transferFen(*entry))},
                    {"createTimeCN", time},
                    {"stopTimeCN", time},
                    {"receivedTimeCN", time},
                    {"expectedTimeCN", time}});
}

// The daily income of the demo holding, yesterday first (data/demo/jjb.json "dailyIncome").
std::vector<Fen> dailyIncome(const Context& context, const User& user) {
    std::vector<Fen> days;
    const Value& list =
        wealthData(context).value("dailyIncome", Value::object()).value(user.mobile, Value::array());
    for (const auto& entry : list) days.push_back(parseYuan(entry.get<std::string>()).value_or(0));
    return days;
}

// "MM-dd" of a day.
std::string monthDay(int64_t ms) {
    return formatDate(ms).substr(5);
}

Reply assets(Call& call) {
    User& user = *call.user;
    const std::vector<Fen> days = dailyIncome(call.context, user);
    Fen income = 0;
    for (const Fen day : days) income += day;
    // The last seven days, oldest first, and today's entry, which is settled tomorrow.
    Value list = Value::array();
    const int64_t now = call.context.nowMs();
    for (int64_t daysAgo = 7; daysAgo >= 1; --daysAgo) {
        const Fen day = size_t(daysAgo) <= days.size() ? days[size_t(daysAgo - 1)] : 0;
        list.push_back(Value{{"dateTimeF", monthDay(now - daysAgo * kDayMs)}, {"incomeF", formatYuan(day)}});
    }
    list.push_back(Value{{"dateTimeF", monthDay(now)}, {"incomeF", formatYuan(0)}});
    return ok(Value{{"yesterdayIncomeF", formatYuan(days.empty() ? 0 : days.front())},
                    {"jjbAmountF", formatYuanGrouped(holding(call.context, user) + income)},
                    {"interestAccumulativeF", formatYuanGrouped(income)},
                    {"incomeList", list}});
}

// Every movement of the holding, newest first: transfers in (type 0), out (1) and the daily
// income (2), each with the balance after it; `balance` becomes the balance after them all.
Value movements(Context& context, User& user, Fen& balance) {
    struct Movement {
        int64_t ms;
        int type;
        Fen amount;
        std::string id;
    };
    std::vector<Movement> all;
    for (const auto& entry : transfers(context, user, kIns))
        all.push_back({entry.value("paidMs", int64_t(0)), 0, transferFen(entry), entry.value("orderId", "")});
    for (const auto& entry : transfers(context, user, kOuts))
        all.push_back(
            {entry.value("createdMs", int64_t(0)), 1, transferFen(entry), entry.value("recordId", "")});
    const std::vector<Fen> days = dailyIncome(context, user);
    // A day's income is credited as the day ends, after that day's transfers.
    for (size_t i = 0; i < days.size(); ++i) {
        const int64_t daysAgo = int64_t(i) + 1;
        all.push_back({context.nowMs() - daysAgo * kDayMs + 1, 2, days[i], "JS" + std::to_string(daysAgo)});
    }
    std::stable_sort(all.begin(), all.end(),
                     [](const Movement& a, const Movement& b) { return a.ms < b.ms; });
    Value rows = Value::array();
    balance = 0;
    for (const auto& movement : all) {
        balance += movement.type == 1 ? -movement.amount : movement.amount;
        rows.push_back(Value{{"type", movement.type},
                             {"amountCN", formatYuanGrouped(movement.amount)},
                             {"currentBalCN", formatYuanGrouped(balance)},
                             {"recordId", movement.id},
                             {"date", formatDate(movement.ms)}});
    }
    std::reverse(rows.begin(), rows.end());
    return rows;
}

// Ten movements a page, grouped by date within the page: a date cut by the page's end starts
// the next page again.
Reply records(Call& call) {
    User& user = *call.user;
    Fen balance = 0;
    const Value all = movements(call.context, user, balance);
    const PageSlice slice = slicePage(all, call.param("pageNum"), call.param("pageSize"));
    Value sections = Value::array();
    for (auto row : slice.rows) {
        const std::string date = row.value("date", "");
        row.erase("date");
        if (sections.empty() || sections.back().value("date", "") != date)
            sections.push_back(Value{{"date", date}, {"list", Value::array()}});
        sections.back()["list"].push_back(std::move(row));
    }
    return ok(Value{{"page", Value{{"totalPage", slice.totalPage}}},
                    {"amountCN", formatYuanGrouped(balance)},
                    {"data", sections}});
}

Reply bidRefused(const std::string& errMsg) {
    return Reply::json(Value{{"success", 0}, {"msg", Value{{"errMsg", errMsg}}}});
}

// The older one-step transfer in: places the order and pays its balance part at once; a card
// part goes to the web cashier with the order's id and type.
Reply jjbBidConfirm(Call& call) {
    User& user = *call.user;
    if (!user.hasTradePassword()) return bidRefused("请先设置交易密码");
    if (!verifySecret(call.param("tradePassword"), user.tradePasswordHash)) return bidRefused("交易密码错误");
    const auto amount = parseYuan(call.param("bidAmount"));
    if (!amount || *amount <= 0) return bidRefused("请输入正确的转入金额");
    const auto balancePart = parseYuan(call.param("accountValue"));
    const auto cardPart = parseYuan(call.param("bankcardValue"));
    if (!balancePart || !cardPart || *balancePart < 0 || *cardPart < 0) return bidRefused("金额格式不正确");
    if (*balancePart + *cardPart != *amount) return bidRefused("支付金额与订单金额不符");
    if (*balancePart > user.balance) return bidRefused("可用余额不足");
    if (*cardPart > 0 && !user.card && call.param("bankCardNo").empty()) return bidRefused("请输入银行卡号");
    Order order;
    order.userId = user.id;
    order.orderType = "4";
    order.productId = "jjb";
    order.amount = *amount;
    order.payAmount = *amount;
    order.balancePart = *balancePart;
    order.cardPart = *cardPart;
    Order& stored = call.context.state().addOrder(order);
    if (*cardPart > 0) {
        call.context.changed();
        return ok(Value{{"orderId", stored.id}, {"orderType", "4"}, {"toLianLian", true}});
    }
    settleOrder(call.context, user, stored);
    call.context.changed();
    return ok(Value{{"orderId", stored.id}, {"toLianLian", false}});
}

}  // namespace

Fen wealthToolHolding(Context& context, User& user) {
    return holding(context, user);
}

Fen wealthToolIncome(Context& context, User& user) {
    Fen income = 0;
    for (const Fen day : dailyIncome(context, user)) income += day;
    return income;
}

void creditWealthTool(Context& context, User& user, const Order& order) {
    Value& ins = transfers(context, user, kIns);
    if (findEntry(ins, "orderId", order.id)) return;
    ins.push_back(Value{{"orderId", order.id},
                        {"amount", order.amount},
                        {"paidMs", context.nowMs()},
                        {"first", isFirstInvestment(user, order)}});
    context.changed();
}

void addWealthRoutes(Router& router) {
    const SignRule common = signCommonOnly({"1.0"});
    router.add(api("jjb/into.htm", Access::AnyToken, common), product);
    router.add(api("jjb/calcInterest.htm", Access::AnyToken, common), interest);
    router.add(api("jjb/pay.htm", Access::Login, common), prepay);
    router.add(api("jjb/canTrade.htm", Access::Login, common), canTrade);
    router.add(api("jjb/product/redirectToredeem.htm", Access::Login, common), available);
    router.add(api("jjb/product/redeem.htm", Access::Login, common), jjbRedeem);
    router.add(api("jjb/payReturn.htm", Access::Login, common), inResult);
    router.add(api("jjb/outRecord.htm", Access::Login, common), outResult);
    router.add(api("user/jjbAsset.htm", Access::Login, common), assets);
    router.add(api("jjb/queryRecord.htm", Access::Login, signAll({"1.0"})), records);
    router.add(api("jjb/bid/bidConfirm.htm", Access::Login), jjbBidConfirm);
}

}  // namespace sandbox
