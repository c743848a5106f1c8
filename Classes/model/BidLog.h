#pragma once

#include <string>
#include <vector>

#include "Classes/model/JsonNumber.h"
#include "Classes/model/KeyPathMapper.h"
#include "Platform/Foundation/Value.h"

// One of the user's own bids, a row of the investment records.
struct BidLog {
    std::string claimSn;
    JsonNumber amount;    // yuan
    std::string amountF;  // the amount as the list shows it
    std::string bidDate;  // as the server formats it
    JsonNumber status;
    std::string title;

    static const KeyPathTable<BidLog>& keyPaths();
    bool operator==(const BidLog&) const = default;
};

// One investor's bid on a claim, a row of the claim's investor list.
struct ClaimBidLog {
    std::string userName;
    JsonNumber bidDate;     // milliseconds since 1970
    std::string bidAmount;  // yuan
    std::string mobilePhone;

    static const KeyPathTable<ClaimBidLog>& keyPaths();
    bool operator==(const ClaimBidLog&) const = default;
};

// The shape of a claim's background. Nothing maps it: the background page reads the same keys
// from the answer directly.
struct ClaimBackground {
    std::string purpose;
    std::string descriptions;
    std::string others;
    std::vector<platform::Value> attachments;
};
