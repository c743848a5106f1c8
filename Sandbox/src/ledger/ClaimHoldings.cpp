/*
 * Turns a catalogue claim's entry into payment terms, then builds a repaying holding and its
 * receipt plan and adds it to the ledger.
 */
#include "Sandbox/src/ledger/ClaimHoldings.h"

namespace sandbox {

namespace {

// The claim's state a holding's detail shows: repaying, or repaying a transferred claim.
constexpr int kRepayingClaim = 6;
constexpr int kRepayingTransfer = 8;

}  // namespace

ClaimTerms claimTerms(const ClaimView& claim) {
    const platform::Value& entry = claim.entry();
    // Missing fields fall back to rate "0", term 0 and no repayment method; only expireUnit 1
    // makes the term count in days.
    return ClaimTerms{entry.value("yieldRate", "0"), entry.value("bonusRate", "0"), entry.value("expires", 0),
                      entry.value("expireUnit", 0) == 1, entry.value("repaymentMethodCN", "")};
}

ClaimHolding& addClaimHolding(Ledger& ledger, const ClaimTerms& terms, ClaimHolding holding) {
    holding.yieldRate = terms.yieldRate;
    holding.term = terms.term;
    holding.termInDays = terms.termInDays;
    holding.repaymentMethod = terms.repaymentMethod;
    holding.plan = receiptPlan(holding.principal, holding.bidMs, terms);
    // Inserted at the front so the newest holding comes first. The returned reference stays valid
    // only until ledger.claims changes again.
    ledger.claims.insert(ledger.claims.begin(), std::move(holding));
    return ledger.claims.front();
}

ClaimHolding& addClaimHolding(Ledger& ledger, const ClaimView& claim, Fen amount, const std::string& orderId,
                              int64_t detailId, int64_t nowMs) {
    ClaimHolding holding;
    holding.detailId = detailId;
    holding.orderId = orderId;
    holding.claimSn = claim.claimSn();
    holding.title = claim.entry().value("titleDisName", "");
    // Any type other than 2 counts as 1; the detail's state follows from it.
    holding.claimType = claim.entry().value("type", 1) == 2 ? 2 : 1;
    holding.claimStatus = holding.claimType == 2 ? kRepayingTransfer : kRepayingClaim;
    holding.principal = amount;
    holding.bidMs = nowMs;
    holding.status = BidStatus::Repaying;
    return addClaimHolding(ledger, claimTerms(claim), std::move(holding));
}

}  // namespace sandbox
