#pragma once

#include <string>

#include "Sandbox/src/Catalogue.h"
#include "Sandbox/src/ledger/Ledger.h"
#include "Sandbox/src/ledger/ReceiptPlan.h"

namespace sandbox {

// What a claim of the catalogue pays.
ClaimTerms claimTerms(const ClaimView& claim);

// A holding of `amount` bid at `bidMs` on a claim with these terms, repaid from then on
// (`claimType` 2: a claim bought through a claim transfer), placed first among the user's.
ClaimHolding& addClaimHolding(Ledger& ledger, const ClaimTerms& terms, ClaimHolding holding);

// The same on a claim of the catalogue, bid now through an order of the sandbox.
ClaimHolding& addClaimHolding(Ledger& ledger, const ClaimView& claim, Fen amount, const std::string& orderId,
                              int64_t detailId, int64_t nowMs);

}  // namespace sandbox
