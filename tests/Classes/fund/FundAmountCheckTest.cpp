// The amount checks of a fund plan period's detail page, in exact decimals.
#include "Classes/fund/FundAmountCheck.h"

#include <gtest/gtest.h>

using platform::Value;

TEST(FundAmountCheckTest, TheFirstRuleThatAppliesDecides) {
    using enum FundAmountCheck;
    const struct {
        const char* amount;
        Value remaining, minimum, step;
        FundAmountCheck expected;
    } cases[] = {
        {"1000", 200000, 1000, 100, passes},
        {"1100", 200000, 1000, 100, passes},
        {"900", 200000, 1000, 100, belowMinimum},
        {"1050", 200000, 1000, 100, offStep},
        {"200100", 200000, 1000, 100, aboveRemaining},
        // The last of a period may be bought, below the minimum and off the step.
        {"550", 550, 1000, 100, passes},
        {"550.00", "550", 1000, 100, passes},
        // Decimals are judged as typed, not by their integer part.
        {"1000.9", 1000, 1000, 100, offStep},
        {"1000.5", 200000, 1000, 100, offStep},
        {"1000.9", 1000, 1000, "0.1", aboveRemaining},
        {"1000.5", 200000, "999.50", "0.5", passes},
        // Text that is not a plain amount fails the minimum.
        {"", 200000, 1000, 100, belowMinimum},
        {"abc", 200000, 1000, 100, belowMinimum},
        {"1e3", 200000, 1000, 100, belowMinimum},
        {"-1000", 200000, 1000, 100, belowMinimum},
        {"1000.001", 200000, 1000, 100, belowMinimum},
        // Without a step only the minimum itself is a whole number of steps.
        {"1000", 200000, 1000, 0, passes},
        {"1100", 200000, 1000, 0, offStep},
        // A record without its numbers: nothing remains to buy.
        {"1000", Value(), 1000, 100, aboveRemaining},
        // Nothing is bought for nothing, whatever remains and whatever the minimum.
        {"0", Value(), 1000, 100, belowMinimum},
        {"0", 0, 1000, 100, belowMinimum},
        {"0.00", "0.00", 0, 0, belowMinimum},
        {"0", 200000, 0, 100, belowMinimum},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.amount) + " R=" + c.remaining.dump() + " M=" + c.minimum.dump() +
                     " S=" + c.step.dump());
        Value record{{"minBidAmount", c.minimum}, {"stepAmount", c.step}};
        if (!c.remaining.is_null()) record["bidResidueValue"] = c.remaining;
        EXPECT_EQ(checkFundAmount(c.amount, platform::ValueRef(record)), c.expected);
    }
}

TEST(FundAmountCheckTest, EachFailedCheckHasItsToast) {
    EXPECT_STREQ(fundAmountCheckText(FundAmountCheck::belowMinimum), "金额应不小于起投金额!");
    EXPECT_STREQ(fundAmountCheckText(FundAmountCheck::offStep), "金额应为递增金额的倍数!");
    EXPECT_STREQ(fundAmountCheckText(FundAmountCheck::aboveRemaining), "金额不能超过剩余可投金额!");
}
