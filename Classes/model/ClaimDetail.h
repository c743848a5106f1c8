#pragma once

#include <string>

#include "Classes/model/JsonNumber.h"
#include "Classes/model/KeyPathMapper.h"

// The full claim as the claim detail page and the purchase pages use it, mapped from the `msg`
// object of the claim detail answer. Every JSON key is the field's name except `cId` ("id").
struct ClaimDetail {
    std::string cId;  // the claim's server id, from "id"
    std::string isValidX;
    std::string title;
    std::string hasInvitationCode;  // 1 when buying needs an invitation code
    JsonNumber calcInterestMethod;  // interest start rule, 1 to 3
    JsonNumber guaranteeMethod;
    JsonNumber isGuaranteedByGuarantor;
    JsonNumber isGuaranteedByInsuranceCompany;
    JsonNumber isGuaranteedByRiskFund;
    JsonNumber isRepurchasable;
    JsonNumber issuePrice;
    std::string isTransferable;  // read as a boolean
    std::string periodsDisplayMethod;
    JsonNumber repaymentMethod;  // 1 to 5; the page shows repaymentMethodCN
    std::string repaymentMethodCN;
    JsonNumber residueValue;  // yuan still open for purchase
    JsonNumber stepAmount;    // amount bought minus the minimum is a whole multiple of it
    std::string claimSn;
    JsonNumber yieldRate;
    JsonNumber expires;
    JsonNumber expireUnit;
    JsonNumber minBidAmount;  // yuan
    JsonNumber duration;
    JsonNumber durationUnit;    // 0 months, any other value days
    JsonNumber reperchaseFreq;  // length of the redemption period (the server's spelling)
    JsonNumber repurchaseFreqUnit;
    JsonNumber guarantorId;
    std::string guarantorName;
    JsonNumber investRecords;  // number of investors so far
    JsonNumber type;           // 2 marks a transferred claim
    JsonNumber percent;
    JsonNumber transferFreq;
    JsonNumber transferFreqUnit;  // 0 months, any other value days
    std::string residueValueF;
    std::string stepAmountF;
    std::string issuePriceF;
    std::string minBidAmountF;
    JsonNumber isEffective;
    JsonNumber claimStatus;
    std::string titleDisName;
    std::string titleName;
    JsonNumber canBid;  // purchase permission; 2 and 3 are refused
    std::string detailUrl;

    static const KeyPathTable<ClaimDetail>& keyPaths();
    bool operator==(const ClaimDetail&) const = default;
};
