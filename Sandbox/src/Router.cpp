#include "Sandbox/src/Router.h"

#include <stdexcept>

#include "Sandbox/src/Context.h"
#include "Sandbox/src/Envelope.h"
#include "Sandbox/src/ledger/UserSettlement.h"

namespace sandbox {

void Router::add(RouteSpec spec, Handler handler) {
    auto key = std::make_pair(spec.area, spec.path);
    if (exact_.count(key)) throw std::logic_error("path registered twice: " + spec.path);
    exact_[key] = Route{std::move(spec), std::move(handler)};
}

void Router::addPrefix(RouteSpec spec, Handler handler) {
    prefixes_.push_back(Route{std::move(spec), std::move(handler)});
}

bool Router::has(Area area, const std::string& path) const {
    return exact_.count({area, path}) != 0;
}

const Router::Route* Router::find(Area area, const std::string& path) const {
    if (auto found = exact_.find({area, path}); found != exact_.end()) return &found->second;
    for (const auto& route : prefixes_) {
        if (route.spec.area == area && path.rfind(route.spec.path, 0) == 0) return &route;
    }
    return nullptr;
}

std::vector<RouteSpec> Router::specs() const {
    std::vector<RouteSpec> all;
    for (const auto& [key, route] : exact_) all.push_back(route.spec);
    for (const auto& route : prefixes_) all.push_back(route.spec);
    return all;
}

Reply runRoute(const Router::Route& route, Call& call) {
    const RouteSpec& spec = route.spec;
    if (spec.access != Access::Open) {
        // Unknown, missing and expired tokens end the session on the client (logined 0); a
        // default token on a path for logged-in users only is told to log in (logined 1).
        const TokenKind kind = call.context.state().lookupToken(call.token, &call.user);
        if (kind == TokenKind::Unknown) return Reply::json(envelope::notLoggedIn(0));
        if (kind == TokenKind::Default && spec.access == Access::Login) {
            return Reply::json(envelope::notLoggedIn(1));
        }
        // What fell due since the user's last request is booked before this one reads the ledger.
        if (call.user) settleUser(call.context, *call.user);
    }
    if (spec.sign) {
        switch (checkSignature(call.params, *spec.sign, call.context.salt())) {
            case SignCheck::Valid:
                break;
            case SignCheck::Missing:
                return Reply::json(envelope::refused("请求缺少签名(sign)，已拒绝"));
            case SignCheck::Invalid:
                return Reply::json(envelope::refused("签名校验失败，请求已拒绝"));
        }
    }
    return route.handler(call);
}

}  // namespace sandbox
