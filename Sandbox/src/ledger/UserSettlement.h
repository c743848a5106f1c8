#pragma once

#include "Sandbox/src/Context.h"
#include "Sandbox/src/State.h"

namespace sandbox {

// The wealth tool's yearly rate in ten-thousandths of a percent (the demo products' "jjb").
int64_t wealthRate(const Context& context);

// Brings the user's ledger up to the server's time (Settlement.h) before a request of the user
// reads or changes it; the state is saved afterwards when anything fell due.
void settleUser(Context& context, User& user);

}  // namespace sandbox
