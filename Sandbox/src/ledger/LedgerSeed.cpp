#include "Sandbox/src/ledger/LedgerSeed.h"

#include <algorithm>

#include "Sandbox/src/ChinaTime.h"
#include "Sandbox/src/FundPeriods.h"
#include "Sandbox/src/ledger/ClaimHoldings.h"
#include "Sandbox/src/ledger/Settlement.h"
#include "Sandbox/src/ledger/UserSettlement.h"

namespace sandbox {

using platform::Value;
using platform::ValueRef;

namespace {

// A failed bid's money comes back this many days after the bid.
constexpr int64_t kRefundDays = 3;
// A period received late came in this many days after it fell due.
constexpr int64_t kLateDays = 3;

struct CashLine {
    int64_t ms;
    int tradeType;
    std::string typeText;
    std::string desc;
    Fen amount;
};

Fen seedYuan(const Value& json, const char* key) {
    const Value amount = json.value(key, Value("0"));
    return parseYuan(amount.is_string() ? amount.get<std::string>() : amount.dump()).value_or(0);
}

bool seedLists(const Value& json, const char* key, int number) {
    const Value list = json.value(key, Value::array());
    return std::find(list.begin(), list.end(), Value(number)) != list.end();
}

// The event's time: `daysAgo` days before now, at its time of day `at` when given.
int64_t eventMs(const Value& event, int64_t nowMs) {
    const int64_t ms = nowMs - event.value("daysAgo", int64_t(0)) * kDayMs;
    return event.contains("at") ? atTimeOfDay(ms, event.value("at", "")) : ms;
}

// The promotions' times, counted from today like the rest of the history: {"$daysAgo": N} is
// the China midnight N days before today's in milliseconds (N below 0: days ahead), and
// {"$dateDaysAgo": N} that day's date ("2026-12-01").
Value seedTimes(const Value& value, int64_t nowMs) {
    if (value.is_array()) {
        Value copy = Value::array();
        for (const auto& element : value) copy.push_back(seedTimes(element, nowMs));
        return copy;
    }
    if (!value.is_object()) return value;
    if (value.size() == 1 && value.begin().value().is_number_integer()) {
        const int64_t day = chinaMidnight(nowMs) - value.begin().value().get<int64_t>() * kDayMs;
        if (value.contains("$daysAgo")) return day;
        if (value.contains("$dateDaysAgo")) return formatDate(day);
    }
    Value copy = Value::object();
    for (const auto& [key, element] : value.items()) copy[key] = seedTimes(element, nowMs);
    return copy;
}

ClaimTerms seedTerms(Context& context, const Value& bid) {
    if (const auto claim = findClaimBySn(context, bid.value("claimSn", ""))) return claimTerms(*claim);
    return ClaimTerms{bid.value("rate", "0"), bid.value("bonusRate", "0"), bid.value("term", 0),
                      bid.value("unit", "month") == "day", bid.value("method", "")};
}

// A bid of the demo history: the holding, what it took from the balance and what it brought
// back (its periods that fell due, or the refund of a failed bid).
void seedBid(Context& context, Ledger& ledger, const Value& bid, int64_t bidMs, int64_t nowMs,
             std::vector<CashLine>& cash) {
    ClaimHolding holding;
    holding.detailId = bid.value("detailId", int64_t(0));
    holding.orderId = bid.value("orderId", "");
    holding.claimSn = bid.value("claimSn", "");
    const auto catalogued = findClaimBySn(context, holding.claimSn);
    holding.title = bid.value("title", catalogued ? catalogued->entry().value("titleDisName", "") : "");
    holding.claimType = bid.value("claimType", catalogued ? catalogued->entry().value("type", 1) : 1);
    holding.claimStatus = bid.value("claimStatus", holding.claimType == 2 ? 8 : 6);
    holding.principal = seedYuan(bid, "amount");
    holding.bidMs = bidMs;
    const bool failed = bid.value("outcome", "") == "failed";
    holding.status = failed ? BidStatus::Failed : BidStatus::Repaying;
    ClaimHolding& added = addClaimHolding(ledger, seedTerms(context, bid), std::move(holding));
    cash.push_back({bidMs, trade::kInvest, trade::kInvestText, added.title, -added.principal});
    if (failed) {
        added.plan.clear();
        cash.push_back({bidMs + kRefundDays * kDayMs, trade::kInvest, "流标", added.title, added.principal});
        return;
    }
    for (auto& period : added.plan) {
        if (period.dueMs > nowMs) continue;
        if (seedLists(bid, "overdue", period.periodNo)) {
            period.status = ReceiptPeriod::kOverdue;
            continue;
        }
        const bool late = seedLists(bid, "late", period.periodNo);
        period.status = late ? ReceiptPeriod::kReceivedLate : ReceiptPeriod::kReceived;
        period.receivedMs = period.dueMs + (late ? kLateDays * kDayMs : 0);
        if (period.receivedMs > nowMs) {
            period.status = ReceiptPeriod::kOverdue;
            period.receivedMs = 0;
            continue;
        }
        cash.push_back(
            {period.receivedMs, trade::kRepayment, trade::kRepaymentText, added.title, period.amount()});
    }
    if (!added.nextDue()) added.status = BidStatus::Finished;
}

// A withdrawal of the demo history: out of the balance when it was applied for, then paid out
// by the payment service and on the card on the day the rule gives (WithdrawalArrival.h).
void seedWithdrawal(Ledger& ledger, const Value& event, int64_t appliedMs, int64_t nowMs,
                    std::vector<CashLine>& cash) {
    WithdrawalEntry withdrawal;
    withdrawal.exchangeId = event.value("exchangeId", "");
    withdrawal.amount = seedYuan(event, "withdraw");
    withdrawal.fee = kWithdrawalFee;
    withdrawal.appliedMs = appliedMs;
    if (appliedMs + kWithdrawalProcessingMs <= nowMs)
        finishWithdrawal(ledger, withdrawal, appliedMs + kWithdrawalProcessingMs);
    ledger.withdrawals.push_back(withdrawal);
    cash.push_back({appliedMs, trade::kWithdraw, "提现", event.value("desc", ""), -withdrawal.amount});
}

// The fund plan period of the catalogue (data/demo/funds.json) that sells `productCode`.
Value fundPlanOf(const Context& context, const std::string& productCode) {
    for (const auto& plan : context.fixtures().demo("funds").value("plans", Value::array())) {
        if (plan.value("productCode", "") == productCode) return plan;
    }
    return Value::object();
}

// A fund order of the demo history as it was bought: of the period of the catalogue that sells
// its product code, whose name, term and rate it takes, paid `payDaysAgo` days back at 10:30, and
// redeemed by its holder `repurchaseDaysAgo` days back at 15:00 when its state is "redeemed" (at
// those times the history reads the same all day).
FundOrder boughtFundOrder(const Context& context, const Value& seed, int64_t nowMs) {
    FundOrder order;
    order.orderId = seed.value("orderId", "");
    order.productCode = seed.value("productCode", "");
    const Value plan = fundPlanOf(context, order.productCode);
    const ValueRef planRef(plan);
    order.productId = planRef["id"].stringValue();
    order.periodNo = planRef["periodNo"].stringValue();
    order.productName = plan.value("productName", "");
    order.period = plan.value("period", int64_t(7));
    order.yieldRate = plan.value("yieldRate", "");
    order.amount = seedYuan(seed, "amount");
    order.payMs = atTimeOfDay(nowMs - seed.value("payDaysAgo", int64_t(1)) * kDayMs, "10:30:00");
    order.state = seed.value("state", "holding");
    if (order.state == "redeemed") {
        const int64_t redeemedMs =
            atTimeOfDay(nowMs - seed.value("repurchaseDaysAgo", int64_t(1)) * kDayMs, "15:00:00");
        redeemFund(order, redeemedMs, redeemedMs + kFundRedemptionArrivalDays * kDayMs);
    }
    return order;
}

// A fund order of the demo history with what its period's calendar made of it, as the
// settlement would have: a holding of a period whose term ended was redeemed at its end, its
// income is what it earned, and a redemption's money that arrived is in the balance.
void seedFund(Context& context, Ledger& ledger, const Value& seed, int64_t nowMs,
              std::vector<CashLine>& cash) {
    FundOrder order = boughtFundOrder(context, seed, nowMs);
    if (order.state == "failed") {
        // The payment did not go through: no money moved.
        ledger.funds.push_back(order);
        return;
    }
    if (const auto period = findFundPeriod(context, order.productId, order.periodNo))
        settleFundOrder(order, period->calendar(), nowMs);
    cash.push_back({order.payMs, trade::kInvest, trade::kInvestText, order.productName, -order.amount});
    if (order.state == "redeemed" && order.arrivalMs <= nowMs) {
        order.repurchaseStatus = 1;
        for (const auto& line : fundArrivalLines(order))
            cash.push_back(
                {order.arrivalMs, trade::kRepayment, line.typeText, order.productName, line.amount});
    }
    ledger.funds.push_back(order);
}

Ledger seedLedger(Context& context, const Value& seed, int64_t nowMs) {
    Ledger ledger;
    std::vector<CashLine> cash;
    const Value history = seed.value("events", Value::array());
    std::vector<Value> events(history.begin(), history.end());
    std::stable_sort(events.begin(), events.end(), [nowMs](const Value& a, const Value& b) {
        return eventMs(a, nowMs) < eventMs(b, nowMs);
    });
    for (const auto& event : events) {
        const int64_t ms = eventMs(event, nowMs);
        const std::string desc = event.value("desc", "");
        if (event.contains("recharge")) {
            cash.push_back({ms, trade::kRecharge, "充值", desc.empty() ? "网银充值" : desc,
                            seedYuan(event, "recharge")});
        } else if (event.contains("withdraw")) {
            seedWithdrawal(ledger, event, ms, nowMs, cash);
        } else if (event.contains("reward")) {
            cash.push_back({ms, trade::kReward, "红包", desc, seedYuan(event, "reward")});
        } else if (event.contains("bid")) {
            seedBid(context, ledger, event["bid"], ms, nowMs, cash);
        } else if (event.contains("wealthIn")) {
            const Fen amount = seedYuan(event, "wealthIn");
            ledger.wealth.push_back(WealthMovement{event.value("orderId", ""), ms, WealthMovement::kIn,
                                                   amount, ledger.wealth.empty()});
            cash.push_back({ms, trade::kInvest, trade::kWealthInText, "转入鲸鲸宝", -amount});
        } else if (event.contains("fund")) {
            seedFund(context, ledger, event["fund"], nowMs, cash);
        }
    }
    // The wealth tool's daily income, from the day of the first transfer in up to today, as the
    // settlement credits it on every later day.
    if (!ledger.wealth.empty()) {
        const auto first =
            std::min_element(ledger.wealth.begin(), ledger.wealth.end(),
                             [](const WealthMovement& a, const WealthMovement& b) { return a.ms < b.ms; });
        ledger.wealthIncomeUntilMs = chinaMidnight(first->ms);
        creditWealthIncome(ledger, nowMs, wealthRate(context));
    }
    std::stable_sort(ledger.wealth.begin(), ledger.wealth.end(),
                     [](const WealthMovement& a, const WealthMovement& b) { return a.ms < b.ms; });
    ledger.wealthIncomeUntilMs = chinaMidnight(nowMs);
    std::stable_sort(cash.begin(), cash.end(),
                     [](const CashLine& a, const CashLine& b) { return a.ms < b.ms; });
    for (auto& line : cash) ledger.book(line.ms, line.tradeType, line.typeText, line.desc, line.amount);
    for (const char* list : {"coupons", "redPackets", "sharePackets", "ecoupons"}) {
        const Value& records = seed.value(list, Value::array());
        Value& target = std::string(list) == "coupons"        ? ledger.coupons
                        : std::string(list) == "redPackets"   ? ledger.redPackets
                        : std::string(list) == "sharePackets" ? ledger.sharePackets
                                                              : ledger.eCoupons;
        target = records.is_array() ? seedTimes(records, nowMs) : Value::array();
    }
    return ledger;
}

}  // namespace

void resetToDemo(Context& context) {
    State& state = context.state();
    const Value& users = context.fixtures().demo("users");
    state.reset(users);
    const Value& seeds = context.fixtures().demo("ledgers");
    const int64_t now = context.nowMs();
    const auto seedOf = [&](const User& user) {
        return seeds.is_object() ? seeds.value(user.mobile, Value::object()) : Value::object();
    };
    // Every user's fund orders first, as bought: they are bids of their periods, whose calendars
    // (whether a second raise followed) the ledgers are then booked by.
    for (User* user : state.users()) {
        for (const auto& event : seedOf(*user).value("events", Value::array()))
            if (event.contains("fund"))
                user->ledger.funds.push_back(boughtFundOrder(context, event["fund"], now));
    }
    for (const auto& entry : users.is_array() ? users : Value::array()) {
        User* user = state.findUserByMobile(entry.value("mobile", ""));
        if (!user) continue;
        user->ledger = seedLedger(context, seedOf(*user), now);
    }
}

}  // namespace sandbox
