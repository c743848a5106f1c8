#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Sandbox/src/Route.h"

namespace sandbox {

// The registry of paths: each subsystem's route table adds its handlers here; fixture files
// add theirs. A path is registered once.
class Router {
public:
    struct Route {
        RouteSpec spec;
        Handler handler;
    };

    void add(RouteSpec spec, Handler handler);
    // A handler for every path that starts with `prefix` (images, web pages).
    void addPrefix(RouteSpec spec, Handler handler);
    bool has(Area area, const std::string& path) const;
    const Route* find(Area area, const std::string& path) const;
    std::vector<RouteSpec> specs() const;

private:
    std::map<std::pair<Area, std::string>, Route> exact_;
    std::vector<Route> prefixes_;
};

// Checks the token and the signature the path asks for, then runs its handler.
Reply runRoute(const Router::Route& route, Call& call);

}  // namespace sandbox
