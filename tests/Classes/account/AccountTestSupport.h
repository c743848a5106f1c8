/*
 * Builds fake server answers for the account tests. listPage wraps numbered rows, made by a row
 * function, into a success envelope whose data is a top-level array. tradeLog, receive and bid
 * each make one numbered record. pageOf reads back which page a request asked for. The answer, hud
 * and Pushed helpers are taken over from the funding test support.
 */
#pragma once

#include <string>

#include "Platform/Foundation/Value.h"
#include "tests/Classes/funding/FundingTestSupport.h"

namespace accounttest {

using fundingtest::answer;
using fundingtest::hud;
using fundingtest::Pushed;

// An answer of a record list: `rows` rows at the top level, made by `row(n)`, numbered from
// `first`.
template <class Row>
platform::Value listPage(int first, int rows, Row row) {
    platform::Value data = platform::Value::array();
    // Rows are numbered from first to first+rows-1, so listPage(11, 10, tradeLog) gives records 11
    // to 20; a rows of 0 gives an empty data array.
    for (int n = first; n < first + rows; ++n) data.push_back(row(n));
    return platform::Value{{"success", 1}, {"msg", "ok"}, {"data", data}};
}

inline platform::Value tradeLogOfKind(int n, int tradeType) {
    return platform::Value{{"tradeTypeCn", "充值"},
                           {"desc", "第" + std::to_string(n) + "笔"},
                           {"createTime", "2026-11-28 14:20:05"},
                           {"amountF", std::to_string(n) + ".00"},
                           {"tradeType", tradeType},
                           {"amount", n}};
}

inline platform::Value tradeLog(int n) {
    return tradeLogOfKind(n, 1);
}

inline platform::Value receive(int n) {
    return platform::Value{{"claimSn", "JJ" + std::to_string(n)},
                           {"detailId", 5000 + n},
                           {"nextReceiptDate", "2026-12-28"},
                           {"nextReceiptAmountF", std::to_string(n) + ".00"},
                           {"nextReceiptAmount", n},
                           {"title", "聚财鲸"}};
}

inline platform::Value bid(int n) {
    return platform::Value{{"claimSn", "B" + std::to_string(n)},
                           {"bidDate", "2026-11-28 14:20:05"},
                           {"amountF", std::to_string(n) + ".00"},
                           {"amount", n},
                           {"status", 2},
                           {"title", "聚财鲸"}};
}

// The page number a request asked for.
inline int pageOf(const platform::HttpRequest& request) {
    // A request without pageNum yields -1, which no real page number matches; a pageNum that is
    // not numeric makes std::stoi throw.
    return std::stoi(request.field("pageNum").value_or("-1"));
}

}  // namespace accounttest
