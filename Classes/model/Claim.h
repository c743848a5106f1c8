#pragma once

#include <cstdint>
#include <string>

#include "Classes/model/JsonNumber.h"
#include "Classes/model/KeyPathMapper.h"

// A claim (a P2P loan product) as the product lists show it, one per row of a product list
// answer. Text fields the answer does not give are empty texts; number fields are empty numbers.
struct Claim {
    std::string cId;  // the claim's server id, from "id"
    std::string title;
    std::string hasInvitationCode;  // read as an integer: 1 when buying needs an invitation code
    JsonNumber yieldRate;           // annual yield in percent
    JsonNumber expires;             // length of the term
    JsonNumber expireUnit;          // 0 months, any other value days
    std::string investorNum;
    std::string issuePrice;    // yuan
    std::string minBidAmount;  // yuan
    std::string residueValue;  // yuan still open for purchase
    std::string claimSn;       // the claim number
    std::string type;
    std::string descriptions;  // from "description"
    JsonNumber percent;        // sold share in percent
    JsonNumber isGuaranteedByRiskFund;
    JsonNumber isGuarantable;
    JsonNumber effectiveTime;  // start of sale, milliseconds since 1970
    std::string sysDate;       // the server's time of the answer, milliseconds since 1970
    int64_t timeCha = 0;       // device seconds minus server seconds; set by the list parser
    JsonNumber guaranteeMethod;
    std::string isValidX;  // "0": no reward badge
    JsonNumber assetSourceId;
    std::string titleDisName;
    std::string titleName;  // product line: "zhaocaijing", "wangcaijing", "jucaijing", ...
    JsonNumber isNewComerTag;
    JsonNumber claimStatus;  // 0 open, 1 being repaid, 2 repaid, 3 fully subscribed, 4 withdrawn
    std::string asMobileLogoUrl;

    static const KeyPathTable<Claim>& keyPaths();
    bool operator==(const Claim&) const = default;
};
