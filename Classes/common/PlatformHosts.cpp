/*
 * Tells whether a URL belongs to the platform by comparing its scheme and authority with those of
 * configured base addresses.
 */
#include "Classes/common/PlatformHosts.h"

#include <initializer_list>
#include <string>

#include "Platform/Foundation/Config.h"
#include "Platform/Net/UrlParts.h"

namespace {

bool onHostOf(std::string_view url, std::initializer_list<const std::string*> configured) {
    const auto parts = platform::parseUrl(url);
    // A URL that fails to parse or is not https is rejected before any comparison.
    if (!parts || parts->scheme != "https") return false;
    for (const std::string* address : configured) {
        const auto base = platform::parseUrl(*address);
        // A configured address that fails to parse or is not https matches nothing.
        if (base && base->scheme == "https" && base->authority() == parts->authority()) return true;
    }
    return false;
}

}  // namespace

bool isPlatformAddress(std::string_view url) {
    const auto config = platform::Config::currentShared();
    // Without a current configuration, no address counts as the platform's.
    if (!config) return false;
    return onHostOf(url, {&config->apiBaseURL(), &config->webSiteURL(), &config->webPagesBaseURL()});
}

bool isPlatformWebPageAddress(std::string_view url) {
    const auto config = platform::Config::currentShared();
    if (!config) return false;
    return onHostOf(url, {&config->webSiteURL(), &config->webPagesBaseURL()});
}
