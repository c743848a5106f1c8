#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/DispatchQueue.h"

namespace platform {

// Whether the network looks usable, for the warning shown before requests. The probe counts
// the network as reachable when the machine has a route to the outside that does not go over
// loopback, or else when the configured server accepts a connection (the local Sandbox on a
// machine without any other network). Tests fix the answer with setOverride().
class Reachability {
public:
    // The override when one is set, else the probe: the route, checked now, or else the
    // server's answer as last known (serverAnsweredLately()). Any thread; never waits for the
    // network.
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
    // Whether the server answered when last asked. Asking may wait on name lookup and a
    // connection, so it happens on the probe queue, again once the answer is a few seconds
    // old; until the first answer for an address comes, the server counts as answering.
    static bool serverAnsweredLately(const std::string& url);
    // Where the server is asked: a worker thread of its own unless a test installs another
    // queue (PlatformTestScope installs its manual background queue). Forgets what was known
    // and returns the queue before (null when none was made yet).
    static std::shared_ptr<DispatchQueue> installProbeQueue(std::shared_ptr<DispatchQueue> queue);
};

}  // namespace platform
