// The ledger in the state file ("state.json"): amounts in fen, times in milliseconds.
#include "Sandbox/src/ledger/Ledger.h"
#include "Sandbox/src/ledger/WithdrawalArrival.h"

namespace sandbox {

using platform::Value;

namespace {

// Hands back the key's array, or a shared static empty array when the key is missing or not an
// array. A reference can be returned either way, and the range-for loops in fromJson simply skip
// an absent list.
const Value& listIn(const Value& json, const char* key) {
    static const Value kNone = Value::array();
    return json.contains(key) && json[key].is_array() ? json[key] : kNone;
}

// The keys written here must match those periodFrom reads. Renaming one side alone would reset
// that field to its default on the next load.
Value periodJson(const ReceiptPeriod& period) {
    return Value{{"periodNo", period.periodNo},    {"dueMs", period.dueMs},   {"principal", period.principal},
                 {"interest", period.interest},    {"reward", period.reward}, {"status", period.status},
                 {"receivedMs", period.receivedMs}};
}

// Missing fields fall back to 0, and status falls back to kDue, so a bare period reads as not yet
// received.
ReceiptPeriod periodFrom(const Value& json) {
    ReceiptPeriod period;
    period.periodNo = json.value("periodNo", 0);
    period.dueMs = json.value("dueMs", int64_t(0));
    period.principal = json.value("principal", Fen(0));
    period.interest = json.value("interest", Fen(0));
    period.reward = json.value("reward", Fen(0));
    period.status = json.value("status", ReceiptPeriod::kDue);
    period.receivedMs = json.value("receivedMs", int64_t(0));
    return period;
}

// The bid status is stored as its enum number (1 to 4), and claimFrom casts it back.
Value claimJson(const ClaimHolding& claim) {
    Value plan = Value::array();
    for (const auto& period : claim.plan) plan.push_back(periodJson(period));
    return Value{{"detailId", claim.detailId},     {"orderId", claim.orderId},
                 {"claimSn", claim.claimSn},       {"title", claim.title},
                 {"claimType", claim.claimType},   {"claimStatus", claim.claimStatus},
                 {"yieldRate", claim.yieldRate},   {"term", claim.term},
                 {"termInDays", claim.termInDays}, {"repaymentMethod", claim.repaymentMethod},
                 {"principal", claim.principal},   {"bidMs", claim.bidMs},
                 {"status", int(claim.status)},    {"plan", std::move(plan)}};
}

// The defaults repeat ClaimHolding's own field defaults: claimType 1, claimStatus 6 and status
// Repaying. A missing field therefore reads the same as a holding built in code.
ClaimHolding claimFrom(const Value& json) {
    ClaimHolding claim;
    claim.detailId = json.value("detailId", int64_t(0));
    claim.orderId = json.value("orderId", "");
    claim.claimSn = json.value("claimSn", "");
    claim.title = json.value("title", "");
    claim.claimType = json.value("claimType", 1);
    claim.claimStatus = json.value("claimStatus", 6);
    claim.yieldRate = json.value("yieldRate", "");
    claim.term = json.value("term", 0);
    claim.termInDays = json.value("termInDays", false);
    claim.repaymentMethod = json.value("repaymentMethod", "");
    claim.principal = json.value("principal", Fen(0));
    claim.bidMs = json.value("bidMs", int64_t(0));
    claim.status = BidStatus(json.value("status", int(BidStatus::Repaying)));
    // Periods keep their file order, which nextDue and progressPercent rely on as the plan's
    // order.
    for (const auto& period : listIn(json, "plan")) claim.plan.push_back(periodFrom(period));
    return claim;
}

Value fundJson(const FundOrder& order) {
    return Value{{"state", order.state},
                 {"orderId", order.orderId},
                 {"productId", order.productId},
                 {"periodNo", order.periodNo},
                 {"productName", order.productName},
                 {"productCode", order.productCode},
                 {"period", order.period},
                 {"yieldRate", order.yieldRate},
                 {"amount", order.amount},
                 {"interest", order.interest},
                 {"logDays", order.logDays},
                 {"payMs", order.payMs},
                 {"repurchaseMs", order.repurchaseMs},
                 {"arrivalMs", order.arrivalMs},
                 {"repurchaseStatus", order.repurchaseStatus}};
}

// The defaults repeat FundOrder's own: state "holding", period 7 and repurchaseStatus 0. A
// "redeemed" order with no repurchaseStatus therefore loads as in transit, and fundsHeld keeps
// counting it.
FundOrder fundFrom(const Value& json) {
    FundOrder order;
    order.state = json.value("state", "holding");
    order.orderId = json.value("orderId", "");
    order.productId = json.value("productId", "");
    order.periodNo = json.value("periodNo", "");
    order.productName = json.value("productName", "");
    order.productCode = json.value("productCode", "");
    order.period = json.value("period", int64_t(7));
    order.yieldRate = json.value("yieldRate", "");
    order.amount = json.value("amount", Fen(0));
    order.interest = json.value("interest", Fen(0));
    order.logDays = json.value("logDays", int64_t(0));
    order.payMs = json.value("payMs", int64_t(0));
    order.repurchaseMs = json.value("repurchaseMs", int64_t(0));
    order.arrivalMs = json.value("arrivalMs", int64_t(0));
    order.repurchaseStatus = json.value("repurchaseStatus", 0);
    return order;
}

}  // namespace

// balanceAfter is written out, but fromJson ignores it and recomputes the running sum.
Value Ledger::toJson() const {
    Value log = Value::array();
    for (const auto& entry : log_) {
        log.push_back(Value{{"tradeNo", entry.tradeNo},
                            {"ms", entry.ms},
                            {"tradeType", entry.tradeType},
                            {"typeText", entry.typeText},
                            {"desc", entry.desc},
                            {"amount", entry.amount},
                            {"balanceAfter", entry.balanceAfter}});
    }
    Value claimList = Value::array();
    for (const auto& claim : claims) claimList.push_back(claimJson(claim));
    Value wealthList = Value::array();
    // Movements are written in their list order, so the wealth list keeps its oldest-first order
    // across a save and load.
    for (const auto& movement : wealth) {
        wealthList.push_back(Value{{"id", movement.id},
                                   {"ms", movement.ms},
                                   {"kind", movement.kind},
                                   {"amount", movement.amount},
                                   {"firstInvestment", movement.firstInvestment}});
    }
    Value fundList = Value::array();
    for (const auto& order : funds) fundList.push_back(fundJson(order));
    Value withdrawalList = Value::array();
    // polls is not written, so a reloaded withdrawal starts again with polls 0.
    for (const auto& withdrawal : withdrawals) {
        withdrawalList.push_back(Value{{"exchangeId", withdrawal.exchangeId},
                                       {"amount", withdrawal.amount},
                                       {"fee", withdrawal.fee},
                                       {"appliedMs", withdrawal.appliedMs},
                                       {"status", withdrawal.status},
                                       {"outcome", withdrawal.outcome},
                                       {"finalMs", withdrawal.finalMs},
                                       {"arrivalMs", withdrawal.arrivalMs}});
    }
    // The 12 matches the number of top-level keys set below. "ecoupons" is the key for eCoupons,
    // on both the writing and the reading side.
    Value json = platform::dictionaryWithRoom(12);
    json["balanceLog"] = std::move(log);
    json["claims"] = std::move(claimList);
    json["wealth"] = std::move(wealthList);
    json["wealthIncomeUntilMs"] = wealthIncomeUntilMs;
    json["funds"] = std::move(fundList);
    json["withdrawals"] = std::move(withdrawalList);
    json["nextWithdrawalOutcome"] = nextWithdrawalOutcome;
    json["firstInvestmentOrder"] = firstInvestmentOrder;
    json["coupons"] = coupons;
    json["redPackets"] = redPackets;
    json["sharePackets"] = sharePackets;
    json["ecoupons"] = eCoupons;
    return json;
}

Ledger Ledger::fromJson(const Value& json) {
    Ledger ledger;
    // Anything but a JSON object yields an empty ledger: no log, no holdings and empty promotion
    // arrays.
    if (!json.is_object()) return ledger;
    for (const auto& entry : listIn(json, "balanceLog")) {
        CashEntry cash;
        cash.tradeNo = entry.value("tradeNo", "");
        cash.ms = entry.value("ms", int64_t(0));
        cash.tradeType = entry.value("tradeType", 0);
        cash.typeText = entry.value("typeText", "");
        cash.desc = entry.value("desc", "");
        cash.amount = entry.value("amount", Fen(0));
        // The balance after each line is the sum of the lines up to it, whatever the file says.
        cash.balanceAfter = ledger.balance() + cash.amount;
        ledger.log_.push_back(std::move(cash));
    }
    for (const auto& claim : listIn(json, "claims")) ledger.claims.push_back(claimFrom(claim));
    for (const auto& entry : listIn(json, "wealth")) {
        // Brace initialisation fills the fields in declaration order: id, ms, kind, amount,
        // firstInvestment. Reordering WealthMovement's fields would misplace these values.
        ledger.wealth.push_back(WealthMovement{entry.value("id", ""), entry.value("ms", int64_t(0)),
                                               entry.value("kind", 0), entry.value("amount", Fen(0)),
                                               entry.value("firstInvestment", false)});
    }
    // A missing value of 0 means no wealth income has been credited up to any midnight yet.
    ledger.wealthIncomeUntilMs = json.value("wealthIncomeUntilMs", int64_t(0));
    for (const auto& order : listIn(json, "funds")) ledger.funds.push_back(fundFrom(order));
    for (const auto& entry : listIn(json, "withdrawals")) {
        WithdrawalEntry withdrawal;
        withdrawal.exchangeId = entry.value("exchangeId", "");
        withdrawal.amount = entry.value("amount", Fen(0));
        withdrawal.fee = entry.value("fee", Fen(0));
        withdrawal.appliedMs = entry.value("appliedMs", int64_t(0));
        // A withdrawal with no status loads as still processing, so frozen() counts its amount.
        withdrawal.status = entry.value("status", WithdrawalEntry::kProcessing);
        withdrawal.outcome = entry.value("outcome", WithdrawalEntry::kDone);
        withdrawal.finalMs = entry.value("finalMs", int64_t(0));
        // A state saved before withdrawals kept their arrival: the day the rule gives.
        const bool done = withdrawal.status == WithdrawalEntry::kDone;
        // The fallback is computed only for done withdrawals. Withdrawals in any other state
        // without arrivalMs load 0, which arrived() never checks for them, since it requires the
        // done status first.
        withdrawal.arrivalMs = entry.value(
            "arrivalMs", done ? withdrawalArrivalMs(withdrawal.appliedMs, withdrawal.finalMs) : int64_t(0));
        ledger.withdrawals.push_back(withdrawal);
    }
    // A missing value means 0, so the next withdrawal ends done.
    ledger.nextWithdrawalOutcome = json.value("nextWithdrawalOutcome", 0);
    ledger.firstInvestmentOrder = json.value("firstInvestmentOrder", "");
    // Going through listIn means a promotion entry that is missing or not an array loads as an
    // empty array, and the usable-count loops then find nothing.
    ledger.coupons = listIn(json, "coupons");
    ledger.redPackets = listIn(json, "redPackets");
    ledger.sharePackets = listIn(json, "sharePackets");
    ledger.eCoupons = listIn(json, "ecoupons");
    return ledger;
}

}  // namespace sandbox
