// The user's coupons and the newcomer's coupon, the newcomer activity the registration pop-up
// names, the transfer contract page and the outside sites' demo pages; the other promotion paths
// are fixture files.
#include "Sandbox/src/Catalogue.h"
#include "Sandbox/src/Money.h"
#include "Sandbox/src/Offers.h"
#include "Sandbox/src/routes/HtmlPage.h"
#include "Sandbox/src/routes/Records.h"
#include "Sandbox/src/routes/RouteHelpers.h"
#include "Sandbox/src/routes/Routes.h"

namespace sandbox {

using platform::Value;

namespace {

bool usable(const Value& coupon) {
    const int64_t status = coupon.value("status", 1);
    return status != 3 && status != 4;
}

Reply couponPage(Call& call, const Value& rows) {
    const PageSlice slice = slicePage(rows, call.param("pageNum"), call.param("pageSize"));
    return Reply::json(envelope::msgPage(slice.rows, slice.totalPage));
}

Reply coupons(Call& call) {
    return couponPage(call, call.user->ledger.coupons);
}

// `status` "2" asks for the usable coupons; `type` is a comma-separated list of kinds.
Reply couponsByStatusAndType(Call& call) {
    std::vector<std::string> types;
    const std::string typeList = call.param("type");
    for (size_t start = 0; start <= typeList.size();) {
        const size_t comma = std::min(typeList.find(',', start), typeList.size());
        if (comma > start) types.push_back(typeList.substr(start, comma - start));
        start = comma + 1;
    }
    Value rows = Value::array();
    for (const auto& coupon : call.user->ledger.coupons) {
        if (call.param("status") == "2" && !usable(coupon)) continue;
        if (!types.empty() && std::find(types.begin(), types.end(), coupon.value("type", "")) == types.end())
            continue;
        rows.push_back(coupon);
    }
    return couponPage(call, rows);
}

// All the user's cash red packets (usable, used and expired), ten a page.
Reply cashRedPackets(Call& call) {
    return couponPage(call, call.user->ledger.redPackets);
}

// What the user may still give away of the red packets earned by investing, and the code
// that the shared link carries (with a "+", which a link must encode).
Reply redPacketRecord(Call& call) {
    Fen remain = 0;
    for (const auto& packet : call.user->ledger.sharePackets)
        remain += parseYuan(packet.value("amount", "0")).value_or(0);
    const std::string& mobile = call.user->mobile;
    return ok(Value{{"remainAmount", yuanNumber(remain)},
                    {"code", "RP+" + (mobile.size() > 4 ? mobile.substr(mobile.size() - 4) : mobile)}});
}

// The user's e-coupons, ten a page.
Reply eCoupons(Call& call) {
    return couponPage(call, call.user->ledger.eCoupons);
}

// The newcomer coupon, for a user who may still buy the newcomer line.
Reply newcomerCoupon(Call& call) {
    if (newcomerLineStanding(call.context, *call.user) != 1) return refused("仅限首次投资使用");
    for (const auto& coupon : call.user->ledger.coupons) {
        if (usable(coupon) && coupon.value("type", "") == "0") {
            return ok(
                Value{{"id", coupon.value("id", Value(0))}, {"amount", coupon.value("amount", Value(0))}});
        }
    }
    return refused("暂无可用新手券");
}

// The newcomer activity, going on (`isOver` 0), with the gifts registration gives: the
// catalogue's experience money in yuan and interest ticket in percent, texts shown as they come.
Reply newcomerActivity(Call& call) {
    const NewcomerOffer offer = newcomerOffer(call.context.fixtures());
    return ok(Value{{"isOver", 0},
                    {"payCouponValue", yuanText(offer.experienceMoney)},
                    {"incInterestValue", offer.interestTicket}});
}

// The claim transfer contract, asked for by POST only (the app posts the page's fields).
Reply transferContract(Call& call) {
    if (call.method != "POST") {
        Reply refused = Reply::html(htmlPage("合同协议", "<p>请求方式不正确</p>"));
        refused.status = 405;
        return refused;
    }
    std::string claim = call.param("claimSn");
    if (claim.empty()) claim = call.param("claimsSn").empty() ? call.param("id") : call.param("claimsSn");
    // A loan's own contract, or the transfer of a claim (type 2).
    const auto found = findClaimBySn(call.context, claim);
    if (!found || found->entry().value("type", 1) != 2) {
        return Reply::html(
            htmlPage("借款协议", "<h2>借款协议</h2><p>协议编号：" + escapeHtml(claim.empty() ? "—" : claim) +
                                     "</p><p>出借人与借款人经平等协商，就借款事宜达成如下协议。</p>"
                                     "<p>第一条 借款金额：按出借人实际投资金额计算。</p>"
                                     "<p>第二条 还款方式：按项目约定的方式还本付息。</p>"));
    }
    return Reply::html(
        htmlPage("债权转让协议",
                 "<h2>债权转让协议</h2><p>协议编号：" + escapeHtml(claim) +
                     "</p><p>甲方（转让人）与乙方（受让人）经平等协商，就债权转让事宜达成如下协议。</p>"
                     "<p>第一条 转让标的：甲方持有的借款合同项下的债权。</p>"
                     "<p>第二条 转让价款：按乙方实际投资金额计算。</p>"));
}

// Pages of outside sites (a shop, a Weibo page), served under the "localhost" host name so the
// client takes them for someone else's.
Reply outsidePage(Call& call) {
    if (auto page = call.context.fixtures().page("outside/" + call.subPath()))
        return Reply::html(call.context.expand(*page).get<std::string>());
    Reply missing = Reply::html(htmlPage("404", "<p>页面不存在</p>"));
    missing.status = 404;
    return missing;
}

}  // namespace

void addPromoRoutes(Router& router) {
    router.add(api("claims/contract/transfer.htm", Access::Open), transferContract);
    router.addPrefix(RouteSpec{Area::Root, "outside/", Access::Open, std::nullopt}, outsidePage);
    router.add(api("pay/pagecoupon/list.htm", Access::Login), coupons);
    router.add(api("pay/pagecoupon/listByStatusAndType.htm", Access::Login), couponsByStatusAndType);
    router.add(api("pay/coupon/forNewer.htm", Access::Login), newcomerCoupon);
    router.add(api("prom/register.htm", Access::AnyToken, signCommonOnly({"1.0"})), newcomerActivity);
    router.add(api("pay/coupon/cashred.htm", Access::Login, signAll()), cashRedPackets);
    router.add(api("prom/queryRedpacRecord.htm", Access::Login, signCommonOnly()), redPacketRecord);
    router.add(api("prom/ecoupon/list.htm", Access::Login, signAll()), eCoupons);
}

}  // namespace sandbox
