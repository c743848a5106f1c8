#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Foundation/Config.h"
#include "Platform/Foundation/Md5.h"
#include "Platform/Net/HttpMessages.h"

namespace apisdktest {

inline constexpr const char* kApiBase = "https://api.test/app/";
inline constexpr const char* kWebSite = "https://www.test/";
inline constexpr const char* kStoreLookup = "https://store.test/lookup";
inline constexpr const char* kSalt = "ApiTestSalt0123456789abcdefghijklmnopqrstuvwxyz";

inline void installConfig() {
    platform::Config::install(std::make_shared<platform::Config>(
        platform::Config::fromJson(platform::Value{{"apiBaseURL", kApiBase},
                                                   {"webSiteURL", kWebSite},
                                                   {"webPagesBaseURL", "https://m.test/"},
                                                   {"signingSalt", kSalt},
                                                   {"storeLookupURL", kStoreLookup}})));
}

using Fields = std::map<std::string, std::string>;

inline Fields fieldsOf(const platform::HttpRequest& request) {
    Fields fields;
    for (const auto& [key, value] : request.fields) fields[key] = value;
    return fields;
}

// The server's signature, worked out here rather than through the client's own signing: the
// values of the fields with token, channel "ios" and the signed version forced in, in ascending
// key order, empty values left out, each followed by "|", then the salt, as MD5 hex.
inline std::string expectedSign(Fields fields, const std::optional<std::string>& token,
                                const std::string& signedVersion) {
    fields.erase("sign");
    fields.erase("token");
    if (token) fields["token"] = *token;
    fields["channel"] = "ios";
    fields["version"] = signedVersion;
    std::string text;
    for (const auto& [key, value] : fields) {  // std::map walks the keys in byte order
        if (!value.empty()) text += value + "|";
    }
    return platform::md5Hex(text + kSalt);
}

}  // namespace apisdktest
