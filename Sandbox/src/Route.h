#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "Platform/Foundation/Value.h"
#include "Sandbox/src/Signature.h"

namespace sandbox {

class Context;
struct User;

// Where a path lives: under the API base address, the web site address, the web pages'
// address, or at the server's root (cashier return addresses, images).
enum class Area { Api, Site, Pages, Root };

// Who may call a path: anyone, any client holding a token the server issued (default or
// login), or only a logged-in user.
enum class Access { Open, AnyToken, Login };

struct RouteSpec {
    Area area = Area::Api;
    std::string path;  // relative, no leading "/": "enter/login.htm"
    Access access = Access::AnyToken;
    std::optional<SignRule> sign;
};

// What a handler answers.
struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json; charset=utf-8";
    std::string location;  // for redirects

    static Reply json(const platform::Value& value);
    static Reply html(std::string page);
};

// One request as a handler sees it. Handlers run one at a time (the router holds the state
// lock around them), so they may read and change the state freely.
struct Call {
    const RouteSpec& route;
    std::string method;
    std::string path;      // as requested, relative to its area ("img/0090db/10x10.png")
    Params params;         // query and form fields together
    std::string token;     // the `token` field, empty when absent
    User* user = nullptr;  // the logged-in user, when the token is a live login token
    Context& context;

    // The field's value, or "" when absent.
    std::string param(const std::string& key) const;
    bool has(const std::string& key) const { return params.count(key) != 0; }
    // The part of the path after a prefix route's prefix.
    std::string subPath() const { return path.substr(std::min(path.size(), route.path.size())); }
};

using Handler = std::function<Reply(Call&)>;

// Helpers for building specs in the route tables.
SignRule signAll(std::vector<std::string> versions = {"sent"});
SignRule signCommonOnly(std::vector<std::string> versions = {"sent"});

}  // namespace sandbox
