#pragma once

#include <string>

#include "Platform/Foundation/Value.h"

// What one fund plan period's row in the fund list shows, read from the server's record.
struct FoundationRowTexts {
    std::string title;    // productName
    std::string code;     // productCode
    std::string rate;     // yieldRate, the "％" sign follows in its own label
    std::string term;     // period in days, "天" follows in its own label
    std::string minimum;  // minBidAmount with "元"
    // The sold share as a whole percent, 0 to 100; 0 when the record gives no number.
    int soldPercent = 0;
};

FoundationRowTexts foundationRowTexts(platform::ValueRef record);
