#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/Value.h"
#include "Sandbox/src/Context.h"
#include "Sandbox/src/Money.h"
#include "Sandbox/src/ledger/FundCalendar.h"

namespace sandbox {

// A purchase of a fund plan period: one of the catalogue's other buyers, or a user's order that
// went through.
struct FundBid {
    std::string mobile;  // the buyer's, in full
    Fen amount = 0;
    int64_t payMs = 0;
    std::string orderId;     // the user's order; empty for another buyer's
    int64_t redeemedMs = 0;  // when its holder redeemed it (0: not redeemed)
    bool withdrawn = false;  // redeemed in a raise, before the closed term: its money left the period
};

// The state of a period, as the holdings list says it (`productDetailStatus`).
namespace fundphase {
constexpr int kComing = 0;  // its raise has not begun
constexpr int kRaising = 1;
constexpr int kFull = 2;  // sold out, its raise not over yet
constexpr int kClosed = 3;
constexpr int kMaturing = 4;  // the term is over, its money on its way back
constexpr int kRepaid = 5;
}  // namespace fundphase

// One period of a fund plan of the catalogue (data/demo/funds.json) with its calendar and its
// bids. The catalogue gives each period the day its raise began and its other buyers' bids,
// counted back from the demo's day (State::demoDayMs) as the users' histories are; the users'
// orders of the period are its other bids. Whether a second raise followed the first is what
// the bids made of it: one follows when they did not fill the period by the first raise's last
// day.
class FundPeriod {
public:
    // The period keeps a reference to its catalogue entry, which must outlive it.
    FundPeriod(const platform::Value& entry, Context& context);
    FundPeriod(platform::Value&& entry, Context& context) = delete;

    const platform::Value& entry() const { return entry_; }
    std::string productId() const;
    std::string periodNo() const;
    std::string productCode() const;
    std::string productName() const;
    std::string yieldRate() const;
    int64_t termDays() const;
    Fen size() const { return size_; }

    const FundCalendar& calendar() const { return calendar_; }
    // Every purchase of the period up to now, oldest first: those withdrawn in a second raise too.
    const std::vector<FundBid>& purchases() const { return purchases_; }
    // Its bids: the purchases whose money is in it, newest first. Its buyers list shows them and
    // its sold share is their sum over its size.
    const std::vector<FundBid>& bids() const { return bids_; }
    Fen sold() const { return sold_; }
    int soldPercent() const;  // rounded down: 100 only when full
    // What may still be bought: only in a raise, what the bids leave of its size.
    Fen remaining() const;
    bool onSale() const { return remaining() > 0; }
    // Where it stands now (fundphase).
    int phase() const;

    // Whether the holder of `order`, an order of this period, may redeem it now: only a holding,
    // and only in the period's second raise.
    bool redeemable(const FundOrder& order) const;
    // Whether the order's purchase went through, as its records say it (`isSuccess`): 3 it
    // failed; 1 the period still raises with its money (募集中); 2 the raise is over, or the
    // order was redeemed.
    int purchaseOutcome(const FundOrder& order) const;

    // The fund plan record the plan list and the plan detail send.
    platform::Value record() const;

private:
    const platform::Value& entry_;
    int64_t nowMs_ = 0;
    Fen size_ = 0;
    FundCalendar calendar_;
    std::vector<FundBid> purchases_;
    std::vector<FundBid> bids_;
    Fen sold_ = 0;
};

// The periods of the catalogue, in list order.
std::vector<FundPeriod> allFundPeriods(Context& context);
std::optional<FundPeriod> findFundPeriod(Context& context, const std::string& productId,
                                         const std::string& periodNo);

// An amount of a catalogue entry or a plan record (`amount`, `bidResidueValue`, `minBidAmount`,
// `stepAmount`, ...), given as whole yuan or as a text of yuan, in fen; 0 when it is missing or
// unreadable.
Fen fundPlanFen(const platform::Value& plan, const char* key);

// Redeems the user's held order in its period's second raise, the only time a holder may: the
// order leaves the holdings; its amount stays in the fund account's figures while in transit, as
// it stood there held, and reaches the balance within two days with the income it earned
// (Settlement.h). The order redeemed; none when it may not be redeemed now.
FundOrder* redeemFundOrder(Context& context, User& user, const std::string& orderId);

// "174,000" for whole yuan, "174,000.50" otherwise, as the plan records show amounts.
std::string fundAmountText(Fen amount);

}  // namespace sandbox
