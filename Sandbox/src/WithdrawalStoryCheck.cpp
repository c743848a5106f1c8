/*
 * Checks each completed withdrawal against the arrival rule and writes one readable text for each
 * one that breaks it.
 */
#include "Sandbox/src/WithdrawalStoryCheck.h"

#include "Sandbox/src/ChinaTime.h"
#include "Sandbox/src/ledger/WithdrawalArrival.h"

namespace sandbox {

std::vector<std::string> withdrawalArrivalFaults(const Ledger& ledger) {
    std::vector<std::string> faults;
    for (const auto& withdrawal : ledger.withdrawals) {
        if (withdrawal.status != WithdrawalEntry::kDone) continue;
        const int64_t day = withdrawalArrivalDay(withdrawal.appliedMs);
        // Passes when arrivalMs falls on the China day the rule gives and not before appliedMs;
        // either breach gives a fault.
        if (chinaMidnight(withdrawal.arrivalMs) == day && withdrawal.arrivalMs >= withdrawal.appliedMs)
            continue;
        faults.push_back("withdrawal " + withdrawal.exchangeId + ", applied for " +
                         formatDateTime(withdrawal.appliedMs) + ", arrives " +
                         formatDateTime(withdrawal.arrivalMs) + ", but the stated rule has it arrive on " +
                         formatDate(day));
    }
    return faults;
}

}  // namespace sandbox
