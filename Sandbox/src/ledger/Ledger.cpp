/*
 * Computes every figure the ledger reports from its lists, and appends to the balance log. Claim
 * figures come from each holding's receipt plan, by summing one part of its periods; wealth
 * figures come from replaying the movements; fund figures come from the orders' states. The totals
 * add these parts together. Each figure is recomputed on every call from the lists, so nothing
 * cached can drift from them. The balance, though, is read from the last log line, so lines must
 * enter the log only through book.
 */
#include "Sandbox/src/ledger/Ledger.h"

#include <algorithm>

#include "Sandbox/src/ChinaTime.h"

namespace sandbox {

using platform::Value;

namespace {

// A part of the plan's periods (principal, interest or reward): of all of them, or of those
// not received yet.
Fen sumOf(const std::vector<ReceiptPeriod>& plan, Fen ReceiptPeriod::*part, bool dueOnly) {
    // With dueOnly, received periods add 0. For periods paying interest 100 (received) and 100
    // (due), interestDue gives 100 and interestTotal gives 200.
    Fen total = 0;
    for (const auto& period : plan) total += dueOnly && period.received() ? 0 : period.*part;
    return total;
}

}  // namespace

Fen ClaimHolding::principalDue() const {
    return sumOf(plan, &ReceiptPeriod::principal, true);
}
Fen ClaimHolding::interestDue() const {
    return sumOf(plan, &ReceiptPeriod::interest, true);
}
Fen ClaimHolding::rewardDue() const {
    return sumOf(plan, &ReceiptPeriod::reward, true);
}
Fen ClaimHolding::interestTotal() const {
    return sumOf(plan, &ReceiptPeriod::interest, false);
}
Fen ClaimHolding::rewardTotal() const {
    return sumOf(plan, &ReceiptPeriod::reward, false);
}
Fen ClaimHolding::incomeReceived() const {
    // Totals minus what is still due leaves what was received. With interest 200 of which 100 is
    // due, and a reward of 50 still due, this gives 200 + 50 - 100 - 50 = 100.
    return interestTotal() + rewardTotal() - interestDue() - rewardDue();
}

// Overdue periods are not received, so an overdue period is returned before any later one. The
// result points into plan and is valid only while plan is unchanged.
const ReceiptPeriod* ClaimHolding::nextDue() const {
    for (const auto& period : plan) {
        if (!period.received()) return &period;
    }
    return nullptr;
}

int ClaimHolding::progressPercent() const {
    if (plan.empty()) return 0;
    const auto received = std::count_if(plan.begin(), plan.end(), [](const auto& p) { return p.received(); });
    // Integer division truncates, so 1 of 3 periods received gives 33, and 2 of 3 gives 66.
    return int(received * 100 / int64_t(plan.size()));
}

std::string ClaimHolding::durationText() const {
    return std::to_string(term) + (termInDays ? "天" : "个月");
}

const CashEntry& Ledger::book(int64_t ms, int tradeType, std::string typeText, std::string desc, Fen amount) {
    CashEntry entry;
    // Numbered per user by day: "T" + the day + the line's number in the log.
    const std::string day = formatDate(ms);
    std::string serial = std::to_string(log_.size() + 1);
    serial.insert(0, serial.size() < 4 ? 4 - serial.size() : 0, '0');
    // The year, month and day are taken from characters 0 to 3, 5 to 6 and 8 to 9 of formatDate's
    // text, so that text must keep those positions.
    entry.tradeNo = "T" + day.substr(0, 4) + day.substr(5, 2) + day.substr(8, 2) + serial;
    entry.ms = ms;
    entry.tradeType = tradeType;
    entry.typeText = std::move(typeText);
    entry.desc = std::move(desc);
    entry.amount = amount;
    // The previous line's balanceAfter plus this amount keeps every line's balanceAfter a running
    // sum of the log.
    entry.balanceAfter = balance() + amount;
    log_.push_back(std::move(entry));
    return log_.back();
}

Fen Ledger::frozen() const {
    Fen total = 0;
    // Only withdrawals still processing are frozen. Done and failed ones add 0.
    for (const auto& withdrawal : withdrawals) total += withdrawal.processing() ? withdrawal.amount : 0;
    return total;
}

Fen Ledger::claimsPrincipalDue() const {
    // The one-argument overload sorts claimType 2 into one group and every other value into the
    // other, so these two calls together cover each claim once.
    return claimsPrincipalDue(1) + claimsPrincipalDue(2);
}

Fen Ledger::claimsPrincipalDue(int claimType) const {
    Fen total = 0;
    for (const auto& claim : claims) {
        // Any argument other than 2 selects the claims whose type is not 2, not only those of type
        // 1.
        const bool kind = claimType == 2 ? claim.claimType == 2 : claim.claimType != 2;
        if (kind && claim.status == BidStatus::Repaying) total += claim.principalDue();
    }
    return total;
}

Fen Ledger::claimsInterestDue() const {
    Fen total = 0;
    // Only holdings being repaid owe anything. Raising, failed and finished bids add 0, even if
    // their plans still hold unreceived periods.
    for (const auto& claim : claims) total += claim.status == BidStatus::Repaying ? claim.interestDue() : 0;
    return total;
}

Fen Ledger::claimsRewardDue() const {
    Fen total = 0;
    for (const auto& claim : claims) total += claim.status == BidStatus::Repaying ? claim.rewardDue() : 0;
    return total;
}

Fen Ledger::claimsIncomeReceived() const {
    Fen total = 0;
    // Unlike the sums of what is due, this counts claims of every status, so finished holdings
    // keep their income here.
    for (const auto& claim : claims) total += claim.incomeReceived();
    return total;
}

// The first claim with the id is returned. The pointer goes stale if claims reallocates.
ClaimHolding* Ledger::findClaim(int64_t detailId) {
    for (auto& claim : claims) {
        if (claim.detailId == detailId) return &claim;
    }
    return nullptr;
}

Fen Ledger::wealthHolding() const {
    Fen total = 0;
    // Transfers out subtract, and every other kind, transfers in and income alike, adds.
    for (const auto& movement : wealth)
        total += movement.kind == WealthMovement::kOut ? -movement.amount : movement.amount;
    return total;
}

Fen Ledger::wealthHoldingAt(int64_t ms) const {
    Fen total = 0;
    for (const auto& movement : wealth) {
        // A movement at exactly ms is included.
        if (movement.ms > ms) continue;
        total += movement.kind == WealthMovement::kOut ? -movement.amount : movement.amount;
    }
    return total;
}

Fen Ledger::wealthEarningForDayBefore(int64_t midnight) const {
    Fen atEnd = 0;
    for (const auto& movement : wealth) {
        // Income credited exactly at midnight belongs to the day being settled, so it is left out
        // of the end-of-day holding. Everything else up to midnight counts.
        if (movement.ms > midnight || (movement.kind == WealthMovement::kIncome && movement.ms == midnight))
            continue;
        atEnd += movement.kind == WealthMovement::kOut ? -movement.amount : movement.amount;
    }
    // The smaller of the start-of-day holding and the end-of-day holding is what stood the whole
    // day. Starting at 1000, a transfer in of 500 gives min(1000, 1500) = 1000; a transfer out of
    // 300 gives min(1000, 700) = 700.
    return std::min(wealthHoldingAt(midnight - kDayMs), atEnd);
}

Fen Ledger::wealthIncome() const {
    Fen total = 0;
    for (const auto& movement : wealth)
        total += movement.kind == WealthMovement::kIncome ? movement.amount : 0;
    return total;
}

Fen Ledger::fundsHeld() const {
    Fen total = 0;
    for (const auto& order : funds) {
        // A redemption still in transit keeps counting, while one whose money has arrived drops
        // out, because by then its money is already in the balance.
        if (order.state == "holding" || order.inTransit()) total += order.amount;
    }
    return total;
}

Fen Ledger::fundIncome() const {
    Fen total = 0;
    // Redeemed orders count as well as held ones; only failed purchases are left out.
    for (const auto& order : funds) total += order.state == "failed" ? 0 : order.interest;
    return total;
}

FundOrder* Ledger::findFund(const std::string& orderId) {
    for (auto& order : funds) {
        // An empty id never matches, even against an order whose orderId is empty.
        if (!orderId.empty() && order.orderId == orderId) return &order;
    }
    return nullptr;
}

WithdrawalEntry* Ledger::findWithdrawal(const std::string& exchangeId) {
    for (auto& withdrawal : withdrawals) {
        if (!exchangeId.empty() && withdrawal.exchangeId == exchangeId) return &withdrawal;
    }
    return nullptr;
}

Fen Ledger::totalAssets() const {
    return balance() + frozen() + claimsPrincipalDue() + fundsHeld() + wealthHolding();
}

Fen Ledger::totalIncome() const {
    return claimsIncomeReceived() + wealthIncome() + fundIncome();
}

namespace {

bool couponUsable(const Value& coupon) {
    // A coupon with no status reads as 1, and so counts as usable.
    const int64_t status = coupon.value("status", int64_t(1));
    return status != 3 && status != 4;  // used or expired
}

}  // namespace

int64_t Ledger::usableCoupons(const std::string& type) const {
    int64_t count = 0;
    for (const auto& coupon : coupons) {
        if (!couponUsable(coupon)) continue;
        const std::string kind = coupon.value("type", "");
        // Experience money comes as type 0 and 1; interest tickets as 101.
        if (type == "0" ? (kind == "0" || kind == "1") : kind == type) ++count;
    }
    return count;
}

int64_t Ledger::usableRedPackets() const {
    // Red packets count only at status 2, and e-coupons only at status 1. A missing status reads
    // as 0, so neither counts.
    return std::count_if(redPackets.begin(), redPackets.end(),
                         [](const Value& packet) { return packet.value("status", 0) == 2; });
}

int64_t Ledger::usableECoupons() const {
    return std::count_if(eCoupons.begin(), eCoupons.end(),
                         [](const Value& coupon) { return coupon.value("status", 0) == 1; });
}

}  // namespace sandbox
