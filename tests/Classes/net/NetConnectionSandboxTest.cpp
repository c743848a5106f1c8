// The transport over the real HTTP client against the local Sandbox, over checked TLS.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "Classes/common/Tools.h"
#include "Classes/net/JsonParser.h"
#include "Classes/net/NetConnection.h"
#include "Classes/net/RequestScope.h"
#include "Classes/session/SessionKeys.h"
#include "NetTestSupport.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Sandbox/src/TestServer.h"
#include "support/LiveSandbox.h"

using platform::Value;

namespace {

constexpr const char* kSandboxMobile = "13800000001";
constexpr const char* kPassword = "jj123456";

class NetConnectionSandboxTest : public ::testing::Test {
protected:
    // Posts through the transport, as a screen does with `spinner` if any, and waits for the
    // parsed result.
    Reply postAndWait(const std::string& path, const Value& params,
                      std::optional<Spinner> spinner = std::nullopt) {
        std::optional<Reply> result;
        RequestScope requests;
        requests.start([&](auto done) { NetConnection::post(path, params, JsonParser::parseToDic, done); },
                       [&](const Reply& r) { result = r; }, std::move(spinner));
        EXPECT_TRUE(live.pumpUntil([&] { return result.has_value(); })) << path;
        return result.value_or(Reply());
    }

    static Value signedLogin(const std::string& password) {
        Value params{{"account", kSandboxMobile}, {"pwd", password}};
        params["sign"] = Tools::signPara(params);
        return params;
    }

    platform::testing::PlatformTestScope scope;
    testsupport::LiveSandbox live;
    sandbox::TestServer& server = live.server();
};

}  // namespace

TEST_F(NetConnectionSandboxTest, SignedRequestIsAcceptedAndATamperedOneRefused) {
    std::optional<Reply> token;
    NetConnection::getTokenCallback([&](const Reply& result) { token = result; });
    ASSERT_TRUE(live.pumpUntil([&] { return token.has_value(); }));
    ASSERT_TRUE(platform::isTrueString(scope.defaults().stringForKey(SessionKey::defauleToken)));

    const Reply login = postAndWait("enter/login.htm", signedLogin(kPassword));
    ASSERT_TRUE(login.isDictionary()) << login.error().errorInfo;
    EXPECT_FALSE(login.dictionary()["msg"]["token"].text().empty());

    Value tampered = signedLogin(kPassword);
    tampered["pwd"] = "other-password";  // changed after signing
    const Reply refused = postAndWait("enter/login.htm", tampered);
    ASSERT_TRUE(refused.isError());
    EXPECT_EQ(refused.error().errorInfo, "签名校验失败，请求已拒绝");

    // The counts the investment tab asks for, on the waiting form.
    const auto counts = NetConnection::post_waitingMe("claims/product/count.htm", Value());
    ASSERT_TRUE(counts);
    EXPECT_TRUE((*counts).contains("count"));
}

TEST_F(NetConnectionSandboxTest, AnExpiredLoginTokenClearsTheSessionAndTakesTheSpinnerDown) {
    ASSERT_TRUE(live.fetchDefaultToken());
    const Reply login = postAndWait("enter/login.htm", signedLogin(kPassword));
    const std::string loginToken = login.dictionary()["msg"]["token"].text();
    ASSERT_FALSE(loginToken.empty());
    scope.defaults().setObject(loginToken, SessionKey::loginToken);
    scope.defaults().setObject(kSandboxMobile, SessionKey::kUserMobile);
    ASSERT_TRUE(server.expireToken(loginToken));

    std::vector<Reply> results;
    Value info{{"version", "1.1"}};
    info["sign"] = Tools::signPara(Value::object());
    RequestScope requests;
    requests.start(
        [&](auto done) { NetConnection::post("account/userInfo.htm", info, JsonParser::parseToDic, done); },
        [&](const Reply& result) { results.push_back(result); }, Spinner{"加载中"});
    EXPECT_EQ(nettest::hudShowing(), "spinner:加载中");

    ASSERT_TRUE(live.pumpUntil([&] { return !scope.defaults().objectForKey(SessionKey::loginToken); }));
    EXPECT_FALSE(scope.defaults().objectForKey(SessionKey::kUserMobile));
    EXPECT_TRUE(scope.defaults().objectForKey(SessionKey::defauleToken));
    EXPECT_EQ(nettest::hudShowing(), "");
    platform::RunLoop::main().runUntilIdle();
    // The caller hears of it once, as a failure that showed nothing.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].failure(), (RequestFailure{RequestFailure::Reason::sessionGone, false}));
    const auto sent = server.requests("account/userInfo.htm");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].param("token"), loginToken);
    EXPECT_EQ(sent[0].param("version"), "1.1");
}

TEST_F(NetConnectionSandboxTest, AServerCertificateNotTrustedFailsWithTheBusyToast) {
    live.useClient({});  // the system store alone does not know the Sandbox's throw-away CA
    bool called = false;
    NetConnection::post("claims/product/count.htm", Value(), [&](const std::string&) { called = true; });
    ASSERT_TRUE(live.pumpUntil([] { return nettest::hudShowing() == "error:系统忙，请稍后再试"; }));
    EXPECT_FALSE(called);
    EXPECT_TRUE(server.requests("claims/product/count.htm").empty());
}

TEST_F(NetConnectionSandboxTest, APaymentWhoseAnswerIsLostHasAnUnknownOutcomeAndReachesTheServerOnce) {
    // A kept-alive connection stands ready from an earlier request.
    ASSERT_TRUE(live.fetchDefaultToken());
    const Reply login = postAndWait("enter/login.htm", signedLogin(kPassword));
    ASSERT_TRUE(login.isDictionary());

    // The connection is lost before the answer; then the server takes a payment and answers 500.
    size_t sent = 0;
    for (const auto& fault : {sandbox::NextAnswer::dropped(), sandbox::NextAnswer::actedThenStatus(500)}) {
        server.setNextAnswer("claim/payCommit.htm", fault);
        const Reply paid =
            postAndWait("claim/payCommit.htm", Value{{"bidAmount", "1000"}, {"claimSn", "JJ20261201003"}},
                        Spinner{"请稍后"});
        EXPECT_TRUE(paid.outcomeUnknown());
        // Nothing invites the user to pay again: no toast, and the spinner is down.
        EXPECT_EQ(nettest::hudShowing(), "");
        // Never sent a second time behind the user's back.
        EXPECT_EQ(server.requests("claim/payCommit.htm").size(), ++sent);
    }
}

TEST_F(NetConnectionSandboxTest, APostAfterAShortPauseReusesAConnectionTheServerStillHolds) {
    std::optional<Reply> token;
    NetConnection::getTokenCallback([&](const Reply& result) { token = result; });
    ASSERT_TRUE(live.pumpUntil([&] { return token.has_value(); }));
    ASSERT_TRUE(postAndWait("enter/login.htm", signedLogin(kPassword)).isDictionary());
    // A user reads the screen for a moment: the connection sits idle, then the next form
    // post may reuse it, and the server must not have closed it meanwhile.
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    const Reply again = postAndWait("enter/login.htm", signedLogin(kPassword));
    EXPECT_TRUE(again.isDictionary()) << (again.failed() ? "the post failed" : again.error().errorInfo);
}
