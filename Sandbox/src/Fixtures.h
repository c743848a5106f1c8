#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/Value.h"
#include "Sandbox/src/Route.h"

namespace sandbox {

// A path answered straight from a fixture file.
struct FixtureRoute {
    RouteSpec spec;
    // A whole answer, or, for a paged list, the rows and where the page goes.
    platform::Value answer;
    std::optional<platform::Value> rows;
    std::string layout = "top";  // "top": `data` and `page` beside `success`; "msg": inside `msg`
    int64_t firstPage = 0;
};

// The demo data, read once at start from the data folder:
//   api/<path>.json    paths under the API base address ("api/claim/index.htm.json")
//   site/<path>.json   paths under the web site address
//   root/<path>.json   paths at the server's root
//   pages/<path>       web pages under the web pages' address
//   demo/<name>.json   data the stateful paths build their answers from
// A malformed file stops the start with its name in the message.
class Fixtures {
public:
    explicit Fixtures(std::filesystem::path dataDir);

    const std::filesystem::path& dataDir() const { return dataDir_; }
    const std::vector<FixtureRoute>& routes() const { return routes_; }
    // data/demo/<name>.json, or a null value when there is no such file.
    const platform::Value& demo(const std::string& name) const;
    // The bytes of data/pages/<path>, when present.
    std::optional<std::string> page(const std::string& path) const;

private:
    std::filesystem::path dataDir_;
    std::vector<FixtureRoute> routes_;
    std::map<std::string, platform::Value> demo_;
};

// Values that fixtures refer to and that are known only at run time. In texts, "${origin}"
// (https://127.0.0.1:<port>), "${outsideOrigin}" (https://localhost:<port>, the same server under a host
// name the client does not take for the platform's), "${apiBase}", "${siteBase}", "${pagesBase}",
// "${nowMs}" (the server's time in milliseconds) and "${<name>}" of each named figure (the catalogue's
// offers, Offers.h) are replaced; an object {"$nowMs": offset} becomes the number now + offset
// milliseconds.
struct TemplateValues {
    std::string origin;
    int64_t nowMs = 0;
    std::vector<std::pair<std::string, std::string>> figures;
};
platform::Value expandTemplates(const platform::Value& value, const TemplateValues& values);
std::string expandText(std::string text, const TemplateValues& values);

// Reads a route's access and signing from a fixture ("access": "open" | "token" | "login";
// "sign": null | {"covers": "all" | "common" | [fields], "versions": ["sent" | "1.0" | "1.1"]}).
RouteSpec routeSpecFromJson(Area area, const std::string& path, const platform::Value& json);

}  // namespace sandbox
