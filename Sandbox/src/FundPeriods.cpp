/*
 * Builds a fund plan period from its catalogue entry and the demo's state, with now fixed when it
 * is built. The constructor gathers two kinds of purchase: the catalogue's bids, dated back from
 * the demo's day, and the users' orders of the same product and period. It keeps only those paid
 * by now and sorts them by pay time. From what the first raise collected it chooses a calendar
 * with or without a second raise. It then keeps the purchases not withdrawn as the bids, newest
 * first, and sums them as sold. Phase, remaining and sold share are all read from that calendar
 * and that sum.
 */
#include "Sandbox/src/FundPeriods.h"

#include <algorithm>

#include "Sandbox/src/ChinaTime.h"
#include "Sandbox/src/ledger/Settlement.h"

namespace sandbox {

using platform::Value;

namespace {

// The days of a raise, when the catalogue does not say.
constexpr int64_t kRaiseDays = 3;

// Strings come back as they are and integers as their decimal text; any other kind, a fractional
// number among them, gives empty text.
std::string catalogueText(const Value& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return std::to_string(value.get<int64_t>());
    return "";
}

std::string field(const Value& entry, const char* key) {
    return entry.is_object() && entry.contains(key) ? catalogueText(entry.at(key)) : "";
}

// The day the demo's history is counted from: the demo's day, or today for a state that kept
// none.
int64_t demoDay(Context& context) {
    const int64_t day = context.state().demoDayMs();
    return day != 0 ? day : chinaMidnight(context.nowMs());
}

}  // namespace

FundPeriod::FundPeriod(const Value& entry, Context& context) : entry_(entry), nowMs_(context.nowMs()) {
    size_ = fundPlanFen(entry, "amount");
    const int64_t day = demoDay(context);
    // A catalogue bid is paid `daysAgo` days before the demo's day at its `at` time, noon when
    // absent: daysAgo 2 with at "09:30:00" pays at 09:30 two days back. Bids dated after now are
    // left out, so they join the period as the clock reaches them.
    for (const auto& bid : entry.value("bids", Value::array())) {
        const int64_t payMs =
            atTimeOfDay(day - bid.value("daysAgo", int64_t(0)) * kDayMs, bid.value("at", "12:00:00"));
        if (payMs > nowMs_) continue;
        FundBid other;
        other.mobile = field(bid, "mobile");
        other.amount = fundPlanFen(bid, "amount");
        other.payMs = payMs;
        purchases_.push_back(other);
    }
    for (User* user : context.state().users()) {
        for (const auto& order : user->ledger.funds) {
            // A user's order joins only when it is of this product and period, did not fail and
            // was paid by now; only a redeemed one carries its redemption time.
            if (order.productId != productId() || order.periodNo != periodNo() || order.state == "failed" ||
                order.payMs > nowMs_)
                continue;
            purchases_.push_back(FundBid{user->mobile, order.amount, order.payMs, order.orderId,
                                         order.state == "redeemed" ? order.repurchaseMs : 0, false});
        }
    }
    // Stable, so at an equal pay time catalogue bids stay ahead of users' orders and each keeps
    // its own order.
    std::stable_sort(purchases_.begin(), purchases_.end(),
                     [](const FundBid& a, const FundBid& b) { return a.payMs < b.payMs; });

    const int64_t raiseStart = day - entry.value("raiseDaysAgo", int64_t(0)) * kDayMs;
    const int64_t raiseDays = context.fixtures().demo("funds").value("raiseDays", kRaiseDays);
    calendar_ = fundCalendar(raiseStart, raiseDays, termDays(), false);
    // Only purchases paid before the first raise is over count toward filling it. Example: a size
    // of 100,000 yuan with 80,000 paid in the first raise gets the calendar with a second raise
    // once now passes that raise's end; with 100,000 paid, or before the end, the first calendar
    // stays.
    const int64_t firstRaiseOver = calendar_.firstRaiseOverMs();
    Fen raised = 0;
    for (const auto& purchase : purchases_) raised += purchase.payMs < firstRaiseOver ? purchase.amount : 0;
    if (nowMs_ >= firstRaiseOver && raised < size_)
        calendar_ = fundCalendar(raiseStart, raiseDays, termDays(), true);
    // Withdrawal is judged against the chosen calendar's term start, so this must come after the
    // choice above.
    for (auto& purchase : purchases_)
        purchase.withdrawn = purchase.redeemedMs != 0 && purchase.redeemedMs < calendar_.termStartMs;
    // Walking backward turns the oldest-first purchases into newest-first bids, and sold counts
    // only money still in the period.
    for (auto purchase = purchases_.rbegin(); purchase != purchases_.rend(); ++purchase) {
        if (purchase->withdrawn) continue;
        bids_.push_back(*purchase);
        sold_ += purchase->amount;
    }
}

std::string FundPeriod::productId() const {
    return field(entry_, "id");
}
std::string FundPeriod::periodNo() const {
    return field(entry_, "periodNo");
}
std::string FundPeriod::productCode() const {
    return field(entry_, "productCode");
}
std::string FundPeriod::productName() const {
    return field(entry_, "productName");
}
std::string FundPeriod::yieldRate() const {
    return field(entry_, "yieldRate");
}
int64_t FundPeriod::termDays() const {
    // The term defaults to 7 days and is held to at least 1.
    return std::max<int64_t>(entry_.value("period", int64_t(7)), 1);
}

int FundPeriod::soldPercent() const {
    // Integer division rounds down, and the cap keeps an oversold period at 100: 99,990 of 100,000
    // gives 99.
    return size_ > 0 ? int(std::min<Fen>(sold() * 100 / size_, 100)) : 0;
}

Fen FundPeriod::remaining() const {
    return calendar_.inRaise(nowMs_) ? std::max<Fen>(size_ - sold(), 0) : 0;
}

int FundPeriod::phase() const {
    if (nowMs_ < calendar_.raiseStartMs) return fundphase::kComing;
    if (calendar_.inRaise(nowMs_)) return sold() >= size_ ? fundphase::kFull : fundphase::kRaising;
    if (nowMs_ < calendar_.maturityMs) return fundphase::kClosed;
    return nowMs_ < calendar_.repaidMs ? fundphase::kMaturing : fundphase::kRepaid;
}

bool FundPeriod::redeemable(const FundOrder& order) const {
    return order.state == "holding" && calendar_.inSecondRaise(nowMs_);
}

// A redeemed order is not holding, so it gets 2 even while the period still raises.
int FundPeriod::purchaseOutcome(const FundOrder& order) const {
    if (order.state == "failed") return 3;
    const bool raising = phase() == fundphase::kRaising || phase() == fundphase::kFull;
    return order.state == "holding" && raising ? 1 : 2;
}

Value FundPeriod::record() const {
    Value record = Value::object();
    for (const char* key : {"id", "periodNo", "productName", "productCode", "yieldRate", "period", "amount",
                            "amountCN", "minBidAmount", "minBidAmountCN", "stepAmount"}) {
        if (entry_.contains(key)) record[key] = entry_.at(key);
    }
    const Fen left = remaining();
    // Whole yuan as an integer, as the catalogue gives its amounts; anything else as its text.
    record["bidResidueValue"] = left % 100 == 0 ? Value(left / 100) : Value(formatYuan(left));
    record["bidResidueValueCN"] = fundAmountText(left) + "元";
    record["bidPercentage"] = soldPercent();
    return record;
}

std::vector<FundPeriod> allFundPeriods(Context& context) {
    std::vector<FundPeriod> periods;
    const Value& funds = context.fixtures().demo("funds");
    if (!funds.is_object() || !funds.contains("plans")) return periods;
    for (const Value& entry : funds.at("plans")) periods.emplace_back(entry, context);
    return periods;
}

std::optional<FundPeriod> findFundPeriod(Context& context, const std::string& productId,
                                         const std::string& periodNo) {
    const Value& funds = context.fixtures().demo("funds");
    if (!funds.is_object() || !funds.contains("plans")) return std::nullopt;
    for (const Value& entry : funds.at("plans")) {
        if (field(entry, "id") == productId && field(entry, "periodNo") == periodNo)
            return FundPeriod(entry, context);
    }
    return std::nullopt;
}

Fen fundPlanFen(const Value& plan, const char* key) {
    return parseYuan(field(plan, key)).value_or(0);
}

// Null when the user has no such order, its period is not in the catalogue, or the period refuses
// it; otherwise redeemFund marks it with now and an arrival kFundRedemptionArrivalDays days later.
FundOrder* redeemFundOrder(Context& context, User& user, const std::string& orderId) {
    FundOrder* order = user.ledger.findFund(orderId);
    if (!order) return nullptr;
    const auto period = findFundPeriod(context, order->productId, order->periodNo);
    if (!period || !period->redeemable(*order)) return nullptr;
    const int64_t now = context.nowMs();
    redeemFund(*order, now, now + kFundRedemptionArrivalDays * kDayMs);
    return order;
}

std::string fundAmountText(Fen amount) {
    std::string shown = formatYuanGrouped(amount);
    // Drops the last three characters, the ".00" of a whole amount: "174,000.00" becomes
    // "174,000".
    if (amount % 100 == 0) shown.resize(shown.size() - 3);
    return shown;
}

}  // namespace sandbox
