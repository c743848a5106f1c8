/*
 * Turns the demo fixture's claim entries into the JSON shapes the client reads, adding what the
 * sandbox itself sold. allClaims wraps each entry of the fixtures' claims array in a ClaimView. A
 * ClaimView reads fields through text and integer, with defaults for missing keys, and fixes its
 * issue and sold amounts at construction. listRow, detail, hotRow and featured each build one
 * response object from those readings, turning fen amounts into yuan texts or numbers. A ClaimView
 * keeps references to its entry and its context, so it must not outlive the fixtures or the
 * context.
 */
#include "Sandbox/src/Catalogue.h"

namespace sandbox {

using platform::Value;

namespace {

// The demo claims' start times are given relative to the server's clock.
constexpr int64_t kMinuteMs = 60 * 1000;

}  // namespace

Value yuanNumber(Fen amount) {
    // A whole-yuan amount becomes an integer (1200 fen gives 12). Any other amount is the
    // formatYuan text parsed back, so the number keeps that decimal form.
    if (amount % 100 == 0) return amount / 100;
    return Value::parse(formatYuan(amount));
}

Value decimalNumber(const std::string& text) {
    // Empty text counts as "0", and anything that does not come back as a number gives 0: "8.5"
    // gives 8.5 and "abc" gives 0.
    auto parsed = Value::parse(text.empty() ? "0" : text, nullptr, false);
    return parsed.is_number() ? parsed : Value(0);
}

ClaimView::ClaimView(const Value& entry, Context& context) : entry_(entry), context_(context) {
    issue_ = parseYuan(text("issuePrice")).value_or(0);
    // Sold is the fixture's soldAmount plus what the sandbox sold under this claimSn, capped at
    // the issue price so remaining never goes negative. For example, issue 10000 with 9000 + 2000
    // sold gives 10000 sold and 0 remaining.
    sold_ = std::min(
        issue_, parseYuan(text("soldAmount")).value_or(0) + context.state().soldThroughSandbox(claimSn()));
}

std::string ClaimView::text(const char* key) const {
    auto found = entry_.find(key);
    if (found == entry_.end()) return "";
    if (found->is_string()) return found->get<std::string>();
    // Non-string values come back as their JSON text (the number 3 gives "3"); missing keys and
    // null give "".
    return found->is_null() ? "" : found->dump();
}

int64_t ClaimView::integer(const char* key, int64_t fallback) const {
    auto found = entry_.find(key);
    // A missing key or a value that isn't a number yields the fallback.
    return found != entry_.end() && found->is_number() ? found->get<int64_t>() : fallback;
}

std::string ClaimView::id() const {
    return text("id");
}
std::string ClaimView::claimSn() const {
    return text("claimSn");
}
Fen ClaimView::remaining() const {
    return issue_ - sold_;
}
Fen ClaimView::minBid() const {
    // Falls back to 100 fen when the field is missing or not a readable amount; step does the
    // same.
    return parseYuan(text("minBidAmount")).value_or(100);
}
Fen ClaimView::step() const {
    return parseYuan(text("stepAmount")).value_or(100);
}
int ClaimView::percent() const {
    // Truncated to a whole percent: 3333 sold of 10000 gives 33. A zero issue price gives 0 rather
    // than dividing by zero.
    return issue_ > 0 ? int(sold_ * 100 / issue_) : 0;
}

int64_t ClaimView::claimStatus() const {
    const int64_t status = integer("claimStatus");
    // Status 0 with nothing left to sell is reported as 3; every other status passes through
    // unchanged.
    return status == 0 && remaining() <= 0 ? 3 : status;
}

int64_t ClaimView::effectiveTimeMs() const {
    // Whole minutes, so that repeated answers agree.
    const int64_t now = context_.nowMs() / kMinuteMs * kMinuteMs;
    return now + integer("startOffsetMinutes") * kMinuteMs;
}

int64_t ClaimView::investorCount() const {
    // Adds one investor when the sandbox has sold anything beyond the fixture's soldAmount. It
    // compares the capped sold amount, so a claim already sold out in the fixture gains no
    // investor.
    return integer("investorNum") + (sold_ > parseYuan(text("soldAmount")).value_or(0) ? 1 : 0);
}

std::pair<int64_t, int64_t> ClaimView::termOfYear() const {
    // expireUnit 0 means months over 12 and any other unit means days over 365: expires 6 with
    // unit 0 gives {6, 12}.
    return integer("expireUnit") == 0 ? std::pair<int64_t, int64_t>{integer("expires"), 12}
                                      : std::pair<int64_t, int64_t>{integer("expires"), 365};
}

int64_t ClaimView::rateTenThousandths() const {
    return parseRate(text("yieldRate")).value_or(0);
}
int64_t ClaimView::bonusRateTenThousandths() const {
    return parseRate(text("bonusRate")).value_or(0);
}

Value ClaimView::listRow() const {
    const Value& sources = context_.fixtures().demo("products")["assetSources"];
    const std::string sourceId = std::to_string(integer("assetSourceId"));
    // The logo is looked up in the products demo's assetSources, keyed by assetSourceId as text. A
    // missing source or logo leaves "", which still goes through context_.expand.
    const std::string logo =
        sources.is_object() && sources.contains(sourceId) ? sources[sourceId].value("logo", "") : "";
    return Value{{"id", id()},
                 {"title", text("title")},
                 {"hasInvitationCode", text("hasInvitationCode")},
                 {"yieldRate", decimalNumber(text("yieldRate"))},
                 {"expires", integer("expires")},
                 {"expireUnit", integer("expireUnit")},
                 {"investorNum", std::to_string(investorCount())},
                 {"issuePrice", formatYuan(issue_)},
                 {"minBidAmount", formatYuan(minBid())},
                 {"residueValue", formatYuan(remaining())},
                 {"claimSn", claimSn()},
                 {"type", text("type")},
                 {"description", text("description")},
                 {"percent", percent()},
                 {"isGuaranteedByRiskFund", integer("guaranteeMethod") == 1 ? 1 : 0},
                 {"isGuarantable", 1},
                 {"effectiveTime", effectiveTimeMs()},
                 {"sysDate", std::to_string(context_.nowMs())},
                 {"guaranteeMethod", integer("guaranteeMethod")},
                 {"isValidX", text("isValidX")},
                 {"assetSourceId", integer("assetSourceId")},
                 {"titleDisName", text("titleDisName")},
                 {"titleName", text("titleName")},
                 {"isNewComerTag", integer("isNewComerTag")},
                 {"claimStatus", claimStatus()},
                 {"asMobileLogoUrl", context_.expand(logo)}};
}

Value ClaimView::detail() const {
    return Value{{"id", id()},
                 {"isValidX", text("isValidX")},
                 {"title", text("title")},
                 {"hasInvitationCode", text("hasInvitationCode")},
                 {"calcInterestMethod", integer("calcInterestMethod", 1)},
                 {"guaranteeMethod", integer("guaranteeMethod", 1)},
                 {"isGuaranteedByGuarantor", integer("guaranteeMethod") == 2 ? 1 : 0},
                 {"isGuaranteedByInsuranceCompany", 0},
                 {"isGuaranteedByRiskFund", integer("guaranteeMethod") == 1 ? 1 : 0},
                 {"isRepurchasable", integer("isRepurchasable")},
                 {"issuePrice", yuanNumber(issue_)},
                 {"isTransferable", text("isTransferable")},
                 {"periodsDisplayMethod", "1"},
                 {"repaymentMethod", integer("repaymentMethod", 1)},
                 {"repaymentMethodCN", text("repaymentMethodCN")},
                 {"residueValue", yuanNumber(remaining())},
                 {"stepAmount", yuanNumber(step())},
                 {"claimSn", claimSn()},
                 {"yieldRate", decimalNumber(text("yieldRate"))},
                 {"expires", integer("expires")},
                 {"expireUnit", integer("expireUnit")},
                 {"minBidAmount", yuanNumber(minBid())},
                 {"duration", integer("expires")},
                 {"durationUnit", integer("expireUnit")},
                 {"reperchaseFreq", integer("reperchaseFreq")},
                 {"repurchaseFreqUnit", integer("repurchaseFreqUnit")},
                 {"guarantorId", integer("assetSourceId")},
                 {"guarantorName", text("guarantorName")},
                 {"investRecords", investorCount()},
                 {"type", integer("type", 1)},
                 {"percent", percent()},
                 {"transferFreq", integer("transferFreq")},
                 {"transferFreqUnit", integer("transferFreqUnit")},
                 {"residueValueF", formatYuanGrouped(remaining())},
                 {"stepAmountF", formatYuanGrouped(step())},
                 {"issuePriceF", formatYuanGrouped(issue_)},
                 {"minBidAmountF", formatYuanGrouped(minBid())},
                 {"isEffective", 1},
                 {"claimStatus", claimStatus()},
                 {"titleDisName", text("titleDisName")},
                 {"titleName", text("titleName")},
                 {"canBid", integer("canBid", 1)},
                 {"detailUrl", context_.pagesBase() + "claim/detail.htm?claimSn=" + claimSn()}};
}

Value ClaimView::hotRow() const {
    // The whole list row is built only to reuse its expanded logo URL.
    Value row = listRow();
    return Value{{"id", id()},
                 {"isValidX", text("isValidX")},
                 {"effectiveTime", effectiveTimeMs()},
                 {"sysDate", context_.nowMs()},
                 {"titleDisName", text("titleDisName")},
                 {"asMobileLogoUrl", row["asMobileLogoUrl"]},
                 {"titleName", text("titleName")},
                 {"claimSn", claimSn()},
                 {"yieldRate", decimalNumber(text("yieldRate"))},
                 {"duration", integer("expires")},
                 {"durationUnit", integer("expireUnit")},
                 {"claimStatus", claimStatus()},
                 {"bidPercentage", percent()}};
}

Value ClaimView::featured() const {
    return Value{{"isForNewer", integer("isNewComerTag")},
                 {"yieldRate", decimalNumber(text("yieldRate"))},
                 {"issuePrice", yuanNumber(issue_)},
                 {"expires", integer("expires")},
                 {"expireUnit", integer("expireUnit")},
                 {"titleDisName", text("titleDisName")},
                 {"minBidAmount", yuanNumber(minBid())},
                 {"guaranteeMethodCN", text("guaranteeMethodCN")},
                 {"residueValue", yuanNumber(remaining())},
                 {"investorNum", investorCount()},
                 {"title", text("title")},
                 {"id", id()}};
}

std::vector<ClaimView> allClaims(Context& context) {
    std::vector<ClaimView> claims;
    const Value& entries = context.fixtures().demo("claims");
    // A fixture that isn't an array gives no claims; otherwise the fixture's order is kept.
    if (!entries.is_array()) return claims;
    for (const auto& entry : entries) claims.emplace_back(entry, context);
    return claims;
}

std::optional<ClaimView> findClaimById(Context& context, const std::string& id) {
    // Each lookup rebuilds every view and returns the first match; the returned copy still refers
    // to the fixture entry.
    for (auto& claim : allClaims(context)) {
        if (claim.id() == id) return claim;
    }
    return std::nullopt;
}

std::optional<ClaimView> findClaimBySn(Context& context, const std::string& claimSn) {
    for (auto& claim : allClaims(context)) {
        if (claim.claimSn() == claimSn) return claim;
    }
    return std::nullopt;
}

}  // namespace sandbox
