/*
 * Works out a fund period's days from whole China midnights and checks whether a time falls in a
 * raise. Each part runs from its first midnight up to the midnight after its last day.
 */
#include "Sandbox/src/ledger/FundCalendar.h"

#include <algorithm>

#include "Sandbox/src/ChinaTime.h"

namespace sandbox {

namespace {

// The holdings' money arrives in the morning of the day after the term.
constexpr int64_t kRepaidAfterMaturityMs = 10LL * 3600 * 1000;

bool within(int64_t ms, int64_t firstDay, int64_t lastDay) {
    // Half-open: for a one-day part at midnight M, M counts and M plus one day does not.
    return ms >= firstDay && ms < lastDay + kDayMs;
}

}  // namespace

bool FundCalendar::inRaise(int64_t ms) const {
    return within(ms, raiseStartMs, raiseEndMs) || inSecondRaise(ms);
}

bool FundCalendar::inSecondRaise(int64_t ms) const {
    return secondRaise && within(ms, secondRaiseStartMs, secondRaiseEndMs);
}

int64_t FundCalendar::firstRaiseOverMs() const {
    return raiseEndMs + kDayMs;
}

FundCalendar fundCalendar(int64_t raiseStartMs, int64_t raiseDays, int64_t termDays, bool secondRaise) {
    // Zero or negative day counts become 1, so every part has at least one day.
    raiseDays = std::max<int64_t>(raiseDays, 1);
    termDays = std::max<int64_t>(termDays, 1);
    FundCalendar calendar;
    calendar.raiseStartMs = chinaMidnight(raiseStartMs);
    // With raiseDays 3 from midnight M, the raise ends on M+2d, a second raise runs M+3d to M+5d,
    // and the term starts the day after the last raise.
    calendar.raiseEndMs = calendar.raiseStartMs + (raiseDays - 1) * kDayMs;
    calendar.secondRaise = secondRaise;
    if (secondRaise) {
        calendar.secondRaiseStartMs = calendar.firstRaiseOverMs();
        calendar.secondRaiseEndMs = calendar.secondRaiseStartMs + (raiseDays - 1) * kDayMs;
    }
    calendar.termStartMs = calendar.lastRaiseEndMs() + kDayMs;
    calendar.termEndMs = calendar.termStartMs + (termDays - 1) * kDayMs;
    calendar.maturityMs = calendar.termEndMs + kDayMs;
    // Repayment lands ten hours after the maturity midnight.
    calendar.repaidMs = calendar.maturityMs + kRepaidAfterMaturityMs;
    return calendar;
}

}  // namespace sandbox
