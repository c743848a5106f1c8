#include "Classes/promo/WebPageMarkers.h"

#include <initializer_list>
#include <optional>
#include <utility>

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

// The first of `markers` that is the address's fragment, on a platform address.
WebPageMarker fragmentMarker(std::string_view url,
                             std::initializer_list<std::pair<std::string_view, WebPageMarker>> markers) {
    const auto parts = platformParts(url);
    if (!parts) return WebPageMarker::None;
    for (const auto& [fragment, marker] : markers) {
        if (hasFragment(*parts, fragment)) return marker;
    }
    return WebPageMarker::None;
}

}  // namespace

WebPageMarker activityPageMarker(std::string_view url, bool isRegister) {
    if (const auto parts = platformParts(url)) {
        if (hasFragment(*parts, "isGoRegist")) return WebPageMarker::isGoRegist;
        if (!isRegister && hasFragment(*parts, "objcFn_toInvestList"))
            return WebPageMarker::objcFn_toInvestList;
    }
    // An outside page (the charity shop) lives on its own host, so its way back to the app
    // counts there too, but only in its exact place: it opens the first tab and sends the page
    // nothing.
    if (isRegister) {
        const auto parts = platform::parseUrl(url);
        if (parts && (hasFragment(*parts, "goToIosFunction") || lastPathSegmentIs(*parts, "goToIosFunction")))
            return WebPageMarker::goToIosFunction;
    }
    return WebPageMarker::None;
}

WebPageMarker guidePageMarker(std::string_view url) {
    const auto parts = platformParts(url);
    return parts && hasFragment(*parts, "isGoRegist") ? WebPageMarker::isGoRegist : WebPageMarker::None;
}

WebPageMarker invitationPageMarker(std::string_view url) {
    return fragmentMarker(
        url, {{"share_recommend", WebPageMarker::share_recommend}, {"isGoLogin", WebPageMarker::isGoLogin}});
}

WebPageMarker luckyWheelPageMarker(std::string_view url) {
    return fragmentMarker(url, {{"share_wechat", WebPageMarker::share_wechat},
                                {"share_circleFriends", WebPageMarker::share_circleFriends},
                                {"isGoLogin", WebPageMarker::isGoLogin}});
}
