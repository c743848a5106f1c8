#pragma once

#include <string_view>

// The markers by which a platform web page asks the app to act: it navigates to an address
// that carries one. A marker counts only on an https address of the platform's own hosts and
// only in its exact place, never as text anywhere else in an address (a query, a longer
// fragment, another host), so no outside page can make the app act. One exception: an outside
// page opened to be left again ("goToIosFunction" with `isRegister`) may end itself from its
// own host, still only by the exact marker; all it does is open the app's first tab.
enum class WebPageMarker {
    None,
    isGoRegist,       // fragment "isGoRegist": open the registration
    goToIosFunction,  // fragment or last path segment "goToIosFunction" (any host): leave for a new tab shell
    objcFn_toInvestList,  // fragment "objcFn_toInvestList": a new tab shell on 理财
    share_recommend,      // fragment "share_recommend": share the invitation link
    share_wechat,         // fragment "share_wechat": share the lucky wheel to a WeChat chat
    share_circleFriends,  // fragment "share_circleFriends": share the lucky wheel to the moments
    isGoLogin,            // fragment "isGoLogin": open the login
};

// The activity page's marker: "#isGoRegist" in both modes, then "goToIosFunction" for an
// outside page (`isRegister`), else "#objcFn_toInvestList".
WebPageMarker activityPageMarker(std::string_view url, bool isRegister);
// The newcomer guide's only marker, "#isGoRegist".
WebPageMarker guidePageMarker(std::string_view url);
// The invitation page's markers: "#share_recommend", then "#isGoLogin".
WebPageMarker invitationPageMarker(std::string_view url);
// The lucky wheel's markers: "#share_wechat", "#share_circleFriends", then "#isGoLogin".
WebPageMarker luckyWheelPageMarker(std::string_view url);
