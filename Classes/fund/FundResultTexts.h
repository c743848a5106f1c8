#pragma once

#include <string>

#include "Platform/Foundation/Value.h"

// What the fund purchase result shows for the `msg` of its answer.
struct FundResultTexts {
    // By `orderStatus` read as an integer: 1 success, 0 or missing processing, else failure.
    enum class Page { success, processing, failure };
    Page page = Page::processing;
    // The success timeline's dates ("yyyy-MM-dd" in the device's time zone) of `payTime`,
    // `incomeTime` and `fullTime` (milliseconds); blank for a time the answer does not give.
    std::string payDate, incomeDate, fullDate;
};

FundResultTexts fundResultTexts(platform::ValueRef msg);
