#pragma once

#include <string>

#include <httplib.h>

namespace sandbox {

// Binds `server` to `host` (`port` 0: any free port; a port another server holds is refused)
// with a listen backlog deep enough for a burst of simultaneous connections, and returns the
// port, or -1 when it cannot bind.
// cpp-httplib as the system ships it was built to listen with a backlog of five; a burst beyond
// that, while its accepting thread is behind (a loaded or sanitized build), has its connections
// dropped and reset before they are ever served.
int bindListeningPort(httplib::Server& server, const std::string& host, int port = 0);

}  // namespace sandbox
