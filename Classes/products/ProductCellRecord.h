#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Platform/Foundation/Value.h"

struct Claim;

// One product as the list cells read it: from a listed `Claim`, or from a claim dictionary of
// the hot-recommendation answer (whose keys differ for the term and the sold share). Values
// the record or answer does not give stay empty, so that a cell shows them blank.
struct ProductCellRecord {
    std::string isValidX;       // as a format's %@ prints it; "0": no award badge
    int64_t effectiveTime = 0;  // sale start, milliseconds since 1970
    int64_t sysDate = 0;        // the server's time of the answer, milliseconds
    int64_t timeCha = 0;        // device seconds minus server seconds
    std::string title;          // the claim's title
    std::string titleDisName;   // its display name
    std::string asMobileLogoUrl;
    std::string titleName;  // product line
    int32_t isNewComerTag = 0;
    std::string claimSn;
    std::optional<std::string> yieldRate;  // as %@ prints it
    std::optional<std::string> term;       // length of the term, as %@ prints it
    int64_t termUnit = 0;                  // 0 months, else days
    int32_t claimStatus = 0;
    std::optional<int32_t> percent;  // sold share
    int64_t hasInvitationCode = 0;
    int32_t guaranteeMethod = 0;
    int32_t residueValue = 0;  // whole yuan still open; 0 sold out
    std::string assetSourceId;

    static ProductCellRecord fromClaim(const Claim& claim);
    // A claim dictionary of the hot list (`duration`, `durationUnit`, `bidPercentage`).
    static ProductCellRecord fromHotClaim(platform::ValueRef claim);
};
