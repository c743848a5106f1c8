// The ledger's own arithmetic: receipt plans whose parts add up to the fen, a day's income of
// 鲸鲸宝 and of a fund order from what earns it and the rate, a fund holding paid back at the end of
// its term, calendar months in China time, and a ledger that comes back whole from the state file.
#include "Sandbox/src/ledger/Ledger.h"

#include <gtest/gtest.h>

#include <vector>

#include "Platform/Foundation/Value.h"
#include "Sandbox/src/ChinaTime.h"
#include "Sandbox/src/ledger/FundIncome.h"
#include "Sandbox/src/ledger/ReceiptPlan.h"
#include "Sandbox/src/ledger/Settlement.h"

namespace {

using sandbox::ClaimTerms;
using sandbox::Fen;
using sandbox::ReceiptPeriod;

// 2026-01-31 09:30:00 China time.
constexpr int64_t kEndOfJanuary = 1769823000000;

TEST(LedgerTest, APlansPartsAddUpToThePrincipalAndTheInterestToTheFen) {
    const struct {
        const char* method;
        int term;
        bool days;
        size_t periods;
        Fen lastPrincipal;
    } cases[] = {
        {"按月付息，到期还本", 7, false, 7, 1000001},  // principal with the last period
        {"等额本息", 7, false, 7, 142859},             // in equal parts, the rest with the last
        {"到期还本付息", 7, false, 1, 1000001},        // one period at the end
        {"按月付息，到期还本", 75, true, 1, 1000001},  // a term in days is paid at its end
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        const auto plan =
            sandbox::receiptPlan(1000001, kEndOfJanuary, ClaimTerms{"9.7", "0.3", c.term, c.days, c.method});
        ASSERT_EQ(plan.size(), c.periods);
        Fen principal = 0, interest = 0, reward = 0;
        for (const ReceiptPeriod& period : plan) {
            principal += period.principal;
            interest += period.interest;
            reward += period.reward;
            EXPECT_EQ(period.status, ReceiptPeriod::kDue);
        }
        const int64_t perYear = c.days ? 365 : 12;
        EXPECT_EQ(principal, 1000001);
        EXPECT_EQ(interest, sandbox::yearlyInterest(1000001, 97000, c.term, perYear));
        EXPECT_EQ(reward, sandbox::yearlyInterest(1000001, 3000, c.term, perYear));
        EXPECT_EQ(plan.back().reward, reward) << "the reward comes with the last period";
        EXPECT_EQ(plan.back().principal, c.lastPrincipal);
    }
    // Monthly periods fall due at 09:00 on the bid's day of the month, the last day of a short one.
    const auto monthly =
        sandbox::receiptPlan(100000, kEndOfJanuary, ClaimTerms{"12", "0", 3, false, "按月付息，到期还本"});
    ASSERT_EQ(monthly.size(), 3u);
    EXPECT_EQ(sandbox::formatDateTime(monthly[0].dueMs), "2026-02-28 09:00:00");
    EXPECT_EQ(sandbox::formatDateTime(monthly[1].dueMs), "2026-03-31 09:00:00");
    EXPECT_EQ(sandbox::formatDateTime(monthly[2].dueMs), "2026-04-30 09:00:00");
}

// 1,000,000.00 in 鲸鲸宝 at 4.85% earns 132.88 a day, and the next day that income earns too;
// the day of a transfer earns on what stood in the tool all day.
TEST(LedgerTest, WealthIncomeIsADaysRateOnWhatStoodInTheToolAllDay) {
    const int64_t firstMidnight = sandbox::chinaMidnight(kEndOfJanuary) + sandbox::kDayMs;
    const struct {
        const char* story;
        Fen outOnSecondDay;
        std::vector<Fen> income;
    } cases[] = {
        {"held on", 0, {13288, 13289, 13291}},
        {"half out on the second day at noon", 50000000, {13288, 6646, 6646}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        sandbox::Ledger ledger;
        ledger.wealth.push_back({"J1", kEndOfJanuary, sandbox::WealthMovement::kIn, 100000000, true});
        if (c.outOnSecondDay > 0)
            ledger.wealth.push_back({"JO1", firstMidnight + sandbox::kDayMs + 12 * 3600 * 1000,
                                     sandbox::WealthMovement::kOut, c.outOnSecondDay, false});
        ledger.wealthIncomeUntilMs = sandbox::chinaMidnight(kEndOfJanuary);
        sandbox::creditWealthIncome(ledger, firstMidnight + 3 * sandbox::kDayMs + 1000, 48500);
        std::vector<Fen> income;
        for (const auto& movement : ledger.wealth) {
            if (movement.kind != sandbox::WealthMovement::kIncome) continue;
            income.push_back(movement.amount);
            EXPECT_GT(movement.ms, firstMidnight) << "the day of the transfer in earns nothing";
        }
        EXPECT_EQ(income, c.income);
        // Read back once credited, as the story check reads it: what earned for the second day is
        // what stood in the tool all that day, without the income credited at its end.
        EXPECT_EQ(ledger.wealthEarningForDayBefore(firstMidnight + 2 * sandbox::kDayMs),
                  100000000 + 13288 - c.outOnSecondDay);
    }
}

// 1,000,000.00 at 4.50% earns 123.29 a day; in the raise the day's income is reinvested, in the
// closed term the amount and the raise's income earn, and nothing is logged past today. Bought on
// the first day of a three-day raise, the order's first two days of income are the raise's.
TEST(LedgerTest, AFundOrdersDayEarnsItsMoneyAtItsRateTheRaisesIncomeReinvested) {
    sandbox::FundOrder order;
    order.amount = 100000000;
    order.yieldRate = "4.50";
    order.logDays = 5;
    order.payMs = kEndOfJanuary;
    const sandbox::FundCalendar calendar = sandbox::fundCalendar(kEndOfJanuary, 3, 7, false);
    const int64_t firstDay = sandbox::chinaMidnight(kEndOfJanuary) + sandbox::kDayMs;
    const struct {
        int64_t nowMs;
        std::vector<Fen> newestFirst;
    } cases[] = {
        {firstDay + 9 * sandbox::kDayMs, {12332, 12332, 12332, 12330, 12329}},
        {firstDay + sandbox::kDayMs + 1000, {12330, 12329}},
        {firstDay - 1000, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(sandbox::formatDateTime(c.nowMs));
        std::vector<Fen> logged;
        for (const auto& day : sandbox::fundIncomeLog(order, calendar, c.nowMs)) {
            logged.push_back(day.interest);
            EXPECT_EQ(day.ms, firstDay + (day.dayNo - 1) * sandbox::kDayMs);
            EXPECT_EQ(day.raising, day.dayNo <= 2) << day.dayNo;
        }
        EXPECT_EQ(logged, c.newestFirst);
    }
}

// A holding kept to the end of its period's closed term is redeemed at its end and paid back the
// next morning: its amount stays in the fund account's figure meanwhile, then comes into the
// balance as two lines, the amount and the income it earned, which stopped with the term.
TEST(LedgerTest, AHoldingIsRedeemedAtTheEndOfItsTermAndPaidBackWithItsIncomeApart) {
    sandbox::Ledger ledger;
    ledger.book(kEndOfJanuary - 1000, sandbox::trade::kRecharge, "充值", "网银充值", 1000000);
    ledger.book(kEndOfJanuary, sandbox::trade::kInvest, "投资", "七日盈", -1000000);
    sandbox::FundOrder order;
    order.orderId = "F1";
    order.productName = "七日盈";
    order.yieldRate = "4.50";
    order.amount = 1000000;
    order.payMs = kEndOfJanuary;
    ledger.funds.push_back(order);
    // Bought on the first day of a three-day raise: two days of the raise, seven of the term.
    const sandbox::FundCalendar calendar = sandbox::fundCalendar(kEndOfJanuary, 3, 7, false);
    const auto settleAt = [&](int64_t ms) {
        sandbox::settleFundOrder(ledger.funds[0], calendar, ms);
        sandbox::settleDue(ledger, ms, 0);
    };

    settleAt(calendar.termEndMs + 12 * 3600 * 1000);
    EXPECT_EQ(ledger.funds[0].state, "holding");
    EXPECT_EQ(ledger.funds[0].logDays, 9);
    settleAt(calendar.maturityMs + 1000);
    EXPECT_EQ(ledger.funds[0].state, "redeemed");
    EXPECT_EQ(ledger.funds[0].repurchaseMs, calendar.maturityMs);
    EXPECT_EQ(ledger.funds[0].logDays, 9) << "no income after the term";
    EXPECT_EQ(ledger.fundsHeld(), 1000000) << "on its way";
    EXPECT_EQ(ledger.balance(), 0);

    settleAt(calendar.repaidMs);
    const Fen income = ledger.funds[0].interest;
    EXPECT_EQ(income, 1107) << "nine days at 1.23";
    EXPECT_EQ(ledger.fundsHeld(), 0);
    EXPECT_EQ(ledger.balance(), 1000000 + income);
    const auto& log = ledger.balanceLog();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[2].typeText, sandbox::trade::kRedemptionArrivalText);
    EXPECT_EQ(log[2].amount, 1000000);
    EXPECT_EQ(log[3].typeText, sandbox::trade::kIncomeArrivalText);
    EXPECT_EQ(log[3].amount, income);
    EXPECT_EQ(sandbox::formatDateTime(log[3].ms).substr(10), " 10:00:00");
}

TEST(LedgerTest, CalendarMonthsAndMidnightsAreChinas) {
    EXPECT_EQ(sandbox::formatDateTime(sandbox::addMonths(kEndOfJanuary, 1)), "2026-02-28 09:30:00");
    EXPECT_EQ(sandbox::formatDateTime(sandbox::addMonths(kEndOfJanuary, 11)), "2026-12-31 09:30:00");
    EXPECT_EQ(sandbox::formatDateTime(sandbox::addMonths(kEndOfJanuary, 13)), "2027-02-28 09:30:00");
    EXPECT_EQ(sandbox::formatDateTime(sandbox::addMonths(kEndOfJanuary + 1000LL * 3600 * 24 * 365 * 2, 1)),
              "2028-02-29 09:30:00");
    // 2026-01-31 23:59 China time is 15:59 UTC: its midnight is China's, not UTC's.
    const int64_t lateEvening = kEndOfJanuary + (14 * 60 + 29) * 60 * 1000;
    EXPECT_EQ(sandbox::formatDateTime(sandbox::chinaMidnight(lateEvening)), "2026-01-31 00:00:00");
    EXPECT_EQ(sandbox::formatDateTime(sandbox::atTimeOfDay(lateEvening, "09:00:00")), "2026-01-31 09:00:00");
}

TEST(LedgerTest, ALedgerComesBackWholeFromTheStateFile) {
    sandbox::Ledger saved;
    saved.book(kEndOfJanuary, sandbox::trade::kRecharge, "充值", "网银充值", 500000);
    saved.book(kEndOfJanuary + 1000, sandbox::trade::kInvest, "投资", "订单1", -120000);
    sandbox::ClaimHolding claim;
    claim.detailId = 7;
    claim.claimSn = "JJ1";
    claim.principal = 100000;
    claim.plan =
        sandbox::receiptPlan(100000, kEndOfJanuary, ClaimTerms{"12", "1", 2, false, "按月付息，到期还本"});
    claim.plan[0].status = ReceiptPeriod::kReceivedLate;
    saved.claims.push_back(claim);
    saved.wealth.push_back({"J1", kEndOfJanuary, sandbox::WealthMovement::kIn, 20000, true});
    saved.wealth.push_back(
        {"JS1", kEndOfJanuary + sandbox::kDayMs, sandbox::WealthMovement::kIncome, 3, false});
    sandbox::FundOrder fund;
    fund.orderId = "F1";
    fund.state = "redeemed";
    fund.amount = 100000;
    fund.interest = 12;
    saved.funds.push_back(fund);
    sandbox::WithdrawalEntry withdrawal;
    withdrawal.exchangeId = "W1";
    withdrawal.amount = 5000;
    withdrawal.appliedMs = kEndOfJanuary;
    withdrawal.outcome = 4;
    saved.withdrawals.push_back(withdrawal);
    sandbox::WithdrawalEntry paid = withdrawal;
    paid.exchangeId = "W2";
    paid.outcome = sandbox::WithdrawalEntry::kDone;
    sandbox::finishWithdrawal(saved, paid, kEndOfJanuary + 60000);
    saved.withdrawals.push_back(paid);
    saved.redPackets.push_back(platform::Value{{"id", 1}, {"status", 2}});

    const sandbox::Ledger loaded = sandbox::Ledger::fromJson(platform::Value::parse(saved.toJson().dump()));
    EXPECT_EQ(loaded.toJson(), saved.toJson());
    EXPECT_EQ(loaded.balance(), 380000);
    EXPECT_EQ(loaded.frozen(), 5000);
    EXPECT_EQ(loaded.claimsPrincipalDue(), 100000);
    EXPECT_EQ(loaded.claimsIncomeReceived(), 1000);
    EXPECT_EQ(loaded.wealthHolding(), 20003);
    EXPECT_EQ(loaded.fundsHeld(), 100000) << "a redemption in transit stays with the funds by its amount";
    EXPECT_EQ(loaded.totalAssets(), 380000 + 5000 + 100000 + 100000 + 20003);
    EXPECT_EQ(loaded.usableRedPackets(), 1);
}

// A state saved before withdrawals kept their arrival: one that went through arrives on the day the
// rule gives. Applied for on Saturday 31 January, it reaches the card when Monday's bank day opens.
TEST(LedgerTest, AWithdrawalSavedWithoutItsArrivalArrivesOnTheDayTheRuleGives) {
    const platform::Value saved = {
        {"withdrawals", platform::Value::array({platform::Value{{"exchangeId", "W1"},
                                                                {"amount", 5000},
                                                                {"appliedMs", kEndOfJanuary},
                                                                {"status", 3},
                                                                {"finalMs", kEndOfJanuary + 60000}}})}};
    const sandbox::Ledger loaded = sandbox::Ledger::fromJson(saved);
    ASSERT_EQ(loaded.withdrawals.size(), 1u);
    EXPECT_EQ(sandbox::formatDateTime(loaded.withdrawals[0].arrivalMs), "2026-02-02 09:00:00");
}

}  // namespace
