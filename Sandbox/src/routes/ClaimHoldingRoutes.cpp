// The user's P2P claim holdings, from the ledger: the totals still being repaid, the holdings
// being repaid and those fully repaid, the order records, and a holding's receipt plan.
#include <string>

#include "Sandbox/src/routes/RouteHelpers.h"
#include "Sandbox/src/routes/Routes.h"

namespace sandbox {

using platform::Value;

namespace {

// Turns the user's ledger claims into JSON answers for the login-only, signed claim routes: the
// sums still due, the repaying, finished and full bid lists, and one claim's receipt plan. Each
// list handler walks ledger.claims, keeps the rows its status filter allows and hands the array to
// holdingsPage, which cuts one page by the pageNum and pageSize parameters and wraps it with the
// page count in the msg envelope. statusText and periodText turn status codes into the Chinese
// texts the rows carry.
Reply holdingsPage(Call& call, const Value& rows) {
    const PageSlice slice = slicePage(rows, call.param("pageNum"), call.param("pageSize"));
    return Reply::json(envelope::msgPage(slice.rows, slice.totalPage));
}

// What the holdings being repaid still bring: the principal (the 我的 tab's 债权资产), the
// interest and the reward interest.
Reply claimsAsset(Call& call) {
    // Each sum comes straight from the ledger as a grouped yuan text; the key "principle" is sent
    // spelled as it is here.
    const Ledger& ledger = call.user->ledger;
    return ok(Value{{"principle", formatYuanGrouped(ledger.claimsPrincipalDue())},
                    {"interest", formatYuanGrouped(ledger.claimsInterestDue())},
                    {"incInterest", formatYuanGrouped(ledger.claimsRewardDue())}});
}

Reply receivable(Call& call) {
    Value rows = Value::array();
    for (const auto& claim : call.user->ledger.claims) {
        if (claim.status != BidStatus::Repaying) continue;
        // A repaying claim with no next due period still gets a row, with an empty date and a
        // receivable of 0.
        const ReceiptPeriod* next = claim.nextDue();
        // formattedAmount is the claim's whole principal, not the part still unpaid.
        rows.push_back(Value{{"detailId", claim.detailId},
                             {"titleDisName", claim.title},
                             {"claimSn", claim.claimSn},
                             {"expectedTimeF", next ? formatDate(next->dueMs) : ""},
                             {"formattedAmount", formatYuanGrouped(claim.principal)},
                             {"formattedReceiveAmount", formatYuanGrouped(next ? next->amount() : 0)}});
    }
    return holdingsPage(call, rows);
}

Reply finish(Call& call) {
    Value rows = Value::array();
    for (const auto& claim : call.user->ledger.claims) {
        if (claim.status != BidStatus::Finished) continue;
        // createTimeF is the bid's time, and formattedSumInterest is the income received over the
        // claim's life.
        rows.push_back(Value{{"detailId", claim.detailId},
                             {"titleDisName", claim.title},
                             {"claimSn", claim.claimSn},
                             {"createTimeF", formatDateTime(claim.bidMs)},
                             {"formattedAmount", formatYuanGrouped(claim.principal)},
                             {"formattedSumInterest", formatYuanGrouped(claim.incomeReceived())}});
    }
    return holdingsPage(call, rows);
}

const char* statusText(BidStatus status) {
    switch (status) {
        case BidStatus::Raising:
            return "投标中";
        case BidStatus::Repaying:
            return "还款中";
        case BidStatus::Failed:
            return "已流标";
        case BidStatus::Finished:
            return "已还清";
    }
    // Reached only by a status value outside the four enumerators, which then shows as an empty
    // text.
    return "";
}

// Every bid, newest first.
Reply record(Call& call) {
    Value rows = Value::array();
    // No status filter here: raising and failed bids are listed too, in the order the ledger holds
    // them.
    for (const auto& claim : call.user->ledger.claims) {
        rows.push_back(Value{{"titleDisName", claim.title},
                             {"claimSn", claim.claimSn},
                             {"yieldRateF", claim.yieldRate + "%"},
                             {"durationF", claim.durationText()},
                             {"formattedAmount", formatYuanGrouped(claim.principal)},
                             {"createTimeF", formatDateTime(claim.bidMs)},
                             {"statusCN", statusText(claim.status)}});
    }
    return holdingsPage(call, rows);
}

const char* periodText(int status) {
    switch (status) {
        case ReceiptPeriod::kReceived:
            return "正常已收";
        case ReceiptPeriod::kOverdue:
            return "逾期待收";
        case ReceiptPeriod::kReceivedLate:
            return "逾期已收";
        default:
            // Any status not matched above, including codes unknown to this switch, shows as 正常待收.
            return "正常待收";
    }
}

Reply receiptDetail(Call& call) {
    for (const auto& claim : call.user->ledger.claims) {
        // The claim's number is compared as decimal text, so "7" matches 7 but "07" does not; the
        // first matching claim answers.
        if (std::to_string(claim.detailId) != call.param("detailId")) continue;
        Value rows = Value::array();
        for (const auto& period : claim.plan) {
            Value row{{"periodNo", period.periodNo},
                      {"status", period.status},
                      {"statusF", periodText(period.status)},
                      {"expireDateF", formatDate(period.dueMs)},
                      {"amountF", formatYuanGrouped(period.amount())}};
            // Only received periods carry a receipt date and a received amount, which is the
            // period's full amount.
            if (period.received()) {
                row["incomeDate"] = formatDate(period.receivedMs);
                row["amountReceivedF"] = formatYuanGrouped(period.amount());
            }
            rows.push_back(std::move(row));
        }
        return holdingsPage(call, rows);
    }
    // When none of this user's claims has the asked detailId the answer is a refusal rather than
    // an empty page.
    return refused("债权不存在");
}

}  // namespace

// Every route here needs a login token and a signature over all the fields sent.
void addClaimHoldingRoutes(Router& router) {
    router.add(api("user/claimsAsset.htm", Access::Login, signAll()), claimsAsset);
    router.add(api("user/claims/receivable.htm", Access::Login, signAll()), receivable);
    router.add(api("user/claims/finish.htm", Access::Login, signAll()), finish);
    router.add(api("user/claims/record.htm", Access::Login, signAll()), record);
    router.add(api("user/receipt/detail.htm", Access::Login, signAll()), receiptDetail);
}

}  // namespace sandbox
