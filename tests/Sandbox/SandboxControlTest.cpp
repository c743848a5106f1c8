// The test controls and the server as a whole: injected faults seen by a client, held answers,
// the request journal, two clients at once, loopback only, the program as a child process, kept
// state.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <future>
#include <optional>
#include <sstream>
#include <thread>

#include "Platform/Foundation/Config.h"
#include "Platform/Foundation/DayHeldClock.h"
#include "Sandbox/src/ChinaTime.h"
#include "Sandbox/src/TestServer.h"
#include "tests/Sandbox/SandboxClient.h"
#include "tests/Sandbox/TemporaryFolder.h"

namespace {

using namespace std::chrono_literals;
using platform::Value;
using sandbox::NextAnswer;
using sandbox::TestServer;
using sandbox::testing::SandboxClient;

TEST(SandboxControlTest, AnInjectedDelayOutlastsAShortClientTimeout) {
    TestServer server;
    SandboxClient patient(server);
    SandboxClient client(server, 300);
    client.token = patient.fetchDefaultToken();
    server.setNextAnswer("claims/product/count.htm", NextAnswer::delayed(3s));
    EXPECT_FALSE(client.post("claims/product/count.htm", {}));
    EXPECT_EQ(client.lastError, httplib::Error::Read);
    // Only the next answer was delayed (asked by a client with an ordinary timeout).
    auto answer = patient.post("claims/product/count.htm", {});
    ASSERT_TRUE(answer);
    EXPECT_EQ((*answer)["success"], 1);
}

TEST(SandboxControlTest, ADroppedConnectionIsATransportFailure) {
    TestServer server;
    SandboxClient client(server);
    client.fetchDefaultToken();
    server.setNextAnswer("enter/login.htm", NextAnswer::dropped());
    EXPECT_FALSE(client.post("enter/login.htm", {{"account", "13800000001"}, {"pwd", "jj123456"}}, "1.0"));
    EXPECT_NE(client.lastError, httplib::Error::Success);
    EXPECT_EQ(client.login("13800000001", "jj123456")["success"], 1);
}

// A server that acted and whose answer was lost: the transfer out is made once, whatever became
// of its answer, and the amount that may go out shows it.
TEST(SandboxControlTest, AnActedFaultLetsThePathActBeforeItsAnswerIsLost) {
    TestServer server;
    SandboxClient client(server);
    client.fetchDefaultToken();
    ASSERT_EQ(client.login("13800000001", "jj123456")["success"], 1);
    const auto signedPost = [&](const std::string& path, sandbox::Params fields) {
        fields["sign"] = server.sign({}, client.token, "1.0");
        return client.post(path, fields);
    };
    const auto transferOut = [&] {
        return signedPost("jjb/product/redeem.htm", {{"amountOut", "100"}, {"tradePassword", "123456"}});
    };
    // What may go out, in cents.
    const auto canOut = [&] {
        const platform::Value amount =
            (*signedPost("jjb/product/redirectToredeem.htm", {}))["msg"]["amountCanOut"];
        return std::llround(amount.get<double>() * 100);
    };
    const long long before = canOut();
    ASSERT_GT(before, 30000);

    server.setNextAnswer("jjb/product/redeem.htm", NextAnswer::actedThenDropped());
    EXPECT_FALSE(transferOut());
    EXPECT_EQ(canOut(), before - 10000);

    // Only this request waits briefly: on a busy machine an ordinary answer may take longer.
    server.setNextAnswer("jjb/product/redeem.htm", NextAnswer::actedThenDelayed(3s));
    client.setReadTimeout(300);
    EXPECT_FALSE(transferOut()) << "the answer comes after the client's 300 ms";
    client.setReadTimeout(SandboxClient::kAmpleReadTimeoutMs);
    EXPECT_EQ(client.lastError, httplib::Error::Read);
    // The client gave up on the answer, not on the action: on a busy machine the server may come
    // to it after the client's 300 ms. It acts once (a cap far above that, for failure only).
    const auto end = std::chrono::steady_clock::now() + 30s;
    while (canOut() > before - 20000 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(20ms);
    EXPECT_EQ(canOut(), before - 20000);

    server.setNextAnswer("jjb/product/redeem.htm", NextAnswer::actedThenStatus(500));
    const auto answered = transferOut();
    ASSERT_TRUE(answered);
    EXPECT_EQ(client.lastStatus, 500);
    EXPECT_EQ((*answered)["success"], 1) << "the path's own answer, under the status";
    EXPECT_EQ(canOut(), before - 30000);

    // Without actFirst a drop comes before the path acts.
    server.setNextAnswer("jjb/product/redeem.htm", NextAnswer::dropped());
    EXPECT_FALSE(transferOut());
    EXPECT_EQ(canOut(), before - 30000);
    EXPECT_EQ(server.requests("jjb/product/redeem.htm").size(), 4u);
}

// True once `done` holds; false after a cap far above any wait, for failure only.
bool eventually(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + 30s;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

constexpr const char* kTransferOut = "jjb/product/redeem.htm";

// A transfer out of 50.00 from 鲸鲸宝 with the login `token`, by a client of its own (one per
// thread). Nothing when no answer came.
std::optional<Value> transferOutFifty(const TestServer& server, const std::string& token) {
    SandboxClient own(server);
    own.token = token;
    return own.post(
        kTransferOut,
        {{"amountOut", "50"}, {"tradePassword", "123456"}, {"sign", server.sign({}, token, "1.0")}});
}

// What the logged-in client may transfer out of 鲸鲸宝, in cents.
long long canTransferOutCents(const TestServer& server, SandboxClient& client) {
    const auto answer =
        client.post("jjb/product/redirectToredeem.htm", {{"sign", server.sign({}, client.token, "1.0")}});
    if (!answer) return -1;
    return std::llround((*answer)["msg"]["amountCanOut"].get<double>() * 100);
}

// A held answer waits for the test, however long that takes: while the server holds it the
// client has no answer (the path has acted or not, as asked), and a release lets every answer
// held so far go on with the path's own answer, the path having acted once for each.
TEST(SandboxControlTest, AHeldAnswerComesOnlyOnceReleased) {
    TestServer server;
    SandboxClient client(server);
    client.fetchDefaultToken();
    ASSERT_EQ(client.login("13800000001", "jj123456")["success"], 1);
    const struct {
        const char* name;
        NextAnswer answer;
        bool actsBeforeTheRelease;
    } cases[] = {{"held", NextAnswer::held(), false}, {"actedThenHeld", NextAnswer::actedThenHeld(), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const long long before = canTransferOutCents(server, client);
        ASSERT_GT(before, 10000);
        const size_t sent = server.requests(kTransferOut).size();
        NextAnswer twice = c.answer;
        twice.times = 2;
        server.setNextAnswer(kTransferOut, twice);
        auto first = std::async(std::launch::async, transferOutFifty, std::cref(server), client.token);
        auto second = std::async(std::launch::async, transferOutFifty, std::cref(server), client.token);
        // No ASSERT until both are answered: a future left behind would wait for its answer.
        EXPECT_TRUE(eventually([&] { return server.heldAnswers() == 2; }));
        EXPECT_EQ(server.requests(kTransferOut).size(), sent + 2);
        EXPECT_EQ(first.wait_for(0s), std::future_status::timeout) << "answered while held";
        EXPECT_EQ(second.wait_for(0s), std::future_status::timeout) << "answered while held";
        EXPECT_EQ(canTransferOutCents(server, client), c.actsBeforeTheRelease ? before - 10000 : before);

        EXPECT_EQ(server.releaseHeld(), 2);
        for (auto* pending : {&first, &second}) {
            const auto answer = pending->get();
            ASSERT_TRUE(answer);
            EXPECT_EQ((*answer)["success"], 1);
        }
        EXPECT_EQ(server.heldAnswers(), 0);
        EXPECT_EQ(canTransferOutCents(server, client), before - 10000);
    }
    EXPECT_EQ((*transferOutFifty(server, client.token))["success"], 1) << "only the next two were held";
}

// Held answers of two paths: releasing one path lets only its answers go, with the status set
// for them (an HTTP 500 once released), while the other path's waits on for its own release.
TEST(SandboxControlTest, ReleasingOnePathLetsOnlyItsHeldAnswersGo) {
    constexpr const char* kCanTransferOut = "jjb/product/redirectToredeem.htm";
    TestServer server;
    SandboxClient client(server);
    client.fetchDefaultToken();
    ASSERT_EQ(client.login("13800000001", "jj123456")["success"], 1);
    const long long before = canTransferOutCents(server, client);
    ASSERT_GT(before, 5000);
    NextAnswer failing = NextAnswer::held();
    failing.status = 500;
    server.setNextAnswer(kCanTransferOut, failing);
    server.setNextAnswer(kTransferOut, NextAnswer::actedThenHeld());
    auto transfer = std::async(std::launch::async, transferOutFifty, std::cref(server), client.token);
    // The status the read was answered with (0: no answer).
    auto read = std::async(std::launch::async, [&server, token = client.token] {
        SandboxClient own(server);
        own.token = token;
        return own.post(kCanTransferOut, {{"sign", server.sign({}, token, "1.0")}}) ? own.lastStatus : 0;
    });
    // No ASSERT until both are answered: a future left behind would wait for its answer.
    EXPECT_TRUE(eventually([&] { return server.heldAnswers() == 2; }));
    EXPECT_EQ(server.releaseHeld("claim/index.htm"), 0) << "nothing held there";
    EXPECT_EQ(server.releaseHeld(kCanTransferOut), 1);
    EXPECT_EQ(read.get(), 500);
    EXPECT_EQ(transfer.wait_for(0s), std::future_status::timeout) << "the other path's answer waits on";
    EXPECT_EQ(server.heldAnswers(), 1);
    EXPECT_EQ(server.releaseHeld(kCanTransferOut), 0) << "released once";

    EXPECT_EQ(server.releaseHeld(kTransferOut), 1);
    const auto transferred = transfer.get();
    ASSERT_TRUE(transferred);
    EXPECT_EQ((*transferred)["success"], 1);
    EXPECT_EQ(server.heldAnswers(), 0);
    EXPECT_EQ(canTransferOutCents(server, client), before - 5000);
}

// A server stopped while it holds an answer stops (a hang here fails by the test's time limit)
// and closes the connection without an answer: the path that was to act after the hold never
// does, as a server started again on the same state shows.
TEST(SandboxControlTest, AServerStoppedWhileHoldingAnAnswerStops) {
    sandbox::testing::TemporaryFolder state;
    const TestServer::Options options{.stateDir = state.path,
                                      .clock = std::make_shared<platform::DayHeldClock>()};
    std::string token;
    long long before = 0;
    {
        TestServer server(options);
        SandboxClient client(server);
        client.fetchDefaultToken();
        ASSERT_EQ(client.login("13800000001", "jj123456")["success"], 1);
        token = client.token;
        before = canTransferOutCents(server, client);
        server.setNextAnswer(kTransferOut, NextAnswer::held());
        auto waiting = std::async(std::launch::async, transferOutFifty, std::cref(server), token);
        EXPECT_TRUE(eventually([&] { return server.heldAnswers() == 1; }));
        server.stop();
        EXPECT_FALSE(waiting.get()) << "no answer from a server that went away";
    }
    TestServer again(options);
    SandboxClient client(again);
    client.token = token;
    EXPECT_EQ(canTransferOutCents(again, client), before);
}

// The client's own HTTP client posts forms: the control path takes the same fields as a form,
// the counts and flags read from their text, and refuses a count that is no number.
TEST(SandboxControlTest, TheControlPathTakesAFormAsWellAsJson) {
    TestServer server;
    SandboxClient client(server);
    client.fetchDefaultToken();
    const auto next = client.postForm(
        "/_control/next",
        httplib::Params{
            {"path", "claim/index.htm"}, {"status", "502"}, {"body", "<html>busy</html>"}, {"times", "2"}});
    ASSERT_TRUE(next);
    EXPECT_EQ(next->status, 200);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(*client.post("claim/index.htm", {}), "<html>busy</html>");
        EXPECT_EQ(client.lastStatus, 502);
    }
    EXPECT_EQ((*client.post("claim/index.htm", {}))["success"], 1);
    const auto refused = client.postForm("/_control/next", {{"path", "x.htm"}, {"status", "5x"}});
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 400);
}

TEST(SandboxControlTest, InjectedBodiesStatusesAndEnvelopeCodes) {
    TestServer server;
    SandboxClient client(server);
    client.fetchDefaultToken();

    NextAnswer page = NextAnswer::withText("<html>busy</html>", 502);
    page.times = 2;
    server.setNextAnswer("claim/index.htm", page);
    for (int i = 0; i < 2; ++i) {
        auto answer = client.post("claim/index.htm", {});
        EXPECT_EQ(client.lastStatus, 502);
        EXPECT_EQ(*answer, "<html>busy</html>");
    }
    EXPECT_EQ((*client.post("claim/index.htm", {}))["success"], 1);

    server.setEnvelopeCode(7);
    EXPECT_EQ((*client.post("claim/index.htm", {}))["success"], 7);
    EXPECT_EQ((*client.post("claims/product/count.htm", {}))["success"], 7);
    server.setEnvelopeCode(6, 1, "claim/index.htm", 1);
    auto six = client.post("claim/index.htm", {});
    EXPECT_EQ((*six)["success"], 6);
    EXPECT_EQ((*six)["msg"]["logined"], 1);
    EXPECT_EQ((*client.post("claim/index.htm", {}))["success"], 1);
    EXPECT_EQ((*client.post("claims/product/count.htm", {}))["success"], 1);
}

TEST(SandboxControlTest, RecordsTheRequestsAndResetsTheState) {
    TestServer server;
    SandboxClient client(server);
    client.fetchDefaultToken();
    client.post("mobileCode/ios/register.htm", {{"mobilePhone", "13912340000"}});
    const auto requests = server.requests("mobileCode/ios/register.htm");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].param("mobilePhone"), "13912340000");
    EXPECT_EQ(requests[0].param("token"), client.token);
    EXPECT_EQ(server.requests().size(), 2u);  // the token request too
    EXPECT_EQ(server.smsCodes("13912340000").size(), 1u);

    server.reset();
    EXPECT_TRUE(server.requests().empty());
    EXPECT_TRUE(server.smsCodes().empty());
    // Tokens are forgotten too.
    EXPECT_EQ((*client.post("claim/index.htm", {}))["success"], 6);
}

TEST(SandboxControlTest, TwoClientsUseItAtOnce) {
    TestServer server;
    const std::string mobiles[2] = {"13911110001", "13911110002"};
    std::string results[2];
    auto run = [&](int i) {
        SandboxClient client(server);
        client.fetchDefaultToken();
        std::string log;
        for (int round = 0; round < 5; ++round) {
            auto answer = client.post("mobileCode/ios/register.htm", {{"mobilePhone", mobiles[i]}});
            if (!answer || (*answer)["success"] != 1) log += "sms failed;";
        }
        const std::string code = server.lastSmsCode(mobiles[i]);
        auto registered = client.post("enter/register.htm", {{"mobile", mobiles[i]},
                                                             {"pwd", "pass-" + mobiles[i]},
                                                             {"verfiyCode", code},
                                                             {"isAgree", "1"},
                                                             {"recMobilePhone", ""},
                                                             {"idfa", ""}});
        if (!registered || (*registered)["success"] != 1) log += "register failed;";
        if (client.login(mobiles[i], "pass-" + mobiles[i])["success"] != 1) log += "login failed;";
        auto info = client.post("account/userInfo.htm", {}, "1.0", "1.1");
        results[i] = log + (info ? (*info)["msg"].value("mobilePhone", "") : "no answer");
    };
    std::thread first(run, 0), second(run, 1);
    first.join();
    second.join();
    EXPECT_EQ(results[0], mobiles[0]);
    EXPECT_EQ(results[1], mobiles[1]);
}

// The listening socket, as the kernel lists it: only 127.0.0.1.
TEST(SandboxControlTest, ListensOnLoopbackOnly) {
    TestServer server;
    std::ifstream table("/proc/net/tcp");
    ASSERT_TRUE(table);
    char portHex[8];
    std::snprintf(portHex, sizeof portHex, "%04X", server.port());
    std::string line, local;
    bool listening = false;
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, localAddress, remote, state;
        fields >> slot >> localAddress >> remote >> state;
        if (state == "0A" && localAddress.size() > 9 && localAddress.substr(9) == portHex) {
            listening = true;
            EXPECT_EQ(localAddress.substr(0, 8), "0100007F");
        }
    }
    EXPECT_TRUE(listening);
    std::ifstream table6("/proc/net/tcp6");
    while (std::getline(table6, line))
        EXPECT_EQ(line.find(std::string(":") + portHex + " "), std::string::npos);
}

TEST(SandboxControlTest, WritesAClientConfigurationTheClientReads) {
    TestServer server;
    const platform::Config config = server.config();
    EXPECT_EQ(config.apiBaseURL(), server.origin() + "/api/");
    EXPECT_EQ(config.webSiteURL(), server.origin() + "/site/");
    EXPECT_EQ(config.webPagesBaseURL(), server.origin() + "/m/");
    EXPECT_EQ(config.signingSalt().size(), 128u);
    EXPECT_EQ(config.caFile(), server.caFile().string());
    std::vector<std::string> keys;
    for (const auto& [key, value] : config.json().items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"apiBaseURL", "webSiteURL", "webPagesBaseURL", "signingSalt",
                                              "caFile", "storeLookupURL", "storeURL", "hotline",
                                              "wechatAppId", "qqAppId", "weiboAppKey", "weiboRedirectURI",
                                              "analyticsAppKey", "pushAppKey", "updateCheckAppId",
                                              "charityShopURL", "weiboPageURL", "postCallbackURL"}));
    // The outside sites' pages are the same server under a host name that is not the platform's.
    EXPECT_EQ(config.string("charityShopURL"),
              "https://localhost:" + std::to_string(server.port()) + "/outside/shop/charity.htm");
}

TEST(SandboxControlTest, KeepsSaltUsersAndSessionsInItsStateFolder) {
    const auto stateDir =
        std::filesystem::temp_directory_path() / ("jj-sandbox-kept-" + std::to_string(::getpid()));
    std::filesystem::remove_all(stateDir);
    // One clock for both starts, as on one machine: the kept session is as fresh as it was left.
    const auto clock = std::make_shared<platform::DayHeldClock>();
    std::string salt, token;
    {
        TestServer server({.mode = TestServer::Mode::InProcess, .stateDir = stateDir, .clock = clock});
        SandboxClient client(server);
        client.fetchDefaultToken();
        client.post("mobileCode/ios/register.htm", {{"mobilePhone", "13922220000"}});
        client.post("enter/register.htm", {{"mobile", "13922220000"},
                                           {"pwd", "kept-pass"},
                                           {"verfiyCode", server.lastSmsCode("13922220000")},
                                           {"isAgree", "1"},
                                           {"recMobilePhone", ""},
                                           {"idfa", ""}});
        ASSERT_EQ(client.login("13922220000", "kept-pass")["success"], 1);
        salt = server.signingSalt();
        token = client.token;
    }
    {
        TestServer server({.mode = TestServer::Mode::InProcess, .stateDir = stateDir, .clock = clock});
        EXPECT_EQ(server.signingSalt(), salt);
        SandboxClient client(server);
        client.token = token;
        auto info = client.post("account/userInfo.htm", {}, "1.0", "1.1");
        EXPECT_EQ((*info)["msg"]["mobilePhone"], "13922220000");
    }
    std::filesystem::remove_all(stateDir);
}

TEST(SandboxControlTest, RunsAsAChildProcess) {
    TestServer server({.mode = TestServer::Mode::ChildProcess});
    SandboxClient client(server);
    EXPECT_FALSE(client.fetchDefaultToken().empty());
    EXPECT_EQ(client.login("13800000001", "jj123456")["success"], 1);
    server.setNextAnswer("claim/index.htm", NextAnswer::withBody(Value{{"success", 8}, {"msg", "x"}}));
    EXPECT_EQ((*client.post("claim/index.htm", {}))["success"], 8);
    server.stop();
    EXPECT_FALSE(client.post("claim/index.htm", {}));
}

// The program given a day holds it: it answers from noon (China time) of that day, whatever the
// machine's day and hour. A text that names no day stops it before it serves.
TEST(SandboxControlTest, TheProgramHoldsTheDayItIsGiven) {
    TestServer::Options options{.mode = TestServer::Mode::ChildProcess, .holdDay = "2025-06-30"};
    TestServer server(options);
    SandboxClient client(server);
    ASSERT_FALSE(client.fetchDefaultToken().empty());
    client.post("mobileCode/ios/register.htm", {{"mobilePhone", "13922220001"}});
    const auto codes = server.smsCodes("13922220001");
    ASSERT_EQ(codes.size(), 1u);
    EXPECT_EQ(sandbox::formatDateTime(codes[0].issuedMs).substr(0, 13), "2025-06-30 12");

    for (const char* wrong : {"2025-06-31", "30.06.2025"}) {
        sandbox::testing::TemporaryFolder state;
        options.stateDir = state.path;
        options.holdDay = wrong;
        EXPECT_THROW(TestServer{options}, std::runtime_error) << wrong;
    }
}

}  // namespace
