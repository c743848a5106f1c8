// Hostile requests against a running sandbox: none of them ends the process, blocks it or
// keeps its state from being saved, and every ordinary request afterwards is served as before.
#include <gtest/gtest.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <arpa/inet.h>
#include <netinet/in.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "Platform/Foundation/Value.h"
#include "Sandbox/src/SandboxServer.h"
#include "Sandbox/src/TestServer.h"
#include "tests/Sandbox/SandboxClient.h"

namespace {

using namespace std::chrono_literals;
using platform::Value;
using sandbox::TestServer;
using sandbox::testing::plainClient;
using sandbox::testing::SandboxClient;

std::optional<Value> savedState(const TestServer& server) {
    std::ifstream file(server.stateDir() / "state.json");
    std::stringstream bytes;
    bytes << file.rdbuf();
    return platform::parseJsonContainer(bytes.str());
}

TEST(SandboxHostileRequestsTest, DeepBodiesBadBytesAndHugeBodiesAreRefusedAndTheServerCarriesOn) {
    TestServer server;
    SandboxClient client(server);
    client.fetchDefaultToken();
    auto control = plainClient(server);

    // A control body nested far too deep to copy or print.
    const std::string deep =
        R"({"path":"claim/index.htm","body":)" + std::string(200000, '[') + std::string(200000, ']') + "}";
    auto refused = control->Post("/_control/next", deep, "application/json");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 400);
    EXPECT_EQ((*client.post("claim/index.htm", {}))["success"], 1) << "nothing was injected";
    // A control body of the wrong kinds fails inside the server: a plain 500, its reason kept
    // out of the answer's headers.
    auto failed =
        control->Post("/_control/next", R"({"path":"claim/index.htm","status":"busy"})", "application/json");
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->status, 500);
    EXPECT_EQ(failed->get_header_value_count("EXCEPTION_WHAT"), 0u);

    // A parameter that is not UTF-8 is refused on arrival, and never reaches the state.
    auto badByte =
        client.post("enter/register.htm",
                    {{"mobilePhone", "13912340001"}, {"pwd", "jj123456"}, {"recMobilePhone", "\xff"}});
    EXPECT_EQ(client.lastStatus, 400);
    ASSERT_TRUE(badByte);
    EXPECT_EQ((*badByte)["success"], 0);
    const auto journal = server.requests("enter/register.htm");
    ASSERT_EQ(journal.size(), 1u) << "the journal still answers";
    EXPECT_EQ(journal[0].param("recMobilePhone"), "\xEF\xBF\xBD");

    // A normal login afterwards is served and saved.
    ASSERT_EQ(client.login("13800000001", "jj123456")["success"], 1);
    EXPECT_EQ(client.lastStatus, 200);
    const auto state = savedState(server);
    ASSERT_TRUE(state);
    EXPECT_TRUE((*state)["tokens"].contains(client.token)) << "the state is saved again";

    // A body far beyond any form is refused.
    auto huge = control->Post("/api/enter/login.htm", std::string(3 * 1024 * 1024, 'a'),
                              "application/x-www-form-urlencoded");
    ASSERT_TRUE(huge);
    EXPECT_EQ(huge->status, 413);
    EXPECT_EQ(huge->get_header_value_count("EXCEPTION_WHAT"), 0u);
    EXPECT_EQ((*client.post("claims/product/count.htm", {}))["success"], 1);
}

TEST(SandboxHostileRequestsTest, DemoBalancesStayBelowTheirLimit) {
    TestServer server;
    SandboxClient client(server);
    client.fetchDefaultToken();
    ASSERT_EQ(client.login("13800000001", "jj123456")["success"], 1);
    auto web = plainClient(server);
    auto open = [&](const std::string& amount) {
        sandbox::Params query{{"card_no", "6203080000001234"}, {"money_order", amount}};
        query["sign"] = server.sign(query, client.token, "1.0");
        query["token"] = client.token;
        query["channel"] = "ios";
        query["version"] = "1.0";
        auto page = web->Get("/api/pay/recharge.htm", httplib::Params(query.begin(), query.end()),
                             httplib::Headers{});
        // The payment service's address (with the ticket) or the refusal's page.
        return page ? page->get_header_value("Location") + page->body : std::string();
    };
    auto pay = [&](const std::string& opened) {
        std::smatch found;
        std::regex_search(opened, found, std::regex("ticket=([0-9a-f]+)"));
        const std::string ticket = found.empty() ? "" : found[1].str();
        std::string code;
        for (const auto& sms : server.smsCodes("13800000001")) {
            if (sms.purpose == "cashier:" + ticket) code = sms.code;
        }
        auto confirmed =
            web->Post("/llpay/confirm.htm", httplib::Params{{"ticket", ticket}, {"smsCode", code}});
        if (!confirmed || confirmed->status != 303) return confirmed ? confirmed->body : std::string();
        auto done = web->Get(("/pay/return_url.htm?ticket=" + ticket).c_str());
        return done ? done->body : std::string();
    };
    auto balance = [&] {
        return (*client.post("claim/payDetail.htm", {{"claimsSn", "JJ20261201003"}}))["cashBalanceF"];
    };

    EXPECT_NE(open("100000000000.01").find("金额格式不正确"), std::string::npos) << "beyond any amount";
    EXPECT_NE(open("100000000000.00").find("充值后余额超出上限"), std::string::npos);
    // Two pages opened while there was room: the second payment would pass the limit.
    const std::string first = open("99999947619.50");
    const std::string second = open("1.00");
    EXPECT_NE(pay(first).find("支付成功"), std::string::npos);
    EXPECT_EQ(balance(), "100,000,000,000.00");
    EXPECT_NE(pay(second).find("支付失败"), std::string::npos);
    EXPECT_EQ(balance(), "100,000,000,000.00");
}

// A client that sends its request a byte at a time is cut off once the deadline has passed,
// and the server goes on serving others.
TEST(SandboxHostileRequestsTest, ASlowClientIsCutOffAtTheRequestDeadline) {
    constexpr auto kDeadline = 1s;
    const auto stateDir =
        std::filesystem::temp_directory_path() / ("jj-sandbox-slow-" + std::to_string(::getpid()));
    std::filesystem::remove_all(stateDir);
    sandbox::ServerOptions options;
    options.stateDir = stateDir;
    options.requestReadDeadline = kDeadline;
    sandbox::SandboxServer server(options);
    server.start();

    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(uint16_t(server.port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const auto connecting = std::chrono::steady_clock::now();
    ASSERT_EQ(::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    SSL_CTX* context = SSL_CTX_new(TLS_client_method());
    ASSERT_EQ(SSL_CTX_load_verify_locations(context, server.caFile().c_str(), nullptr), 1);
    SSL_CTX_set_verify(context, SSL_VERIFY_PEER, nullptr);
    SSL* tls = SSL_new(context);
    SSL_set_fd(tls, socket);
    SSL_set1_host(tls, "127.0.0.1");
    bool cut = false;
    if (SSL_connect(tls) != 1) {
        // The deadline covers the handshake: one that a loaded machine made last longer is cut
        // by the same rule, never sooner.
        cut = true;
        EXPECT_GE(std::chrono::steady_clock::now() - connecting, kDeadline) << "a handshake that failed";
    } else {
        const std::string request =
            "GET /api/token/get.htm?channel=ios&version=1.0 HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        const auto started = std::chrono::steady_clock::now();
        // Each byte comes well within the read time-out; the whole request never would.
        for (size_t i = 0; !cut && std::chrono::steady_clock::now() - started < 20s; ++i) {
            if (SSL_write(tls, &request[i % request.size()], 1) <= 0) {
                cut = true;
                break;
            }
            pollfd waiting{socket, POLLIN, 0};
            if (::poll(&waiting, 1, 300) > 0) {
                char byte = 0;
                cut = SSL_read(tls, &byte, 1) <= 0;
            }
        }
        EXPECT_LT(std::chrono::steady_clock::now() - started, 10s);
    }
    EXPECT_TRUE(cut);
    SSL_free(tls);
    SSL_CTX_free(context);
    ::close(socket);

    // Another client is served; its handshake, under the same deadline, is made again when a
    // loaded machine made it last too long.
    httplib::Result answer{nullptr, httplib::Error::Unknown};
    for (const auto giveUp = std::chrono::steady_clock::now() + 30s;
         !answer && std::chrono::steady_clock::now() < giveUp;) {
        httplib::SSLClient other("127.0.0.1", server.port());
        other.set_ca_cert_path(server.caFile().c_str());
        other.enable_server_certificate_verification(true);
        other.set_read_timeout(SandboxClient::kAmpleReadTimeoutMs / 1000, 0);
        answer = other.Get("/api/token/get.htm?channel=ios&version=1.0");
    }
    ASSERT_TRUE(answer) << httplib::to_string(answer.error());
    EXPECT_EQ(answer->status, 200);
    server.stop();
    std::filesystem::remove_all(stateDir);
}

}  // namespace
