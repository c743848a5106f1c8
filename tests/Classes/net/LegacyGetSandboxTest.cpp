// The older GET road over the real HTTP client against the local Sandbox, over checked TLS.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "Classes/net/APISDK.h"
#include "Classes/net/NetConnection.h"
#include "Classes/session/SessionKeys.h"
#include "Platform/Foundation/AtomicFile.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/PropertyList.h"
#include "Platform/Foundation/Sandbox.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "support/LiveSandbox.h"

using platform::Value;

namespace {

// server is bound from live, so live must stay declared before it; scope is declared first and so
// outlives both.
class LegacyGetSandboxTest : public ::testing::Test {
protected:
    // Gets through the older road and waits for the ending.
    std::optional<Reply> getAndWait(const std::string& path, const Value& params) {
        std::optional<Reply> ending;
        NetConnection::get(path, params, [&ending](const Reply& reply) { ending = reply; });
        EXPECT_TRUE(live.pumpUntil([&] { return ending.has_value(); })) << path;
        return ending;
    }

    platform::testing::PlatformTestScope scope;
    testsupport::LiveSandbox live;
    sandbox::TestServer& server = live.server();
};

TEST_F(LegacyGetSandboxTest, EachOlderOperationReachesItsPathAndThePathAnswersWhatItHolds) {
    // Stores a default token in the defaults first, so each request below can be checked for
    // carrying it.
    ASSERT_TRUE(live.fetchDefaultToken());
    const std::string token = scope.defaults().stringForKey(SessionKey::defauleToken);
    using CB = APISDK::Callback;
    const struct {
        const char* path;
        std::function<void(CB)> call;
        const char* pid;   // "" when the path takes none
        const char* held;  // a key of the answer's `responseBody`
    } cases[] = {
        {"getBankList", [](CB cb) { APISDK::getBankListCallback(cb); }, "", "bankList"},
        {"getAppVersion", [](CB cb) { APISDK::getAppVersionCallback(cb); }, "", "version"},
        {"aboutUs", [](CB cb) { APISDK::aboutUsCallback(cb); }, "", "content"},
        {"qa", [](CB cb) { APISDK::getQAcallback(cb); }, "", "qaList"},
        {"getProjectDetail", [](CB cb) { APISDK::getProjectDetail("1003", cb); }, "1003", "projectName"},
        {"getFundProtect", [](CB cb) { APISDK::getFundProtect("1003", cb); }, "1003", "protectDesc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        bool called = false;
        c.call([&called](const Reply&) { called = true; });
        // Exactly one request must reach the path before its fields are checked, so a duplicate
        // send makes this wait fail.
        ASSERT_TRUE(live.pumpUntil([&] { return server.requests(c.path).size() == 1; }));
        const auto received = server.requests(c.path).front();
        EXPECT_EQ(received.method, "GET");
        EXPECT_EQ(received.param("token"), token);
        EXPECT_EQ(received.param("channel"), "ios");
        // Paths that take no pid must send an empty one.
        EXPECT_EQ(received.param("pid"), c.pid);

        // The same path is then fetched directly through the older GET, with pid only when the
        // case has one, to check the response code and that responseBody holds the case's key.
        const Value params = *c.pid ? Value{{"pid", c.pid}} : Value();
        const auto ending = getAndWait(c.path, params);
        ASSERT_TRUE(ending && !ending->failed());
        EXPECT_EQ(ending->envelope()["responseCode"].text(), "app_00000");
        EXPECT_FALSE(ending->envelope()["responseBody"][c.held].isNil()) << ending->body();
        // The operation's own callback must not have run, even after the direct fetch has
        // finished.
        EXPECT_FALSE(called);
    }
}

TEST_F(LegacyGetSandboxTest, WithoutATokenTheFeaturedProductsComeAfterTheOlderTokenFetchAndAreKept) {
    // No token is stored at the start, which is what makes the older road fetch one.
    ASSERT_FALSE(scope.defaults().objectForKey(SessionKey::defauleToken));

    const auto ending = getAndWait(std::string(NetConnection::kFeaturedProductPath), Value());

    ASSERT_TRUE(ending && !ending->failed());
    EXPECT_EQ(ending->envelope()["responseCode"].text(), "app_00000");
    const platform::ValueRef products = ending->envelope()["responseBody"]["productList"];
    ASSERT_GT(products.size(), 0u);
    EXPECT_FALSE(products[0]["title"].text().empty());
    // Asked once without a token, then once more with the one the older fetch stored.
    const auto asked = server.requests("getFeaturedProduct");
    ASSERT_EQ(asked.size(), 2u);
    // The first request goes out without a token, one getToken follows, and the retry carries the
    // token that fetch stored.
    EXPECT_FALSE(asked[0].params.count("token"));
    EXPECT_EQ(server.requests("getToken").size(), 1u);
    const std::string stored = scope.defaults().stringForKey(SessionKey::defauleToken);
    EXPECT_FALSE(stored.empty());
    EXPECT_EQ(asked[1].param("token"), stored);

    const auto kept = platform::readFileBytes(platform::Sandbox::documentsDirectory() /
                                              NetConnection::kFeaturedProductFile);
    ASSERT_TRUE(kept);
    // The product list is kept in documents as the XML property list of its keyed archive, byte
    // for byte.
    EXPECT_EQ(*kept, platform::propertyListXml(platform::keyedArchive(products)));
}

TEST_F(LegacyGetSandboxTest, PostCallbackReachesTheConfiguredOutsideAddress) {
    NetConnection::postCallback(Value());
    ASSERT_TRUE(live.pumpUntil([&] { return !server.requests("outside/column/list.htm").empty(); }));
    const auto received = server.requests("outside/column/list.htm");
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].area, "root");
    // An empty input still sends these four fixed fields, and exact equality also rules out any
    // token or channel field on this POST.
    EXPECT_EQ(received[0].params,
              (sandbox::Params{{"column", "1"}, {"order", "0"}, {"pos", "0"}, {"count", "15"}}));
}

}  // namespace
