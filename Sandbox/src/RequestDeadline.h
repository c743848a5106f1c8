#pragma once

#include <openssl/ssl.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

namespace sandbox {

// A deadline for reading a whole request, TLS handshake included. The HTTP library's read
// time-out counts from the last byte received, so a client that sends a header byte every few
// seconds would hold one of the server's threads for as long as it likes, and a few such
// clients would hold them all. Here each connection is watched from its TLS handshake: when a
// request has not been read whole within `limit`, its connection is shut down and the thread
// is free again. The clock stops while a request is handled and starts afresh for the next
// request on the same connection.
//
// The library runs each connection on one thread from handshake to close, so the connection
// of the calling thread is the one meant by requestRead() and answerWritten().
class RequestDeadline {
public:
    explicit RequestDeadline(std::chrono::milliseconds limit);
    ~RequestDeadline();
    RequestDeadline(const RequestDeadline&) = delete;
    RequestDeadline& operator=(const RequestDeadline&) = delete;

    // Watches every connection that the TLS context accepts from now on.
    void watch(SSL_CTX* context);
    // The request of the calling thread's connection has been read whole: its clock stops.
    static void requestRead();
    // An answer was written: the connection's next request gets the whole limit again.
    static void answerWritten();

    struct Connection;

private:
    static void onTlsEvent(const SSL* ssl, int where, int result);
    static void onTlsFree(void* parent, void* data, CRYPTO_EX_DATA* all, int index, long argl, void* argp);
    void add(Connection* connection);
    void remove(Connection* connection);
    void rearm(Connection* connection, bool armed);
    void watchLoop();

    const std::chrono::milliseconds limit_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::set<Connection*> connections_;
    std::thread watcher_;
};

}  // namespace sandbox
