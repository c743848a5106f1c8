#pragma once

#include <string>

#include "Platform/Foundation/Value.h"
#include "tests/Classes/funding/FundingTestSupport.h"

namespace fundtest {

using fundingtest::answer;
using fundingtest::Pushed;

// A fund plan period as the list sends it, named "计划<n>".
inline platform::Value plan(const std::string& n, const platform::Value& bidPercentage = 40) {
    return platform::Value{
        {"id", "p" + n},           {"periodNo", "00" + n},          {"productName", "计划" + n},
        {"productCode", "FP" + n}, {"yieldRate", "4.50"},           {"period", 7},
        {"minBidAmount", 1000},    {"bidPercentage", bidPercentage}};
}

// A good page of the list: `rows` plans named "<page>-<n>".
inline platform::Value page(int number, int rows, int64_t totalPage) {
    platform::Value data = platform::Value::array();
    for (int n = 0; n < rows; ++n) data.push_back(plan(std::to_string(number) + "-" + std::to_string(n)));
    return platform::Value{{"success", 1}, {"msg", {{"page", {{"totalPage", totalPage}}}, {"data", data}}}};
}

}  // namespace fundtest
