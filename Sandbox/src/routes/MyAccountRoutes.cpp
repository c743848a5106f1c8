// The 我的 tab's answers: the user's base information, the account summary, the fund account
// and the asset overview, all computed from the user's ledger.
#include <string>

#include "Sandbox/src/routes/RouteHelpers.h"
#include "Sandbox/src/routes/Routes.h"

namespace sandbox {

using platform::Value;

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

// The 我的 tab: the total and the parts it lists (a withdrawal being processed is in the total
// as frozen money, which the asset summary lists), and the usable coupons, tickets, red packets
// and e-coupons, each counted as its own list shows it.
Reply accountView(Call& call) {
    const Ledger& ledger = call.user->ledger;
    return ok(Value{{"balance", formatYuan(ledger.balance())},
                    {"balanceF", formatYuanGrouped(ledger.balance())},
                    {"totalAmountF", formatYuanGrouped(ledger.totalAssets())},
                    {"p2pAmountF", formatYuanGrouped(ledger.claimsPrincipalDue())},
                    {"fpAmountF", formatYuanGrouped(ledger.fundsHeld())},
                    {"jjbAmountF", formatYuanGrouped(ledger.wealthHolding())},
                    {"xjhbCount", std::to_string(ledger.usableRedPackets())},
                    {"tyjCount", std::to_string(ledger.usableCoupons("0"))},
                    {"dzqCount", std::to_string(ledger.usableECoupons())},
                    {"jxqCount", std::to_string(ledger.usableCoupons("101"))},
                    {"hasJjbAccount", flag(ledger.hasWealthAccount())},
                    {"hasFpAccount", flag(ledger.hasFundAccount())}});
}

Reply fundAccountView(Call& call) {
    const Ledger& ledger = call.user->ledger;
    return ok(Value{{"hasFpAccount", ledger.hasFundAccount() ? 1 : 0},
                    {"totalAmountCN", formatYuanGrouped(ledger.fundsHeld())},
                    {"accumulativeInterestCN", formatYuanGrouped(ledger.fundIncome())},
                    {"hasJjbAccount", ledger.hasWealthAccount() ? 1 : 0},
                    {"jjbTotalAmountCN", formatYuanGrouped(ledger.wealthHolding())}});
}

// The asset overview: the totals and the holdings, each as the account summary shows it, with
// the claims split into those bought first hand and those bought through a claim transfer.
Reply assetOverview(Call& call) {
    const Ledger& ledger = call.user->ledger;
    return ok(Value{{"totalIncomeF", formatYuanGrouped(ledger.totalIncome())},
                    {"totalAmountF", formatYuanGrouped(ledger.totalAssets())},
                    {"balanceF", formatYuanGrouped(ledger.balance())},
                    {"jjbAmountF", formatYuanGrouped(ledger.wealthHolding())},
                    {"p2pAmountF", formatYuanGrouped(ledger.claimsPrincipalDue(1))},
                    {"fpAmountF", formatYuanGrouped(ledger.fundsHeld())},
                    {"claimsTransferAmountF", formatYuanGrouped(ledger.claimsPrincipalDue(2))}});
}

}  // namespace

void addMyAccountRoutes(Router& router) {
    router.add(api("user/baseInfo.htm", Access::Login, signCommonOnly({"1.0"})), baseInfo);
    router.add(api("user/account/view.htm", Access::Login, signCommonOnly({"1.0"})), accountView);
    router.add(api("fp/account.htm", Access::Login, signCommonOnly({"1.0"})), fundAccountView);
    router.add(api("user/assetInfo.htm", Access::Login, signCommonOnly({"1.0"})), assetOverview);
}

}  // namespace sandbox
