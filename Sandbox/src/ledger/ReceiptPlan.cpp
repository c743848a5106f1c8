/*
 * Builds a claim's receipt schedule from its principal, bid time and terms. The whole term's
 * interest and reward are computed once, then spread over a single period or one period per month,
 * each due at 09:00 China time. Leftovers from rounding go to the last period.
 */
#include "Sandbox/src/ledger/ReceiptPlan.h"

#include "Sandbox/src/ChinaTime.h"

namespace sandbox {

namespace {

constexpr const char* kDueTime = "09:00:00";

// `total` in `count` parts: equal whole fen, the remainder with the last.
Fen share(Fen total, int count, int index) {
    // Example: share(1000, 3, i) gives 333 for indexes 0 and 1, and 1000 - 666 = 334 for index 2.
    const Fen part = total / count;
    return index == count - 1 ? total - part * (count - 1) : part;
}

}  // namespace

std::vector<ReceiptPeriod> receiptPlan(Fen principal, int64_t bidMs, const ClaimTerms& terms) {
    std::vector<ReceiptPeriod> plan;
    if (principal <= 0 || terms.term <= 0) return plan;
    // The term counts days (365 a year) or months (12 a year).
    const int64_t perYear = terms.termInDays ? 365 : 12;
    const Fen interest =
        yearlyInterest(principal, parseRate(terms.yieldRate).value_or(0), terms.term, perYear);
    const Fen reward = yearlyInterest(principal, parseRate(terms.bonusRate).value_or(0), terms.term, perYear);
    // A term in days always gives one period, as does any repayment method containing "到期还本付息".
    const bool monthly = !terms.termInDays && terms.repaymentMethod.find("到期还本付息") == std::string::npos;
    const int count = monthly ? terms.term : 1;
    const bool principalInParts = terms.repaymentMethod.find("等额") != std::string::npos;
    for (int index = 0; index < count; ++index) {
        ReceiptPeriod period;
        period.periodNo = index + 1;
        // Period i of a monthly plan falls due i+1 months after the bid; a single month-term
        // period falls due after the whole term.
        const int64_t due = terms.termInDays ? bidMs + terms.term * kDayMs
                                             : addMonths(bidMs, monthly ? index + 1 : terms.term);
        period.dueMs = atTimeOfDay(due, kDueTime);
        period.interest = share(interest, count, index);
        const bool last = index == count - 1;
        // Only methods containing "等额" split the principal; otherwise all of it comes with the
        // last period.
        period.principal = principalInParts ? share(principal, count, index) : (last ? principal : 0);
        period.reward = last ? reward : 0;
        plan.push_back(period);
    }
    return plan;
}

}  // namespace sandbox
