/*
 * Applies the header's amount rules in their order. R, M and S are read from the record as exact
 * decimals, so the equality and step tests do not depend on binary rounding.
 */
#include "Classes/fund/FundAmountCheck.h"

using platform::Decimal;

namespace {

// Whether `difference` (at least 0) is a whole number of `step`s; with no step, only none is.
bool isWholeSteps(const Decimal& difference, const Decimal& step) {
    // A zero or negative step allows only the minimum itself: with M 1000 and S 0, 1000 passes and
    // 1100 is offStep.
    if (step <= Decimal()) return difference.isZero();
    return difference.isWholeMultipleOf(step);
}

}  // namespace

Decimal fundAmountOf(platform::ValueRef value) {
    return Decimal::fromValue(value).value_or(Decimal());
}

FundAmountCheck checkFundAmount(std::string_view amountText, platform::ValueRef record) {
    const std::optional<Decimal> amount = Decimal::parseUserAmount(amountText);
    const Decimal remaining = fundAmountOf(record["bidResidueValue"]);
    const Decimal minimum = fundAmountOf(record["minBidAmount"]);
    const Decimal step = fundAmountOf(record["stepAmount"]);
    // Nothing is bought for nothing, whatever the record says is left.
    if (!amount || amount->isZero()) return FundAmountCheck::belowMinimum;
    // This comes before the minimum test, so with R 50 and M 100 an amount of 50 passes.
    if (*amount == remaining) return FundAmountCheck::passes;
    if (*amount < minimum) return FundAmountCheck::belowMinimum;
    // With M 100 and S 50, an amount of 250 is three steps above M and goes on, while 230 is
    // offStep.
    if (!isWholeSteps(*amount - minimum, step)) return FundAmountCheck::offStep;
    if (*amount > remaining) return FundAmountCheck::aboveRemaining;
    return FundAmountCheck::passes;
}

const char* fundAmountCheckText(FundAmountCheck check) {
    switch (check) {
        case FundAmountCheck::passes:
            return "";
        case FundAmountCheck::belowMinimum:
            return "金额应不小于起投金额!";
        case FundAmountCheck::offStep:
            return "金额应为递增金额的倍数!";
        case FundAmountCheck::aboveRemaining:
            return "金额不能超过剩余可投金额!";
    }
    return "";
}
