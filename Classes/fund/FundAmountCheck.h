#pragma once

#include <optional>
#include <string_view>

#include "Platform/Foundation/Decimal.h"
#include "Platform/Foundation/Value.h"

// How the amount typed on a fund plan period's detail page stands against the period's record:
// its remaining amount R (`bidResidueValue`), minimum M (`minBidAmount`) and step S
// (`stepAmount`), each an exact decimal (a missing or unreadable one counts as 0). The first
// rule that applies decides:
//   0. an amount of 0 (or text that is not a plain amount): belowMinimum;
//   1. the amount is exactly R: it passes, even below the minimum or off the step (the last
//      of a period may always be bought);
//   2. below M, or text that is not a plain amount (digits, at most two decimals): belowMinimum;
//   3. (amount - M) not a whole number of steps (with S = 0 only M itself): offStep;
//   4. above R: aboveRemaining;
//   5. otherwise it passes.
enum class FundAmountCheck { passes, belowMinimum, offStep, aboveRemaining };

FundAmountCheck checkFundAmount(std::string_view amountText, platform::ValueRef record);

// The error toast of a failed check ("" for passes).
const char* fundAmountCheckText(FundAmountCheck check);

// A fund record's amount as an exact decimal; 0 when missing or unreadable.
platform::Decimal fundAmountOf(platform::ValueRef value);
