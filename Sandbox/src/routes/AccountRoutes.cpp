// The user's records: balance log, bids, receivables and their detail, the asset summary.
#include "Sandbox/src/Catalogue.h"
#include "Sandbox/src/routes/RouteHelpers.h"
#include "Sandbox/src/routes/Routes.h"

namespace sandbox {

using platform::Value;

namespace {

Reply pageOf(Call& call, const Value& rows) {
    const PageSlice slice = slicePage(rows, call.param("pageNum"), call.param("pageSize"));
    return Reply::json(envelope::topLevelPage(slice.rows, slice.totalPage));
}

// A line of the balance log as the trade records list it.
Value tradeRecordRow(const CashEntry& line) {
    return Value{{"amount", yuanNumber(line.amount)},
                 {"amountF", (line.amount >= 0 ? "+" : "") + formatYuanGrouped(line.amount)},
                 {"createTime", formatDateTime(line.ms)},
                 {"desc", line.desc},
                 {"remaniing", yuanNumber(line.balanceAfter)},
                 {"tradeNo", line.tradeNo},
                 {"tradeType", line.tradeType},
                 {"tradeTypeCn", line.typeText}};
}

// The balance log's row: the kind, the description, the signed amount with its unsigned
// display text (the page puts the "+" itself), the time and the balance after the change.
Value balanceLogRow(const CashEntry& line) {
    return Value{{"tradeTypeCn", line.typeText},
                 {"desc", line.desc},
                 {"amountF", formatYuanGrouped(line.amount)},
                 {"amount", yuanNumber(line.amount)},
                 {"createTime", formatDateTime(line.ms)},
                 {"remainingF", formatYuanGrouped(line.balanceAfter)}};
}

// Version 1.0 is the trade records' list (rows and page at the top level); 1.1 the balance
// log's (both inside `msg`, rows in the balance log's shape). Newest first.
Reply tradeLogs(Call& call) {
    const auto& log = call.user->ledger.balanceLog();
    const bool balanceLog = call.param("version") == "1.1";
    Value rows = Value::array();
    for (auto line = log.rbegin(); line != log.rend(); ++line)
        rows.push_back(balanceLog ? balanceLogRow(*line) : tradeRecordRow(*line));
    if (!balanceLog) return pageOf(call, rows);
    const PageSlice slice = slicePage(rows, call.param("pageNum"), call.param("pageSize"));
    return Reply::json(envelope::msgPage(slice.rows, slice.totalPage));
}

// `status` 1 to 4 (raising, being repaid, failed, repaid) asks for the bids of that status;
// anything else for all of them.
Reply bidLogs(Call& call) {
    const std::string status = call.param("status");
    const bool filtered = status == "1" || status == "2" || status == "3" || status == "4";
    Value rows = Value::array();
    for (const auto& claim : call.user->ledger.claims) {
        if (filtered && std::to_string(int(claim.status)) != status) continue;
        rows.push_back(Value{{"claimSn", claim.claimSn},
                             {"amount", yuanNumber(claim.principal)},
                             {"amountF", formatYuanGrouped(claim.principal)},
                             {"bidDate", formatDateTime(claim.bidMs)},
                             {"status", int(claim.status)},
                             {"title", claim.title},
                             {"orderId", claim.orderId}});
    }
    return pageOf(call, rows);
}

// A holding being repaid as the repayment list sends it: its next receipt.
Value receivableRow(const ClaimHolding& claim) {
    const ReceiptPeriod* next = claim.nextDue();
    const Fen amount = next ? next->amount() : 0;
    return Value{{"claimSn", claim.claimSn},
                 {"detailId", claim.detailId},
                 {"nextReceiptAmount", yuanNumber(amount)},
                 {"nextReceiptAmountF", formatYuanGrouped(amount)},
                 {"nextReceiptDate", next ? formatDate(next->dueMs) : ""},
                 {"title", claim.title}};
}

Reply receivables(Call& call) {
    Value rows = Value::array();
    for (const auto& claim : call.user->ledger.claims) {
        if (claim.status == BidStatus::Repaying) rows.push_back(receivableRow(claim));
    }
    return pageOf(call, rows);
}

// A holding's detail: its row, its terms, what it earns and its receipt plan.
Reply receivableDetail(Call& call) {
    for (const auto& claim : call.user->ledger.claims) {
        if (std::to_string(claim.detailId) != call.param("receiveId")) continue;
        Value detail = receivableRow(claim);
        detail["claimStatus"] = claim.claimStatus;
        detail["claimType"] = claim.claimType;
        detail["yieldRate"] = decimalNumber(claim.yieldRate);
        detail["repaymentMethodCN"] = claim.repaymentMethod;
        detail["duration"] = claim.term;
        detail["durationUnit"] = claim.termInDays;
        detail["rate"] = claim.yieldRate;
        detail["inverstmentAmountF"] = formatYuanGrouped(claim.principal);
        detail["anticipatedIncomeF"] = formatYuanGrouped(claim.interestTotal() + claim.rewardTotal());
        detail["progressBar"] = claim.progressPercent();
        Value logs = Value::array();
        for (const auto& period : claim.plan) {
            logs.push_back(Value{{"periodNo", period.periodNo},
                                 {"amountF", formatYuanGrouped(period.amount())},
                                 {"expireDate", formatDate(period.dueMs)},
                                 {"incomeDate", period.received() ? formatDate(period.receivedMs) : ""},
                                 {"status", period.status}});
        }
        detail["receiveLogs"] = std::move(logs);
        return ok(detail);
    }
    return refused("回款记录不存在");
}

// The asset summary: the record's fields beside `success`, and the account page's under `msg`.
// The total is the sum of the parts listed beside it: the balance, what is frozen, the claims
// being repaid, the funds and the 鲸鲸宝 (the figure the 我的 tab shows); the income still due
// from the claims is told apart.
Reply assetInfo(Call& call) {
    const Ledger& ledger = call.user->ledger;
    Fen couponTotal = 0;
    for (const auto& coupon : ledger.coupons) {
        const int64_t status = coupon.value("status", int64_t(1));
        if (status == 3 || status == 4 || coupon.value("type", "") == "101") continue;
        const Value amount = coupon.value("amount", Value(0));
        couponTotal += parseYuan(amount.is_string() ? amount.get<std::string>() : amount.dump()).value_or(0);
    }
    const Fen dueCapital = ledger.claimsPrincipalDue();
    const Fen dueIncome = ledger.claimsInterestDue() + ledger.claimsRewardDue();
    Value fields{{"dueCapital", formatYuan(dueCapital)},
                 {"dueIncome", formatYuan(dueIncome)},
                 {"freeze", formatYuan(ledger.frozen())},
                 {"totalIncome", formatYuan(ledger.totalIncome())},
                 {"totalAsset", formatYuan(ledger.totalAssets())},
                 {"remaining", formatYuan(ledger.balance())},
                 {"dueCapitalF", formatYuanGrouped(dueCapital)},
                 {"dueIncomeF", formatYuanGrouped(dueIncome)},
                 {"freezeF", formatYuanGrouped(ledger.frozen())},
                 {"totalIncomeF", formatYuanGrouped(ledger.totalIncome())},
                 {"totalAssetF", formatYuanGrouped(ledger.totalAssets())},
                 {"remainingF", formatYuanGrouped(ledger.balance())},
                 {"totalCoupon", formatYuan(couponTotal)},
                 {"totalCouponF", std::to_string(ledger.usableCoupons("0") + ledger.usableCoupons("101"))},
                 {"eCouponCount", std::to_string(ledger.usableECoupons())},
                 {"p2pAmountF", formatYuanGrouped(dueCapital)},
                 {"fpAmountF", formatYuanGrouped(ledger.fundsHeld())},
                 {"jjbAmountF", formatYuanGrouped(ledger.wealthHolding())}};
    Value answer = envelope::ok(fields);
    for (const auto& [key, value] : fields.items()) answer[key] = value;
    return Reply::json(answer);
}

}  // namespace

void addAccountRoutes(Router& router) {
    router.add(api("asset/tradeLogs.htm", Access::Login, signAll()), tradeLogs);
    router.add(api("inverstment/bidLogs.htm", Access::Login, signAll()), bidLogs);
    router.add(api("inverstment/listReceive.htm", Access::Login, signAll()), receivables);
    router.add(api("inverstment/receiveInfo.htm", Access::Login, signAll({"1.1"})), receivableDetail);
    // The API operation sends 1.0 and the account page 1.1; both sign with 1.1.
    router.add(api("asset/assetInfo.htm", Access::Login, signCommonOnly({"1.1"})), assetInfo);
}

}  // namespace sandbox
