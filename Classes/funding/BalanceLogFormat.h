#pragma once

#include <string>

#include "Platform/Foundation/Value.h"

// The texts of one balance-log entry, as its row shows them.
struct BalanceLogRowTexts {
    std::string title;    // "<kind>:<description>"
    std::string amount;   // the formatted amount, with "+" before a gain
    std::string time;     // the time of the change
    std::string balance;  // "余额：<balance after the change>"

    bool operator==(const BalanceLogRowTexts&) const = default;
};

// An entry of the server's `data` (a dictionary) -> its texts. A gain is an `amount` above 0
// read as an exact decimal (0.50 included); a loss, 0 or an unreadable amount gets no "+".
// A field the entry lacks shows blank.
BalanceLogRowTexts balanceLogRowTexts(platform::ValueRef entry);
