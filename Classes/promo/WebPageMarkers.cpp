#include "Classes/promo/WebPageMarkers.h"

#include <optional>

#include "Classes/common/PlatformHosts.h"
#include "Platform/Net/UrlParts.h"

namespace {

std::optional<platform::UrlParts> platformParts(std::string_view url) {
    if (!isPlatformAddress(url)) return std::nullopt;
    return platform::parseUrl(url);
}

bool hasFragment(const platform::UrlParts& parts, std::string_view fragment) {
    return parts.hasFragment && parts.fragment == fragment;
}

bool lastPathSegmentIs(const platform::UrlParts& parts, std::string_view segment) {
    const std::string_view path = parts.path;
    const size_t slash = path.rfind('/');
    return path.substr(slash == std::string_view::npos ? 0 : slash + 1) == segment;
}

}  // namespace

WebPageMarker activityPageMarker(std::string_view url, bool isRegister) {
    const auto parts = platformParts(url);
    if (!parts) return WebPageMarker::None;
    if (hasFragment(*parts, "isGoRegist")) return WebPageMarker::isGoRegist;
    if (isRegister) {
        if (hasFragment(*parts, "goToIosFunction") || lastPathSegmentIs(*parts, "goToIosFunction")) {
            return WebPageMarker::goToIosFunction;
        }
    } else if (hasFragment(*parts, "objcFn_toInvestList")) {
        return WebPageMarker::objcFn_toInvestList;
    }
    return WebPageMarker::None;
}

WebPageMarker guidePageMarker(std::string_view url) {
    const auto parts = platformParts(url);
    return parts && hasFragment(*parts, "isGoRegist") ? WebPageMarker::isGoRegist : WebPageMarker::None;
}
