// The user's coupons and the newcomer's coupon; the other promotion paths are fixture files.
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
    return couponPage(call, call.user->recordList("coupons"));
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
    for (const auto& coupon : call.user->recordList("coupons")) {
        if (call.param("status") == "2" && !usable(coupon)) continue;
        if (!types.empty() && std::find(types.begin(), types.end(), coupon.value("type", "")) == types.end())
            continue;
        rows.push_back(coupon);
    }
    return couponPage(call, rows);
}

Reply newcomerCoupon(Call& call) {
    if (!call.user->recordList("bids").empty()) return refused("仅限首次投资使用");
    for (const auto& coupon : call.user->recordList("coupons")) {
        if (usable(coupon) && coupon.value("type", "") == "0") {
            return ok(
                Value{{"id", coupon.value("id", Value(0))}, {"amount", coupon.value("amount", Value(0))}});
        }
    }
    return refused("暂无可用新手券");
}

}  // namespace

void addPromoRoutes(Router& router) {
    router.add(api("pay/pagecoupon/list.htm", Access::Login), coupons);
    router.add(api("pay/pagecoupon/listByStatusAndType.htm", Access::Login), couponsByStatusAndType);
    router.add(api("pay/coupon/forNewer.htm", Access::Login), newcomerCoupon);
}

}  // namespace sandbox
