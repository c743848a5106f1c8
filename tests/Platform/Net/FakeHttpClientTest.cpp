/*
 * Tests the fake HTTP client that a PlatformTestScope installs as HttpClient::shared(). The fake
 * records each request's method, URL, fields and timeout, and answers from a script of rules
 * matched against path parts of the URL. Answers to asynchronous calls wait on the scope's manual
 * clock: they arrive on the main loop only when advance reaches their delay, or the request's
 * timeout if that comes first. Blocking calls return their scripted answer without any clock
 * movement, and a delay beyond the timeout still turns into a timeout.
 */
#include "Platform/Net/FakeHttpClient.h"

#include <gtest/gtest.h>

#include <optional>

#include "Platform/Testing/PlatformTestScope.h"

using namespace std::chrono_literals;
using platform::FakeHttpClient;
using platform::HttpClient;
using platform::HttpError;
using platform::HttpMethod;
using platform::HttpRequest;
using platform::HttpResponse;
using platform::testing::PlatformTestScope;
using Answer = FakeHttpClient::Answer;

// The inner scope's fake starts with zero requests while the outer one still holds two, so each
// scope gets a fresh recorder.
TEST(FakeHttpClientTest, TheTestScopeInstallsAFreshFakeThatRecordsEveryRequest) {
    PlatformTestScope scope;
    EXPECT_EQ(&HttpClient::shared(), &scope.http());
    // A post with a null completion is still recorded like any other.
    HttpClient::shared().post("https://api/user/login.htm", {{"mobile", "13800000000"}, {"pwd", "secret"}},
                              12s, nullptr);
    HttpClient::shared().getBlocking("https://api/token/get.htm?channel=ios", 10s);

    const auto requests = scope.http().requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, HttpMethod::Post);
    EXPECT_EQ(requests[0].url, "https://api/user/login.htm");
    EXPECT_EQ(requests[0].fields, (platform::FormFields{{"mobile", "13800000000"}, {"pwd", "secret"}}));
    // field() looks up one field by name and yields nullopt when no field has that name.
    EXPECT_EQ(requests[0].field("pwd"), "secret");
    EXPECT_EQ(requests[0].field("none"), std::nullopt);
    EXPECT_EQ(requests[0].timeout, 12s);
    EXPECT_EQ(requests[1].method, HttpMethod::Get);
    // requestsTo matches on a path part, so "token/get.htm" finds the request even with its query
    // string.
    EXPECT_EQ(scope.http().requestsTo("token/get.htm").size(), 1u);
    EXPECT_EQ(scope.http().lastRequest().url, "https://api/token/get.htm?channel=ios");

    PlatformTestScope inner;
    EXPECT_EQ(inner.http().requestCount(), 0u);
}

// runUntilIdle alone delivers nothing, because the answer is waiting on the manual clock;
// pendingCount counts requests whose answer has not been delivered yet.
TEST(FakeHttpClientTest, AnswersArriveOnTheMainLoopAfterTheirDelayOnTheManualClock) {
    PlatformTestScope scope;
    scope.http().respond("home/list.htm", Answer::ok(R"({"success":1})").after(2s));
    std::optional<HttpResponse> response;
    HttpClient::shared().post("https://api/home/list.htm", {}, 12s,
                              [&](const HttpResponse& r) { response = r; });
    scope.runUntilIdle();
    EXPECT_FALSE(response);
    EXPECT_EQ(scope.http().pendingCount(), 1u);
    scope.advance(1999ms);
    EXPECT_FALSE(response);
    // The last 1 ms brings the total to exactly the 2 s delay, so delivery happens at the delay
    // and not after it.
    scope.advance(1ms);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 200);
    EXPECT_EQ(response->body, R"({"success":1})");
    EXPECT_EQ(scope.http().pendingCount(), 0u);
}

// With a 30 s answer and a 12 s timeout, nothing arrives at 11999 ms, and a Timeout arrives at
// exactly 12 s with sent set.
TEST(FakeHttpClientTest, AnswerSlowerThanTheTimeoutBecomesATimeoutAtTheTimeout) {
    PlatformTestScope scope;
    scope.http().respond("slow.htm", Answer::ok("{}").after(30s));
    std::optional<HttpResponse> response;
    HttpClient::shared().post("https://api/slow.htm", {}, 12s, [&](const HttpResponse& r) { response = r; });
    scope.advance(11999ms);
    EXPECT_FALSE(response);
    scope.advance(1ms);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->error, HttpError::Timeout);
    EXPECT_TRUE(response->sent) << "the server had the request";
    // The blocking call with 20 s against the same 30 s answer times out at once, without
    // advancing the clock.
    EXPECT_EQ(HttpClient::shared().postBlocking("https://api/slow.htm", {}, 20s).error, HttpError::Timeout);
}

// The fake sends at once: the answer time-out counts from the start, and only for answers to a
// request that went out.
TEST(FakeHttpClientTest, AnAnswerTimeOutEndsALateAnswerButNotAFailureBeforeSending) {
    PlatformTestScope scope;
    scope.http().respond("slow.htm", Answer::ok("{}").after(30s));
    // This answer is a failure before sending, so the 3 s answer time-out does not cut it short;
    // it keeps its own 5 s delay (3 s here plus the 2 s below).
    scope.http().respond("unreachable.htm", Answer::unsent(HttpError::Connection).after(5s));
    std::optional<HttpResponse> late, unreachable;
    for (const auto& entry : {std::pair{"slow.htm", &late}, std::pair{"unreachable.htm", &unreachable}}) {
        HttpRequest request = HttpRequest::post(std::string("https://api/") + entry.first, {}, 12s);
        request.answerTimeout = 3s;
        HttpClient::shared().send(request,
                                  [response = entry.second](const HttpResponse& r) { *response = r; });
    }
    scope.advance(2999ms);
    EXPECT_FALSE(late);
    scope.advance(1ms);
    ASSERT_TRUE(late);
    EXPECT_EQ(late->error, HttpError::Timeout);
    EXPECT_TRUE(late->sent);
    EXPECT_FALSE(unreachable);
    scope.advance(2s);
    ASSERT_TRUE(unreachable);
    EXPECT_EQ(unreachable->error, HttpError::Connection);
}

// Precedence: one-time answers are used in the order they were queued (Tls, then 500); after them
// the newest rule wins over older ones for the same path, and the default applies only when
// nothing matches.
TEST(FakeHttpClientTest, ScriptPicksOneTimeAnswersFirstThenTheNewestRuleThenTheDefault) {
    PlatformTestScope scope;
    auto& http = scope.http();
    http.respond("a.htm", Answer::ok("old rule"));
    http.respond("a.htm", Answer::ok("new rule"));
    http.respondOnce("a.htm", Answer::unsent(HttpError::Tls));
    http.respondOnce("a.htm", Answer::ok("", 500));
    // A rule can be a function of the request; here it echoes field x, or "-" when x is absent.
    http.respond("echo.htm",
                 [](const HttpRequest& request) { return Answer::ok(request.field("x").value_or("-")); });

    auto blocking = [&](const std::string& url) {
        return HttpClient::shared().postBlocking(url, {{"x", "42"}}, 12s);
    };
    const auto handshake = blocking("https://api/a.htm");
    EXPECT_EQ(handshake.error, HttpError::Tls);
    EXPECT_FALSE(handshake.sent);
    EXPECT_EQ(blocking("https://api/a.htm").status, 500);
    // A query string does not stop a path rule from matching.
    EXPECT_EQ(blocking("https://api/a.htm?x=1").body, "new rule");
    EXPECT_EQ(blocking("https://api/a.htm").body, "new rule");
    EXPECT_EQ(blocking("https://api/echo.htm").body, "42");
    // Only whole path parts match: "xa.htm" is not "a.htm".
    const auto unmatched = blocking("https://api/xa.htm");
    // With no default set, an unmatched request fails with Connection and sent false.
    EXPECT_EQ(unmatched.error, HttpError::Connection);
    EXPECT_FALSE(unmatched.sent) << "as if the server were unreachable";
    http.setDefaultAnswer(Answer::ok("fallback"));
    EXPECT_EQ(blocking("https://api/xa.htm").body, "fallback");
}

// Two answers due at the same instant are delivered in the order their requests were sent, which
// gives "12".
TEST(FakeHttpClientTest, AnswersWithTheSameDelayArriveInRequestOrder) {
    PlatformTestScope scope;
    scope.http().setDefaultAnswer(Answer::ok("x").after(1s));
    std::string order;
    HttpClient::shared().get("https://api/1", 10s, [&](const HttpResponse&) { order += "1"; });
    HttpClient::shared().get("https://api/2", 10s, [&](const HttpResponse&) { order += "2"; });
    scope.advance(1s);
    EXPECT_EQ(order, "12");
}
