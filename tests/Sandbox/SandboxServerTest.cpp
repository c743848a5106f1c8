// The server's own life: stopped with a state it cannot save, and started again after a stop.
#include <gtest/gtest.h>
#include <httplib.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Foundation/Value.h"
#include "Sandbox/src/SandboxServer.h"
#include "tests/Sandbox/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::Value;
using sandbox::SandboxServer;

using sandbox::testing::TemporaryFolder;

// Unless a test is about its time-out, a client waits far longer than an answer takes, for failure
// only: a busy machine (and a sanitized build) may take seconds over one.
constexpr int kAmpleReadTimeoutMs = 30000;

std::unique_ptr<httplib::SSLClient> clientFor(const SandboxServer& server,
                                              int readTimeoutMs = kAmpleReadTimeoutMs) {
    auto client = std::make_unique<httplib::SSLClient>("127.0.0.1", server.port());
    client->set_ca_cert_path(server.caFile().c_str());
    client->enable_server_certificate_verification(true);
    client->set_read_timeout(readTimeoutMs / 1000, (readTimeoutMs % 1000) * 1000);
    return client;
}

TEST(SandboxServerTest, AStateThatCannotBeSavedIsReportedAndLeavesNoTemporaryFile) {
    TemporaryFolder folder;
    ASSERT_FALSE(folder.path.empty());
    std::vector<std::string> lines;
    {
        SandboxServer server({0, folder.path, {}, [&](const std::string& line) { lines.push_back(line); }});
        server.start();
        // The saved state cannot replace a folder that holds something.
        fs::remove(folder.path / "state.json");
        fs::create_directories(folder.path / "state.json" / "blocked");
        EXPECT_NO_THROW(server.stop());
    }
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("the state was not saved"), std::string::npos) << lines.back();
    EXPECT_FALSE(fs::exists(folder.path / "state.json.tmp"));

    fs::remove_all(folder.path / "state.json");
    {
        SandboxServer server({0, folder.path, {}, {}});
        server.start();
        // Its destructor saves into a folder that is gone: the program goes on.
        fs::remove_all(folder.path);
    }
}

TEST(SandboxServerTest, StartsAgainAfterStopWithItsStateAndFullDelays) {
    TemporaryFolder folder;
    ASSERT_FALSE(folder.path.empty());
    SandboxServer server({0, folder.path, {}, {}});
    server.start();
    std::string token;
    {
        auto client = clientFor(server);
        auto answer = client->Get("/api/token/get.htm?channel=ios&version=1.0");
        ASSERT_TRUE(answer);
        token = Value::parse(answer->body)["msg"].get<std::string>();
    }
    server.stop();
    ASSERT_NO_THROW(server.start());

    auto client = clientFor(server);
    auto count = client->Post("/api/claims/product/count.htm",
                              httplib::Params{{"token", token}, {"channel", "ios"}, {"version", "1.0"}});
    ASSERT_TRUE(count);
    EXPECT_EQ(Value::parse(count->body)["success"], 1) << count->body;

    // A delay injected after the restart runs its length instead of ending at once.
    auto injected =
        client->Post("/_control/next", Value{{"path", "claims/product/count.htm"}, {"delayMs", 3000}}.dump(),
                     "application/json");
    ASSERT_TRUE(injected);
    auto impatient = clientFor(server, 300);
    auto delayed = impatient->Post("/api/claims/product/count.htm",
                                   httplib::Params{{"token", token}, {"channel", "ios"}, {"version", "1.0"}});
    EXPECT_FALSE(delayed);
    EXPECT_EQ(delayed.error(), httplib::Error::Read);
    server.stop();
}

// A client keeps the authority it read when it started; the Sandbox started again on the same
// state folder (and port) must still be one it trusts. Unusable kept files are made anew.
TEST(SandboxServerTest, ARestartOnTheSameFolderKeepsTheAuthorityARunningClientTrusts) {
    TemporaryFolder folder;
    ASSERT_FALSE(folder.path.empty());
    const fs::path trusted = folder.path.parent_path() / (folder.path.filename().string() + "-trusted.pem");
    int port = 0;
    {
        SandboxServer server({0, folder.path, {}, {}});
        server.start();
        port = server.port();
        fs::copy_file(server.caFile(), trusted, fs::copy_options::overwrite_existing);
    }
    auto askWithOldAuthority = [&](int atPort) {
        httplib::SSLClient client("127.0.0.1", atPort);
        client.set_ca_cert_path(trusted.c_str());
        client.enable_server_certificate_verification(true);
        client.set_read_timeout(kAmpleReadTimeoutMs / 1000, 0);
        return bool(client.Get("/api/token/get.htm?channel=ios&version=1.0"));
    };
    {
        SandboxServer again({port, folder.path, {}, {}});
        again.start();
        EXPECT_TRUE(askWithOldAuthority(port));
    }
    // A server key that no longer matches its certificate: a new authority, and a server that starts.
    {
        std::ofstream(folder.path / "tls" / "server-key.pem", std::ios::trunc) << "broken";
        SandboxServer renewed({0, folder.path, {}, {}});
        ASSERT_NO_THROW(renewed.start());
        EXPECT_FALSE(askWithOldAuthority(renewed.port()));
        auto client = clientFor(renewed);
        EXPECT_TRUE(client->Get("/api/token/get.htm?channel=ios&version=1.0"));
    }
    fs::remove(trusted);
}

}  // namespace
