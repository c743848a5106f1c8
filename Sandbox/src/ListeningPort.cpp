#include "Sandbox/src/ListeningPort.h"

#include <sys/socket.h>

namespace sandbox {

int bindListeningPort(httplib::Server& server, const std::string& host, int port) {
    // The library tries the host's addresses in turn and keeps the first socket that binds,
    // so the last one seen here is the one it listens on.
    socket_t listening = INVALID_SOCKET;
    server.set_socket_options([&listening](socket_t socket) {
        // Address reuse only: the library's default port sharing would let a second server
        // bind a port that one already serves and take half of its connections.
        int yes = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listening = socket;
    });
    const int bound =
        port == 0 ? server.bind_to_any_port(host) : (server.bind_to_port(host, port) ? port : -1);
    // Listening again on a listening socket only changes its backlog.
    if (bound > 0 && listening != INVALID_SOCKET) ::listen(listening, SOMAXCONN);
    return bound;
}

}  // namespace sandbox
