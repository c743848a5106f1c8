#pragma once

#include <cstdint>
#include <vector>

#include "Sandbox/src/ledger/FundCalendar.h"
#include "Sandbox/src/ledger/Ledger.h"

namespace sandbox {

// How long the payment service takes with a withdrawal, and its fee.
inline constexpr int64_t kWithdrawalProcessingMs = 2 * 60 * 1000;
inline constexpr Fen kWithdrawalFee = 200;

// A fund redemption's money arrives this many days after its holder asked for it.
inline constexpr int64_t kFundRedemptionArrivalDays = 2;

// Brings the ledger up to `nowMs`, in the order things fell due: a claim's period that fell due
// is received into the balance (a holding whose last period came in is finished), a fund
// redemption's money arrives, a withdrawal ends (a failed one's amount comes back), and each
// midnight credits the wealth tool a day's income on what it held the whole day before
// (`wealthRate`: the yearly rate in ten-thousandths of a percent). True when anything changed.
bool settleDue(Ledger& ledger, int64_t nowMs, int64_t wealthRate);

// Brings a fund order up to `nowMs` in its period (`calendar`): a holding whose period's closed
// term has ended is redeemed at its end, its money arriving when the period pays back; the
// income the order earned is credited up to today (FundIncome.h). True when anything changed.
// Call it before settleDue, which books the money arriving.
bool settleFundOrder(FundOrder& order, const FundCalendar& calendar, int64_t nowMs);

// Redeems a fund order at `atMs`, by its holder or at the end of its term: it leaves the
// holdings, its money in transit until `arrivalMs`, when settleDue books it.
void redeemFund(FundOrder& order, int64_t atMs, int64_t arrivalMs);

// The balance lines of a fund redemption's money arriving: its amount (赎回到账) and, on a line of
// its own, the income the order earned (收益到账), when it earned any.
struct FundArrivalLine {
    const char* typeText;
    Fen amount;
};
std::vector<FundArrivalLine> fundArrivalLines(const FundOrder& order);

// Books a fund redemption's money arriving (fundArrivalLines), at its arrival.
void bookFundArrival(Ledger& ledger, FundOrder& order);

// Credits the wealth tool each day's income from the midnight up to which it was credited
// (`wealthIncomeUntilMs`) to today's: a day's income is what stood in the tool the whole day
// (Ledger::wealthEarningForDayBefore), income of the days before included, at `wealthRate` for
// one day of 365, to the fen. A ledger never credited before starts at today's midnight.
void creditWealthIncome(Ledger& ledger, int64_t nowMs, int64_t wealthRate);

// Sets the outcome a withdrawal ends in (3 done, 4 failed after the payment service, 5 failed):
// the newest one still processed, else the next one applied. False for another status.
bool setWithdrawalOutcome(Ledger& ledger, int status);

// Ends a withdrawal being processed, at `ms`, in its outcome; a done one reaches the card on the
// day WithdrawalArrival.h gives.
void finishWithdrawal(Ledger& ledger, WithdrawalEntry& withdrawal, int64_t ms);

}  // namespace sandbox
