#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include <httplib.h>

#include "Sandbox/src/Certificates.h"

namespace nettest {

// A folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A handler waits at the gate until the test opens it (or a generous cap passes, so a failing
// test can never hang the server's shutdown).
class Gate {
public:
    void open();
    // True when opened, false when the cap passed.
    bool wait(std::chrono::milliseconds cap = std::chrono::seconds(30));
    bool entered() const;

private:
    mutable std::mutex mutex_;
    std::condition_variable condition_;
    bool open_ = false;
    bool entered_ = false;
};

// An HTTPS server on a free loopback port with a certificate from `certificates`. Add
// handlers with server() before start(). Shutting down waits (up to 5 s) for connections that
// clients still keep open, so let clients go before their server.
class LocalHttpsServer {
public:
    explicit LocalHttpsServer(const sandbox::Certificates& certificates, std::string host = "127.0.0.1");
    ~LocalHttpsServer();
    LocalHttpsServer(const LocalHttpsServer&) = delete;
    LocalHttpsServer& operator=(const LocalHttpsServer&) = delete;

    httplib::Server& server() { return *server_; }
    // The TLS context its connections are made with, for a test to change their handshake.
    SSL_CTX* tlsContext() const { return server_->ssl_context(); }
    // False when the address cannot be bound.
    bool start();
    int port() const { return port_; }
    std::string url(std::string_view path) const;

private:
    TempFolder folder_;
    std::string host_;
    std::unique_ptr<httplib::SSLServer> server_;
    std::thread thread_;
    int port_ = -1;
};

}  // namespace nettest
