#pragma once

#include <string>
#include <string_view>

#include "Platform/Foundation/Value.h"
#include "Platform/Net/HttpMessages.h"

// The common parameters every API request carries, and where it goes.
namespace RequestParameters {

// The one path served by the web site rather than the API server, with channel "APP".
inline constexpr std::string_view kSiteBannersPath = "cmsbanner/getSiteBanners.htm";

enum class Version {
    callersFromOnePointOne,  // the caller's `version` when it reads as 1.1 or more, else "1.0"
    alwaysOnePointZero,      // "1.0" whatever the caller gave
};

// A copy of `params` (null counts as empty) with `token` set to the current session token (or
// removed when there is none), `channel` and `version` set, in ascending key order.
platform::Value complete(std::string_view path, const platform::Value& params, Version version);

// The API base address followed by the path; the web site address for the site banners.
std::string address(std::string_view path);

// The dictionary as form fields, in its order; values that are not texts as their text.
platform::FormFields formFields(const platform::Value& params);

}  // namespace RequestParameters
