#pragma once

#include "Sandbox/src/Context.h"
#include "Sandbox/src/State.h"

namespace sandbox {

// The wealth tool's yearly rate in ten-thousandths of a percent (the demo products' "jjb").
int64_t wealthRate(const Context& context);

// Brings the user's fund orders up to the server's time in their periods' calendars: those of a
// period whose closed term ended are redeemed, and the income earned is credited. True when
// anything changed.
bool settleFundOrders(Context& context, User& user);

// Brings the user's ledger up to the server's time (Settlement.h) before a request of the user
// reads or changes it, the fund orders first; the state is saved afterwards when anything fell
// due.
void settleUser(Context& context, User& user);

}  // namespace sandbox
