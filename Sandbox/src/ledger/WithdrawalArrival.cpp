#include "Sandbox/src/ledger/WithdrawalArrival.h"

#include <algorithm>

#include "Sandbox/src/ChinaTime.h"

namespace sandbox {

namespace {

// A withdrawal applied for on a working day from this time on arrives on the next one.
constexpr const char* kSameDayCutOff = "15:30:00";
// When the bank credits the withdrawals it takes on a later day.
constexpr const char* kBankDayOpens = "09:00:00";

bool isWorkingDay(int64_t ms) {
    const int weekday = chinaWeekday(ms);
    return weekday != 0 && weekday != 6;
}

}  // namespace

int64_t withdrawalArrivalDay(int64_t appliedMs) {
    const int64_t day = chinaMidnight(appliedMs);
    if (isWorkingDay(day) && appliedMs < atTimeOfDay(day, kSameDayCutOff)) return day;
    int64_t next = day + kDayMs;
    while (!isWorkingDay(next)) next += kDayMs;
    return next;
}

int64_t withdrawalArrivalMs(int64_t appliedMs, int64_t paidOutMs) {
    const int64_t day = withdrawalArrivalDay(appliedMs);
    if (day == chinaMidnight(appliedMs)) return paidOutMs;
    return std::max(paidOutMs, atTimeOfDay(day, kBankDayOpens));
}

}  // namespace sandbox
