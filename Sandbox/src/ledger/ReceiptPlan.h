#pragma once

#include <string>
#include <vector>

#include "Sandbox/src/ledger/Ledger.h"

namespace sandbox {

// What a claim pays: its yearly rate and reward rate in percent, its term and how it repays.
struct ClaimTerms {
    std::string yieldRate;
    std::string bonusRate;
    int term = 0;
    bool termInDays = false;
    std::string repaymentMethod;  // "到期还本付息", "按月付息，到期还本", "等额本息"
};

// The receipt plan of `principal` bid at `bidMs`. A term in days, and "到期还本付息", pay
// everything in one period at the end; a term in months paid monthly ("按月…", "等额…") pays
// the interest in equal monthly parts and the principal with the last one ("等额本息": in equal
// parts too). The reward interest comes with the last period. A period falls due at 09:00 China
// time on its day; the parts add up exactly to the principal and the interest.
std::vector<ReceiptPeriod> receiptPlan(Fen principal, int64_t bidMs, const ClaimTerms& terms);

}  // namespace sandbox
