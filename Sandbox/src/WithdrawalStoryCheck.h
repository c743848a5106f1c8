#pragma once

#include <string>
#include <vector>

#include "Sandbox/src/ledger/Ledger.h"

namespace sandbox {

// A withdrawal's money arrives when the rule the withdraw result page states says
// (ledger/WithdrawalArrival.h): each withdrawal that went through reaches the card on the day
// the rule gives for the moment it was applied for, and not before it was applied for. One text
// per fault, naming the withdrawal.
std::vector<std::string> withdrawalArrivalFaults(const Ledger& ledger);

}  // namespace sandbox
