// What each API operation sends: its address, its fields, its version and its signature, with
// the signature worked out independently of the client's signing code.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "APISDKOperations.h"
#include "Classes/net/APISDK.h"
#include "Classes/session/SessionKeys.h"
#include "Platform/Testing/PlatformTestScope.h"

using namespace std::chrono_literals;
using apisdktest::Fields;
using apisdktest::OperationCase;
using platform::FakeHttpClient;
using platform::Value;

namespace {

// Each test starts from the installed config and an accepted answer for every request, so any
// operation that is meant to call back does so exactly once and its request can be inspected.
class APISDKRequestsTest : public ::testing::Test {
protected:
    void SetUp() override {
        apisdktest::installConfig();
        scope.http().respond("", FakeHttpClient::Answer::ok(R"({"success":1,"msg":{"ok":1}})"));
    }

    platform::testing::PlatformTestScope scope;
};

TEST_F(APISDKRequestsTest, EveryOperationSendsItsPathFieldsVersionAndSignature) {
    // Signed both as a logged-in user and as a client with only a default token.
    const std::pair<std::string_view, std::string> sessions[] = {{SessionKey::loginToken, "L-token-1"},
                                                                 {SessionKey::defauleToken, "D-token-2"}};
    for (const auto& [key, token] : sessions) {
        // The login token is removed before each pass; otherwise the default-token pass would
        // still find the first pass's login token and sign with it instead of the default token.
        scope.defaults().removeObjectForKey(SessionKey::loginToken);
        scope.defaults().setObject(token, key);
        for (const OperationCase& op : apisdktest::operations()) {
            SCOPED_TRACE(op.name + " with " + std::string(key));
            // Only this operation's request may be counted, so the previous operation's request is
            // dropped first.
            scope.http().clearRequests();
            int calls = 0;
            op.call([&calls](const Reply&) { ++calls; });
            // Sending and the callback are deferred to the main loop, so time must advance before
            // the request and the call count can be checked.
            scope.advance(30s);

            ASSERT_EQ(scope.http().requestCount(), 1u);
            const platform::HttpRequest request = scope.http().lastRequest();
            EXPECT_EQ(request.method, platform::HttpMethod::Post);
            // The banner operation is the only one that goes to the web site, and it reports
            // channel "APP" where every API call reports "ios".
            const bool onSite = op.path == "cmsbanner/getSiteBanners.htm";
            EXPECT_EQ(request.url, (onSite ? apisdktest::kWebSite : apisdktest::kApiBase) + op.path);
            EXPECT_EQ(request.timeout, op.timeout);

            Fields expected = op.fields;
            expected["token"] = token;
            expected["channel"] = onSite ? "APP" : "ios";
            expected["version"] = op.version;
            // Operations with an empty signedAs post no sign field. The signature is computed from
            // the case's own fields, the token and signedAs, which may differ from the version
            // that is sent.
            if (!op.signedAs.empty())
                expected["sign"] = apisdktest::expectedSign(op.fields, token, op.signedAs);
            EXPECT_EQ(apisdktest::fieldsOf(request), expected);
            // Operations not marked callsBack must stay silent even on an accepted answer.
            EXPECT_EQ(calls, op.callsBack ? 1 : 0);
        }
    }
}

// These two calls must neither post nor call back, even with an accepted answer available.
TEST_F(APISDKRequestsTest, OperationsThatDoNothingSendNothing) {
    int calls = 0;
    APISDK::validateIdentificationNo("0", "110101199003074514", "code", [&calls](const Reply&) { ++calls; });
    APISDK::userLogoutServer();
    scope.advance(30s);
    EXPECT_EQ(scope.http().requestCount(), 0u);
    EXPECT_EQ(calls, 0);
}

}  // namespace
