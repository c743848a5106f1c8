#include "Sandbox/src/RequestDeadline.h"

#include <sys/socket.h>
#include <unistd.h>

namespace sandbox {

using Clock = std::chrono::steady_clock;

struct RequestDeadline::Connection {
    RequestDeadline* owner = nullptr;
    int socket = -1;  // a duplicate: shutting it down cuts the connection, and it is never reused
    bool armed = true;
    Clock::time_point deadline;
};

namespace {

// How often the watcher looks; a cut comes at most this late.
constexpr std::chrono::milliseconds kTick{100};

// The connection on whose thread the caller runs.
thread_local RequestDeadline::Connection* currentConnection = nullptr;

int connectionIndex(CRYPTO_EX_free* onFree) {
    static const int index = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, onFree);
    return index;
}

int contextIndex() {
    static const int index = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
    return index;
}

}  // namespace

RequestDeadline::RequestDeadline(std::chrono::milliseconds limit) : limit_(limit) {
    watcher_ = std::thread([this] { watchLoop(); });
}

RequestDeadline::~RequestDeadline() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    watcher_.join();
    // Connections still open (none once the server has stopped) keep their own records; they
    // are freed with their TLS objects.
    std::lock_guard lock(mutex_);
    for (Connection* connection : connections_) connection->owner = nullptr;
}

void RequestDeadline::watch(SSL_CTX* context) {
    connectionIndex(&RequestDeadline::onTlsFree);
    SSL_CTX_set_ex_data(context, contextIndex(), this);
    SSL_CTX_set_info_callback(context, &RequestDeadline::onTlsEvent);
}

void RequestDeadline::onTlsEvent(const SSL* ssl, int where, int) {
    if ((where & SSL_CB_HANDSHAKE_START) == 0) return;
    const int index = connectionIndex(&RequestDeadline::onTlsFree);
    if (SSL_get_ex_data(ssl, index) != nullptr) return;  // a later handshake on the same connection
    auto* owner = static_cast<RequestDeadline*>(SSL_CTX_get_ex_data(SSL_get_SSL_CTX(ssl), contextIndex()));
    const int socket = SSL_get_fd(ssl);
    if (owner == nullptr || socket < 0) return;
    auto connection = std::make_unique<Connection>();
    connection->owner = owner;
    connection->socket = ::dup(socket);
    if (connection->socket < 0) return;
    connection->deadline = Clock::now() + owner->limit_;
    SSL_set_ex_data(const_cast<SSL*>(ssl), index, connection.get());
    currentConnection = connection.get();
    owner->add(connection.release());
}

void RequestDeadline::onTlsFree(void*, void* data, CRYPTO_EX_DATA*, int, long, void*) {
    auto* connection = static_cast<Connection*>(data);
    if (connection == nullptr) return;
    if (connection->owner) connection->owner->remove(connection);
    if (currentConnection == connection) currentConnection = nullptr;
    ::close(connection->socket);
    delete connection;
}

void RequestDeadline::requestRead() {
    if (Connection* connection = currentConnection; connection && connection->owner)
        connection->owner->rearm(connection, false);
}

void RequestDeadline::answerWritten() {
    if (Connection* connection = currentConnection; connection && connection->owner)
        connection->owner->rearm(connection, true);
}

void RequestDeadline::add(Connection* connection) {
    std::lock_guard lock(mutex_);
    connections_.insert(connection);
}

void RequestDeadline::remove(Connection* connection) {
    std::lock_guard lock(mutex_);
    connections_.erase(connection);
}

void RequestDeadline::rearm(Connection* connection, bool armed) {
    std::lock_guard lock(mutex_);
    connection->armed = armed;
    connection->deadline = Clock::now() + limit_;
}

void RequestDeadline::watchLoop() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        wake_.wait_for(lock, kTick, [&] { return stopping_; });
        const auto now = Clock::now();
        for (Connection* connection : connections_) {
            if (!connection->armed || connection->deadline > now) continue;
            // The thread reading from it sees the end of the stream and closes the connection.
            ::shutdown(connection->socket, SHUT_RDWR);
            connection->armed = false;
        }
    }
}

}  // namespace sandbox
