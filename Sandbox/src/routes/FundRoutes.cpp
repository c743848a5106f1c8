// The fund plans on sale: the public list, ten a page.
#include "Sandbox/src/routes/RouteHelpers.h"
#include "Sandbox/src/routes/Routes.h"

namespace sandbox {

using platform::Value;

namespace {

const Value& plans(const Call& call) {
    static const Value none = Value::array();
    const Value& funds = call.context.fixtures().demo("funds");
    return funds.contains("plans") ? funds.at("plans") : none;
}

Reply planList(Call& call) {
    const PageSlice slice = slicePage(plans(call), call.param("pageNum"), call.param("pageSize"));
    return Reply::json(envelope::msgPage(slice.rows, slice.totalPage));
}

}  // namespace

void addFundRoutes(Router& router) {
    // Public catalogue: asked without a token and unsigned.
    router.add(api("fp/info/list.htm", Access::Open), planList);
}

}  // namespace sandbox
