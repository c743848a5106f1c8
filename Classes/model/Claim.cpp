#include "Classes/model/Claim.h"

const KeyPathTable<Claim>& Claim::keyPaths() {
    // The server sends the claim id as a number although the field is text: it is kept as its
    // decimal text, the form the detail request sends it in.
    static const KeyPathTable<Claim> table = {
        "Claim",
        {
            {"id", &Claim::cId, Accept::numberAsText},
            {"title", &Claim::title},
            {"hasInvitationCode", &Claim::hasInvitationCode},
            {"yieldRate", &Claim::yieldRate},
            {"expires", &Claim::expires},
            {"expireUnit", &Claim::expireUnit},
            {"investorNum", &Claim::investorNum},
            {"issuePrice", &Claim::issuePrice},
            {"minBidAmount", &Claim::minBidAmount},
            {"residueValue", &Claim::residueValue},
            {"claimSn", &Claim::claimSn},
            {"type", &Claim::type},
            {"description", &Claim::descriptions},
            {"percent", &Claim::percent},
            {"isGuaranteedByRiskFund", &Claim::isGuaranteedByRiskFund},
            {"isGuarantable", &Claim::isGuarantable},
            {"effectiveTime", &Claim::effectiveTime},
            {"sysDate", &Claim::sysDate},
            {"guaranteeMethod", &Claim::guaranteeMethod},
            {"isValidX", &Claim::isValidX},
            {"assetSourceId", &Claim::assetSourceId},
            {"titleDisName", &Claim::titleDisName},
            {"titleName", &Claim::titleName},
            {"isNewComerTag", &Claim::isNewComerTag},
            {"claimStatus", &Claim::claimStatus},
            {"asMobileLogoUrl", &Claim::asMobileLogoUrl},
        },
    };
    return table;
}
