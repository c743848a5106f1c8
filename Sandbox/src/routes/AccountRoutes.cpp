// The user's records: balance log, bids, receivables and their detail, the asset summary.
#include "Platform/Foundation/Decimal.h"
#include "Sandbox/src/Catalogue.h"
#include "Sandbox/src/routes/AccountFigures.h"
#include "Sandbox/src/routes/Records.h"
#include "Sandbox/src/routes/RouteHelpers.h"
#include "Sandbox/src/routes/Routes.h"
#include "Sandbox/src/routes/WealthTool.h"

namespace sandbox {

using platform::Value;

namespace {

Reply pageOf(Call& call, const Value& rows) {
    const PageSlice slice = slicePage(rows, call.param("pageNum"), call.param("pageSize"));
    return Reply::json(envelope::topLevelPage(slice.rows, slice.totalPage));
}

// "-10,000.00" from -10000, "0.50" from 0.5: the balance log's own display texts.
std::string groupedYuan(const Value& amount) {
    const auto value = platform::Decimal::fromValue(platform::ValueRef(amount));
    return value ? value->formattedWithGrouping(2) : "0.00";
}

// The balance log's row: the kind, the description, the signed amount with its unsigned
// display text (the page puts the "+" itself), the time and the balance after the change.
Value balanceLogRow(const Value& log) {
    std::string amountF = log.value("amountF", "");
    if (amountF.starts_with("+")) amountF.erase(0, 1);
    return Value{{"tradeTypeCn", log.value("tradeTypeCn", "")},
                 {"desc", log.value("desc", "")},
                 {"amountF", amountF},
                 {"amount", log.value("amount", Value(0))},
                 {"createTime", log.value("createTime", "")},
                 {"remainingF", groupedYuan(log.value("remaniing", Value(0)))}};
}

// Version 1.0 is the trade records' list (rows and page at the top level); 1.1 the balance
// log's (both inside `msg`, rows in the balance log's shape).
Reply tradeLogs(Call& call) {
    const Value& logs = call.user->recordList("tradeLogs");
    if (call.param("version") != "1.1") return pageOf(call, logs);
    const PageSlice slice = slicePage(logs, call.param("pageNum"), call.param("pageSize"));
    Value rows = Value::array();
    for (const auto& log : slice.rows) rows.push_back(balanceLogRow(log));
    return Reply::json(envelope::msgPage(std::move(rows), slice.totalPage));
}

// `status` 1 to 4 asks for the bids of that status; anything else for all of them.
Reply bidLogs(Call& call) {
    const std::string status = call.param("status");
    const bool filtered = status == "1" || status == "2" || status == "3" || status == "4";
    Value rows = Value::array();
    for (const auto& bid : call.user->recordList("bids")) {
        if (filtered && std::to_string(bid.value("status", 0)) != status) continue;
        rows.push_back(bid);
    }
    return pageOf(call, rows);
}

// A holding's row as the repayment list sends it: without its detail.
Value receivableRow(const Value& row) {
    Value shown = row;
    shown.erase("detail");
    return shown;
}

Reply receivables(Call& call) {
    Value rows = Value::array();
    for (const auto& row : call.user->recordList("receivables")) rows.push_back(receivableRow(row));
    return pageOf(call, rows);
}

// A holding's detail: its row, its claim's term, rate and state from the catalogue, then what
// the holding itself records (amounts, progress, receipt plan, and the claim's state as the
// holding sees it), which wins.
Reply receivableDetail(Call& call) {
    for (const auto& row : call.user->recordList("receivables")) {
        if (std::to_string(row.value("detailId", int64_t(0))) != call.param("receiveId")) continue;
        auto claim = findClaimBySn(call.context, row.value("claimSn", ""));
        Value detail = receivableRow(row);
        detail["claimStatus"] = claim ? claim->claimStatus() : 1;
        detail["claimType"] = claim ? claim->entry().value("type", 1) : 1;
        detail["yieldRate"] = claim ? decimalNumber(claim->entry().value("yieldRate", "0")) : Value(0);
        detail["repaymentMethodCN"] = claim ? claim->entry().value("repaymentMethodCN", "") : "";
        detail["duration"] = claim ? claim->entry().value("expires", 0) : 0;
        detail["durationUnit"] = claim && claim->entry().value("expireUnit", 0) == 1;
        detail["rate"] = claim ? claim->entry().value("yieldRate", "0") : "0";
        detail["inverstmentAmountF"] = "0.00";
        detail["anticipatedIncomeF"] = "0.00";
        detail["progressBar"] = 0;
        detail["receiveLogs"] = Value::array();
        const Value own = row.value("detail", Value::object());
        for (const auto& [key, value] : own.items()) detail[key] = value;
        return ok(detail);
    }
    return refused("回款记录不存在");
}

Fen sumOf(const Value& rows, const char* key) {
    Fen total = 0;
    for (const auto& row : rows) {
        const Value amount = row.value(key, Value(0));
        total += parseYuan(amount.is_string() ? amount.get<std::string>() : amount.dump()).value_or(0);
    }
    return total;
}

// The asset summary: the record's fields beside `success`, and the account page's under `msg`,
// with what the claims being repaid, the fund holdings and the 鲸鲸宝 hold. The total is the sum
// of the parts the pages list beside it (balance, claims, funds, 鲸鲸宝), the figure the 我的
// tab shows; the income still due is told apart.
Reply assetInfo(Call& call) {
    User& user = *call.user;
    const Fen fund = fundAccount(call.context, user).total;
    const Fen jjb = wealthToolHolding(call.context, user);
    Fen dueCapital = 0, dueTotal = 0;
    for (const auto& bid : user.recordList("bids")) {
        if (bid.value("status", 0) == 1) dueCapital += sumOf(Value::array({bid}), "amount");
    }
    dueTotal = sumOf(user.recordList("receivables"), "nextReceiptAmount");
    const Fen dueIncome = std::max<Fen>(dueTotal - dueCapital, 0);
    const Fen total = user.balance + dueCapital + fund + jjb;
    int64_t couponCount = 0, eCouponCount = 0;
    Fen couponTotal = 0;
    for (const auto& coupon : user.recordList("coupons")) {
        const int64_t status = coupon.value("status", 1);
        if (status == 3 || status == 4) continue;
        ++couponCount;
        if (coupon.value("type", "") == "1") ++eCouponCount;
        if (coupon.value("type", "") != "101") couponTotal += sumOf(Value::array({coupon}), "amount");
    }
    Value fields{{"dueCapital", formatYuan(dueCapital)},
                 {"dueIncome", formatYuan(dueIncome)},
                 {"freeze", "0.00"},
                 {"totalIncome", "0.00"},
                 {"totalAsset", formatYuan(total)},
                 {"remaining", formatYuan(user.balance)},
                 {"dueCapitalF", formatYuanGrouped(dueCapital)},
                 {"dueIncomeF", formatYuanGrouped(dueIncome)},
                 {"freezeF", "0.00"},
                 {"totalIncomeF", "0.00"},
                 {"totalAssetF", formatYuanGrouped(total)},
                 {"remainingF", formatYuanGrouped(user.balance)},
                 {"totalCoupon", formatYuan(couponTotal)},
                 {"totalCouponF", std::to_string(couponCount)},
                 {"eCouponCount", std::to_string(eCouponCount)},
                 {"p2pAmountF", formatYuanGrouped(claimsHeld(user))},
                 {"fpAmountF", formatYuanGrouped(fund)},
                 {"jjbAmountF", formatYuanGrouped(jjb)}};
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
