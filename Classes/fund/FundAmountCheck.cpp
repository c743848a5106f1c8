#include "Classes/fund/FundAmountCheck.h"

#include <algorithm>
#include <stdexcept>

using platform::Decimal;

namespace {

// Whether `difference` (at least 0) is a whole number of `step`s; with no step, only none is.
bool isWholeSteps(const Decimal& difference, const Decimal& step) {
    if (step <= Decimal()) return difference.isZero();
    // Exact in the smallest unit either of them uses.
    const int scale = std::max(difference.scale(), step.scale());
    Decimal unit(1);
    for (int i = 0; i < scale; ++i) unit *= Decimal(10);
    try {
        const Decimal a = difference * unit, b = step * unit;
        const auto quotient = a.dividedBy(b, 0);
        return quotient && *quotient * b == a;
    } catch (const std::overflow_error&) {
        return false;  // no amount a user can type is that far from a step
    }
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
    if (!amount) return FundAmountCheck::belowMinimum;
    if (*amount == remaining) return FundAmountCheck::passes;
    if (*amount < minimum) return FundAmountCheck::belowMinimum;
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
