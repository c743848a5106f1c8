#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Foundation/Value.h"
#include "Sandbox/src/Money.h"

namespace sandbox {

// Trade kinds of the balance log.
namespace trade {
constexpr int kRecharge = 1;
constexpr int kWithdraw = 2;
constexpr int kInvest = 3;
constexpr int kRepayment = 4;
constexpr int kReward = 6;

// What the balance log calls the lines of a bid or a fund purchase, a claim's period received, a
// fund redemption's money arriving and the income the fund order earned, paid with it, and
// transfers into and out of 鲸鲸宝.
inline constexpr const char* kInvestText = "投资";
inline constexpr const char* kRepaymentText = "回款";
inline constexpr const char* kRedemptionArrivalText = "赎回到账";
inline constexpr const char* kIncomeArrivalText = "收益到账";
inline constexpr const char* kWealthInText = "鲸鲸宝转入";
inline constexpr const char* kWealthOutText = "鲸鲸宝转出";
}  // namespace trade

// A line of the balance log. Every change of the available balance is one, so the log adds up
// to the balance.
struct CashEntry {
    std::string tradeNo;
    int64_t ms = 0;
    int tradeType = 0;
    std::string typeText;  // "充值", "提现", "投资", "回款", "红包", "赎回到账", ...
    std::string desc;
    Fen amount = 0;  // signed
    Fen balanceAfter = 0;
};

// A period of a claim holding's receipt plan. What it pays is its principal, its interest and,
// in the last period, the claim's reward interest.
struct ReceiptPeriod {
    // The states the receipt plan shows: "正常待收", "正常已收", "逾期待收", "逾期已收".
    static constexpr int kDue = 1;
    static constexpr int kReceived = 2;
    static constexpr int kOverdue = 3;
    static constexpr int kReceivedLate = 4;

    int periodNo = 0;
    int64_t dueMs = 0;
    Fen principal = 0;
    Fen interest = 0;
    Fen reward = 0;
    int status = kDue;
    int64_t receivedMs = 0;

    Fen amount() const { return principal + interest + reward; }
    bool received() const { return status == kReceived || status == kReceivedLate; }
};

// A bid's state, with the numbers the investment records ask for.
enum class BidStatus : int { Raising = 1, Repaying = 2, Failed = 3, Finished = 4 };

// One bid on a claim: the order, the holding it became and its receipt plan. A bid being repaid
// is a holding being repaid, and the other way round.
struct ClaimHolding {
    int64_t detailId = 0;
    std::string orderId;
    std::string claimSn;
    std::string title;
    int claimType = 1;      // 1 bought first hand, 2 through a claim transfer
    int claimStatus = 6;    // the claim's state as the holding's detail shows it
    std::string yieldRate;  // percent, "12"
    int term = 0;
    bool termInDays = false;
    std::string repaymentMethod;
    Fen principal = 0;
    int64_t bidMs = 0;
    BidStatus status = BidStatus::Repaying;
    std::vector<ReceiptPeriod> plan;

    Fen principalDue() const;
    Fen interestDue() const;  // without the reward
    Fen rewardDue() const;
    Fen interestTotal() const;
    Fen rewardTotal() const;
    // Interest and reward received so far.
    Fen incomeReceived() const;
    // The first period not received yet; null when none is left.
    const ReceiptPeriod* nextDue() const;
    // Periods received, as a whole percentage of the plan.
    int progressPercent() const;
    // "6个月" or "75天".
    std::string durationText() const;
};

// A movement of the wealth tool (鲸鲸宝): money in, money out, or a day's income, which stays in
// the tool and may be transferred out like the rest.
struct WealthMovement {
    static constexpr int kIn = 0;
    static constexpr int kOut = 1;
    static constexpr int kIncome = 2;

    std::string id;  // the order of a transfer in, the record of a transfer out
    int64_t ms = 0;
    int kind = kIn;
    Fen amount = 0;
    bool firstInvestment = false;  // a transfer in that was the user's first investment
};

// A fund plan order: a purchase, the holding it became, and its redemption. Where its period
// stands (raising, closed, paid back), and so whether it may be redeemed, is its period's
// calendar's (FundCalendar.h), never the order's own.
struct FundOrder {
    // "holding": held; "redeemed": redeemed by its holder in a second raise, or at the end of its
    // period's closed term, its money in transit until arrivalMs, then in the balance; "failed":
    // a purchase that did not go through (no money went into it).
    std::string state = "holding";
    std::string orderId;
    std::string productId;
    std::string periodNo;
    std::string productName;
    std::string productCode;
    int64_t period = 7;
    std::string yieldRate;
    Fen amount = 0;
    // The income credited so far and the days of the income log it adds up to (FundIncome.h).
    Fen interest = 0;
    int64_t logDays = 0;
    int64_t payMs = 0;
    int64_t repurchaseMs = 0;
    int64_t arrivalMs = 0;
    int repurchaseStatus = 0;  // 0 money in transit, 1 arrived

    bool inTransit() const { return state == "redeemed" && repurchaseStatus == 0; }
};

// A withdrawal: applied, its amount out of the available balance and frozen while the payment
// service handles it; then done (3), paid out to reach the card at `arrivalMs`
// (WithdrawalArrival.h), or failed (4 after the payment service, 5 at once), when its amount
// comes back to the available balance.
struct WithdrawalEntry {
    static constexpr int kProcessing = 2;
    static constexpr int kDone = 3;

    std::string exchangeId;
    Fen amount = 0;
    Fen fee = 0;
    int64_t appliedMs = 0;
    int status = kProcessing;
    int outcome = kDone;  // the state it ends in
    int64_t finalMs = 0;
    int64_t arrivalMs = 0;  // done: when the bank credits the card
    int polls = 0;          // how often the client asked for the outcome

    bool processing() const { return status == kProcessing; }
    // Done, and on the card by `nowMs`.
    bool arrived(int64_t nowMs) const { return status == kDone && arrivalMs <= nowMs; }
};

// Everything a user owns and owes on the platform, from which every figure the sandbox answers
// is computed: the balance and its log, frozen withdrawals, claim holdings, the wealth tool, fund
// orders, and the red packets, coupons and tickets.
class Ledger {
public:
    // The available balance: the sum of the balance log.
    Fen balance() const { return log_.empty() ? 0 : log_.back().balanceAfter; }
    // The balance log, oldest first.
    const std::vector<CashEntry>& balanceLog() const { return log_; }
    // The only way the balance changes: a line of the log.
    const CashEntry& book(int64_t ms, int tradeType, std::string typeText, std::string desc, Fen amount);

    // Withdrawals being processed.
    Fen frozen() const;

    // Claims: what the holdings being repaid still owe.
    Fen claimsPrincipalDue() const;
    Fen claimsPrincipalDue(int claimType) const;
    Fen claimsInterestDue() const;
    Fen claimsRewardDue() const;
    Fen claimsIncomeReceived() const;
    ClaimHolding* findClaim(int64_t detailId);

    // The wealth tool: transfers in and income, less transfers out.
    Fen wealthHolding() const;
    Fen wealthHoldingAt(int64_t ms) const;
    // What earns for the day that ends at the China midnight `midnight`: what stood in the tool
    // the whole day. Money transferred in that day starts earning the next, money transferred out
    // that day earns nothing for it, and the income credited at that midnight is not part of it.
    Fen wealthEarningForDayBefore(int64_t midnight) const;
    Fen wealthIncome() const;
    bool hasWealthAccount() const { return !wealth.empty(); }

    // Funds: the principal of the holdings and of the redemptions whose money is still in
    // transit, alike, so that a redemption leaves the figure as it was; the income is the
    // holders' when it arrives with the money.
    Fen fundsHeld() const;
    Fen fundIncome() const;
    bool hasFundAccount() const { return !funds.empty(); }
    FundOrder* findFund(const std::string& orderId);

    WithdrawalEntry* findWithdrawal(const std::string& exchangeId);

    // Everything the user owns: balance, frozen, claims, funds and the wealth tool.
    Fen totalAssets() const;
    // Income received: claims' interest and rewards, the wealth tool's and the funds' income.
    Fen totalIncome() const;

    // Red packets, coupons and tickets that can still be used.
    int64_t usableCoupons(const std::string& type) const;
    int64_t usableRedPackets() const;
    int64_t usableECoupons() const;

    platform::Value toJson() const;
    static Ledger fromJson(const platform::Value& json);

    std::vector<ClaimHolding> claims;    // newest first
    std::vector<WealthMovement> wealth;  // oldest first
    // The last midnight up to which the wealth tool's income was credited.
    int64_t wealthIncomeUntilMs = 0;
    std::vector<FundOrder> funds;  // oldest first
    std::vector<WithdrawalEntry> withdrawals;
    // The outcome the next withdrawal ends in (0: done), as the control path sets it.
    int nextWithdrawalOutcome = 0;
    // The paid order that was the user's first investment.
    std::string firstInvestmentOrder;
    // Promotions, in the shapes the lists send: "coupons" (鲸鲸券, 体验金, interest tickets),
    // "redPackets", "sharePackets", "ecoupons".
    platform::Value coupons = platform::Value::array();
    platform::Value redPackets = platform::Value::array();
    platform::Value sharePackets = platform::Value::array();
    platform::Value eCoupons = platform::Value::array();

private:
    std::vector<CashEntry> log_;
};

}  // namespace sandbox
