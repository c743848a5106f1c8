#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "APISDKTestSupport.h"
#include "Classes/net/APISDK.h"
#include "Classes/net/RequestScope.h"
#include "Classes/net/ServerPost.h"
#include "Classes/session/SessionKeys.h"
#include "NetTestSupport.h"
#include "Platform/Net/HttpClient.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ProgressHUD.h"

using namespace std::chrono_literals;
using platform::FakeHttpClient;
using platform::HttpError;
using platform::Value;
using Answer = FakeHttpClient::Answer;
using Reason = RequestFailure::Reason;
using Toasts = RequestRoad::Toasts;
using Ending = Reply::Ending;

namespace {

constexpr const char* kClaimPath = "claim/x.htm";
constexpr const char* kBusyHud = "error:系统忙，请稍后再试";
constexpr const char* kSpinner = "spinner:请稍候";

// What happens around the request besides the server's answer.
enum class Scene {
    plain,                // one request in a scope of its own
    scopeGoes,            // the scope is destroyed before the answer
    scopeCancels,         // the scope's cancel() before the answer
    newerStarted,         // newestWins: a second request starts before the first's answer
    secondTap,            // oneAtATime: a second start while the first is in flight
    transportLoses,       // the HTTP client drops the request without calling back
    transportLosesMoney,  // the same for a request that moves money
    throughTheApi,        // an APISDK operation instead of a direct post
    newLogin,             // a new login's token is stored before the answer comes
};

// An HTTP client that loses every request: it keeps nothing and calls back never.
class LosingClient final : public platform::HttpClient {
public:
    void send(platform::HttpRequest, Completion) override { ++sent; }
    platform::HttpResponse sendBlocking(const platform::HttpRequest&) override { return {}; }
    int sent = 0;
};

// One row: the server's answer, the road's toasts and the scene; then what is expected: how many
// times the completion of the (first) request ran and with what, what the HUD shows afterwards (a
// spinner was up before), whether the session was cleared and how many requests were sent.
struct RoadCase {
    RoadCase(const char* name, Answer answer, Toasts toasts = Toasts::standard, Scene scene = Scene::plain,
             int ends = 1, Ending ending = Ending::failure, std::optional<Reason> reason = std::nullopt,
             bool toastShown = false, const char* hud = kSpinner, bool sessionCleared = false,
             size_t sent = 1)
        : name(name),
          answer(std::move(answer)),
          toasts(toasts),
          scene(scene),
          ends(ends),
          ending(ending),
          reason(reason),
          toastShown(toastShown),
          hud(hud),
          sessionCleared(sessionCleared),
          sent(sent) {}
    const char* name;
    Answer answer;
    Toasts toasts;
    Scene scene;
    int ends;
    Ending ending;
    std::optional<Reason> reason;
    bool toastShown;
    const char* hud;
    bool sessionCleared;
    size_t sent;
};

Answer ok(const char* body, int status = 200) {
    return Answer::ok(body, status);
}

class RequestRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        apisdktest::installConfig();
        scope.defaults().setObject("L-token", SessionKey::loginToken);
        scope.defaults().setObject("13800000000", SessionKey::kUserMobile);
    }
    platform::testing::PlatformTestScope scope;
};

TEST_F(RequestRoadTest, EveryRequestEndsExactlyOnceUnlessItsScopeDroppedIt) {
    const RoadCase cases[] = {
        // Answers and refusals reach the caller; the road shows nothing.
        {"answer", ok(R"({"success":1,"msg":{"a":"1"}})"), Toasts::standard, Scene::plain, 1, Ending::answer},
        {"answer true", ok(R"({"success":true})"), Toasts::standard, Scene::plain, 1, Ending::answer},
        {"answer text 1", ok(R"({"success":"1"})"), Toasts::standard, Scene::plain, 1, Ending::answer},
        {"refusal 0", ok(R"({"success":0,"msg":"额度不足"})"), Toasts::standard, Scene::plain, 1,
         Ending::refusal},
        {"refusal 2", ok(R"({"success":2,"msg":"x"})"), Toasts::standard, Scene::plain, 1, Ending::refusal},
        {"refusal no success", ok(R"({"msg":"x"})"), Toasts::standard, Scene::plain, 1, Ending::refusal},
        {"refusal 4xx", ok(R"({"success":0})", 404), Toasts::standard, Scene::plain, 1, Ending::refusal},
        // Transport failures: the standard toast replaces the spinner.
        {"time-out", ok(R"({"success":1})").after(60s), Toasts::standard, Scene::plain, 1, Ending::failure,
         Reason::timeout, true, kBusyHud},
        {"connection", Answer::failure(HttpError::Connection), Toasts::standard, Scene::plain, 1,
         Ending::failure, Reason::connection, true, kBusyHud},
        {"tls", Answer::failure(HttpError::Tls), Toasts::standard, Scene::plain, 1, Ending::failure,
         Reason::tls, true, kBusyHud},
        {"unsendable", Answer::failure(HttpError::Other), Toasts::standard, Scene::plain, 1, Ending::failure,
         Reason::other, true, kBusyHud},
        {"html", ok("<html>oops</html>"), Toasts::standard, Scene::plain, 1, Ending::failure,
         Reason::unreadable, true, kBusyHud},
        {"empty object", ok("{}"), Toasts::standard, Scene::plain, 1, Ending::failure, Reason::unreadable,
         true, kBusyHud},
        // A figure beyond what the client computes with makes the whole answer malformed; more
        // decimals than it keeps are rounded, never refused.
        {"figure of many decimals", ok(R"({"success":1,"msg":{"minBidAmount":"100.000000000000000001"}})"),
         Toasts::standard, Scene::plain, 1, Ending::answer},
        {"real of many decimals", ok(R"({"success":1,"msg":[{"rate":4.8500000000000005}]})"),
         Toasts::standard, Scene::plain, 1, Ending::answer},
        {"real of many digits", ok(R"({"success":1,"msg":[{"rate":2.1e48}]})"), Toasts::standard,
         Scene::plain, 1, Ending::failure, Reason::unreadable, true, kBusyHud},
        // A text cut inside an emoji reads with U+FFFD in its place; bytes that are not UTF-8
        // are no answer.
        {"lone surrogate", ok(R"({"success":1,"msg":{"name":"鲸\ud83d"}})"), Toasts::standard, Scene::plain,
         1, Ending::answer},
        {"not UTF-8", ok("{\"success\":1,\"msg\":{\"name\":\"\xe9\xb2\"}}"), Toasts::standard, Scene::plain,
         1, Ending::failure, Reason::unreadable, true, kBusyHud},
        {"5xx html", ok("<html>502</html>", 502), Toasts::standard, Scene::plain, 1, Ending::failure,
         Reason::serverError, true, kBusyHud},
        {"5xx says success", ok(R"({"success":1,"msg":{"token":"T"}})", 500), Toasts::standard, Scene::plain,
         1, Ending::failure, Reason::serverError, true, kBusyHud},
        // The envelope's own codes.
        {"code 5", ok(R"({"success":5})"), Toasts::standard, Scene::plain, 1, Ending::failure,
         Reason::serverFault, true, "error:服务端异常"},
        {"code 8", ok(R"({"success":"8"})"), Toasts::standard, Scene::plain, 1, Ending::failure,
         Reason::serverFault, true, "error:服务端异常"},
        {"code 6 logged in", ok(R"({"success":6,"msg":{"logined":1}})"), Toasts::standard, Scene::plain, 1,
         Ending::failure, Reason::notLoggedIn, true, "error:您还未登录"},
        {"code 6 session gone", ok(R"({"success":6,"msg":{"logined":0}})"), Toasts::standard, Scene::plain, 1,
         Ending::failure, Reason::sessionGone, false, kSpinner, true},
        // A caller that says its own messages: the same endings, nothing shown; an ended
        // session is cleared all the same (the clear is no toast).
        {"quiet time-out", ok("{}").after(60s), Toasts::none, Scene::plain, 1, Ending::failure,
         Reason::timeout},
        {"quiet 5xx", ok(R"({"success":1})", 503), Toasts::none, Scene::plain, 1, Ending::failure,
         Reason::serverError},
        {"quiet code 7", ok(R"({"success":7})"), Toasts::none, Scene::plain, 1, Ending::failure,
         Reason::serverFault},
        {"quiet session gone", ok(R"({"success":6})"), Toasts::none, Scene::plain, 1, Ending::failure,
         Reason::sessionGone, false, kSpinner, true},
        // A late answer for a session that a new login has replaced ends nothing.
        {"session gone after a new login", ok(R"({"success":6,"msg":{"logined":0}})").after(1s),
         Toasts::standard, Scene::newLogin, 1, Ending::failure, Reason::sessionGone, false, kSpinner},
        {"quiet session gone after a new login", ok(R"({"success":6})").after(1s), Toasts::none,
         Scene::newLogin, 1, Ending::failure, Reason::sessionGone},
        // The scope's part.
        {"scope goes", ok(R"({"success":1})").after(1s), Toasts::standard, Scene::scopeGoes, 0},
        {"scope goes, failure", Answer::failure(HttpError::Connection).after(1s), Toasts::standard,
         Scene::scopeGoes, 0, Ending::failure, std::nullopt, false, kBusyHud},
        {"scope cancels", ok(R"({"success":1})").after(1s), Toasts::standard, Scene::scopeCancels, 0},
        {"newest wins", ok(R"({"success":1})").after(1s), Toasts::standard, Scene::newerStarted, 0,
         Ending::answer, std::nullopt, false, kSpinner, false, 2},
        {"one at a time", ok(R"({"success":1})").after(1s), Toasts::standard, Scene::secondTap, 1,
         Ending::answer},
        // A transport that loses the request still ends it.
        {"lost", Answer(), Toasts::standard, Scene::transportLoses, 1, Ending::failure, Reason::lost, true,
         kBusyHud},
        {"lost money action", Answer(), Toasts::standard, Scene::transportLosesMoney, 1,
         Ending::unknownOutcome, Reason::lost, false, kSpinner},
        // The API client's operations end the same way.
        {"api answer", ok(R"({"success":1,"msg":{}})"), Toasts::standard, Scene::throughTheApi, 1,
         Ending::answer},
        {"api refusal", ok(R"({"success":0,"msg":"密码错误"})"), Toasts::standard, Scene::throughTheApi, 1,
         Ending::refusal},
        {"api time-out", ok("{}").after(60s), Toasts::standard, Scene::throughTheApi, 1, Ending::failure,
         Reason::timeout, true, kBusyHud},
        {"api figure of many digits", ok(R"({"success":1,"msg":{"balance":"1,000,000,000,000.01"}})"),
         Toasts::standard, Scene::throughTheApi, 1, Ending::failure, Reason::unreadable, true, kBusyHud},
        {"api lone surrogate", ok(R"({"success":1,"msg":{"\udc33":"鲸"}})"), Toasts::standard,
         Scene::throughTheApi, 1, Ending::answer},
        {"api 5xx", ok(R"({"success":1})", 500), Toasts::standard, Scene::throughTheApi, 1, Ending::failure,
         Reason::serverError, true, kBusyHud},
        {"api session gone", ok(R"({"success":6})"), Toasts::standard, Scene::throughTheApi, 1,
         Ending::failure, Reason::sessionGone, false, kSpinner, true},
    };
    for (const RoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        scope.http().clearRequests();
        scope.defaults().setObject("L-token", SessionKey::loginToken);
        scope.defaults().setObject("13800000000", SessionKey::kUserMobile);
        scope.http().respondOnce(kClaimPath, c.answer);
        platform::ProgressHUD::showWithStatus("请稍候");

        std::shared_ptr<LosingClient> losing;
        std::shared_ptr<platform::HttpClient> fake;
        const bool loses = c.scene == Scene::transportLoses || c.scene == Scene::transportLosesMoney;
        if (loses) {
            losing = std::make_shared<LosingClient>();
            fake = platform::HttpClient::install(losing);
        }

        const auto policy = c.scene == Scene::newerStarted ? RequestScope::Policy::newestWins
                            : c.scene == Scene::secondTap  ? RequestScope::Policy::oneAtATime
                                                           : RequestScope::Policy::together;
        auto requests = std::make_unique<RequestScope>(policy);
        std::vector<Reply> replies;
        std::vector<Reply> results;
        ServerPost post{kClaimPath};
        post.toasts = c.toasts;
        post.movesMoney = c.scene == Scene::transportLosesMoney;
        const auto record = [&](const Reply& reply) { replies.push_back(reply); };

        if (c.scene == Scene::throughTheApi) {
            scope.http().respondOnce("enter/login.htm", c.answer);
            ASSERT_TRUE(
                requests->start([](auto done) { APISDK::loginWithMobile("13800000000", "secret", done); },
                                [&](const Reply& result) { results.push_back(result); }));
        } else {
            ASSERT_TRUE(ServerPost::send(*requests, post, record));
        }
        EXPECT_TRUE(replies.empty() && results.empty());  // never inside the call
        EXPECT_TRUE(requests->inFlight());

        std::vector<Reply> newer;
        switch (c.scene) {
            case Scene::scopeGoes:
                requests.reset();
                break;
            case Scene::scopeCancels:
                requests->cancel();
                EXPECT_FALSE(requests->inFlight());
                break;
            case Scene::newerStarted:
                scope.http().respondOnce(kClaimPath, ok(R"({"success":1,"msg":"newer"})").after(1s));
                ASSERT_TRUE(
                    ServerPost::send(*requests, post, [&](const Reply& reply) { newer.push_back(reply); }));
                break;
            case Scene::secondTap:
                EXPECT_FALSE(ServerPost::send(*requests, post, record));
                break;
            case Scene::newLogin:
                scope.defaults().setObject("M-token", SessionKey::loginToken);
                break;
            default:
                break;
        }
        // Until the ending: a time-out comes at 12 seconds, every other answer within 1.
        scope.advance(c.answer.delay >= 60s ? 12s : 1s);
        const std::string hud = nettest::hudShowing();

        const size_t sent = loses ? size_t(losing->sent)
                            : c.scene == Scene::throughTheApi
                                ? scope.http().requestsTo("enter/login.htm").size()
                                : scope.http().requestsTo(kClaimPath).size();
        EXPECT_EQ(sent, c.sent);
        if (c.scene == Scene::throughTheApi) {
            ASSERT_EQ(results.size(), size_t(c.ends));
            const Reply& result = results[0];
            EXPECT_EQ(result.failed(), c.ending == Ending::failure);
            EXPECT_EQ(result.isError(), c.ending == Ending::refusal);
            if (c.reason) {
                EXPECT_EQ(result.failure().reason, *c.reason);
            }
            EXPECT_EQ(result.toastShown(), c.toastShown);
        } else {
            ASSERT_EQ(replies.size(), size_t(c.ends));
            if (c.ends == 1) {
                EXPECT_EQ(replies[0].ending(), c.ending);
                if (c.reason) {
                    EXPECT_EQ(replies[0].failure().reason, *c.reason);
                }
                EXPECT_EQ(replies[0].toastShown(), c.toastShown);
            }
        }
        if (c.scene == Scene::newerStarted) {
            ASSERT_EQ(newer.size(), 1u);
            EXPECT_EQ(newer[0].msg().text(), "newer");
        }
        if (requests) {
            EXPECT_FALSE(requests->inFlight());
        }
        // A one-at-a-time scope takes the next tap once the first request ended.
        if (c.scene == Scene::secondTap) {
            EXPECT_TRUE(ServerPost::send(*requests, post, record));
            scope.advance(1s);
            EXPECT_EQ(replies.size(), 2u);
        }
        EXPECT_EQ(hud.rfind(c.hud, 0), 0u) << hud;
        EXPECT_EQ(!scope.defaults().objectForKey(SessionKey::loginToken), c.sessionCleared);
        if (fake) platform::HttpClient::install(fake);
        platform::ProgressHUD::dismiss();
    }
}

TEST_F(RequestRoadTest, AnExceptionFromACompletionIsTheStandardToastAndTheNextRequestGoesOn) {
    RequestScope requests{RequestScope::Policy::oneAtATime};
    scope.http().respond(kClaimPath, ok(R"({"success":1,"msg":{"amount":"1"}})"));
    platform::ProgressHUD::showWithStatus("请稍候");
    ASSERT_TRUE(ServerPost::send(requests, ServerPost{kClaimPath}, [](const Reply&) {
        throw std::overflow_error("decimal arithmetic overflow");
    }));
    scope.advance(1s);
    EXPECT_EQ(nettest::hudShowing(), kBusyHud);
    const auto lines = scope.logLines();
    EXPECT_TRUE(std::ranges::any_of(lines, [](const std::string& line) {
        return line.find("claim/x.htm ended by an exception: decimal arithmetic overflow") !=
               std::string::npos;
    }));
    // The scope took the ending: the next tap sends again.
    int answered = 0;
    EXPECT_TRUE(ServerPost::send(requests, ServerPost{kClaimPath}, [&](const Reply&) { ++answered; }));
    scope.advance(1s);
    EXPECT_EQ(answered, 1);
}

// The rule of a money action: once the request went out, no answer the client can read makes its
// outcome unknown (nothing shown: a spinner that was up stays, for its owner to take down), never a
// failure the user may simply send again; what never left, or an answer the server plainly gave, ends as for
// any request.
TEST_F(RequestRoadTest, AMoneyActionWhoseAnswerIsLostAfterItWentOutHasAnUnknownOutcome) {
    const struct {
        const char* name;
        Answer answer;
        Ending ending;
        std::optional<Reason> reason;
        const char* hud;  // afterwards, a spinner having been up
    } cases[] = {
        {"time-out", ok(R"({"success":1})").after(60s), Ending::unknownOutcome, Reason::timeout, kSpinner},
        {"connection lost after sending", Answer::failure(HttpError::Connection), Ending::unknownOutcome,
         Reason::connection, kSpinner},
        {"HTTP 500 that says success", ok(R"({"success":1})", 500), Ending::unknownOutcome,
         Reason::serverError, kSpinner},
        {"HTTP 502 page", ok("<html>502</html>", 502), Ending::unknownOutcome, Reason::serverError, kSpinner},
        {"a page with 200", ok("<html>busy</html>"), Ending::unknownOutcome, Reason::unreadable, kSpinner},
        // Nothing reached the server: an ordinary failure, said as for any request.
        {"connection refused", Answer::unsent(HttpError::Connection), Ending::failure, Reason::connection,
         kBusyHud},
        {"handshake refused", Answer::unsent(HttpError::Tls), Ending::failure, Reason::tls, kBusyHud},
        // A client error: the server took nothing.
        {"a page with 404", ok("<html>404</html>", 404), Ending::failure, Reason::unreadable, kBusyHud},
        // What the server plainly said.
        {"answer", ok(R"({"success":1,"msg":{}})"), Ending::answer, std::nullopt, kSpinner},
        {"refusal", ok(R"({"success":0,"msg":"余额不足"})"), Ending::refusal, std::nullopt, kSpinner},
        {"server fault", ok(R"({"success":5})"), Ending::failure, Reason::serverFault, "error:服务端异常"},
        {"session gone", ok(R"({"success":6,"msg":{"logined":0}})"), Ending::failure, Reason::sessionGone,
         kSpinner},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scope.defaults().setObject("L-token", SessionKey::loginToken);
        scope.http().clearRequests();
        platform::ProgressHUD::showWithStatus("请稍候");
        RequestScope requests{RequestScope::Policy::oneAtATime};
        std::vector<Reply> replies;
        std::vector<Reply> results;
        scope.http().respondOnce(kClaimPath, c.answer);
        ServerPost post{kClaimPath};
        post.movesMoney = true;
        ASSERT_TRUE(ServerPost::send(requests, post, [&](const Reply& reply) { replies.push_back(reply); }));
        // The API client's money operations take the same road.
        scope.http().respondOnce("pay/withdrawToLianLian.htm", c.answer);
        APISDK::tiXianWithAmount("100", "0308", "44", "4403", "深圳分行", "1", "123456",
                                 [&](const Reply& result) { results.push_back(result); });
        scope.advance(c.answer.delay >= 60s ? 12s : 1s);

        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies[0].ending(), c.ending);
        EXPECT_EQ(replies[0].toastShown(), std::string(c.hud).rfind("error:", 0) == 0);
        if (c.reason) {
            EXPECT_EQ(replies[0].failure().reason, *c.reason);
        }
        EXPECT_FALSE(requests.inFlight());
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].outcomeUnknown(), c.ending == Ending::unknownOutcome);
        EXPECT_EQ(results[0].failed(), c.ending == Ending::failure);
        if (c.ending == Ending::unknownOutcome) {
            EXPECT_EQ(results[0].failure().reason, *c.reason);  // what became of the answer
        }
        EXPECT_EQ(nettest::hudShowing().rfind(c.hud, 0), 0u) << nettest::hudShowing();
        // Each went on a connection of its own, once.
        for (const auto& request : scope.http().requests()) EXPECT_TRUE(request.sendOnce) << request.url;
        EXPECT_EQ(scope.http().requestCount(), 2u);
        platform::ProgressHUD::dismiss();
    }
}

// An ordinary request is judged as before: the money rule is the request's own option.
TEST_F(RequestRoadTest, AnOrdinaryRequestIsNeverLeftWithAnUnknownOutcome) {
    for (Answer answer : {ok(R"({"success":1})", 500), Answer::failure(HttpError::Connection),
                          ok("<html></html>"), ok("{}").after(60s)}) {
        scope.http().respondOnce(kClaimPath, answer);
        std::optional<Reply> ended;
        ServerPost::send(ServerPost{kClaimPath}, [&](const Reply& reply) { ended = reply; });
        scope.advance(12s);
        ASSERT_TRUE(ended);
        EXPECT_TRUE(ended->failed());
        EXPECT_TRUE(ended->toastShown());
        EXPECT_FALSE(scope.http().lastRequest().sendOnce);
    }
}

// The request as it goes out: the common fields the one way, the signature over what the caller
// names, and the older query form.
TEST_F(RequestRoadTest, ADirectPostCarriesTheCommonFieldsAndSignsWhatItNames) {
    scope.http().respond("", ok(R"({"success":1})"));
    using apisdktest::expectedSign;
    using apisdktest::Fields;

    ServerPost post{"claim/code.htm", Value{{"claimSn", "C-1"}, {"invitationCode", "鲸 &=+"}}};
    post.sign = Sign::v1_0;  // over the common fields only
    ServerPost::send(post, nullptr);
    ServerPost named = post;
    named.sign = Sign::v1_1;
    named.signedKeys = {"claimSn"};
    named.fields["version"] = "1.1";
    ServerPost::send(named, nullptr);
    ServerPost query{"/appFloor/list.htm"};
    query.commonFieldsInQuery = true;
    query.timeout = 10s;
    ServerPost::send(query, nullptr);
    scope.advance(1s);

    const auto requests = scope.http().requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].url, std::string(apisdktest::kApiBase) + "claim/code.htm");
    EXPECT_EQ(requests[0].timeout, NetConnection::kPostTimeout);
    EXPECT_EQ(apisdktest::fieldsOf(requests[0]), (Fields{{"channel", "ios"},
                                                         {"claimSn", "C-1"},
                                                         {"invitationCode", "鲸 &=+"},
                                                         {"sign", expectedSign({}, "L-token", "1.0")},
                                                         {"token", "L-token"},
                                                         {"version", "1.0"}}));
    EXPECT_EQ(apisdktest::fieldsOf(requests[1])["version"], "1.1");
    EXPECT_EQ(apisdktest::fieldsOf(requests[1])["sign"],
              expectedSign({{"claimSn", "C-1"}}, "L-token", "1.1"));
    EXPECT_EQ(requests[2].url,
              std::string(apisdktest::kApiBase) + "/appFloor/list.htm?token=L-token&channel=ios&version=1.0");
    EXPECT_TRUE(requests[2].fields.empty());
    EXPECT_EQ(requests[2].timeout, 10s);

    // Without a session the token is left out, never sent as a placeholder.
    scope.defaults().removeObjectForKey(SessionKey::loginToken);
    ServerPost::send(query, nullptr);
    scope.advance(1s);
    EXPECT_EQ(scope.http().lastRequest().url,
              std::string(apisdktest::kApiBase) + "/appFloor/list.htm?channel=ios&version=1.0");
}

}  // namespace

TEST_F(RequestRoadTest, AnEndedSessionIsClearedOnlyByARequestThatCarriedTheStoredLoginToken) {
    using platform::HttpRequest;
    struct Row {
        const char* name;
        HttpRequest request;
        bool carries;
    };
    const Row rows[] = {
        {"form field", HttpRequest::post("https://api.test/a.htm", {{"token", "L-token"}}), true},
        {"query, encoded",
         HttpRequest::post("https://api.test/a.htm?channel=ios&token=L-token&version=1.0", {}), true},
        {"query before a fragment", HttpRequest::get("https://api.test/a.htm?token=L-token#top"), true},
        {"the default token", HttpRequest::post("https://api.test/a.htm", {{"token", "D-token"}}), false},
        {"a longer token", HttpRequest::get("https://api.test/a.htm?token=L-token2"), false},
        {"no token (the token fetch)", HttpRequest::get("https://api.test/token/get.htm?channel=ios"), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(RequestRoad::sessionCarriedBy(row.request).has_value(), row.carries);
    }
    scope.defaults().removeObjectForKey(SessionKey::loginToken);
    EXPECT_FALSE(RequestRoad::sessionCarriedBy(rows[0].request));

    // The older endpoints' common fields in the query: heard from the server, the session ends.
    scope.defaults().setObject("L-token", SessionKey::loginToken);
    scope.http().respondOnce(kClaimPath, ok(R"({"success":6,"msg":{"logined":0}})"));
    ServerPost post{kClaimPath};
    post.commonFieldsInQuery = true;
    post.toasts = Toasts::none;
    RequestScope requests;
    ASSERT_TRUE(ServerPost::send(requests, post, [](const Reply&) {}));
    scope.advance(1s);
    EXPECT_FALSE(scope.defaults().objectForKey(SessionKey::loginToken));
}

// A request is its screen's, and so is what the road says as it ends: only while that screen is
// in front, never in the place of a spinner, and for a money request once the screen is back.
namespace requestroadscreen {

using platform::NavigationController;
using platform::ProgressHUD;
using platform::ViewController;

constexpr const char* kFormPath = "claim/form.htm";
constexpr const char* kFollowPath = "claim/follow.htm";

// When the page over the form comes.
enum class Cover {
    never,
    afterSending,   // the request was sent from the form in front
    beforeSending,  // the form sends it under the page, naming itself (Spinner::of)
};

struct ScreenRoadRow {
    const char* name;
    Answer answer;  // the form's request's, a second after it was sent
    bool movesMoney;
    Cover cover;
    // The ending's completion sends a load of the form's that fails at once.
    bool followUp;
    // What the HUD shows once the ending came, once the form is in front again, and once every
    // toast had its time.
    const char* ended;
    const char* back;
};

void PrintTo(const ScreenRoadRow& row, std::ostream* out) {
    *out << row.name;
}

const ScreenRoadRow kScreenRoadRows[] = {
    // The form in front: the road's toast, or the form's refusal, in place of its own spinner.
    {"FailureInFront", Answer::failure(HttpError::Connection), false, Cover::never, false, kBusyHud,
     kBusyHud},
    {"MoneyRefusalInFront", ok(R"({"success":0,"msg":"交易密码错误"})"), true, Cover::never, false,
     "info:交易密码错误", "info:交易密码错误"},
    // Covered: not a word over the page in front, nor back on the form.
    {"FailureUnderAPushedPage", Answer::failure(HttpError::Connection), false, Cover::afterSending, false, "",
     ""},
    {"ServerErrorUnderAPushedPage", ok(R"({"success":1})", 500), false, Cover::afterSending, false, "", ""},
    {"FailureOfANamedScreenUnderAPushedPage", Answer::failure(HttpError::Connection), false,
     Cover::beforeSending, false, "", ""},
    {"FailureOfAFollowUpUnderAPushedPage", ok(R"({"success":1})"), false, Cover::afterSending, true, "", ""},
    // A money request's refusal or failure is said once the form is back.
    {"MoneyRefusalUnderAPushedPage", ok(R"({"success":0,"msg":"交易密码错误"})"), true, Cover::afterSending,
     false, "", "info:交易密码错误"},
    {"MoneyFailureBeforeSendingUnderAPushedPage", Answer::unsent(HttpError::Connection), true,
     Cover::afterSending, false, "", kBusyHud},
};

class RequestRoadScreenTest : public ::testing::TestWithParam<ScreenRoadRow> {
protected:
    void SetUp() override {
        apisdktest::installConfig();
        scope.defaults().setObject("L-token", SessionKey::loginToken);
    }

    void pushCover() {
        stack->pushViewController(std::make_shared<ViewController>(), true);
        app.advance(500ms);
        ASSERT_NE(app.visibleViewController(), form);
    }

    void popCover() {
        stack->popViewController(true);
        app.advance(500ms);
        ASSERT_EQ(app.visibleViewController(), form);
    }

    platform::testing::PlatformTestScope scope;
    std::shared_ptr<ViewController> form = std::make_shared<ViewController>();
    std::shared_ptr<NavigationController> stack = std::make_shared<NavigationController>(form);
    platform::testing::ScreenDriver app{scope, stack};
};

TEST_P(RequestRoadScreenTest, WhatTheEndingSaysShowsOnlyOnTheRequestsScreen) {
    const ScreenRoadRow& row = GetParam();
    if (row.cover == Cover::beforeSending) {
        ASSERT_NO_FATAL_FAILURE(pushCover());
    }
    scope.http().respondOnce(kFormPath, row.answer.after(1s));
    scope.http().respondOnce(kFollowPath, Answer::failure(HttpError::Connection));
    RequestScope requests;
    RequestScope follows;
    ServerPost post{kFormPath};
    post.movesMoney = row.movesMoney;
    ASSERT_TRUE(ServerPost::send(
        requests, post,
        [&](const Reply& reply) {
            // As the forms do: a refusal says the server's words.
            if (reply.ending() == Ending::refusal) ProgressHUD::showInfoWithStatus(reply.refusalText());
            if (row.followUp) ServerPost::send(follows, ServerPost{kFollowPath}, [](const Reply&) {});
        },
        row.cover == Cover::beforeSending ? Spinner::of(*form, "请稍候") : Spinner{"请稍候"}));
    EXPECT_EQ(nettest::hudShowing(), row.cover == Cover::beforeSending ? "" : kSpinner);
    if (row.cover == Cover::afterSending) {
        ASSERT_NO_FATAL_FAILURE(pushCover());
    }
    scope.advance(1s);
    EXPECT_EQ(scope.http().requestsTo(kFollowPath).size(), row.followUp ? 1u : 0u);
    EXPECT_EQ(nettest::hudShowing(), row.ended) << "the ending came";
    if (row.cover != Cover::never) {
        ASSERT_NO_FATAL_FAILURE(popCover());
    }
    EXPECT_EQ(nettest::hudShowing(), row.back) << "the form in front";
    app.advance(6s);
    EXPECT_EQ(nettest::hudShowing(), "") << "every toast had its time";
    ASSERT_NO_FATAL_FAILURE(pushCover());
    ASSERT_NO_FATAL_FAILURE(popCover());
    EXPECT_EQ(nettest::hudShowing(), "") << "said once";
}

INSTANTIATE_TEST_SUITE_P(Rows, RequestRoadScreenTest, ::testing::ValuesIn(kScreenRoadRows),
                         [](const ::testing::TestParamInfo<ScreenRoadRow>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace requestroadscreen
