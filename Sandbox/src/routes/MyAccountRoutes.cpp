// The 我的 tab's answers: the user's base information, the account summary, the fund account
// and the asset overview. Figures follow the user's state: the balance, the wealth tool's holding, the claims
// still being repaid, the fund orders, and the usable coupons and red packets.
#include <string>

#include "Sandbox/src/Catalogue.h"
#include "Sandbox/src/routes/AccountFigures.h"
#include "Sandbox/src/routes/FundOrders.h"
#include "Sandbox/src/routes/RouteHelpers.h"
#include "Sandbox/src/routes/Routes.h"
#include "Sandbox/src/routes/WealthTool.h"

namespace sandbox {

using platform::Value;

namespace {

Fen accountEntryFen(const Value& entry, const char* key) {
    const Value amount = entry.value(key, Value("0"));
    return parseYuan(amount.is_string() ? amount.get<std::string>() : amount.dump()).value_or(0);
}

}  // namespace

FundAccount fundAccount(Context& context, User& user) {
    FundAccount account;
    for (const auto& order : fundOrders(context, user)) {
        account.exists = true;
        const std::string state = order.value("state", "");
        if (state == "holding") account.total += accountEntryFen(order, "amount");
        if (state == "holding" || state == "redeemed") account.income += accountEntryFen(order, "interest");
    }
    return account;
}

Fen claimsHeld(User& user) {
    Fen total = 0;
    for (const auto& bid : user.recordList("bids")) {
        if (bid.value("status", 0) != 1) continue;
        total += accountEntryFen(bid, "amount");
    }
    return total;
}

ClaimsHeld claimsHeldByKind(Context& context, User& user) {
    ClaimsHeld held;
    for (const auto& bid : user.recordList("bids")) {
        if (bid.value("status", 0) != 1) continue;
        const auto claim = findClaimBySn(context, bid.value("claimSn", ""));
        const bool transferred = claim && claim->entry().value("type", 1) == 2;
        (transferred ? held.transferred : held.firstHand) += accountEntryFen(bid, "amount");
    }
    return held;
}

namespace {

std::string flag(bool on) {
    return on ? "1" : "0";
}

Reply baseInfo(Call& call) {
    const User& user = *call.user;
    const std::string showName = !user.realName.empty() ? user.realName : user.loginName;
    return ok(Value{{"showName", showName},
                    {"idNumber", user.certified ? user.idNumber : ""},
                    {"lastCardNo", user.card ? cardTail(user.card->cardNo) : ""},
                    {"mobilePhone", maskMobile(user.mobile)},
                    {"isBindCard", flag(user.card.has_value())},
                    {"bankName", user.card ? user.card->bankName : ""},
                    {"isRealnameVerifiedLianlian", flag(user.certified)},
                    {"hasTradePwd", flag(user.hasTradePassword())},
                    {"nickName", user.loginName},
                    {"picUrl", call.context.origin() + "/img/3b6ea5/140x140.png"},
                    {"email", ""}});
}

Reply accountView(Call& call) {
    User& user = *call.user;
    const Fen jjb = wealthToolHolding(call.context, user);
    const Fen p2p = claimsHeld(user);
    const FundAccount fund = fundAccount(call.context, user);
    int64_t experience = 0, interest = 0, eCoupons = 0, redPackets = 0;
    for (const auto& coupon : user.recordList("coupons")) {
        const int64_t status = coupon.value("status", 1);
        if (status == 3 || status == 4) continue;  // used or expired
        const std::string type = coupon.value("type", "");
        if (type == "0") ++experience;
        if (type == "101") ++interest;
        if (type == "1") ++eCoupons;
    }
    for (const auto& packet : user.recordList("redPackets")) {
        if (packet.value("status", 0) == 2) ++redPackets;  // usable
    }
    return ok(Value{{"balance", formatYuan(user.balance)},
                    {"balanceF", formatYuanGrouped(user.balance)},
                    {"totalAmountF", formatYuanGrouped(user.balance + jjb + p2p + fund.total)},
                    {"p2pAmountF", formatYuanGrouped(p2p)},
                    {"fpAmountF", formatYuanGrouped(fund.total)},
                    {"jjbAmountF", formatYuanGrouped(jjb)},
                    {"xjhbCount", std::to_string(redPackets)},
                    {"tyjCount", std::to_string(experience)},
                    {"dzqCount", std::to_string(eCoupons)},
                    {"jxqCount", std::to_string(interest)},
                    {"hasJjbAccount", flag(jjb > 0)},
                    {"hasFpAccount", flag(fund.exists)}});
}

Reply fundAccountView(Call& call) {
    User& user = *call.user;
    const FundAccount fund = fundAccount(call.context, user);
    const Fen jjb = wealthToolHolding(call.context, user);
    return ok(Value{{"hasFpAccount", fund.exists ? 1 : 0},
                    {"totalAmountCN", formatYuanGrouped(fund.total)},
                    {"accumulativeInterestCN", formatYuanGrouped(fund.income)},
                    {"hasJjbAccount", jjb > 0 ? 1 : 0},
                    {"jjbTotalAmountCN", formatYuanGrouped(jjb)}});
}

// The asset overview: the totals and the holdings, each as the account summary shows it, with
// the claims split into those bought first hand and those bought through a claim transfer.
Reply assetOverview(Call& call) {
    User& user = *call.user;
    const Fen jjb = wealthToolHolding(call.context, user);
    const ClaimsHeld claims = claimsHeldByKind(call.context, user);
    const FundAccount fund = fundAccount(call.context, user);
    const Fen total = user.balance + jjb + claims.firstHand + claims.transferred + fund.total;
    const Fen income = wealthToolIncome(call.context, user) + fund.income;
    return ok(Value{{"totalIncomeF", formatYuanGrouped(income)},
                    {"totalAmountF", formatYuanGrouped(total)},
                    {"balanceF", formatYuanGrouped(user.balance)},
                    {"jjbAmountF", formatYuanGrouped(jjb)},
                    {"p2pAmountF", formatYuanGrouped(claims.firstHand)},
                    {"fpAmountF", formatYuanGrouped(fund.total)},
                    {"claimsTransferAmountF", formatYuanGrouped(claims.transferred)}});
}

}  // namespace

void addMyAccountRoutes(Router& router) {
    router.add(api("user/baseInfo.htm", Access::Login, signCommonOnly({"1.0"})), baseInfo);
    router.add(api("user/account/view.htm", Access::Login, signCommonOnly({"1.0"})), accountView);
    router.add(api("fp/account.htm", Access::Login, signCommonOnly({"1.0"})), fundAccountView);
    router.add(api("user/assetInfo.htm", Access::Login, signCommonOnly({"1.0"})), assetOverview);
}

}  // namespace sandbox
