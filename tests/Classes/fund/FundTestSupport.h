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

// A plan period as its detail answer sends it: 1000 minimum, steps of 100.
inline platform::Value record(const platform::Value& remaining = 174000) {
    return platform::Value{{"id", "101"},
                           {"periodNo", "002"},
                           {"productName", "鲸鲸七日盈第002期"},
                           {"productCode", "JJ7D002"},
                           {"yieldRate", "4.50"},
                           {"period", 7},
                           {"amountCN", "200,000"},
                           {"minBidAmount", 1000},
                           {"minBidAmountCN", "1,000"},
                           {"stepAmount", 100},
                           {"bidPercentage", 13},
                           {"bidResidueValue", remaining},
                           {"bidResidueValueCN", "174,000元"}};
}

// The account answer of a user, verified or not, with a bound card or not.
inline platform::Value account(bool certified, bool card = true) {
    return platform::Value{
        {"success", 1},
        {"msg",
         {{"isCert", certified ? 1 : 0}, {"hasTradePwd", 1}, {"bankMsg", card ? "招商银行 尾号1234" : ""}}}};
}

inline constexpr const char* kAccountPath = "account/userInfo.htm";

}  // namespace fundtest
