#pragma once

#include <cstdint>

namespace sandbox {

// When a withdrawal's money reaches the card, by the rule the withdraw result page states: a
// withdrawal applied for on a working day (Monday to Friday, China time) before 15:30 arrives
// that day; one applied for at 15:30 or later, or on a Saturday or Sunday, arrives on the next
// working day. The demo keeps no table of holidays. The fee preview's arrival day, the progress
// page's bank stage and the demo's past withdrawals all follow it.

// The China midnight that starts the day on which the money of a withdrawal applied for at
// `appliedMs` arrives.
int64_t withdrawalArrivalDay(int64_t appliedMs);

// When the bank credits the card with a withdrawal applied for at `appliedMs` and paid out by the
// payment service at `paidOutMs`: at once when it arrives the day it was applied for, else when
// the bank's day opens on its arrival day.
int64_t withdrawalArrivalMs(int64_t appliedMs, int64_t paidOutMs);

}  // namespace sandbox
