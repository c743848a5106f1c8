#pragma once

#include <string>
#include <vector>

#include "Platform/Foundation/Decimal.h"
#include "Platform/Foundation/Value.h"

// What the wealth tool's assets page shows from "user/jjbAsset.htm": pure functions, tested on
// their own.

// The summary's three figures and the chart's points, every text as the server sent it.
struct MyJjbFigures {
    std::string yesterdayIncome;  // `yesterdayIncomeF`
    std::string totalAmount;      // `jjbAmountF`
    std::string totalIncome;      // `interestAccumulativeF`
    // The first seven entries of `incomeList` at most, in the answer's order (left to right);
    // a shorter list gives fewer points, never a read past its end.
    std::vector<std::string> xArr;      // `dateTimeF`
    std::vector<std::string> valueArr;  // `incomeF`
};

inline constexpr size_t kMyJjbChartPoints = 7;

MyJjbFigures myJjbFigures(platform::ValueRef msg);

// The chart's values as exact decimals: a text that is no number counts as 0, so that one bad
// entry neither hides the chart nor moves its axis.
std::vector<platform::Decimal> myJjbChartValues(const std::vector<std::string>& valueArr);
