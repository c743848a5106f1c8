#pragma once

#include <string>
#include <vector>

#include "Sandbox/src/State.h"

namespace sandbox {

// A payment the web cashier accepted is on the ledger, once: each ticket of the user that was
// applied names the line of the balance log its money was booked as, a 充值 line of what the card
// paid, and no other ticket names that line; and the order a card part was paid for waits for its
// payment no more (it was paid, or failed with the card's money in the balance, or had been
// cancelled). One text per fault, naming the ticket or the order.
std::vector<std::string> cardPaymentFaults(State& state, const User& user);

}  // namespace sandbox
