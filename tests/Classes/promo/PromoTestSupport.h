#pragma once

#include <string>

#include "Platform/Foundation/Value.h"
#include "tests/Classes/funding/FundingTestSupport.h"

namespace promotest {

using fundingtest::answer;
using fundingtest::Pushed;

// A good page of a counted list: `msg` = {"page": {"totalPage": ...}, "data": rows}.
inline platform::Value page(const platform::Value& rows, int64_t totalPage) {
    return platform::Value{{"success", 1}, {"msg", {{"page", {{"totalPage", totalPage}}}, {"data", rows}}}};
}

// A red packet as the lists send it, valid from 2026-11-01 to 2027-06-30 (China Standard Time).
inline platform::Value packet(int64_t id, const platform::Value& amount, int64_t status) {
    return platform::Value{{"id", id},
                           {"amount", amount},
                           {"status", status},
                           {"effectiveTime", int64_t(1793462400000)},
                           {"expireTime", int64_t(1814284800000)},
                           {"description", "单笔投资满1000元可用"}};
}

}  // namespace promotest
