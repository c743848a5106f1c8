// The platform's older paths, which the client asks with a GET (its token in the query) and
// which answer `responseCode` and `responseBody` instead of the envelope: the bank list, the app
// version, about us, the questions and answers, a claim's project details and its fund
// protection, and the featured products. A token the server did not issue is answered with
// "app_00001", which makes the client fetch one from "getToken" and ask again. Also the outside
// site's column list, which the client posts to and does not read.
#include "Sandbox/src/Catalogue.h"
#include "Sandbox/src/routes/RouteHelpers.h"
#include "Sandbox/src/routes/Routes.h"

namespace sandbox {

using platform::Value;

namespace {

Reply legacyAnswer(const std::string& code, const std::string& message, Value body = Value::object()) {
    return Reply::json(
        Value{{"responseCode", code}, {"responseMsg", message}, {"responseBody", std::move(body)}});
}

// Runs `body` for a caller holding a token the server issued (default or login).
Handler withLegacyToken(std::function<Reply(Call&)> body) {
    return [body = std::move(body)](Call& call) {
        if (call.context.state().lookupToken(call.token, &call.user) == TokenKind::Unknown)
            return legacyAnswer("app_00001", "token无效，请重新获取");
        return body(call);
    };
}

Reply legacyOk(Value body) {
    return legacyAnswer("app_00000", "成功", std::move(body));
}

// A demo value with the run-time addresses filled in.
Value legacyDemo(Call& call, const char* key) {
    return call.context.expand(call.context.fixtures().demo("legacy").value(key, Value()));
}

Reply bankList(Call& call) {
    Value banks = Value::array();
    for (const auto& bank : call.context.fixtures().demo("banks"))
        banks.push_back(
            Value{{"bankCode", bank.value("bankCode", "")}, {"bankName", bank.value("bankName", "")}});
    return legacyOk(Value{{"bankList", std::move(banks)}});
}

Reply projectDetail(Call& call) {
    const auto claim = findClaimById(call.context, call.param("pid"));
    if (!claim) return legacyAnswer("app_00002", "项目不存在");
    const Value& entry = claim->entry();
    return legacyOk(Value{{"pid", claim->id()},
                          {"claimSn", claim->claimSn()},
                          {"projectName", entry.value("title", "")},
                          {"projectDesc", entry.value("description", "")},
                          {"yieldRate", decimalNumber(entry.value("yieldRate", "0"))},
                          {"repaymentMethod", entry.value("repaymentMethodCN", "")},
                          {"guarantorName", entry.value("guarantorName", "")}});
}

Reply fundProtect(Call& call) {
    const auto claim = findClaimById(call.context, call.param("pid"));
    if (!claim) return legacyAnswer("app_00002", "项目不存在");
    const Value& entry = claim->entry();
    return legacyOk(
        Value{{"pid", claim->id()},
              {"protectType", entry.value("guaranteeMethodCN", "")},
              {"protectDesc", "本项目由" + entry.value("guarantorName", std::string()) + "提供本息保障"}});
}

Reply featuredProducts(Call& call) {
    Value products = Value::array();
    for (const auto& claim : allClaims(call.context)) {
        if (claim.entry().value("hot", false)) products.push_back(claim.featured());
    }
    return legacyOk(Value{{"productList", std::move(products)}});
}

}  // namespace

void addLegacyRoutes(Router& router) {
    router.add(api("getBankList", Access::Open), withLegacyToken(bankList));
    router.add(api("getAppVersion", Access::Open),
               withLegacyToken([](Call& call) { return legacyOk(legacyDemo(call, "appVersion")); }));
    router.add(api("aboutUs", Access::Open),
               withLegacyToken([](Call& call) { return legacyOk(legacyDemo(call, "aboutUs")); }));
    router.add(api("qa", Access::Open), withLegacyToken([](Call& call) {
                   return legacyOk(Value{{"qaList", legacyDemo(call, "qaList")}});
               }));
    router.add(api("getProjectDetail", Access::Open), withLegacyToken(projectDetail));
    router.add(api("getFundProtect", Access::Open), withLegacyToken(fundProtect));
    router.add(api("getFeaturedProduct", Access::Open), withLegacyToken(featuredProducts));
    router.add(RouteSpec{Area::Root, "outside/column/list.htm", Access::Open, std::nullopt}, [](Call& call) {
        return Reply::json(Value{{"columnList", legacyDemo(call, "columnList")}});
    });
}

}  // namespace sandbox
