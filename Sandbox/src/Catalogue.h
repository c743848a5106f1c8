#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/Value.h"
#include "Sandbox/src/Context.h"
#include "Sandbox/src/Money.h"

namespace sandbox {

// One claim of the demo catalogue with what the sandbox sold of it, and the shapes the
// client's lists, detail page, hot list and featured page read.
class ClaimView {
public:
    ClaimView(const platform::Value& entry, Context& context);

    const platform::Value& entry() const { return entry_; }
    std::string id() const;
    std::string claimSn() const;
    Fen issuePrice() const { return issue_; }
    Fen remaining() const;
    Fen minBid() const;
    Fen step() const;
    int percent() const;
    int64_t claimStatus() const;
    int64_t effectiveTimeMs() const;
    int64_t investorCount() const;
    // The claim's term as a fraction of a year (days / 365 or months / 12).
    std::pair<int64_t, int64_t> termOfYear() const;
    int64_t rateTenThousandths() const;
    int64_t bonusRateTenThousandths() const;

    platform::Value listRow() const;   // a `Claim` row of the paged list
    platform::Value detail() const;    // the `msg` of the claim detail
    platform::Value hotRow() const;    // a claim of the hot list
    platform::Value featured() const;  // the fields of the featured product page

private:
    std::string text(const char* key) const;
    int64_t integer(const char* key, int64_t fallback = 0) const;

    const platform::Value& entry_;
    Context& context_;
    Fen issue_ = 0;
    Fen sold_ = 0;
};

// The claims of the catalogue, in list order.
std::vector<ClaimView> allClaims(Context& context);
std::optional<ClaimView> findClaimById(Context& context, const std::string& id);
std::optional<ClaimView> findClaimBySn(Context& context, const std::string& claimSn);

// An amount as a JSON number ("12" or "12.5", never a binary-floating text of its own).
platform::Value yuanNumber(Fen amount);
// A decimal text as a JSON number ("8.5" -> 8.5).
platform::Value decimalNumber(const std::string& text);

}  // namespace sandbox
