#include "Platform/Net/CurlHttpClient.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "LocalHttpsServer.h"
#include "Platform/Foundation/Config.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Testing/PlatformTestScope.h"

using namespace std::chrono_literals;
using nettest::Gate;
using nettest::LocalHttpsServer;
using nettest::TempFolder;
using platform::CurlHttpClient;
using platform::HttpError;
using platform::HttpRequest;
using platform::HttpResponse;
using platform::RunLoop;

namespace {

// A plain-http server on a free loopback port, stopped when it goes.
struct PlainHttpServer {
    httplib::Server server;
    std::thread thread;
    int start() {
        const int port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        return port;
    }
    ~PlainHttpServer() {
        server.stop();
        if (thread.joinable()) thread.join();
    }
};

// The real client needs real time: the main loop runs over the real clock here, pumped until
// the answer is in (with a cap far above any expected wait), never for a fixed time.
class CurlHttpClientTest : public ::testing::Test {
protected:
    // The time of a request whose test is not about time: far above what a busy machine (and a
    // sanitized build) takes over a connection, its handshake and an answer, for failure only.
    static constexpr auto kAmple = 60s;

    CurlHttpClientTest() { platform::Clock::install(std::make_shared<platform::RealClock>()); }

    template <typename Done>
    bool pumpUntil(Done done, std::chrono::seconds cap = 30s) {
        const auto end = std::chrono::steady_clock::now() + cap;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            RunLoop::main().runFor(20ms);
        }
        return true;
    }

    // Sends and pumps the main loop until the completion has run (or well after the request's
    // own time has run out); checks it ran on this thread.
    HttpResponse sendAndWait(platform::HttpClient& client, HttpRequest request) {
        const auto cap = std::max<std::chrono::seconds>(
            30s, std::chrono::duration_cast<std::chrono::seconds>(request.timeout) + 30s);
        std::optional<HttpResponse> response;
        std::thread::id deliveredOn;
        client.send(std::move(request), [&](const HttpResponse& r) {
            response = r;
            deliveredOn = std::this_thread::get_id();
        });
        EXPECT_TRUE(pumpUntil([&] { return response.has_value(); }, cap));
        EXPECT_EQ(deliveredOn, std::this_thread::get_id());
        return response.value_or(HttpResponse{});
    }

    static CurlHttpClient::Options trusting(const TempFolder& folder, const sandbox::Certificates& certs) {
        return CurlHttpClient::Options{certs.writeTo(folder.path()).caCertificate, {}};
    }

    platform::testing::PlatformTestScope scope;
    TempFolder folder;
    sandbox::Certificates certs = sandbox::makeThrowAwayCertificates();
};

void addEcho(httplib::Server& server) {
    auto echo = [](const httplib::Request& request, httplib::Response& response) {
        nlohmann::ordered_json fields = nlohmann::ordered_json::object();
        for (const auto& [key, value] : request.params) fields[key] = value;
        const nlohmann::ordered_json answer{{"method", request.method},
                                            {"contentType", request.get_header_value("Content-Type")},
                                            {"body", request.body},
                                            {"query", request.target.substr(request.path.size())},
                                            {"fields", fields}};
        response.set_content(answer.dump(), "application/json");
    };
    server.Post("/echo", echo);
    server.Get("/echo", echo);
}

}  // namespace

TEST_F(CurlHttpClientTest, PostSendsEveryValuePercentEncodedAndDeliversOnTheMainLoopWithoutBlocking) {
    // Declared first so it outlives the server: a handler may still be waking from it at the end.
    Gate gate;
    LocalHttpsServer server(certs);
    server.server().Post("/echo", [&](const httplib::Request& request, httplib::Response& response) {
        gate.wait();
        nlohmann::ordered_json fields = nlohmann::ordered_json::object();
        for (const auto& [key, value] : request.params) fields[key] = value;
        response.set_content(nlohmann::ordered_json{{"contentType", request.get_header_value("Content-Type")},
                                                    {"body", request.body},
                                                    {"fields", fields}}
                                 .dump(),
                             "application/json");
    });
    ASSERT_TRUE(server.start());
    CurlHttpClient client(trusting(folder, certs));

    std::optional<HttpResponse> response;
    client.post(server.url("/echo"),
                {{"name", "鲸鲸 &=+"}, {"a&b=c", "x=y&z"}, {"plus", "1+1"}, {"empty", ""}}, kAmple,
                [&](const HttpResponse& r) { response = r; });
    // The server holds the answer back: the call has returned and nothing is delivered yet.
    ASSERT_TRUE(pumpUntil([&] { return gate.entered(); }));
    EXPECT_FALSE(response);
    gate.open();
    ASSERT_TRUE(pumpUntil([&] { return response.has_value(); }));

    ASSERT_TRUE(response->answered()) << response->errorText;
    EXPECT_EQ(response->status, 200);
    const auto answer = nlohmann::json::parse(response->body);
    EXPECT_EQ(answer["contentType"], "application/x-www-form-urlencoded; charset=utf-8");
    EXPECT_EQ(answer["body"], "name=%E9%B2%B8%E9%B2%B8%20%26%3D%2B&a%26b%3Dc=x%3Dy%26z&plus=1%2B1&empty=");
    EXPECT_EQ(answer["fields"]["name"], "鲸鲸 &=+");
    EXPECT_EQ(answer["fields"]["a&b=c"], "x=y&z");
    EXPECT_EQ(answer["fields"]["plus"], "1+1");
    EXPECT_EQ(answer["fields"]["empty"], "");
}

TEST_F(CurlHttpClientTest, AsynchronousAnswersArriveOnTheMainLoopThread) {
    LocalHttpsServer server(certs);
    addEcho(server.server());
    server.server().Get("/missing", [](const httplib::Request&, httplib::Response& response) {
        response.status = 404;
        response.set_content("not here", "text/plain");
    });
    ASSERT_TRUE(server.start());
    CurlHttpClient client(trusting(folder, certs));

    const auto posted = sendAndWait(client, HttpRequest::post(server.url("/echo"), {{"k", "v"}}, kAmple));
    ASSERT_TRUE(posted.answered()) << posted.errorText;
    EXPECT_EQ(nlohmann::json::parse(posted.body)["method"], "POST");

    // An HTTP error status is an answer, not a transport error.
    const auto missing = sendAndWait(client, HttpRequest::get(server.url("/missing"), kAmple));
    ASSERT_TRUE(missing.answered());
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.body, "not here");
}

TEST_F(CurlHttpClientTest, BlockingCallsReturnTheAnswerAndGetFieldsGoIntoTheQuery) {
    LocalHttpsServer server(certs);
    addEcho(server.server());
    ASSERT_TRUE(server.start());
    CurlHttpClient client(trusting(folder, certs));

    const auto posted =
        client.postBlocking(server.url("/echo"), {{"mobile", "13800000000"}, {"note", "a b"}}, kAmple);
    ASSERT_TRUE(posted.answered()) << posted.errorText;
    EXPECT_EQ(nlohmann::json::parse(posted.body)["body"], "mobile=13800000000&note=a%20b");

    HttpRequest get = HttpRequest::get(server.url("/echo?channel=ios"), kAmple);
    get.fields = {{"q", "鲸 & 鲸"}};
    const auto got = client.sendBlocking(get);
    ASSERT_TRUE(got.answered()) << got.errorText;
    const auto answer = nlohmann::json::parse(got.body);
    EXPECT_EQ(answer["method"], "GET");
    EXPECT_EQ(answer["query"], "?channel=ios&q=%E9%B2%B8%20%26%20%E9%B2%B8");
    EXPECT_EQ(answer["fields"]["q"], "鲸 & 鲸");
    // Nothing was posted to the main loop by a blocking call.
    EXPECT_FALSE(RunLoop::main().hasPendingTasks());
}

TEST_F(CurlHttpClientTest, APostIsNeverRedirectedWhileAGetFollowsOnlyToHttps) {
    LocalHttpsServer server(certs);
    addEcho(server.server());
    for (const char* path : {"/moved", "/moved-for-good"}) {
        server.server().Post(path, [&server, path](const httplib::Request&, httplib::Response& response) {
            response.set_redirect(server.url("/echo"), std::string(path) == "/moved" ? 307 : 308);
        });
    }
    server.server().Get("/moved", [&server](const httplib::Request&, httplib::Response& response) {
        response.set_redirect(server.url("/echo"), 302);
    });
    std::atomic<int> plainAsked = 0;
    PlainHttpServer plain;
    plain.server.Get("/echo", [&](const httplib::Request&, httplib::Response& response) {
        ++plainAsked;
        response.set_content("{}", "application/json");
    });
    const int plainPort = plain.start();
    server.server().Get("/downgraded", [plainPort](const httplib::Request&, httplib::Response& response) {
        response.set_redirect("http://127.0.0.1:" + std::to_string(plainPort) + "/echo", 302);
    });
    ASSERT_TRUE(server.start());
    CurlHttpClient client(trusting(folder, certs));

    // The form (a password here) is not sent on to wherever the answer points.
    for (const char* path : {"/moved", "/moved-for-good"}) {
        const auto posted = client.postBlocking(server.url(path), {{"pwd", "secret"}}, kAmple);
        ASSERT_TRUE(posted.answered()) << posted.errorText;
        EXPECT_EQ(posted.status / 100, 3) << path;
    }
    // Image links and other reads still follow.
    const auto got = client.sendBlocking(HttpRequest::get(server.url("/moved"), kAmple));
    ASSERT_TRUE(got.answered()) << got.errorText;
    EXPECT_EQ(got.status, 200);
    EXPECT_EQ(nlohmann::json::parse(got.body)["method"], "GET");
    EXPECT_EQ(got.header("content-type"), "application/json");
    // But only to https: a read is never moved onto plain http.
    const auto downgraded = client.sendBlocking(HttpRequest::get(server.url("/downgraded"), kAmple));
    EXPECT_FALSE(downgraded.answered());
    EXPECT_EQ(plainAsked, 0);

    // A caller that decides each hop itself gets the redirect with its Location, through both
    // the asynchronous and the blocking road.
    HttpRequest unfollowed = HttpRequest::get(server.url("/moved"), kAmple);
    unfollowed.followRedirects = false;
    for (const HttpResponse& answer : {sendAndWait(client, unfollowed), client.sendBlocking(unfollowed)}) {
        ASSERT_TRUE(answer.answered()) << answer.errorText;
        EXPECT_EQ(answer.status, 302);
        EXPECT_EQ(answer.header("Location"), server.url("/echo"));
    }
}

TEST_F(CurlHttpClientTest, ARequestThatOutlastsItsTimeoutFailsWithTimeout) {
    // Declared first so it outlives the server: a handler may still be waking from it at the end.
    Gate gate;
    LocalHttpsServer server(certs);
    server.server().Post("/slow", [&](const httplib::Request&, httplib::Response& response) {
        gate.wait();
        response.set_content("{}", "application/json");
    });
    ASSERT_TRUE(server.start());
    CurlHttpClient client(trusting(folder, certs));

    const auto async =
        sendAndWait(client, HttpRequest::post(server.url("/slow?token=T0KEN"), {{"pwd", "s3cret"}}, 300ms));
    EXPECT_EQ(async.error, HttpError::Timeout) << async.errorText;
    // The failure is logged with the address, never with its query or the form.
    const auto lines = scope.logLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("/slow"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("timeout"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find("T0KEN"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find("s3cret"), std::string::npos) << lines[0];
    EXPECT_EQ(async.status, 0);
    const auto blocking = client.sendBlocking(HttpRequest::post(server.url("/slow"), {}, 300ms));
    EXPECT_EQ(blocking.error, HttpError::Timeout) << blocking.errorText;
    gate.open();
}

// Every handshake of a slow server takes longer than its answer may take afterwards.
constexpr auto kSlowHandshake = 4s;
constexpr auto kAnswerTimeAfterSlowHandshake = 3s;

TEST_F(CurlHttpClientTest, AnAnswerTimeOutCountsFromTheMomentTheRequestWentOut) {
    // A connection whose handshake is slow: its answer comes at once once the request is out.
    {
        LocalHttpsServer slow(certs);
        addEcho(slow.server());
        SSL_CTX_set_client_hello_cb(
            slow.tlsContext(),
            [](SSL*, int*, void*) {
                std::this_thread::sleep_for(kSlowHandshake);
                return int(SSL_CLIENT_HELLO_SUCCESS);
            },
            nullptr);
        ASSERT_TRUE(slow.start());
        CurlHttpClient client(trusting(folder, certs));
        HttpRequest request = HttpRequest::post(slow.url("/echo"), {{"k", "v"}}, 60s);
        request.answerTimeout = kAnswerTimeAfterSlowHandshake;
        const auto answered = sendAndWait(client, request);
        EXPECT_TRUE(answered.answered()) << answered.errorText;
    }

    // An answer that does not come in its time after the request went out: a time-out, and the
    // server may have acted on the request.
    Gate gate;
    LocalHttpsServer server(certs);
    server.server().Post("/held", [&](const httplib::Request&, httplib::Response& response) {
        gate.wait();
        response.set_content("{}", "application/json");
    });
    ASSERT_TRUE(server.start());
    CurlHttpClient client(trusting(folder, certs));
    HttpRequest request = HttpRequest::post(server.url("/held"), {}, 60s);
    request.answerTimeout = 500ms;
    const auto async = sendAndWait(client, request);
    const auto blocking = client.sendBlocking(request);
    for (const auto& late : {async, blocking}) {
        EXPECT_EQ(late.error, HttpError::Timeout) << late.errorText;
        EXPECT_TRUE(late.sent);
        EXPECT_NE(late.errorText.find("500 ms"), std::string::npos) << late.errorText;
    }
    gate.open();
}

TEST_F(CurlHttpClientTest, OnlyCertificatesFromTheSystemStoreOrTheConfiguredAuthorityAreAccepted) {
    // The "system store" is replaced by a second authority here, so that both halves of the
    // trust can be shown on a machine whose real store knows none of these servers.
    const auto systemAuthority = sandbox::makeThrowAwayCertificates();
    const auto unknownAuthority = sandbox::makeThrowAwayCertificates();
    TempFolder systemFolder;
    const CurlHttpClient::Options options{certs.writeTo(folder.path()).caCertificate,
                                          systemAuthority.writeTo(systemFolder.path()).caCertificate};
    struct Case {
        const char* name;
        const sandbox::Certificates* serverCertificates;
        bool accepted;
    };
    for (const Case& c :
         {Case{"configured authority", &certs, true}, Case{"system store", &systemAuthority, true},
          Case{"unknown authority", &unknownAuthority, false}}) {
        SCOPED_TRACE(c.name);
        LocalHttpsServer server(*c.serverCertificates);
        addEcho(server.server());
        ASSERT_TRUE(server.start());
        CurlHttpClient client(options);
        const auto async = sendAndWait(client, HttpRequest::get(server.url("/echo"), kAmple));
        const auto blocking = client.sendBlocking(HttpRequest::get(server.url("/echo"), kAmple));
        for (const auto& response : {async, blocking}) {
            if (c.accepted) {
                EXPECT_TRUE(response.answered()) << response.errorText;
                EXPECT_EQ(response.status, 200);
            } else {
                EXPECT_EQ(response.error, HttpError::Tls) << response.errorText;
                EXPECT_TRUE(response.body.empty());
            }
        }
    }
}

TEST_F(CurlHttpClientTest, TheDefaultClientRefusesAServerItsSystemStoreDoesNotKnow) {
    LocalHttpsServer server(certs);
    addEcho(server.server());
    ASSERT_TRUE(server.start());
    CurlHttpClient client;
    EXPECT_EQ(client.sendBlocking(HttpRequest::get(server.url("/echo"), kAmple)).error, HttpError::Tls);
}

TEST_F(CurlHttpClientTest, TheSharedClientTrustsTheCaFileOfTheConfiguration) {
    LocalHttpsServer server(certs);
    addEcho(server.server());
    ASSERT_TRUE(server.start());
    const auto caFile = certs.writeTo(folder.path()).caCertificate;
    platform::Config::install(
        std::make_shared<platform::Config>(platform::Config::fromJson({{"apiBaseURL", server.url("/")},
                                                                       {"webSiteURL", server.url("/")},
                                                                       {"webPagesBaseURL", server.url("/")},
                                                                       {"signingSalt", "salt"},
                                                                       {"caFile", caFile.string()}})));
    platform::HttpClient::install(nullptr);  // the next use makes the real one
    const auto response =
        platform::HttpClient::shared().sendBlocking(HttpRequest::get(server.url("/echo"), kAmple));
    EXPECT_TRUE(response.answered()) << response.errorText;
    EXPECT_NE(dynamic_cast<CurlHttpClient*>(&platform::HttpClient::shared()), nullptr);
    platform::HttpClient::install(nullptr);  // its connection closes before the server stops
}

TEST_F(CurlHttpClientTest, ACertificateForAnotherHostIsRefused) {
    // The certificate names 127.0.0.1 and localhost; the server answers on 127.0.0.2.
    LocalHttpsServer server(certs, "127.0.0.2");
    addEcho(server.server());
    if (!server.start()) GTEST_SKIP() << "127.0.0.2 cannot be bound here";
    CurlHttpClient client(trusting(folder, certs));
    const auto response = client.sendBlocking(HttpRequest::get(server.url("/echo"), kAmple));
    EXPECT_EQ(response.error, HttpError::Tls) << response.errorText;
}

TEST_F(CurlHttpClientTest, AnUnusableCaFileFailsEveryRequestInsteadOfTrustingLess) {
    const auto missing = folder.path() / "missing.pem";
    const auto garbage = folder.path() / "garbage.pem";
    std::ofstream(garbage) << "not a certificate";
    for (const auto& file : {missing, garbage}) {
        CurlHttpClient client(CurlHttpClient::Options{file, {}});
        const auto async = sendAndWait(client, HttpRequest::get("https://127.0.0.1:1/"));
        const auto blocking = client.sendBlocking(HttpRequest::get("https://127.0.0.1:1/"));
        for (const auto& response : {async, blocking}) {
            EXPECT_EQ(response.error, HttpError::Tls);
            EXPECT_NE(response.errorText.find(file.filename().string()), std::string::npos)
                << response.errorText;
        }
    }
}

TEST_F(CurlHttpClientTest, AClosedPortIsAConnectionErrorAndABadAddressAnotherError) {
    // A bound socket that never listens: connections to its port are refused.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    socklen_t length = sizeof(address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    const std::string url = "https://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";

    CurlHttpClient client(trusting(folder, certs));
    EXPECT_EQ(sendAndWait(client, HttpRequest::get(url)).error, HttpError::Connection);
    EXPECT_EQ(client.sendBlocking(HttpRequest::get(url)).error, HttpError::Connection);
    ::close(fd);
    EXPECT_EQ(client.sendBlocking(HttpRequest::get("file:///etc/passwd")).error, HttpError::Other);
    EXPECT_EQ(sendAndWait(client, HttpRequest::get("not an address")).error, HttpError::Other);
}

TEST_F(CurlHttpClientTest, ConnectionsAreReusedAcrossRequests) {
    LocalHttpsServer server(certs);
    std::mutex mutex;
    std::set<std::string> peers;
    server.server().Post("/echo", [&](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(mutex);
        peers.insert(request.remote_addr + ":" + std::to_string(request.remote_port));
        response.set_content("{}", "application/json");
    });
    ASSERT_TRUE(server.start());
    CurlHttpClient client(trusting(folder, certs));
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(sendAndWait(client, HttpRequest::post(server.url("/echo"), {}, kAmple)).answered());
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(client.sendBlocking(HttpRequest::post(server.url("/echo"), {}, kAmple)).answered());
    // One connection for the asynchronous requests, one for the blocking ones.
    std::lock_guard lock(mutex);
    EXPECT_EQ(peers.size(), 2u);
}

TEST_F(CurlHttpClientTest, DestroyingTheClientAbandonsARunningRequestWithoutDeliveringIt) {
    // Declared first so it outlives the server: a handler may still be waking from it at the end.
    Gate gate;
    LocalHttpsServer server(certs);
    server.server().Post("/slow", [&](const httplib::Request&, httplib::Response& response) {
        gate.wait();
        response.set_content("{}", "application/json");
    });
    ASSERT_TRUE(server.start());
    bool delivered = false;
    {
        CurlHttpClient client(trusting(folder, certs));
        client.post(server.url("/slow"), {}, kAmple, [&](const HttpResponse&) { delivered = true; });
        ASSERT_TRUE(pumpUntil([&] { return gate.entered(); }));
    }
    gate.open();
    // The worker is gone: whatever it had posted would be waiting on the loop now.
    RunLoop::main().runUntilIdle();
    EXPECT_FALSE(delivered);
}

TEST_F(CurlHttpClientTest, RequestsFromSeveralThreadsAtOnceEachEndExactlyOnceWithTheirOwnAnswer) {
    LocalHttpsServer server(certs);
    // Parallel requests take a connection each; the server's few threads must not sit on them.
    server.server().set_keep_alive_max_count(1);
    // A loaded machine can leave the client's one thread behind on forty handshakes (the server
    // waits for them, LocalHttpsServer), and the requests' own time limits are generous for the
    // same reason.
    server.server().Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
        // Answers come back in another order than the requests went out.
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::stoi(request.get_param_value("n")) % 7 * 300));
        response.set_content(request.get_param_value("n"), "text/plain");
    });
    ASSERT_TRUE(server.start());
    CurlHttpClient client(trusting(folder, certs));

    constexpr int kThreads = 4;
    constexpr int kEach = 10;
    std::map<int, int> calls;  // request number -> completions; main thread only
    std::map<int, std::string> bodies;
    std::vector<std::thread> senders;
    for (int t = 0; t < kThreads; ++t) {
        senders.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                const int n = t * kEach + i;
                client.post(server.url("/echo"), {{"n", std::to_string(n)}}, 60s,
                            [&, n](const HttpResponse& response) {
                                ++calls[n];
                                bodies[n] = response.body;
                            });
            }
        });
    }
    for (auto& sender : senders) sender.join();
    ASSERT_TRUE(pumpUntil([&] { return calls.size() == size_t(kThreads * kEach); }, 90s));
    // Nothing arrives twice: the answer to one more request comes after anything the client
    // still had to hand over for the others.
    ASSERT_TRUE(sendAndWait(client, HttpRequest::post(server.url("/echo"),
                                                      {{"n", std::to_string(kThreads * kEach)}}, 60s))
                    .answered());
    for (int n = 0; n < kThreads * kEach; ++n) {
        EXPECT_EQ(calls[n], 1) << n;
        EXPECT_EQ(bodies[n], std::to_string(n));
    }
}

TEST_F(CurlHttpClientTest, AShortTimeoutEndsItsRequestWhileALongerOneKeepsRunning) {
    // Declared first so it outlives the server: a handler may still be waking from it at the end.
    Gate gate;
    LocalHttpsServer server(certs);
    server.server().Post("/slow", [&](const httplib::Request&, httplib::Response& response) {
        gate.wait();
        response.set_content("{}", "application/json");
    });
    ASSERT_TRUE(server.start());
    CurlHttpClient client(trusting(folder, certs));

    std::optional<HttpResponse> patient;
    client.post(server.url("/slow"), {}, kAmple, [&](const HttpResponse& r) { patient = r; });
    ASSERT_TRUE(pumpUntil([&] { return gate.entered(); }));
    const auto started = std::chrono::steady_clock::now();
    const auto hasty = sendAndWait(client, HttpRequest::post(server.url("/slow"), {}, 300ms));
    EXPECT_EQ(hasty.error, HttpError::Timeout) << hasty.errorText;
    // Its own time, not the time of the request sent before it.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 10s);
    EXPECT_FALSE(patient);
    gate.open();
    ASSERT_TRUE(pumpUntil([&] { return patient.has_value(); }));
    EXPECT_EQ(patient->status, 200) << patient->errorText;
}

TEST_F(CurlHttpClientTest, AnAnswerLargerThanTheCapIsAFailureWhetherItsSizeIsAnnouncedOrNot) {
    constexpr size_t kCap = HttpResponse::kMaxBodyBytes;
    LocalHttpsServer server(certs);
    for (const size_t size : {kCap, kCap + 1}) {
        const std::string suffix = std::to_string(size);
        server.server().Get("/announced/" + suffix,
                            [size](const httplib::Request&, httplib::Response& response) {
                                response.set_content(std::string(size, 'x'), "text/plain");
                            });
        // Sent in pieces without a length: only counting what arrives can stop it.
        server.server().Get(
            "/streamed/" + suffix, [size](const httplib::Request&, httplib::Response& response) {
                response.set_chunked_content_provider(
                    "text/plain", [size](size_t offset, httplib::DataSink& sink) {
                        const std::string piece(std::min<size_t>(1 << 20, size - offset), 'x');
                        sink.write(piece.data(), piece.size());
                        if (offset + piece.size() == size) sink.done();
                        return true;
                    });
            });
    }
    ASSERT_TRUE(server.start());
    CurlHttpClient client(trusting(folder, certs));
    // The test is about size, not speed: sixteen megabytes through TLS may take a busy machine
    // (and a sanitized build) far longer than an ordinary request's time.
    constexpr auto kAmpleTime = 120s;

    for (const char* how : {"announced", "streamed"}) {
        SCOPED_TRACE(how);
        const auto atCap = sendAndWait(
            client,
            HttpRequest::get(server.url("/" + std::string(how) + "/" + std::to_string(kCap)), kAmpleTime));
        EXPECT_TRUE(atCap.answered()) << atCap.errorText;
        EXPECT_EQ(atCap.body.size(), kCap);

        const auto over = client.sendBlocking(HttpRequest::get(
            server.url("/" + std::string(how) + "/" + std::to_string(kCap + 1)), kAmpleTime));
        EXPECT_EQ(over.error, HttpError::Other) << over.errorText;
        EXPECT_NE(over.errorText.find("16 MB"), std::string::npos) << over.errorText;
        EXPECT_TRUE(over.body.empty());
    }
}
