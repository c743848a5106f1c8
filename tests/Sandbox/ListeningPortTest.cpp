/*
 * Checks two things about sandbox::bindListeningPort on 127.0.0.1. First, 40 non-blocking connects
 * must all complete their handshake while nothing accepts yet. Second, binding a port that another
 * server still holds must return -1. The helpers start a connect, poll it for writability, and
 * read SO_ERROR to tell a finished handshake from a failed one.
 */
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>

#include "Sandbox/src/ListeningPort.h"

namespace {

// Starts a non-blocking connection to the loopback port; the handshake completes only while the
// listening socket's queue has room for it.
int startConnecting(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    return fd;
}

// True only when poll reports the one descriptor writable within millis and SO_ERROR is zero. A
// timeout or a refused connection gives false.
bool connectedWithin(int fd, int millis) {
    pollfd entry{fd, POLLOUT, 0};
    if (::poll(&entry, 1, millis) != 1) return false;
    int error = 0;
    socklen_t size = sizeof error;
    ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size);
    return error == 0;
}

}  // namespace

TEST(ListeningPortTest, ABurstOfConnectionsWaitsForTheAcceptingThreadInsteadOfBeingDropped) {
    httplib::Server server;
    const int port = sandbox::bindListeningPort(server, "127.0.0.1");
    ASSERT_GT(port, 0);
    // Nothing accepts yet: every connection must find room in the queue.
    constexpr int kBurst = 40;
    std::vector<int> sockets;
    for (int i = 0; i < kBurst; ++i) sockets.push_back(startConnecting(port));
    int connected = 0;
    // The waits run one after another, each up to 500 ms, but a socket that already connected
    // returns at once.
    for (const int fd : sockets) connected += connectedWithin(fd, 500) ? 1 : 0;
    // Closed before the check, so the sockets are released whatever the count.
    for (const int fd : sockets) ::close(fd);
    EXPECT_EQ(connected, kBurst);
}

TEST(ListeningPortTest, ABusyPortIsRefused) {
    httplib::Server first;
    const int port = sandbox::bindListeningPort(first, "127.0.0.1");
    ASSERT_GT(port, 0);
    httplib::Server second;
    EXPECT_EQ(sandbox::bindListeningPort(second, "127.0.0.1", port), -1);
}
