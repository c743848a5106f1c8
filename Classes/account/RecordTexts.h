#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Classes/model/TradeLog.h"
#include "Platform/Foundation/Value.h"
#include "Platform/UIKit/Color.h"

// What the record screens show of an answer: pure functions from a record or answer to texts.

// One trade-record row.
struct TradeRowTexts {
    std::string name;    // "<type>:<description>"
    std::string time;    // as the server formats it
    std::string amount;  // as the server formats it
    bool arrow = false;  // only the movement kind 44 has the arrow

    bool operator==(const TradeRowTexts&) const = default;
};
TradeRowTexts tradeRowTexts(const TradeLog& log);

// A receipt row's status (1 to 4) as text and colour; any other status shows the empty text in
// the default colour, so a reused cell keeps nothing of the row it showed before.
struct ReceiptStatusText {
    std::string text;
    std::optional<platform::Color> colour;

    bool operator==(const ReceiptStatusText&) const = default;
};
ReceiptStatusText receiptStatusText(platform::ValueRef status);

// One row of a holding's receipt plan.
struct ReceiptRowTexts {
    std::string periodNo;  // "第<n>期"
    std::string amount;
    std::string expireDate;
    std::string incomeDate;
    ReceiptStatusText status;

    bool operator==(const ReceiptRowTexts&) const = default;
};
ReceiptRowTexts receiptRowTexts(platform::ValueRef row);

// The header of a holding's receipt detail, from the answer's `msg`. A value the answer does
// not give shows blank.
struct ReceiveHeaderTexts {
    std::string deadline;      // the term
    std::string deadlineUnit;  // "日" (days) or "个月"
    std::string rate;          // "<rate>%"
    std::string inverstmentAmount;
    std::string anticipatedIncome;

    bool operator==(const ReceiveHeaderTexts&) const = default;
};
ReceiveHeaderTexts receiveHeaderTexts(platform::ValueRef msg);

// The repayment progress of a holding with a receipt plan: the ring's percentage and its text
// ("<n>%"); nothing when the plan is empty or missing.
struct ReceiptProgress {
    int32_t percent = 0;
    std::string text;

    bool operator==(const ReceiptProgress&) const = default;
};
std::optional<ReceiptProgress> receiptProgress(platform::ValueRef msg);

// The title of the agreement button of a holding: "借款协议" (loan, `claimType` 1) or
// "债权转让协议" (claim transfer, 2), for claims whose `claimStatus` is 6, 8, 9 or 10;
// nothing otherwise.
std::optional<std::string> agreementTitle(platform::ValueRef msg);

// The contract page of the claim `claimSn` on the API address, asked for with the session's
// query (channel, version, token; no signature) and the claim's number.
std::string contractAddress(const std::string& claimSn);
