// The real HTTP client against the Sandbox with its fault controls: a form post whose
// connection drops before the answer reaches the server once, and fails.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "Platform/Foundation/RunLoop.h"
#include "Platform/Net/CurlHttpClient.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Sandbox/src/TestServer.h"

using namespace std::chrono_literals;
using platform::CurlHttpClient;
using platform::HttpError;
using platform::HttpRequest;
using platform::HttpResponse;

namespace {

// The SMS code request behind 点击获取: the server sends a text message each time it gets it.
constexpr const char* kCodePath = "mobileCode/ios/register.htm";

class CurlSendOnceTest : public ::testing::Test {
protected:
    CurlSendOnceTest() { platform::Clock::install(std::make_shared<platform::RealClock>()); }

    // Unless an answer time-out is given, the request has ample time: a loaded machine may take
    // seconds over a connection and its handshake.
    HttpResponse post(CurlHttpClient& client, bool blocking,
                      std::optional<platform::Duration> answerTimeout = std::nullopt) {
        HttpRequest request =
            HttpRequest::post(server.apiBaseURL() + kCodePath, {{"mobile", "13800000009"}}, 20s);
        request.answerTimeout = answerTimeout;
        if (blocking) return client.sendBlocking(request);
        std::optional<HttpResponse> response;
        client.send(std::move(request), [&](const HttpResponse& r) { response = r; });
        const auto end = std::chrono::steady_clock::now() + 30s;
        while (!response && std::chrono::steady_clock::now() < end) platform::RunLoop::main().runFor(10ms);
        EXPECT_TRUE(response.has_value());
        return response.value_or(HttpResponse{});
    }

    // The Sandbox's authority alone: the system store's hundred-odd, read for each new client,
    // would take a sanitized build on a busy machine long enough for the server to give up on
    // the handshake.
    CurlHttpClient::Options trusting() const { return {server.caFile(), server.caFile()}; }

    size_t received() const { return server.requests(kCodePath).size(); }
    // The server reads a post in its own time: waits until it has `count` of them (a cap far
    // above any expected wait, for failure only).
    bool receives(size_t count) const {
        const auto end = std::chrono::steady_clock::now() + 30s;
        while (received() < count && std::chrono::steady_clock::now() < end)
            platform::RunLoop::main().runFor(10ms);
        return received() == count;
    }

    platform::testing::PlatformTestScope scope;
    sandbox::TestServer server;
};

}  // namespace

TEST_F(CurlSendOnceTest, APostWhoseConnectionDropsReachesTheServerOnceAndFails) {
    struct Case {
        const char* name;
        bool blocking;
        bool connectionKeptFromBefore;  // where libcurl would send it again unasked
    };
    for (const Case& c :
         {Case{"asynchronous, kept connection", false, true},
          Case{"asynchronous, new connection", false, false}, Case{"blocking, kept connection", true, true},
          Case{"blocking, new connection", true, false}}) {
        SCOPED_TRACE(c.name);
        server.reset();
        CurlHttpClient client(trusting());
        if (c.connectionKeptFromBefore) {
            ASSERT_TRUE(post(client, c.blocking).answered());
            server.reset();
        }
        server.setNextAnswer(kCodePath, sandbox::NextAnswer::dropped());

        const HttpResponse dropped = post(client, c.blocking);
        EXPECT_EQ(dropped.error, HttpError::Connection) << dropped.errorText;
        EXPECT_TRUE(dropped.sent) << "the server may have acted";
        EXPECT_EQ(received(), 1u);

        // The next tap sends it again, once, and gets its answer.
        const HttpResponse again = post(client, c.blocking);
        EXPECT_TRUE(again.answered()) << again.errorText;
        EXPECT_EQ(received(), 2u);
    }
}

// Whether the server may have acted on a failed post: a money action whose answer was lost after
// it went out has an unknown outcome, while one that never left can be sent again.
TEST_F(CurlSendOnceTest, AFailedPostSaysWhetherItWentOut) {
    CurlHttpClient client(trusting());
    // The answer comes well after the time allowed for it once the post went out; the new
    // connection and its handshake before that take what they take.
    server.setNextAnswer(kCodePath, sandbox::NextAnswer::actedThenDelayed(5s));
    const HttpResponse late = post(client, false, 2s);
    EXPECT_EQ(late.error, HttpError::Timeout) << late.errorText;
    EXPECT_TRUE(late.sent);
    ASSERT_TRUE(receives(1));

    // A certificate the client does not trust: the handshake fails before the request goes.
    CurlHttpClient untrusting(CurlHttpClient::Options{{}, {}});
    const HttpResponse refusedHandshake = post(untrusting, false);
    EXPECT_EQ(refusedHandshake.error, HttpError::Tls) << refusedHandshake.errorText;
    EXPECT_FALSE(refusedHandshake.sent);
    EXPECT_EQ(received(), 1u);

    // Nobody listens on the port any more: the connection is refused.
    server.stop();
    const HttpResponse refused = post(client, true);
    EXPECT_EQ(refused.error, HttpError::Connection) << refused.errorText;
    EXPECT_FALSE(refused.sent);
}
