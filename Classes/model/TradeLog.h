#pragma once

#include <string>

#include "Classes/model/JsonNumber.h"
#include "Classes/model/KeyPathMapper.h"

// One entry of the user's trade log.
struct TradeLog {
    JsonNumber amount;    // yuan
    std::string amountF;  // the amount as display text
    std::string createTime;
    std::string desc;
    JsonNumber remaniing;  // the balance after the trade (the server's spelling)
    std::string tradeNo;
    JsonNumber tradeType;  // 44 has a detail page
    std::string tradeTypeCn;

    static const KeyPathTable<TradeLog>& keyPaths();
    bool operator==(const TradeLog&) const = default;
};

// One receivable of the user's repayment plan: the next repayment of one claim.
struct Receive {
    std::string claimSn;
    JsonNumber detailId;  // sent as text to ask for the receivable's detail
    JsonNumber nextReceiptAmount;
    std::string nextReceiptAmountF;
    std::string nextReceiptDate;
    std::string title;

    static const KeyPathTable<Receive>& keyPaths();
    bool operator==(const Receive&) const = default;
};
