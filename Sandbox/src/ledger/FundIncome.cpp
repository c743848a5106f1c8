#include "Sandbox/src/ledger/FundIncome.h"

#include <algorithm>

#include "Sandbox/src/ChinaTime.h"

namespace sandbox {

namespace {

int64_t firstIncomeDay(const FundOrder& order) {
    return chinaMidnight(order.payMs) + kDayMs;
}

}  // namespace

int64_t fundIncomeDaysSoFar(const FundOrder& order, int64_t nowMs) {
    const int64_t firstDay = firstIncomeDay(order);
    return nowMs < firstDay ? 0 : (chinaMidnight(nowMs) - firstDay) / kDayMs + 1;
}

std::vector<FundIncomeDay> fundIncomeLog(const FundOrder& order, int64_t nowMs) {
    const int64_t firstDay = firstIncomeDay(order);
    const int64_t days = std::clamp<int64_t>(order.logDays, 0, fundIncomeDaysSoFar(order, nowMs));
    std::vector<FundIncomeDay> log;
    for (int64_t day = days; day >= 1; --day) {
        const Fen share = order.interest / days + (day == days ? order.interest % days : 0);
        log.push_back(FundIncomeDay{int(day), firstDay + (day - 1) * kDayMs, share});
    }
    return log;
}

}  // namespace sandbox
