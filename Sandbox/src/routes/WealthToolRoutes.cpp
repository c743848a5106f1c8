// The wealth tool 鲸鲸宝: the product's figures, the income preview, the pre-pay check, the
// transfer gate, transfers out to the balance, the results of transfers in and out, the
// holding's assets with its daily income, its records, and the older one-step transfer in. A
// transfer in is an order of type "4" made and paid on the order paths (or placed and paid at
// once by "jjb/bid/bidConfirm.htm"); once paid it joins the user's holding (settleOrder). The
// holding is the ledger's: transfers in and the daily income, less transfers out, all of it
// transferable.
// The paths sign token, channel and version only, except the records (every field) and the
// one-step transfer in (unsigned).
#include <algorithm>
#include <map>
#include <vector>

#include "Sandbox/src/Catalogue.h"
#include "Sandbox/src/Secrets.h"
#include "Sandbox/src/routes/Records.h"
#include "Sandbox/src/routes/RouteHelpers.h"
#include "Sandbox/src/routes/Routes.h"

namespace sandbox {

using platform::Value;

namespace {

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

const WealthMovement* findMovement(const Ledger& ledger, int kind, const std::string& id) {
    for (const auto& movement : ledger.wealth) {
        if (!id.empty() && movement.kind == kind && movement.id == id) return &movement;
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
    return ok(Value{{"cashBalance", yuanNumber(user.ledger.balance())},
                    {"isRealNameVerified", user.certified ? 1 : 0},
                    {"isBankCardBind", user.card ? 1 : 0},
                    {"hasSetTradePwd", user.hasTradePassword() ? 1 : 0}});
}

Reply canTrade(Call& call) {
    const bool holds = call.user->ledger.wealthHolding() > 0;
    return ok(Value{{"canInto", 1},
                    {"canOut", holds ? 1 : 0},
                    {"intoMsg", ""},
                    {"outMsg", holds ? "" : "您暂无可转出的鲸鲸宝资产"}});
}

Reply available(Call& call) {
    const Fen held = call.user->ledger.wealthHolding();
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
    Ledger& ledger = user.ledger;
    if (*amount > ledger.wealthHolding()) return redeemRefused("转出金额超过可转出金额");
    if (ledger.balance() > kMaxAmount - *amount) return redeemRefused("转出后余额超出上限");
    const std::string recordId = "JO" + std::to_string(call.context.state().nextSerial());
    const int64_t now = call.context.nowMs();
    ledger.wealth.push_back(WealthMovement{recordId, now, WealthMovement::kOut, *amount, false});
    ledger.book(now, trade::kInvest, trade::kWealthOutText, "鲸鲸宝转出至余额", *amount);
    call.context.changed();
    return ok(Value{{"recordId", recordId}});
}

Reply inResult(Call& call) {
    User& user = *call.user;
    const std::string orderId = call.param("orderId");
    if (const WealthMovement* entry = findMovement(user.ledger, WealthMovement::kIn, orderId)) {
        const int64_t paidMs = entry->ms;
        const int64_t days = (call.context.nowMs() - paidMs) / kDayMs;
        return ok(Value{{"status", 1},
                        {"orderAmountCN", formatYuanGrouped(entry->amount)},
                        {"incomeStatus", days <= 0   ? 0
                                         : days == 1 ? 1
                                                     : 2},
                        {"payTimeCN", formatDateTime(paidMs)},
                        {"incomeTimeCN", formatDate(paidMs + kDayMs)},
                        {"receiveTimeCN", formatDate(paidMs + 2 * kDayMs)},
                        {"isFirstBidRedCashPacket", entry->firstInvestment ? "true" : "false"}});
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
    const WealthMovement* entry =
        findMovement(call.user->ledger, WealthMovement::kOut, call.param("recordId"));
    if (!entry) return refused("转出记录不存在");
    const std::string time = formatDateTime(entry->ms);
    // Transfers out reach the balance at once.
    return ok(Value{{"status", 1},
                    {"outAmount", formatYuan(entry->amount)},
                    {"createTimeCN", time},
                    {"stopTimeCN", time},
                    {"receivedTimeCN", time},
                    {"expectedTimeCN", time}});
}

// "MM-dd" of a day.
std::string monthDay(int64_t ms) {
    return formatDate(ms).substr(5);
}

// Yesterday's income, the holding and all its income, and the chart: the income of each of the
// last seven days, oldest first, then today's, which is credited at the coming midnight.
Reply assets(Call& call) {
    const Ledger& ledger = call.user->ledger;
    std::map<int64_t, Fen> incomeAt;  // by the midnight that credited it
    for (const auto& movement : ledger.wealth) {
        if (movement.kind == WealthMovement::kIncome) incomeAt[movement.ms] += movement.amount;
    }
    const int64_t now = call.context.nowMs();
    const int64_t today = chinaMidnight(now);
    const auto incomeOf = [&](int64_t daysAgo) {
        const auto found = incomeAt.find(today - (daysAgo - 1) * kDayMs);
        return found == incomeAt.end() ? Fen(0) : found->second;
    };
    Value list = Value::array();
    for (int64_t daysAgo = 7; daysAgo >= 1; --daysAgo)
        list.push_back(Value{{"dateTimeF", monthDay(now - daysAgo * kDayMs)},
                             {"incomeF", formatYuan(incomeOf(daysAgo))}});
    list.push_back(Value{{"dateTimeF", monthDay(now)}, {"incomeF", formatYuan(0)}});
    return ok(Value{{"yesterdayIncomeF", formatYuan(incomeOf(1))},
                    {"jjbAmountF", formatYuanGrouped(ledger.wealthHolding())},
                    {"interestAccumulativeF", formatYuanGrouped(ledger.wealthIncome())},
                    {"incomeList", list}});
}

// Every movement of the holding, newest first: transfers in (type 0), out (1) and the daily
// income (2, under the day it was earned), each with the holding after it.
Value movements(const Ledger& ledger) {
    std::vector<const WealthMovement*> all;
    for (const auto& movement : ledger.wealth) all.push_back(&movement);
    std::stable_sort(all.begin(), all.end(),
                     [](const WealthMovement* a, const WealthMovement* b) { return a->ms < b->ms; });
    Value rows = Value::array();
    Fen balance = 0;
    for (const WealthMovement* movement : all) {
        balance += movement->kind == WealthMovement::kOut ? -movement->amount : movement->amount;
        const int64_t day = movement->kind == WealthMovement::kIncome ? movement->ms - 1 : movement->ms;
        rows.push_back(Value{{"type", movement->kind},
                             {"amountCN", formatYuanGrouped(movement->amount)},
                             {"currentBalCN", formatYuanGrouped(balance)},
                             {"recordId", movement->id},
                             {"date", formatDate(day)}});
    }
    std::reverse(rows.begin(), rows.end());
    return rows;
}

// Ten movements a page, grouped by date within the page: a date cut by the page's end starts
// the next page again.
Reply records(Call& call) {
    const Ledger& ledger = call.user->ledger;
    const Value all = movements(ledger);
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
                    {"amountCN", formatYuanGrouped(ledger.wealthHolding())},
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
    if (*balancePart > user.ledger.balance()) return bidRefused("可用余额不足");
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
