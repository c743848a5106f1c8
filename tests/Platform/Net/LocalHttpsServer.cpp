#include "LocalHttpsServer.h"

#include <unistd.h>

#include <atomic>

#include "Sandbox/src/ListeningPort.h"

namespace nettest {

TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("net-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void Gate::open() {
    {
        std::lock_guard lock(mutex_);
        open_ = true;
    }
    condition_.notify_all();
}

bool Gate::wait(std::chrono::milliseconds cap) {
    std::unique_lock lock(mutex_);
    entered_ = true;
    return condition_.wait_for(lock, cap, [this] { return open_; });
}

bool Gate::entered() const {
    std::lock_guard lock(mutex_);
    return entered_;
}

LocalHttpsServer::LocalHttpsServer(const sandbox::Certificates& certificates, std::string host)
    : host_(std::move(host)) {
    const auto files = certificates.writeTo(folder_.path());
    server_ = std::make_unique<httplib::SSLServer>(files.serverCertificate.c_str(), files.serverKey.c_str());
    server_->set_keep_alive_max_count(1000);
    // A busy machine (and a sanitized build) may take a client seconds over its handshake and its
    // request: the usual 5 s wait would drop the connection under it.
    server_->set_read_timeout(30, 0);
    // Without it small answers wait for a delayed acknowledgement (40 ms each).
    server_->set_tcp_nodelay(true);
}

bool LocalHttpsServer::start() {
    port_ = sandbox::bindListeningPort(*server_, host_);
    if (port_ <= 0) return false;
    // The socket already listens; connections made before the thread runs wait in the backlog.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    return true;
}

LocalHttpsServer::~LocalHttpsServer() {
    if (thread_.joinable()) {
        // stop() only takes once the accept loop runs.
        while (!server_->is_running()) std::this_thread::yield();
        server_->stop();
        thread_.join();
    }
}

std::string LocalHttpsServer::url(std::string_view path) const {
    return "https://" + host_ + ":" + std::to_string(port_) + std::string(path);
}

}  // namespace nettest
