/*
 * Checks the POST transport and its default-token fetch against a fake HTTP client on a simulated
 * clock. It covers which token, channel and version each request carries and where it goes, and
 * how envelope success codes become toasts, session clears or deliveries. It also covers how
 * failures, time-outs and a missing network are shown, and the blocking and asynchronous waiting
 * forms. Every test starts with "D-token" stored as the default token. postAndSettle sends one
 * POST and moves the clock, so the answer and any token fetch finish before the requests, the HUD
 * and the defaults are read.
 */
#include "Classes/net/NetConnection.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "Classes/net/JsonParser.h"
#include "Classes/session/SessionKeys.h"
#include "NetTestSupport.h"
#include "Platform/Net/Reachability.h"
#include "Platform/UIKit/Banner.h"

using namespace std::chrono_literals;
using platform::FakeHttpClient;
using platform::HttpError;
using platform::HttpRequest;
using platform::Value;
using Answer = FakeHttpClient::Answer;

namespace {

class NetConnectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        nettest::installConfig();
        // With a default token present, requests need no token fetch; the first test confirms that
        // no request goes to kTokenPath.
        defaults().setObject("D-token", SessionKey::defauleToken);
    }

    platform::UserDefaults& defaults() { return scope.defaults(); }
    FakeHttpClient& http() { return scope.http(); }

    // Posts and lets every answer arrive; returns the bytes each callback received.
    std::vector<std::string> postAndSettle(const std::string& path, const Value& params = Value(),
                                           platform::Duration wait = 1s) {
        std::vector<std::string> received;
        NetConnection::post(path, params,
                            [&received](const std::string& bytes) { received.push_back(bytes); });
        // One second suffices for undelayed answers; tests that need more time pass their own wait
        // or advance the clock themselves.
        scope.advance(wait);
        return received;
    }

    // Returns a default-constructed request when nothing was sent to the path, so field() reads
    // nullopt instead of indexing an empty list.
    HttpRequest lastPost(std::string_view path) {
        auto requests = http().requestsTo(path);
        return requests.empty() ? HttpRequest() : requests.back();
    }

    platform::testing::PlatformTestScope scope;
};

}  // namespace

// Cases run in order without clearing the login token: the second stores "L-token" and the third
// overwrites it with "". An empty login token still beats "D-token" and is sent as "". The
// caller's "forged" token is replaced every time.
TEST_F(NetConnectionTest, TokenIsTheLoginTokenElseTheDefaultTokenAndTheCallersIsReplaced) {
    http().respond("claims/x.htm", Answer::ok(R"({"success":true})"));
    const struct {
        std::optional<std::string> loginToken;
        std::optional<std::string> sent;
    } cases[] = {
        {std::nullopt, "D-token"},
        {"L-token", "L-token"},
        {"", ""},  // a stored login token counts whatever its text
    };
    for (const auto& c : cases) {
        if (c.loginToken) defaults().setObject(*c.loginToken, SessionKey::loginToken);
        postAndSettle("claims/x.htm", Value{{"token", "forged"}});
        EXPECT_EQ(lastPost("claims/x.htm").field("token"), c.sent);
    }
    EXPECT_EQ(http().requestsTo(NetConnection::kTokenPath).size(), 0u);
}

// With neither token stored, the POST goes out with no token field and exactly one GET fetch
// starts. That fetch carries channel and version in its URL and uses the GET timeout, and it
// stores the token found in msg. The next POST uses the stored token without a second fetch.
TEST_F(NetConnectionTest, WithoutAnyTokenTheRequestGoesBareAndOneDefaultTokenFetchStarts) {
    defaults().removeObjectForKey(SessionKey::defauleToken);
    http().respond("token/get.htm", Answer::ok(R"({"success":true,"msg":"fresh-token"})"));
    http().respond("claims/x.htm", Answer::ok(R"({"success":true})"));

    postAndSettle("claims/x.htm", Value{{"token", "forged"}});

    EXPECT_EQ(lastPost("claims/x.htm").field("token"), std::nullopt);
    const auto fetches = http().requestsTo(NetConnection::kTokenPath);
    ASSERT_EQ(fetches.size(), 1u);
    EXPECT_EQ(fetches[0].url, std::string(nettest::kApiBase) + "token/get.htm?channel=ios&version=1.0");
    EXPECT_EQ(fetches[0].timeout, NetConnection::kGetTimeout);
    EXPECT_EQ(defaults().stringForKey(SessionKey::defauleToken), "fresh-token");

    postAndSettle("claims/x.htm");  // the next request carries the stored token
    EXPECT_EQ(lastPost("claims/x.htm").field("token"), "fresh-token");
    EXPECT_EQ(http().requestsTo(NetConnection::kTokenPath).size(), 1u);
}

// Only the three payment and withdrawal paths are marked sendOnce; login and detail requests are
// not.
TEST_F(NetConnectionTest, OnlyTheRequestsThatMoveMoneyAreMarkedToBeSentOnce) {
    defaults().setObject("L-token", SessionKey::loginToken);
    for (const auto& [path, once] : {std::pair{"claim/payCommit.htm", true},
                                     {"pay/recharge.htm", true},
                                     {"pay/withdrawToLianLian.htm", true},
                                     {"enter/login.htm", false},
                                     {"claim/detail.htm", false}}) {
        postAndSettle(path);
        EXPECT_EQ(lastPost(path).sendOnce, once) << path;
    }
}

// A given version is kept when it is 1.1 or higher ("1.1", "2"). Anything lower, unreadable or
// missing becomes "1.0"; for example, "1.05" is below 1.1 and is sent as "1.0". A null Value marks
// "no version given".
TEST_F(NetConnectionTest, VersionIsKeptFromOnePointOneUpElseOnePointZero) {
    http().respond("", Answer::ok(R"({"success":true})"));
    const struct {
        Value version;  // null: none given
        const char* sent;
    } cases[] = {{"1.1", "1.1"}, {"2", "2"},       {"1.05", "1.0"},
                 {"abc", "1.0"}, {nullptr, "1.0"}, {"1.0", "1.0"}};
    for (const auto& c : cases) {
        Value params{{"pageNum", "1"}};
        if (!c.version.is_null()) params["version"] = c.version;
        postAndSettle("claims/x.htm", params);
        EXPECT_EQ(lastPost("claims/x.htm").field("version"), c.sent) << c.version.dump();
    }
    // The waiting form always asks for "1.0".
    NetConnection::post_waitingMe("claims/product/count.htm", Value{{"version", "1.1"}});
    EXPECT_EQ(lastPost("claims/product/count.htm").field("version"), "1.0");
}

// Both posts pass channel "android". The banner path goes to kWebSite with channel "APP", and the
// other goes to kApiBase with "ios", the default token and version "1.0". The expected fields of
// the second request are listed in key order.
TEST_F(NetConnectionTest, SiteBannersGoToTheWebSiteWithChannelAppEverythingElseToTheApi) {
    http().respond("", Answer::ok(R"({"success":true})"));
    const Value params{{"pageSize", "10"}, {"channel", "android"}, {"b", "鲸鲸 &=+"}};
    postAndSettle("cmsbanner/getSiteBanners.htm", params);
    postAndSettle("claims/info/investment.htm", params);

    const auto requests = http().requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].url, std::string(nettest::kWebSite) + "cmsbanner/getSiteBanners.htm");
    EXPECT_EQ(requests[0].field("channel"), "APP");
    EXPECT_EQ(requests[1].url, std::string(nettest::kApiBase) + "claims/info/investment.htm");
    EXPECT_EQ(requests[1].field("channel"), "ios");
    EXPECT_EQ(requests[1].method, platform::HttpMethod::Post);
    EXPECT_EQ(requests[1].timeout, NetConnection::kPostTimeout);
    EXPECT_EQ(requests[1].fields, (platform::FormFields{{"b", "鲸鲸 &=+"},
                                                        {"channel", "ios"},
                                                        {"pageSize", "10"},
                                                        {"token", "D-token"},
                                                        {"version", "1.0"}}));
    EXPECT_EQ(params["channel"], "android");  // the caller's dictionary is left alone
}

// For success 6, the session is cleared silently when msg lacks logined or logined is 0, and a
// "not logged in" toast shows when logined is 1. Codes 5, 7 and the string "8" show the
// server-error toast. Everything else reaches the caller as the raw body. The HUD is checked by
// prefix.
TEST_F(NetConnectionTest, EnvelopeCodesShowTheirToastClearTheSessionOrReachTheCaller) {
    const struct {
        const char* body;
        // What shows afterwards; a spinner was up before, which only a toast replaces: the road
        // cannot tell whose it is.
        const char* hud;
        bool cleared;
        bool delivered;
    } cases[] = {
        {R"({"success":6,"msg":{"logined":0}})", "spinner:加载中", true, false},
        {R"({"success":6,"msg":"会话已过期"})", "spinner:加载中", true, false},  // no logined: gone
        {R"({"success":6,"msg":{"logined":1}})", "error:您还未登录", false, false},
        {R"({"success":5,"msg":"x"})", "error:服务端异常", false, false},
        {R"({"success":7})", "error:服务端异常", false, false},
        {R"({"success":"8"})", "error:服务端异常", false, false},
        {R"({"success":true,"msg":{}})", "spinner:加载中", false, true},
        {R"({"success":1})", "spinner:加载中", false, true},
        {R"({"success":false,"msg":"密码错误"})", "spinner:加载中", false, true},
        {R"({"success":0})", "spinner:加载中", false, true},
        {R"({"success":4,"msg":"x"})", "spinner:加载中", false, true},
        {R"({"msg":"no success at all"})", "spinner:加载中", false, true},
    };
    for (const auto& c : cases) {
        // The login token and mobile are restored, and the spinner raised again, before each case,
        // because clearing cases remove them.
        defaults().setObject("L-token", SessionKey::loginToken);
        defaults().setObject("13800000000", SessionKey::kUserMobile);
        http().respondOnce("account/x.htm", Answer::ok(c.body));
        platform::ProgressHUD::showWithStatus("加载中");

        const auto received = postAndSettle("account/x.htm");

        EXPECT_EQ(nettest::hudShowing().rfind(c.hud, 0), 0u) << c.body << " shows " << nettest::hudShowing();
        EXPECT_EQ(!defaults().objectForKey(SessionKey::loginToken), c.cleared) << c.body;
        EXPECT_EQ(!defaults().objectForKey(SessionKey::kUserMobile), c.cleared) << c.body;
        EXPECT_EQ(received, c.delivered ? std::vector<std::string>{c.body} : std::vector<std::string>{})
            << c.body;
        // Dismissed so that the next case starts from its own fresh spinner.
        platform::ProgressHUD::dismiss();
    }
}

// The answer is held back for 60 s. At 11.999 s the spinner still shows, and at exactly 12 s the
// busy toast replaces it. The late answer then never reaches the callback.
TEST_F(NetConnectionTest, ATimeOutShowsTheBusyToastInPlaceOfTheSpinnerAtTwelveSeconds) {
    http().respond("claim/detail.htm", Answer::ok(R"({"success":true})").after(60s));
    platform::ProgressHUD::showWithStatus("加载中");
    bool called = false;
    NetConnection::post("claim/detail.htm", Value(), [&](const std::string&) { called = true; });

    scope.advance(11999ms);
    EXPECT_EQ(nettest::hudShowing(), "spinner:加载中");
    scope.advance(1ms);
    EXPECT_EQ(nettest::hudShowing(), "error:系统忙，请稍后再试");
    scope.advance(60s);
    EXPECT_FALSE(called);
    EXPECT_EQ(nettest::hudShowing(), "");  // the toast hid itself; nothing is left up
}

// A transport failure, an error status, an empty body, an empty object, a top-level array and JSON
// null all count as unreadable. For comparison, an object with only msg is delivered in the
// envelope test above.
TEST_F(NetConnectionTest, FailuresAndUnreadableAnswersShowTheBusyToastAndCallNobody) {
    const Answer answers[] = {
        Answer::failure(HttpError::Connection),
        Answer::failure(HttpError::Tls),
        Answer::ok("<html>502 Bad Gateway</html>", 502),
        Answer::ok(""),
        Answer::ok("{}"),
        Answer::ok(R"([{"success":true}])"),
        Answer::ok("null"),
    };
    for (const auto& answer : answers) {
        http().respondOnce("claim/detail.htm", answer);
        platform::ProgressHUD::showWithStatus("加载中");
        EXPECT_TRUE(postAndSettle("claim/detail.htm").empty()) << answer.body;
        EXPECT_EQ(nettest::hudShowing(), "error:系统忙，请稍后再试") << answer.body;
    }
}

// With the network marked unreachable, each call shows its own Comfort banner and still sends. The
// missing default token does not trigger a fetch while offline.
TEST_F(NetConnectionTest, NetworkDownShowsTheBannerAtEachCallAndStillSends) {
    platform::Reachability::setOverride(false);
    http().respond("claims/x.htm", Answer::ok(R"({"success":true})"));
    defaults().removeObjectForKey(SessionKey::defauleToken);

    postAndSettle("claims/x.htm");
    postAndSettle("claims/x.htm");

    EXPECT_EQ(http().requestsTo("claims/x.htm").size(), 2u);
    EXPECT_EQ(http().requestsTo(NetConnection::kTokenPath).size(), 0u);  // the token GET waits for a network
    ASSERT_EQ(platform::Banner::history().size(), 2u);
    EXPECT_EQ(platform::Banner::history()[0].style, platform::Banner::Style::Comfort);
    EXPECT_EQ(platform::Banner::history()[0].title, "");
    EXPECT_EQ(platform::Banner::history()[0].subtitle, "您的网络不太给力,请先检查网络是否连接 !");
}

// The queued answers are consumed in order: success with a count, then code 5, then a timeout.
// Only the first returns a value, and it was sent with kWaitingPostTimeout. The other two return
// nothing and leave the server-error toast and then the busy toast.
TEST_F(NetConnectionTest, WaitingPostReturnsTheAnswerOrNothingAfterItsToast) {
    http().respondOnce("claims/product/count.htm", Answer::ok(R"({"success":true,"count":12})"));
    http().respondOnce("claims/product/count.htm", Answer::ok(R"({"success":5})"));
    http().respondOnce("claims/product/count.htm", Answer::failure(HttpError::Timeout));

    const auto answer = NetConnection::post_waitingMe("claims/product/count.htm", Value());
    ASSERT_TRUE(answer);
    EXPECT_EQ((*answer)["count"], 12);
    EXPECT_EQ(lastPost("claims/product/count.htm").timeout, NetConnection::kWaitingPostTimeout);

    EXPECT_FALSE(NetConnection::post_waitingMe("claims/product/count.htm", Value()));
    EXPECT_EQ(nettest::hudShowing(), "error:服务端异常");
    EXPECT_FALSE(NetConnection::post_waitingMe("claims/product/count.htm", Value()));
    EXPECT_EQ(nettest::hudShowing(), "error:系统忙，请稍后再试");
}

// Both calls return before either callback runs. The string "1" counts as success, and hotCount
// keeps its string type.
TEST_F(NetConnectionTest, AsynchronousWaitingPostAlwaysCallsBackOnceWithTheAnswerOrNothing) {
    http().respondOnce("claims/product/count.htm", Answer::ok(R"({"success":"1","hotCount":"3"})").after(1s));
    http().respondOnce("claims/product/count.htm", Answer::ok("{}").after(60s));

    std::vector<std::optional<Value>> answers;
    const auto collect = [&](const std::optional<Value>& answer) { answers.push_back(answer); };
    NetConnection::post_waitingMe("claims/product/count.htm", Value(), collect);
    NetConnection::post_waitingMe("claims/product/count.htm", Value(), collect);
    EXPECT_TRUE(answers.empty());  // never inside the call

    // After 19 s only the fast answer (delivered at 1 s) has arrived.
    scope.advance(19s);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ((*answers[0])["hotCount"], "3");
    scope.advance(1s);  // the slow one times out at 20 seconds
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_FALSE(answers[1]);
    EXPECT_EQ(nettest::hudShowing(), "error:系统忙，请稍后再试");
}

// A token is stored only when success is 1 (true, 1 or "1") and msg is a true string; "  " and
// "(null)" are rejected. The callback fires once per case, as a dictionary for any JSON and as nil
// otherwise. The login token is never set.
TEST_F(NetConnectionTest, DefaultTokenIsStoredOnlyFromATrueStringAndTheCallbackAlwaysComes) {
    const struct {
        const char* body;
        const char* stored;
        bool dictionary;
    } cases[] = {
        {R"({"success":true,"msg":"T-1"})", "T-1", true},
        {R"({"success":true,"msg":"  "})", "old", true},
        {R"j({"success":true,"msg":"(null)"})j", "old", true},
        {R"({"success":false,"msg":"T-2"})", "old", true},
        {R"({"success":2,"msg":"T-3"})", "old", true},  // only 1 is a success
        {R"({"success":"1","msg":"T-4"})", "T-4", true},
        {"not json", "old", false},
    };
    for (const auto& c : cases) {
        defaults().setObject("old", SessionKey::defauleToken);
        http().respondOnce("token/get.htm", Answer::ok(c.body));
        std::vector<Reply> results;
        NetConnection::getTokenCallback([&](const Reply& result) { results.push_back(result); });
        scope.advance(1s);
        EXPECT_EQ(defaults().stringForKey(SessionKey::defauleToken), c.stored) << c.body;
        ASSERT_EQ(results.size(), 1u) << c.body;
        EXPECT_EQ(results[0].isDictionary(), c.dictionary) << c.body;
        EXPECT_EQ(results[0].isNil(), !c.dictionary) << c.body;
    }
    EXPECT_FALSE(defaults().objectForKey(SessionKey::loginToken));
}

// The parser form turns success false with a msg into an error reply whose errorInfo is that msg.
TEST_F(NetConnectionTest, ParserFormHandsTheParsedResultToTheCallback) {
    http().respond("enter/login.htm", Answer::ok(R"({"success":false,"msg":"密码错误"})"));
    std::vector<Reply> results;
    NetConnection::post("enter/login.htm", Value{{"account", "13800000000"}, {"pwd", "secret"}},
                        JsonParser::parseToDic, [&](const Reply& result) { results.push_back(result); });
    scope.advance(1s);
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results[0].isError());
    EXPECT_EQ(results[0].error().errorInfo, "密码错误");
}

// A throwing parser still yields exactly one result: failed, with reason unreadable, toastShown
// set, and the busy toast on screen as an error HUD.
TEST_F(NetConnectionTest, AParserThatThrowsStillEndsTheRequestAsUnreadableAfterTheBusyToast) {
    http().respond("claims/x.htm", Answer::ok(R"({"success":true})"));
    std::vector<Reply> results;
    NetConnection::post(
        "claims/x.htm", Value(),
        [](std::string_view) -> Reply { throw std::runtime_error("no such figure"); },
        [&](const Reply& result) { results.push_back(result); });
    scope.advance(1s);
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results[0].failed());
    EXPECT_EQ(results[0].failure().reason, RequestFailure::Reason::unreadable);
    EXPECT_TRUE(results[0].failure().toastShown);
    const auto* shown = platform::ProgressHUD::current();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->kind, platform::ProgressHUD::Kind::Error);
    EXPECT_EQ(shown->status, "系统忙，请稍后再试");
}

// Debug logging is on and the login fails with a 500, so the error path logs. The non-empty
// assertion keeps the search below from passing vacuously.
TEST_F(NetConnectionTest, LogsNeverHoldTheTokenOrThePassword) {
    platform::Log::setDebugEnabled(true);
    defaults().setObject("L-secret-token", SessionKey::loginToken);
    http().respond("enter/login.htm", Answer::ok("<html>oops</html>", 500));
    NetConnection::post("enter/login.htm", Value{{"pwd", "pa55word"}}, [](const std::string&) {});
    scope.advance(1s);
    ASSERT_FALSE(scope.logLines().empty());
    for (const auto& line : scope.logLines()) {
        EXPECT_EQ(line.find("L-secret-token"), std::string::npos) << line;
        EXPECT_EQ(line.find("pa55word"), std::string::npos) << line;
    }
}
