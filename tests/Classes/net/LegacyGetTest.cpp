// The older GET road: its query, the one repeat after "app_00001" of only the request that got
// it, the older token fetch, the featured products' archive and the post to an outside address.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Classes/net/APISDK.h"
#include "Classes/net/NetConnection.h"
#include "Classes/session/SessionKeys.h"
#include "NetTestSupport.h"
#include "Platform/Foundation/AtomicFile.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/PropertyList.h"
#include "Platform/Foundation/Sandbox.h"
#include "Platform/Net/FormEncoding.h"

using namespace std::chrono_literals;
using platform::FakeHttpClient;
using platform::FormFields;
using platform::HttpError;
using platform::HttpMethod;
using platform::HttpRequest;
using platform::Value;
using Answer = FakeHttpClient::Answer;

namespace {

// Older envelopes carry their outcome in responseCode: the tests treat "app_00000" as success, and
// "app_00001" as the unknown-token code that sets off one token fetch and one repeat of the GET.
constexpr const char* kLegacyOk = R"({"responseCode":"app_00000","responseBody":{"list":[1]}})";
constexpr const char* kLegacyTokenUnknown = R"({"responseCode":"app_00001","responseMsg":"token无效"})";

// Each test gets a fresh PlatformTestScope with fake defaults, a fake HTTP client and a simulated
// clock, so answers arrive only when scope.advance moves time on.
class LegacyGetTest : public ::testing::Test {
protected:
    // Installs the test configuration before every test, so every request URL can be compared
    // against nettest::kApiBase.
    void SetUp() override { nettest::installConfig(); }

    platform::UserDefaults& defaults() { return scope.defaults(); }
    FakeHttpClient& http() { return scope.http(); }

    // Gets and lets every answer arrive; the endings the completion received.
    std::vector<Reply> getAndSettle(const std::string& path, const Value& params = Value()) {
        std::vector<Reply> endings;
        NetConnection::get(path, params, [&endings](const Reply& reply) { endings.push_back(reply); });
        // Thirty simulated seconds covers the delayed answers, the token fetch and any repeat used
        // here, so everything has finished before the endings are read; a second delivery to the
        // completion would show up as a second entry.
        scope.advance(30s);
        return endings;
    }

    // The archive location that the featured-products test compares byte for byte, under the
    // sandboxed documents directory.
    static std::filesystem::path featuredFile() {
        return platform::Sandbox::documentsDirectory() / NetConnection::kFeaturedProductFile;
    }

    // Owns the fake platform services; defaults() and http() return references into it, so those
    // references must not outlive the fixture.
    platform::testing::PlatformTestScope scope;
};

// Three cases: no token sends no token field, a default token alone is sent, and a stored login
// token wins over the default. The caller's forged token and channel "x" never reach the wire.
// FormFields compares as a sequence, so the order token, channel, then caller fields is part of
// the check.
TEST_F(LegacyGetTest, AGetSendsTheSessionTokenChannelAndEachValueEncodedAndNoTokenRatherThanAPlaceholder) {
    http().respond("getProjectDetail", Answer::ok(kLegacyOk));
    const struct {
        std::optional<std::string> defaultToken, loginToken;
        std::optional<std::string> sent;
    } cases[] = {
        {std::nullopt, std::nullopt, std::nullopt},
        {"D-token", std::nullopt, "D-token"},
        {"D-token", "L-token", "L-token"},
    };
    for (const auto& c : cases) {
        // Both keys are cleared before each case so that tokens stored by an earlier case cannot
        // leak into this one.
        defaults().removeObjectForKey(SessionKey::defauleToken);
        defaults().removeObjectForKey(SessionKey::loginToken);
        if (c.defaultToken) defaults().setObject(*c.defaultToken, SessionKey::defauleToken);
        if (c.loginToken) defaults().setObject(*c.loginToken, SessionKey::loginToken);
        http().clearRequests();

        const auto endings = getAndSettle("getProjectDetail",
                                          Value{{"pid", "鲸 &=+#?"}, {"token", "forged"}, {"channel", "x"}});

        // Exactly one request, even in the first case with no token stored: on this road the GET
        // goes out bare and no token fetch starts.
        ASSERT_EQ(http().requestCount(), 1u);
        const HttpRequest request = http().lastRequest();
        EXPECT_EQ(request.method, HttpMethod::Get);
        EXPECT_EQ(request.url, std::string(nettest::kApiBase) + "getProjectDetail");
        EXPECT_EQ(request.timeout, NetConnection::kGetTimeout);
        FormFields expected;
        if (c.sent) expected.emplace_back("token", *c.sent);
        expected.emplace_back("channel", "ios");
        expected.emplace_back("pid", "鲸 &=+#?");
        EXPECT_EQ(request.fields, expected);
        // What goes on the wire: the value cannot end the query or start another field.
        const std::string address = platform::appendQuery(request.url, request.fields);
        EXPECT_NE(address.find("pid=%E9%B2%B8%20%26%3D%2B%23%3F"), std::string::npos) << address;
        // In the first case there is no token at all, and the assembled query must not stand in
        // placeholder text for it.
        EXPECT_EQ(address.find("(null)"), std::string::npos) << address;
        ASSERT_EQ(endings.size(), 1u);
        EXPECT_EQ(endings[0].envelope()["responseCode"].text(), "app_00000");
    }
}

// Each of the six older operations sends one GET to its own path with the stored default token,
// "ios" and any pid. Its callback stays uncalled even though the answer is a success.
TEST_F(LegacyGetTest, TheOlderOperationsAskTheirPathsAndNeverCallBack) {
    defaults().setObject("D-token", SessionKey::defauleToken);
    // One answer registered under the empty path serves all six paths in this table.
    http().respond("", Answer::ok(kLegacyOk));
    using CB = APISDK::Callback;
    const struct {
        const char* path;
        std::function<void(CB)> call;
        FormFields params;
    } cases[] = {
        {"getBankList", [](CB cb) { APISDK::getBankListCallback(cb); }, {}},
        {"getAppVersion", [](CB cb) { APISDK::getAppVersionCallback(cb); }, {}},
        {"aboutUs", [](CB cb) { APISDK::aboutUsCallback(cb); }, {}},
        {"qa", [](CB cb) { APISDK::getQAcallback(cb); }, {}},
        {"getProjectDetail", [](CB cb) { APISDK::getProjectDetail("1003", cb); }, {{"pid", "1003"}}},
        {"getFundProtect", [](CB cb) { APISDK::getFundProtect("1004", cb); }, {{"pid", "1004"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        http().clearRequests();
        int calls = 0;
        // The counter is checked only after 30 simulated seconds, so a delivery made late would
        // still fail the test.
        c.call([&calls](const Reply&) { ++calls; });
        scope.advance(30s);
        ASSERT_EQ(http().requestCount(), 1u);
        const HttpRequest request = http().lastRequest();
        EXPECT_EQ(request.method, HttpMethod::Get);
        EXPECT_EQ(request.url, std::string(nettest::kApiBase) + c.path);
        FormFields expected{{"token", "D-token"}, {"channel", "ios"}};
        // Operation parameters follow token and channel; pid is the only extra field any case
        // sends.
        expected.insert(expected.end(), c.params.begin(), c.params.end());
        EXPECT_EQ(request.fields, expected);
        EXPECT_EQ(calls, 0);
    }
}

// A POST made while the GET waits is what the older road's shared slot held when "app_00001"
// came back: here it stays sent once, and the trade password goes nowhere else.
TEST_F(LegacyGetTest, AnUnknownTokenFetchesOneThenRepeatsOnlyThatGetAndNeverAPostMadeMeanwhile) {
    // The queued once-only answer is consumed first: the first GET gets the unknown-token code
    // after 2 s, and any later GET to this path gets the success answer.
    http().respondOnce("getBankList", Answer::ok(kLegacyTokenUnknown).after(2s));
    http().respond("getBankList", Answer::ok(kLegacyOk));
    http().respond("getToken",
                   Answer::ok(R"({"responseCode":"app_00000","responseBody":{"token":"T-legacy"}})"));
    http().respond("pay/withdrawToLianLian.htm", Answer::ok(R"({"success":1,"msg":"提现申请成功"})"));

    std::vector<Reply> endings;
    NetConnection::get("getBankList", Value(), [&endings](const Reply& reply) { endings.push_back(reply); });
    // One second in, the GET is still waiting for its 2-second answer, so the withdrawal POST is
    // made while the GET is pending.
    scope.advance(1s);
    int withdrawals = 0;
    NetConnection::post("pay/withdrawToLianLian.htm",
                        Value{{"amount", "100.00"}, {"tradePassword", "135790"}},
                        [&withdrawals](const std::string&) { ++withdrawals; });
    scope.advance(30s);

    EXPECT_EQ(withdrawals, 1);
    EXPECT_EQ(http().requestsTo("pay/withdrawToLianLian.htm").size(), 1u);
    ASSERT_EQ(http().requestsTo("getToken").size(), 1u);
    const auto gets = http().requestsTo("getBankList");
    ASSERT_EQ(gets.size(), 2u);
    // No default token is stored in this test, so the first GET goes without one and only the
    // repeat carries the fetched token.
    EXPECT_EQ(gets[0].field("token"), std::nullopt);
    EXPECT_EQ(gets[1].field("token"), "T-legacy");
    // The repeat carries exactly token and channel, with nothing taken from the POST made in
    // between.
    EXPECT_EQ(gets[1].fields, (FormFields{{"token", "T-legacy"}, {"channel", "ios"}}));
    for (const HttpRequest& request : http().requests()) {
        if (request.method != HttpMethod::Get) continue;
        EXPECT_EQ(request.field("tradePassword"), std::nullopt) << request.url;
        // The assembled query string is checked as well as the field list, so the password cannot
        // hide in the URL either.
        EXPECT_EQ(platform::appendQuery(request.url, request.fields).find("135790"), std::string::npos);
    }
    // The fetched token is kept as the default token for later requests.
    EXPECT_EQ(defaults().stringForKey(SessionKey::defauleToken), "T-legacy");
    // The caller hears only the repeat's success, never the first "app_00001" answer.
    ASSERT_EQ(endings.size(), 1u);
    EXPECT_EQ(endings[0].envelope()["responseCode"].text(), "app_00000");
}

// The answer is always the unknown-token code and the token fetch fails. There is still exactly
// one fetch and one repeat, no loop, and the second "app_00001" answer reaches the completion as
// an ordinary, non-failed reply.
TEST_F(LegacyGetTest, ASecondUnknownTokenEndsTheGetWithThatAnswerAfterOneRepeat) {
    http().respond("aboutUs", Answer::ok(kLegacyTokenUnknown));
    http().respond("getToken", Answer::failure(HttpError::Connection));

    const auto endings = getAndSettle("aboutUs");

    EXPECT_EQ(http().requestsTo("aboutUs").size(), 2u);
    EXPECT_EQ(http().requestsTo("getToken").size(), 1u);
    ASSERT_EQ(endings.size(), 1u);
    EXPECT_FALSE(endings[0].failed());
    EXPECT_EQ(endings[0].envelope()["responseCode"].text(), NetConnection::kTokenUnknown);
}

// The outcome has three states: a token is stored, the key is removed (nullopt), or "old" stays.
// The blank-token case has no responseCode and still removes the key. A 502, a timeout or a body
// that is not JSON leaves "old" in place.
TEST_F(LegacyGetTest, TheOlderTokenFetchStoresATokenRemovesAMissingOneAndKeepsTheOldOneWhenNoAnswerCame) {
    const struct {
        const char* name;
        Answer answer;
        std::optional<std::string> stored;
    } cases[] = {
        {"a token", Answer::ok(R"({"responseCode":"app_00000","responseBody":{"token":"T-1"}})"), "T-1"},
        {"no token", Answer::ok(R"({"responseCode":"app_00000","responseBody":{}})"), std::nullopt},
        {"a blank token", Answer::ok(R"({"responseBody":{"token":" "}})"), std::nullopt},
        {"no answer", Answer::failure(HttpError::Timeout), "old"},
        {"a server error", Answer::ok(R"({"responseBody":{}})", 502), "old"},
        {"no JSON", Answer::ok("<html>维护中</html>"), "old"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Resetting to "old" before each case makes a removal and a kept value tell apart.
        defaults().setObject("old", SessionKey::defauleToken);
        http().clearRequests();
        http().respondOnce("getToken", c.answer);
        int calls = 0;
        NetConnection::getToken([&calls](const Reply&) { ++calls; });
        scope.advance(30s);

        ASSERT_EQ(http().requestCount(), 1u);
        EXPECT_EQ(http().lastRequest().url, std::string(nettest::kApiBase) + "getToken");
        EXPECT_TRUE(http().lastRequest().fields.empty());
        const auto stored = defaults().objectForKey(SessionKey::defauleToken);
        // A missing key becomes nullopt; any stored value is compared by its text.
        EXPECT_EQ(stored ? std::optional(platform::ValueRef(*stored).text()) : std::nullopt, c.stored);
        EXPECT_EQ(calls, 1);
        // This background fetch raises neither a spinner nor a toast.
        EXPECT_EQ(nettest::hudShowing(), "");
    }
}

// A success with a productList writes the file as the property-list XML of the keyed archive of
// that list. Each later case must leave those bytes unchanged, and because the comparison is
// against the optional read result, the file must also still exist.
TEST_F(LegacyGetTest, FeaturedProductsAreKeptAsAKeyedArchiveThatOnlyAnAnswerWithAListReplaces) {
    defaults().setObject("D-token", SessionKey::defauleToken);
    const Value products = Value::parse(R"([{"id":"1003","title":"鲸鲸优选 3号","yieldRate":9.5}])");
    http().respondOnce(
        "getFeaturedProduct",
        Answer::ok(
            Value{{"responseCode", "app_00000"}, {"responseBody", Value{{"productList", products}}}}.dump()));
    ASSERT_EQ(getAndSettle("getFeaturedProduct").size(), 1u);
    const auto kept = platform::readFileBytes(featuredFile());
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept, platform::propertyListXml(platform::keyedArchive(products)));

    const struct {
        const char* name;
        const char* path;
        Answer answer;
    } untouched[] = {
        {"an unknown token, twice", "getFeaturedProduct",
         Answer::ok(R"({"responseCode":"app_00001","responseBody":{"productList":[]}})")},
        {"no list", "getFeaturedProduct",
         Answer::ok(R"({"responseCode":"app_00002","responseMsg":"系统繁忙"})")},
        {"a server error", "getFeaturedProduct", Answer::ok(R"({"responseBody":{"productList":[]}})", 500)},
        {"no answer", "getFeaturedProduct", Answer::failure(HttpError::Connection)},
        {"another path", "getBankList", Answer::ok(R"({"responseBody":{"productList":[]}})")},
    };
    for (const auto& c : untouched) {
        SCOPED_TRACE(c.name);
        // A standing answer per case; the earlier once-only answer was already consumed by the
        // first GET.
        http().respond(c.path, c.answer);
        EXPECT_EQ(getAndSettle(c.path).size(), 1u);
        EXPECT_EQ(platform::readFileBytes(featuredFile()), kept);
    }
}

// Only an https address is posted to; an http address or an empty one sends no request at all. The
// caller's dictionary is not sent: the fields are always the fixed four, and no HUD shows.
TEST_F(LegacyGetTest, PostCallbackPostsItsFixedFieldsToTheConfiguredHttpsAddressOnly) {
    const struct {
        const char* address;
        bool sent;
    } cases[] = {{"https://outside.test/column/list.htm", true},
                 {"http://outside.test/column/list.htm", false},
                 {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        // Each case reinstalls the configuration with its own address.
        nettest::installConfig(Value{{"postCallbackURL", c.address}});
        http().clearRequests();
        http().respond("", Answer::ok(R"({"columnList":[]})"));
        // The "ignored" field is absent from the fields checked below, which shows the argument is
        // not forwarded.
        NetConnection::postCallback(Value{{"ignored", "x"}});
        scope.advance(30s);
        if (!c.sent) {
            EXPECT_EQ(http().requestCount(), 0u);
            continue;
        }
        ASSERT_EQ(http().requestCount(), 1u);
        const HttpRequest request = http().lastRequest();
        EXPECT_EQ(request.method, HttpMethod::Post);
        EXPECT_EQ(request.url, c.address);
        EXPECT_EQ(request.timeout, NetConnection::kPostCallbackTimeout);
        EXPECT_EQ(request.fields,
                  (FormFields{{"column", "1"}, {"order", "0"}, {"pos", "0"}, {"count", "15"}}));
        EXPECT_EQ(nettest::hudShowing(), "");
    }
}

}  // namespace
