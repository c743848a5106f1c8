#pragma once

#include <string>

#include "Platform/Foundation/Value.h"

// What one purchase of a fund plan period shows in its investment records.
struct RecordRowTexts {
    std::string buyer;   // mobilePhone, masked by the server, shown as it comes
    std::string date;    // payTime (milliseconds) as the local day "yyyy-MM-dd"; blank without one
    std::string amount;  // amountCN, shown as it comes
};

RecordRowTexts recordRowTexts(platform::ValueRef record);
