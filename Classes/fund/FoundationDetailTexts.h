#pragma once

#include <cstdint>
#include <string>

#include "Platform/Foundation/Value.h"

// What a fund plan period's detail page shows of the period's record (`msg` of its detail
// answer). The server's display texts (names ending in CN) are shown as they come, with at
// most a unit or sign added.
struct FoundationDetailTexts {
    std::string title;        // productName
    std::string code;         // "( productCode )"
    std::string rate;         // yieldRate with "％"
    std::string term;         // period with "天"
    std::string total;        // "￥" and amountCN
    std::string minimum;      // minBidAmountCN with "元"
    std::string remaining;    // "剩余可投  " and bidResidueValueCN
    std::string step;         // "递增金额  " and stepAmount
    std::string placeholder;  // the amount field's: "￥" minBidAmountCN "起投"
    int32_t soldPercent = 0;  // bidPercentage as a whole number; 0 when it is none
    std::string soldText;     // soldPercent with "%"
    bool canInvest = false;   // the remaining amount is not exactly 0
};

FoundationDetailTexts foundationDetailTexts(platform::ValueRef record);
