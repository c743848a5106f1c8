#pragma once

#include <cstdint>
#include <vector>

#include "Sandbox/src/ledger/Ledger.h"

namespace sandbox {

// A day of a fund order's income log.
struct FundIncomeDay {
    int dayNo = 0;   // 1: the first day after the purchase
    int64_t ms = 0;  // the China midnight that starts the day
    Fen interest = 0;
    // The first two days fall in the period's raise (募集期), the others in its closed term (封闭期).
    bool raising() const { return dayNo <= 2; }
};

// How many days of income the order can have by `nowMs`: the days from the day after its
// purchase up to today's.
int64_t fundIncomeDaysSoFar(const FundOrder& order, int64_t nowMs);

// The order's income log, newest first: a day an entry from the day after its purchase, for the
// order's `logDays` days but never a day after today's, with the order's income split exactly
// over the entries (the remainder of the fen with the newest), so that the log adds up to it.
std::vector<FundIncomeDay> fundIncomeLog(const FundOrder& order, int64_t nowMs);

}  // namespace sandbox
