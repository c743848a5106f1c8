#pragma once

#include <string>

#include "Platform/Foundation/Value.h"

// What one invited friend's row of the rewards list shows, read from the row dictionary.
struct MyInviteRowTexts {
    std::string phone;      // `mobilePhone` as it comes (masked by the server)
    std::string date;       // `createTime` (milliseconds) as "yyyy-MM-dd"; blank when not given
    std::string status;     // "已投资" or "未投资"
    bool invested = false;  // `invested` present and not 0: the status shows green
};

MyInviteRowTexts myInviteRowTexts(platform::ValueRef row);

// The header's texts: "2人" of a count as the server sends it, "3次" of the lottery chances.
std::string peopleText(platform::ValueRef count);
std::string chancesText(int64_t chances);
