// The user's P2P claim holdings: the totals still being repaid, the holdings being repaid and
// those fully repaid, the order records, and a holding's receipt plan. The holdings are demo
// data (demo/claim-holdings.json, by mobile number), each with its display texts and its plan,
// after the user's own bids paid through the sandbox (records "claimHoldings").
#include <string>
#include <string_view>

#include "Sandbox/src/routes/RouteHelpers.h"
#include "Sandbox/src/routes/Routes.h"

namespace sandbox {

using platform::Value;

namespace {

const Value& demoListOf(Call& call, const char* name) {
    static const Value kNone = Value::array();
    const Value& lists = call.context.fixtures().demo("claim-holdings");
    if (!lists.contains(name) || !lists[name].contains(call.user->mobile)) return kNone;
    return lists[name][call.user->mobile];
}

// The user's lists: the holdings bought through the sandbox (newest first) before the demo
// data's.
Value listOf(Call& call, const char* name) {
    Value rows = Value::array();
    if (std::string_view(name) == "holdings") {
        for (const auto& holding : call.user->recordList("claimHoldings")) rows.push_back(holding);
    }
    for (const auto& row : demoListOf(call, name)) rows.push_back(row);
    return rows;
}

Fen holdingFen(const Value& holding, const char* key) {
    return parseYuan(holding.value(key, std::string("0"))).value_or(0);
}

bool isReceiving(const Value& holding) {
    return holding.value("state", "") == "receiving";
}

Reply page(Call& call, const Value& rows) {
    const PageSlice slice = slicePage(rows, call.param("pageNum"), call.param("pageSize"));
    return Reply::json(envelope::msgPage(slice.rows, slice.totalPage));
}

// A holding's row as a list sends it: only the keys of that list.
Value rowOf(const Value& holding, std::initializer_list<const char*> keys) {
    Value row = Value::object();
    for (const char* key : keys) {
        if (holding.contains(key)) row[key] = holding[key];
    }
    return row;
}

Reply claimsAsset(Call& call) {
    Fen principal = 0, interest = 0, extra = 0;
    for (const auto& holding : listOf(call, "holdings")) {
        if (!isReceiving(holding)) continue;
        principal += holdingFen(holding, "principal");
        interest += holdingFen(holding, "interestDue");
        extra += holdingFen(holding, "incInterest");
    }
    return ok(Value{{"principle", formatYuanGrouped(principal)},
                    {"interest", formatYuanGrouped(interest)},
                    {"incInterest", formatYuanGrouped(extra)}});
}

Reply receivable(Call& call) {
    Value rows = Value::array();
    for (const auto& holding : listOf(call, "holdings")) {
        if (!isReceiving(holding)) continue;
        rows.push_back(rowOf(holding, {"detailId", "titleDisName", "claimSn", "expectedTimeF",
                                       "formattedAmount", "formattedReceiveAmount"}));
    }
    return page(call, rows);
}

Reply finish(Call& call) {
    Value rows = Value::array();
    for (const auto& holding : listOf(call, "holdings")) {
        if (isReceiving(holding)) continue;
        rows.push_back(rowOf(holding, {"detailId", "titleDisName", "claimSn", "createTimeF",
                                       "formattedAmount", "formattedSumInterest"}));
    }
    return page(call, rows);
}

// Every order: those still raising first, then the holdings, newest first.
Reply record(Call& call) {
    Value rows = Value::array();
    for (const auto& order : listOf(call, "orders")) rows.push_back(order);
    for (const auto& holding : listOf(call, "holdings")) {
        Value row = rowOf(holding, {"titleDisName", "claimSn", "yieldRateF", "durationF", "formattedAmount",
                                    "createTimeF"});
        row["statusCN"] = isReceiving(holding) ? "还款中" : "已还清";
        rows.push_back(std::move(row));
    }
    return page(call, rows);
}

Reply receiptDetail(Call& call) {
    for (const auto& holding : listOf(call, "holdings")) {
        if (std::to_string(holding.value("detailId", int64_t(0))) != call.param("detailId")) continue;
        return page(call, holding.value("plan", Value::array()));
    }
    return refused("债权不存在");
}

}  // namespace

void addClaimHoldingRoutes(Router& router) {
    router.add(api("user/claimsAsset.htm", Access::Login, signAll()), claimsAsset);
    router.add(api("user/claims/receivable.htm", Access::Login, signAll()), receivable);
    router.add(api("user/claims/finish.htm", Access::Login, signAll()), finish);
    router.add(api("user/claims/record.htm", Access::Login, signAll()), record);
    router.add(api("user/receipt/detail.htm", Access::Login, signAll()), receiptDetail);
}

}  // namespace sandbox
