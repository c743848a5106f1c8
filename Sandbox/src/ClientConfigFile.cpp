#include "Sandbox/src/ClientConfigFile.h"

#include "Platform/Foundation/Config.h"
#include "Sandbox/src/Fixtures.h"

namespace sandbox {

using platform::Config;
using platform::Value;

// Builds the client's configuration object. The three base addresses are derived from the origin,
// the salt and CA path are added, and a fixed list of outside-service keys is copied from
// testValues with its placeholders expanded against the origin.
platform::Value clientConfigJson(const Value& testValues, const std::string& origin, const std::string& salt,
                                 const std::filesystem::path& caFile) {
    // The time is 0 and there are no figures, so only the address placeholders get real values
    // here; a "${nowMs}" would become 0.
    const TemplateValues values{origin, 0, {}};
    auto testValue = [&](const char* key) {
        // A missing key, a testValues that is not an object, or a value that is not a string all
        // give an empty string, so every listed key is always present.
        const Value found = testValues.is_object() ? testValues.value(key, Value("")) : Value("");
        return found.is_string() ? expandText(found.get<std::string>(), values) : std::string();
    };
    Value config = Value::object();
    config[std::string(Config::kApiBaseURL)] = origin + "/api/";
    config[std::string(Config::kWebSiteURL)] = origin + "/site/";
    config[std::string(Config::kWebPagesBaseURL)] = origin + "/m/";
    config[std::string(Config::kSigningSalt)] = salt;
    config[std::string(Config::kCaFile)] = caFile.string();
    for (const char* key : {"storeLookupURL", "storeURL", "hotline", "wechatAppId", "qqAppId", "weiboAppKey",
                            "weiboRedirectURI", "analyticsAppKey", "pushAppKey", "updateCheckAppId",
                            "charityShopURL", "weiboPageURL", "postCallbackURL"}) {
        config[key] = testValue(key);
    }
    return config;
}

}  // namespace sandbox
