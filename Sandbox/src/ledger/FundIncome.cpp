/*
 * Counts and lists a fund order's daily income, starting from the China day after payment. The due
 * count stops at the term's last day and at a redemption. The log compounds the interest of raise
 * days into the earning base.
 */
#include "Sandbox/src/ledger/FundIncome.h"

#include <algorithm>

#include "Sandbox/src/ChinaTime.h"

namespace sandbox {

int64_t fundIncomeStartMs(const FundOrder& order) {
    return chinaMidnight(order.payMs) + kDayMs;
}

int64_t fundIncomeDaysSoFar(const FundOrder& order, int64_t nowMs) {
    const int64_t firstDay = fundIncomeStartMs(order);
    // Paid at 15:00 on day D, income starts D+1; on D+3 that is (2 days)/1 + 1 = 3 days.
    return nowMs < firstDay ? 0 : (chinaMidnight(nowMs) - firstDay) / kDayMs + 1;
}

int64_t fundIncomeDaysDue(const FundOrder& order, const FundCalendar& calendar, int64_t nowMs) {
    if (order.state == "failed") return 0;
    int64_t lastDay = std::min(chinaMidnight(nowMs), calendar.termEndMs);
    // A redeemed order earns nothing after the day it was repurchased; a failed one earns nothing
    // at all.
    if (order.state == "redeemed") lastDay = std::min(lastDay, chinaMidnight(order.repurchaseMs));
    const int64_t firstDay = fundIncomeStartMs(order);
    return lastDay < firstDay ? 0 : (lastDay - firstDay) / kDayMs + 1;
}

std::vector<FundIncomeDay> fundIncomeLog(const FundOrder& order, const FundCalendar& calendar,
                                         int64_t nowMs) {
    const int64_t firstDay = fundIncomeStartMs(order);
    // The log never goes past today, even when logDays asks for more.
    const int64_t days = std::clamp<int64_t>(order.logDays, 0, fundIncomeDaysSoFar(order, nowMs));
    const int64_t rate = parseRate(order.yieldRate).value_or(0);
    std::vector<FundIncomeDay> log;
    Fen earning = order.amount;
    for (int64_t day = 1; day <= days; ++day) {
        const int64_t ms = firstDay + (day - 1) * kDayMs;
        // Each day earns one 365th of a year's rate on the current base; only days before the term
        // start add their interest to the base.
        FundIncomeDay entry{int(day), ms, yearlyInterest(earning, rate, 1, 365), ms < calendar.termStartMs};
        if (entry.raising) earning += entry.interest;
        log.push_back(entry);
    }
    // Reversed so the newest day comes first.
    std::reverse(log.begin(), log.end());
    return log;
}

Fen fundIncomeLogged(const FundOrder& order, const FundCalendar& calendar, int64_t nowMs) {
    Fen total = 0;
    for (const auto& day : fundIncomeLog(order, calendar, nowMs)) total += day.interest;
    return total;
}

}  // namespace sandbox
