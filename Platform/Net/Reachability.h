#pragma once

#include <optional>
#include <string>

#include "Platform/Foundation/Clock.h"

namespace platform {

// Whether the network looks usable, for the warning shown before requests. The probe counts
// the network as reachable when the machine has a route to the outside that does not go over
// loopback, or else when the configured server accepts a connection (the local Sandbox on a
// machine without any other network). Tests fix the answer with setOverride().
class Reachability {
public:
    // The override when one is set, else a fresh probe. Any thread; the probe may block for up
    // to a second when there is no route and a server address is set.
    static bool isReachable();

    // The server whose answer also counts; when none is set, the API base address of the
    // installed configuration (none either: the route alone).
    static void setServerAddress(std::string url);
    static std::string serverAddress();

    // Fixes what isReachable() answers; nothing: probe again.
    static void setOverride(std::optional<bool> reachable);
    static std::optional<bool> currentOverride();

    // The parts of the probe.
    static bool hasNonLoopbackRoute();
    static bool serverAnswers(const std::string& url, Duration timeout);
};

}  // namespace platform
