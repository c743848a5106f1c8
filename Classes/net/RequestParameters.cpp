/*
 * Prepares what every API request sends and where it goes. `complete` sets the session token,
 * channel and version on a copy of the parameters and sorts its keys. `address` picks the web site
 * or the API base for the path. `formFields` turns a dictionary into form fields in the
 * dictionary's own order, so the output of `complete` comes out sorted.
 */
#include "Classes/net/RequestParameters.h"

#include "Classes/common/Tools.h"
#include "Classes/session/Session.h"
#include "Platform/Foundation/Config.h"

using platform::Value;
using platform::ValueRef;

namespace RequestParameters {

Value complete(std::string_view path, const Value& params, Version version) {
    // Parameters that are not an object (null, an array, a text) give way to an empty object, so
    // even a request with no parameters carries token, channel and version.
    Value copy = params.is_object() ? params : Value::object();
    if (auto token = Session::token()) {
        copy["token"] = *token;
    } else {
        // With no session, a token the caller put in is removed, so no stale token goes out.
        copy.erase("token");
    }
    copy["channel"] = path == kSiteBannersPath ? "APP" : "ios";
    // Read in single precision as the server's clients always have: "1.1" lands just above
    // 1.1 and is kept, "1.05" or a text that is no number falls back to "1.0".
    const double asked = static_cast<double>(ValueRef(copy)["version"].floatValue());
    if (version == Version::alwaysOnePointZero || asked < 1.1) copy["version"] = "1.0";
    return Tools::sortDic(copy);
}

std::string address(std::string_view path) {
    const platform::Config& config = platform::Config::current();
    return (path == kSiteBannersPath ? config.webSiteURL() : config.apiBaseURL()) + std::string(path);
}

platform::FormFields formFields(const Value& params) {
    platform::FormFields fields;
    if (!params.is_object()) return fields;
    for (const auto& item : params.items()) {
        fields.emplace_back(item.key(), item.value().is_string() ? item.value().get<std::string>()
                                                                 : ValueRef(item.value()).stringValue());
    }
    return fields;
}

}  // namespace RequestParameters
