// The signed web-page query and the page markers: which addresses get the session, and which
// navigations make the app act.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/net/SignedQuery.h"
#include "Classes/promo/WebPageMarkers.h"
#include "Classes/session/SessionKeys.h"
#include "Platform/Foundation/Md5.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "support/PlatformHostsConfig.h"

namespace {

// Runs before each test: installs the hosts configuration and stores the token "t&k" under
// SessionKey::defauleToken, so every signed address in this file carries a token whose '&' must be
// percent-encoded in the query but stays raw in the signature.
class WebPageRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::installPlatformHostsConfig();
        scope.defaults().setObject("t&k", SessionKey::defauleToken);
    }
    platform::testing::PlatformTestScope scope;
};

// Turns a marker into text so that an EXPECT_STREQ failure prints a readable marker name instead
// of an enum value; every marker not listed here shares one text.
const char* name(WebPageMarker marker) {
    switch (marker) {
        case WebPageMarker::None:
            return "none";
        case WebPageMarker::isGoRegist:
            return "isGoRegist";
        case WebPageMarker::goToIosFunction:
            return "goToIosFunction";
        case WebPageMarker::objcFn_toInvestList:
            return "objcFn_toInvestList";
        default:
            return "another page's marker";
    }
    return "?";
}

}  // namespace

// Expected addresses are built from the same hash helper and salt, so the tests check the field
// order and encoding rather than a fixed hash.
TEST_F(WebPageRulesTest, TheSignedQueryGoesOnlyToThePlatformsWebHostsEncodedAndBeforeTheFragment) {
    // channel, token, version in ascending key order; signed over the raw token.
    const std::string sign = platform::md5Hex("ios|t&k|1.0|" + testsupport::kHostsTestSalt);
    // The query sends its keys in a different order from the signature (channel, version, token,
    // sign), and here the token's '&' becomes %26.
    const std::string query = "channel=ios&version=1.0&token=t%26k&sign=" + sign;
    struct Case {
        const char* url;
        std::string expected;
    };
    // The first two cases get the query: a page with no query gets '?' plus the query, and a page
    // that already has "?id=3#top" gets '&' plus the query, placed before the fragment. The
    // remaining four keep their address exactly.
    const std::vector<Case> cases = {
        {"https://m.jj.test:8443/m/prom/register.htm",
         std::string("https://m.jj.test:8443/m/prom/register.htm?") + query},
        {"https://www.jj.test/a.htm?id=3#top", "https://www.jj.test/a.htm?id=3&" + query + "#top"},
        // The API host, outside hosts, plain http and other ports keep their address unchanged.
        {"https://api.jj.test/api/a.htm", "https://api.jj.test/api/a.htm"},
        {"https://shop.example.com/jjk?x=1", "https://shop.example.com/jjk?x=1"},
        {"http://www.jj.test/a.htm", "http://www.jj.test/a.htm"},
        {"https://m.jj.test/m/a.htm", "https://m.jj.test/m/a.htm"},
    };
    // Each failure is tagged with its input address. In the extra-field call below, the signature
    // again follows ascending key order (appV before channel, so "2.1|ios|t&k|1.0|"), while the
    // query follows the caller's key list.
    for (const Case& c : cases) EXPECT_EQ(addSignedWebQuery(c.url), c.expected) << c.url;

    // A page with an extra field signs it too and sends the keys in its own order.
    EXPECT_EQ(addSignedWebQuery("https://www.jj.test/r.htm", {{"appV", "2.1"}},
                                {"channel", "version", "appV", "token", "sign"}),
              "https://www.jj.test/r.htm?channel=ios&version=1.0&appV=2.1&token=t%26k&sign=" +
                  platform::md5Hex("2.1|ios|t&k|1.0|" + testsupport::kHostsTestSalt));
}

// Each case gives an address, whether the page is opened as an outside one, and the markers
// expected from activityPageMarker and guidePageMarker.
TEST_F(WebPageRulesTest, MarkersCountOnlyInTheirPlaceOnThePlatformsHostsTheOutsidePagesWayBackOnAnyHost) {
    struct Case {
        const char* url;
        bool isRegister;
        WebPageMarker activity;
        WebPageMarker guide;
    };
    using M = WebPageMarker;
    // Traced from the cases: isGoRegist counts only as the exact fragment on the m host on port
    // 8443, for both functions and either flag. objcFn_toInvestList counts only on the activity
    // side, only when the flag is false. goToIosFunction counts only when the flag is true, as an
    // exact "/app/goToIosFunction" path or as an exact fragment, and also on the outside host.
    // Longer fragments, extra path segments, query values and an encoded %23 never count.
    const std::vector<Case> cases = {
        {"https://m.jj.test:8443/m/activity/newcomer.htm?token=1#isGoRegist", false, M::isGoRegist,
         M::isGoRegist},
        {"https://m.jj.test:8443/m/activity/newcomer.htm#isGoRegist", true, M::isGoRegist, M::isGoRegist},
        {"https://api.jj.test/x#objcFn_toInvestList", false, M::objcFn_toInvestList, M::None},
        {"https://api.jj.test/x#objcFn_toInvestList", true, M::None, M::None},
        {"https://api.jj.test/x#objcFn_toInvestListMore", false, M::None, M::None},
        {"https://www.jj.test/app/goToIosFunction", true, M::goToIosFunction, M::None},
        {"https://www.jj.test/shop.htm#goToIosFunction", true, M::goToIosFunction, M::None},
        {"https://www.jj.test/app/goToIosFunction", false, M::None, M::None},
        {"https://www.jj.test/app/goToIosFunction/more", true, M::None, M::None},
        {"https://www.jj.test/goToIosFunctionX", true, M::None, M::None},
        // In a query, in a longer fragment, or on someone else's host: nothing.
        {"https://m.jj.test:8443/m/a.htm?next=%23isGoRegist", false, M::None, M::None},
        {"https://m.jj.test:8443/m/a.htm?x=#isGoRegist2", false, M::None, M::None},
        {"https://m.jj.test:8443/m/a.htm?from=goToIosFunction", true, M::None, M::None},
        {"https://shop.example.com/#isGoRegist", false, M::None, M::None},
        // An outside page's way back counts on its own host, still only in its exact place.
        {"https://shop.example.com/app/goToIosFunction", true, M::goToIosFunction, M::None},
        {"http://shop.example.com/list.htm#goToIosFunction", true, M::goToIosFunction, M::None},
        {"https://shop.example.com/app/goToIosFunction", false, M::None, M::None},
        {"https://shop.example.com/a.htm?next=goToIosFunction", true, M::None, M::None},
        {"https://shop.example.com/a.htm#goToIosFunction2", true, M::None, M::None},
        {"https://shop.example.com/goToIosFunction/x", true, M::None, M::None},
        {"http://www.jj.test/#objcFn_toInvestList", false, M::None, M::None},
    };
    // Every address goes through both functions, and the results are compared as marker names.
    for (const Case& c : cases) {
        EXPECT_STREQ(name(activityPageMarker(c.url, c.isRegister)), name(c.activity)) << c.url;
        EXPECT_STREQ(name(guidePageMarker(c.url)), name(c.guide)) << c.url;
    }
}
