/*
 * Advances a ledger to a given time. settleDue collects each claim period, fund arrival and
 * withdrawal ending that fell due, sorts them by time and applies them in that order, so the
 * balance lines follow time order. It then credits the wealth tool's daily income. settleFundOrder
 * is run first: it redeems matured fund holdings and logs their income, and settleDue later books
 * the money arriving. setWithdrawalOutcome presets how a withdrawal will end, and finishWithdrawal
 * applies that outcome.
 */
#include "Sandbox/src/ledger/Settlement.h"

#include <algorithm>
#include <functional>

#include "Sandbox/src/ChinaTime.h"
#include "Sandbox/src/ledger/FundIncome.h"
#include "Sandbox/src/ledger/WithdrawalArrival.h"

namespace sandbox {

namespace {

// A state folder left alone for years credits at most ten years of income in one go.
constexpr int64_t kMostIncomeDays = 3660;

// A pending event's time and the action that books it. The closures hold references into the
// ledger's claims, funds and withdrawals, so those containers must not grow or shrink while the
// list is applied.
struct Due {
    int64_t ms;
    std::function<void()> apply;
};

void receivePeriod(Ledger& ledger, ClaimHolding& claim, ReceiptPeriod& period) {
    period.status = ReceiptPeriod::kReceived;
    // The due time is used, not the settling time, so a late settlement still books the period on
    // the day it fell due.
    period.receivedMs = period.dueMs;
    ledger.book(period.dueMs, trade::kRepayment, trade::kRepaymentText, claim.title, period.amount());
    // When no period is left to receive, the holding is finished.
    if (!claim.nextDue()) claim.status = BidStatus::Finished;
}

}  // namespace

void redeemFund(FundOrder& order, int64_t atMs, int64_t arrivalMs) {
    order.state = "redeemed";
    order.repurchaseMs = atMs;
    order.arrivalMs = arrivalMs;
    order.repurchaseStatus = 0;
}

bool settleFundOrder(FundOrder& order, const FundCalendar& calendar, int64_t nowMs) {
    bool changed = false;
    // A matured holding is redeemed at the maturity time, not at now, and its money arrives at the
    // calendar's repayment time.
    if (order.state == "holding" && nowMs >= calendar.maturityMs) {
        redeemFund(order, calendar.maturityMs, calendar.repaidMs);
        changed = true;
    }
    const int64_t days = fundIncomeDaysDue(order, calendar, nowMs);
    // Failed orders never accrue. logDays only grows, so income is recomputed only when new days
    // have come due.
    if (order.state != "failed" && days > order.logDays) {
        order.logDays = days;
        order.interest = fundIncomeLogged(order, calendar, nowMs);
        changed = true;
    }
    return changed;
}

std::vector<FundArrivalLine> fundArrivalLines(const FundOrder& order) {
    // The redemption line always comes first; the income line follows only when the income is
    // positive.
    std::vector<FundArrivalLine> lines{{trade::kRedemptionArrivalText, order.amount}};
    if (order.interest > 0) lines.push_back({trade::kIncomeArrivalText, order.interest});
    return lines;
}

void bookFundArrival(Ledger& ledger, FundOrder& order) {
    order.repurchaseStatus = 1;
    for (const auto& line : fundArrivalLines(order))
        ledger.book(order.arrivalMs, trade::kRepayment, line.typeText, order.productName, line.amount);
}

void creditWealthIncome(Ledger& ledger, int64_t nowMs, int64_t wealthRate) {
    const int64_t today = chinaMidnight(nowMs);
    // On the first call, or when the marker is past today because the clock went back, the marker
    // is set to today and no income is credited.
    if (ledger.wealthIncomeUntilMs == 0 || ledger.wealthIncomeUntilMs > today) {
        ledger.wealthIncomeUntilMs = today;
        return;
    }
    // Example: a marker 5 days back credits the midnights today-4d through today, which is five
    // days. The catch-up is capped at kMostIncomeDays.
    int64_t midnight = std::max(ledger.wealthIncomeUntilMs, today - kMostIncomeDays * kDayMs);
    for (midnight += kDayMs; midnight <= today; midnight += kDayMs) {
        const Fen income = yearlyInterest(ledger.wealthEarningForDayBefore(midnight), wealthRate, 1, 365);
        if (income > 0) {
            // The id is "JS" plus the date of the day earned, which is the day before the
            // crediting midnight.
            ledger.wealth.push_back(WealthMovement{"JS" + formatDate(midnight - kDayMs), midnight,
                                                   WealthMovement::kIncome, income, false});
        }
    }
    ledger.wealthIncomeUntilMs = today;
}

bool setWithdrawalOutcome(Ledger& ledger, int status) {
    if (status != WithdrawalEntry::kDone && status != 4 && status != 5) return false;
    for (auto withdrawal = ledger.withdrawals.rbegin(); withdrawal != ledger.withdrawals.rend();
         ++withdrawal) {
        if (withdrawal->processing()) {
            withdrawal->outcome = status;
            return true;
        }
    }
    // With no withdrawal still processing, the outcome waits for the next one applied.
    ledger.nextWithdrawalOutcome = status;
    return true;
}

void finishWithdrawal(Ledger& ledger, WithdrawalEntry& withdrawal, int64_t ms) {
    // A withdrawal that has already ended is left alone, so repeating the call cannot refund it
    // twice.
    if (!withdrawal.processing()) return;
    withdrawal.status = withdrawal.outcome;
    withdrawal.finalMs = ms;
    if (withdrawal.status == WithdrawalEntry::kDone)
        withdrawal.arrivalMs = withdrawalArrivalMs(withdrawal.appliedMs, ms);
    if (withdrawal.status != WithdrawalEntry::kDone)
        ledger.book(ms, trade::kWithdraw, "提现", "提现失败退回", withdrawal.amount);
}

bool settleDue(Ledger& ledger, int64_t nowMs, int64_t wealthRate) {
    const Fen wealthBefore = ledger.wealthIncome();
    const int64_t incomeBefore = ledger.wealthIncomeUntilMs;
    std::vector<Due> due;
    for (auto& claim : ledger.claims) {
        if (claim.status != BidStatus::Repaying) continue;
        for (auto& period : claim.plan) {
            if (period.status == ReceiptPeriod::kDue && period.dueMs <= nowMs)
                due.push_back(
                    {period.dueMs, [&ledger, &claim, &period] { receivePeriod(ledger, claim, period); }});
        }
    }
    for (auto& order : ledger.funds) {
        if (!order.inTransit() || order.arrivalMs > nowMs) continue;
        due.push_back({order.arrivalMs, [&ledger, &order] { bookFundArrival(ledger, order); }});
    }
    for (auto& withdrawal : ledger.withdrawals) {
        // Processing ends a fixed time after applying; for example, one applied at 10:00:00 ends
        // at 10:02:00.
        const int64_t ends = withdrawal.appliedMs + kWithdrawalProcessingMs;
        if (withdrawal.processing() && ends <= nowMs)
            due.push_back(
                {ends, [&ledger, &withdrawal, ends] { finishWithdrawal(ledger, withdrawal, ends); }});
    }
    // stable_sort keeps the collection order for events at the same ms: claims first, then funds,
    // then withdrawals.
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.ms < b.ms; });
    for (const auto& item : due) item.apply();
    // Wealth income is credited after all other events have been applied.
    creditWealthIncome(ledger, nowMs, wealthRate);
    return !due.empty() || ledger.wealthIncome() != wealthBefore ||
           ledger.wealthIncomeUntilMs != incomeBefore;
}

}  // namespace sandbox
