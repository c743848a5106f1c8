// The fund plans on sale: the public list, ten a page, and one plan period's detail.
#include "Sandbox/src/routes/FundPlans.h"
#include "Sandbox/src/routes/RouteHelpers.h"
#include "Sandbox/src/routes/Routes.h"

namespace sandbox {

using platform::Value;

namespace {

Reply planList(Call& call) {
    const PageSlice slice = slicePage(fundPlans(call.context), call.param("pageNum"), call.param("pageSize"));
    return Reply::json(envelope::msgPage(slice.rows, slice.totalPage));
}

Reply planDetail(Call& call) {
    const auto plan = fundPlan(call.context, call.param("productId"), call.param("periodNo"));
    if (!plan) return refused("该产品不存在");
    return ok(*plan);
}

}  // namespace

void addFundRoutes(Router& router) {
    // Public catalogue: asked without a token and unsigned.
    router.add(api("fp/info/list.htm", Access::Open), planList);
    router.add(api("fp/info/detail.htm", Access::Open), planDetail);
}

}  // namespace sandbox
