#pragma once

#include <cstdint>
#include <vector>

#include "Sandbox/src/ledger/FundCalendar.h"
#include "Sandbox/src/ledger/Ledger.h"

namespace sandbox {

// A day of a fund order's income log.
struct FundIncomeDay {
    int dayNo = 0;   // 1: the first day after the purchase
    int64_t ms = 0;  // the China midnight that starts the day
    Fen interest = 0;
    // A day before the period's closed term, in its raise (募集期), whose income is reinvested;
    // else a day of the term (封闭期).
    bool raising = false;
};

// The China midnight the order's income starts from: the day after its purchase's.
int64_t fundIncomeStartMs(const FundOrder& order);

// How many days of income the order can have by `nowMs`: the days from the day after its
// purchase up to today's.
int64_t fundIncomeDaysSoFar(const FundOrder& order, int64_t nowMs);

// The days of income the order has earned by `nowMs` in its period (`calendar`): a day each from
// the day after its purchase up to today's, but none after the last day of the closed term, nor
// after the day it was redeemed on (a redemption stops its income that day); none for a purchase
// that failed.
int64_t fundIncomeDaysDue(const FundOrder& order, const FundCalendar& calendar, int64_t nowMs);

// The order's income log, newest first: a day an entry from the day after its purchase, for the
// order's `logDays` days but never a day after today's. A day earns what its money gives at the
// order's yearly rate for one day of 365, to the fen, as the plan's terms have it: on a day of the
// period's raise the amount and the income so far, which is reinvested each day; in the closed
// term the amount and the raise's income, which is not. In the raise the money is in the
// partner's money-market fund, whose yield the catalogue does not hold apart: the plan's one rate
// stands for it, as the plan's pages show no other.
std::vector<FundIncomeDay> fundIncomeLog(const FundOrder& order, const FundCalendar& calendar, int64_t nowMs);

// What the order's income log adds up to.
Fen fundIncomeLogged(const FundOrder& order, const FundCalendar& calendar, int64_t nowMs);

}  // namespace sandbox
