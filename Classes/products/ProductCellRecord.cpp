/*
 * Builds the cells' flat ProductCellRecord from either source of product data: the typed Claim of
 * the claim list, or a dictionary of the hot list whose term and sold share come under other keys.
 * Small helpers turn absent values into empty optionals, so a cell can leave them blank, clamp
 * 64-bit integers into the record's int32 fields, and read numbers that the server sends as text.
 */
#include "Classes/products/ProductCellRecord.h"

#include <limits>

#include "Classes/model/Claim.h"

using platform::Value;
using platform::ValueRef;

namespace {

// An empty number gives no text rather than "0", which lets the cell leave the rate or term blank.
std::optional<std::string> shown(const JsonNumber& number) {
    if (number.isEmpty()) return std::nullopt;
    return number.decimalText();
}

// A nil value gives no text; any other value gives its stringValue.
std::optional<std::string> shown(ValueRef value) {
    if (value.isNil()) return std::nullopt;
    return value.stringValue();
}

// Clamps instead of wrapping: 5000000000 becomes 2147483647, where a plain cast would give
// 705032704.
int32_t int32Of(int64_t value) {
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return int32_t(value);
}

// A number the server sends as text ("812000.00"), read by its leading digits.
int64_t integerOfText(const std::string& text) {
    return ValueRef(Value(text)).integerValue();
}

}  // namespace

ProductCellRecord ProductCellRecord::fromClaim(const Claim& claim) {
    ProductCellRecord record;
    record.isValidX = claim.isValidX;
    record.effectiveTime = claim.effectiveTime.integerValue();
    // sysDate is a string on Claim, so it goes through integerOfText, while effectiveTime is
    // already a number.
    record.sysDate = integerOfText(claim.sysDate);
    record.timeCha = claim.timeCha;
    record.title = claim.title;
    record.titleDisName = claim.titleDisName;
    record.asMobileLogoUrl = claim.asMobileLogoUrl;
    record.titleName = claim.titleName;
    record.isNewComerTag = int32Of(claim.isNewComerTag.integerValue());
    record.claimSn = claim.claimSn;
    record.yieldRate = shown(claim.yieldRate);
    record.term = shown(claim.expires);
    record.termUnit = claim.expireUnit.integerValue();
    record.claimStatus = int32Of(claim.claimStatus.integerValue());
    // percent stays empty when the claim has none, so the ring gets no value instead of 0.
    if (!claim.percent.isEmpty()) record.percent = int32Of(claim.percent.integerValue());
    record.hasInvitationCode = integerOfText(claim.hasInvitationCode);
    record.guaranteeMethod = int32Of(claim.guaranteeMethod.integerValue());
    // Text such as "812000.00" is read as 812000, then clamped into int32.
    record.residueValue = int32Of(integerOfText(claim.residueValue));
    record.assetSourceId = claim.assetSourceId.decimalText();
    return record;
}

ProductCellRecord ProductCellRecord::fromHotClaim(ValueRef claim) {
    // No title, newcomer tag, invitation code, guarantee, residue or asset source is read from the
    // hot dictionary, so those fields keep their empty or zero defaults.
    ProductCellRecord record;
    record.isValidX = claim["isValidX"].stringValue();
    record.effectiveTime = claim["effectiveTime"].integerValue();
    record.sysDate = claim["sysDate"].integerValue();
    record.timeCha = claim["timeCha"].integerValue();
    record.titleDisName = claim["titleDisName"].text();
    record.asMobileLogoUrl = claim["asMobileLogoUrl"].text();
    record.titleName = claim["titleName"].text();
    record.claimSn = claim["claimSn"].text();
    record.yieldRate = shown(claim["yieldRate"]);
    record.term = shown(claim["duration"]);
    record.termUnit = claim["durationUnit"].integerValue();
    record.claimStatus = claim["claimStatus"].intValue();
    // bidPercentage is read only when present, leaving percent empty otherwise, as fromClaim does.
    if (!claim["bidPercentage"].isNil()) record.percent = claim["bidPercentage"].intValue();
    return record;
}
