#pragma once

#include "Sandbox/src/Context.h"

namespace sandbox {

// Starts over from the demo users (data/demo/users.json), each with the ledger its demo history
// builds (data/demo/ledgers.json, by mobile number): the history's events, counted back from
// now, are booked as a real account would have had them (recharges, bids and the periods they
// brought back, transfers into the wealth tool and its daily income, fund orders and their
// redemptions, withdrawals, rewards), so that every figure follows from them; the red packets,
// coupons and e-coupons keep their times counted from today too.
void resetToDemo(Context& context);

}  // namespace sandbox
