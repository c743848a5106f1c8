/*
 * Answers isReachable() from a process-wide slot guarded by one mutex: a test override first, then
 * a UDP route check on the calling thread, then the last known result of a TCP connect to the
 * configured server. The connect runs on a probe queue, made on first need, because name lookup
 * and connecting can block. Callers read the cached answer, and at most one probe is queued at a
 * time. A generation counter goes up whenever the known answer is reset, so a probe that finishes
 * late can see that its result no longer applies and drop it.
 */
#include "Platform/Net/Reachability.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <utility>

#include <curl/curl.h>

#include "Platform/Foundation/Config.h"

namespace platform {

namespace {

// How long an answer from the server stands before it is asked again, and how long one
// connection attempt may take.
constexpr Duration kAnswerKeptFor = std::chrono::seconds(5);
constexpr Duration kConnectTimeout = std::chrono::seconds(1);

struct ServerAnswer {
    std::string url;
    // Empty until the first probe for url finishes; callers get true meanwhile.
    std::optional<bool> answered;
    Duration answeredAt{};
    // True while a probe is queued or running, so further calls do not queue another.
    bool asking = false;
};

struct ReachabilitySlot {
    std::mutex mutex;
    std::optional<bool> override;
    std::string serverUrl;
    ServerAnswer server;
    // Moves on whenever what was known is forgotten, so an answer asked for before is dropped.
    uint64_t generation = 0;
    std::shared_ptr<DispatchQueue> probeQueue;
};

// Never destroyed: the probe's worker may still be asking while the process exits.
ReachabilitySlot& reachabilitySlot() {
    static auto* instance = new ReachabilitySlot;
    return *instance;
}

// Owns a descriptor and closes it when it leaves scope, which covers each early return in the
// probes.
class Socket {
public:
    Socket(int family, int type) : fd_(::socket(family, type | SOCK_CLOEXEC, 0)) {}
    ~Socket() {
        if (fd_ >= 0) ::close(fd_);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// A UDP "connect" only asks the kernel for a route and sends nothing. The addresses are the
// documentation ranges, which go wherever the default route goes.
bool routeOutsideLoopback(int family) {
    Socket socket(family, SOCK_DGRAM);
    if (socket.fd() < 0) return false;
    sockaddr_storage target{};
    socklen_t length = 0;
    if (family == AF_INET) {
        auto* v4 = reinterpret_cast<sockaddr_in*>(&target);
        v4->sin_family = AF_INET;
        v4->sin_port = htons(53);
        ::inet_pton(AF_INET, "192.0.2.1", &v4->sin_addr);
        length = sizeof(sockaddr_in);
    } else {
        auto* v6 = reinterpret_cast<sockaddr_in6*>(&target);
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(53);
        ::inet_pton(AF_INET6, "2001:db8::1", &v6->sin6_addr);
        length = sizeof(sockaddr_in6);
    }
    if (::connect(socket.fd(), reinterpret_cast<sockaddr*>(&target), length) != 0) return false;
    sockaddr_storage local{};
    socklen_t localLength = sizeof(local);
    if (::getsockname(socket.fd(), reinterpret_cast<sockaddr*>(&local), &localLength) != 0) return false;
    if (family == AF_INET) {
        const auto address = ntohl(reinterpret_cast<sockaddr_in*>(&local)->sin_addr.s_addr);
        return address != INADDR_ANY && (address >> 24) != 127;
    }
    const auto& address = reinterpret_cast<sockaddr_in6*>(&local)->sin6_addr;
    return !IN6_IS_ADDR_UNSPECIFIED(&address) && !IN6_IS_ADDR_LOOPBACK(&address);
}

struct HostAndPort {
    std::string host;
    std::string port;
};

std::optional<HostAndPort> hostAndPort(const std::string& url) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    char* host = nullptr;
    char* port = nullptr;
    if (curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) return std::nullopt;
    std::unique_ptr<char, decltype(&curl_free)> hostText(host, &curl_free);
    if (curl_url_get(parsed.get(), CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) != CURLUE_OK)
        return std::nullopt;
    std::unique_ptr<char, decltype(&curl_free)> portText(port, &curl_free);
    std::string name = hostText.get();
    // An IPv6 literal comes bracketed.
    if (name.size() > 2 && name.front() == '[' && name.back() == ']') name = name.substr(1, name.size() - 2);
    return HostAndPort{name, portText.get()};
}

bool connects(const addrinfo& address, int timeoutMs) {
    Socket socket(address.ai_family, SOCK_STREAM);
    if (socket.fd() < 0) return false;
    ::fcntl(socket.fd(), F_SETFL, ::fcntl(socket.fd(), F_GETFL) | O_NONBLOCK);
    // The socket was made non-blocking, so connect() returns at once and poll() bounds the wait by
    // timeoutMs.
    if (::connect(socket.fd(), address.ai_addr, address.ai_addrlen) == 0) return true;
    if (errno != EINPROGRESS) return false;
    pollfd waiting{socket.fd(), POLLOUT, 0};
    // A poll result of 0 means the timeout passed before the connection completed.
    if (::poll(&waiting, 1, timeoutMs) != 1) return false;
    int error = 0;
    socklen_t length = sizeof(error);
    // Once poll reports the socket writable, SO_ERROR holds the outcome of the connect; zero means
    // it succeeded.
    return ::getsockopt(socket.fd(), SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
}

}  // namespace

bool Reachability::hasNonLoopbackRoute() {
    return routeOutsideLoopback(AF_INET) || routeOutsideLoopback(AF_INET6);
}

bool Reachability::serverAnswers(const std::string& url, Duration timeout) {
    const auto target = hostAndPort(url);
    if (!target) return false;
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(target->host.c_str(), target->port.c_str(), &hints, &found) != 0) return false;
    std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, &freeaddrinfo);
    const int timeoutMs = int(std::chrono::duration_cast<std::chrono::milliseconds>(timeout).count());
    // Addresses are tried in getaddrinfo's order, each with the full timeout, so three unreachable
    // addresses can take three times timeoutMs.
    for (const addrinfo* address = addresses.get(); address != nullptr; address = address->ai_next) {
        if (connects(*address, timeoutMs)) return true;
    }
    return false;
}

bool Reachability::isReachable() {
    std::string server;
    {
        auto& state = reachabilitySlot();
        std::lock_guard lock(state.mutex);
        if (state.override) return *state.override;
        server = state.serverUrl;
    }
    if (server.empty()) {
        if (auto config = Config::currentShared()) server = config->apiBaseURL();
    }
    // The lock was released before the route check and serverAnsweredLately(); both take time, and
    // the latter locks the same mutex again.
    if (hasNonLoopbackRoute()) return true;
    return !server.empty() && serverAnsweredLately(server);
}

bool Reachability::serverAnsweredLately(const std::string& url) {
    const Duration now = Clock::current().monotonicNow();
    std::shared_ptr<DispatchQueue> queue;
    uint64_t generation = 0;
    bool answer = true;
    {
        auto& state = reachabilitySlot();
        std::lock_guard lock(state.mutex);
        auto& known = state.server;
        // A different address discards what was known and bumps the generation, so a probe still
        // out for the old address is ignored.
        if (known.url != url) {
            known = ServerAnswer{};
            known.url = url;
            ++state.generation;
        }
        answer = known.answered.value_or(true);
        // E.g. an answer of false at 10 s is returned without probing until 15 s; a call at 16 s
        // still returns false but queues a new probe.
        const bool fresh = known.answered && now - known.answeredAt < kAnswerKeptFor;
        if (fresh || known.asking) return answer;
        known.asking = true;
        if (!state.probeQueue) state.probeQueue = DispatchQueue::makeThreaded("reachability");
        queue = state.probeQueue;
        generation = state.generation;
    }
    // url and generation are captured by value; the slot is looked up again inside, since it
    // outlives every caller.
    queue->async([url, generation] {
        const bool answered = serverAnswers(url, kConnectTimeout);
        const Duration at = Clock::current().monotonicNow();
        auto& state = reachabilitySlot();
        std::lock_guard lock(state.mutex);
        // If a reset happened in between, this result is not recorded; the reset has already
        // cleared asking.
        if (state.generation != generation) return;
        state.server.answered = answered;
        state.server.answeredAt = at;
        state.server.asking = false;
    });
    return answer;
}

std::shared_ptr<DispatchQueue> Reachability::installProbeQueue(std::shared_ptr<DispatchQueue> queue) {
    auto& state = reachabilitySlot();
    std::lock_guard lock(state.mutex);
    // Bumping the generation stops a probe already running on the old queue from writing its
    // result.
    state.server = ServerAnswer{};
    ++state.generation;
    return std::exchange(state.probeQueue, std::move(queue));
}

void Reachability::setServerAddress(std::string url) {
    auto& state = reachabilitySlot();
    std::lock_guard lock(state.mutex);
    state.serverUrl = std::move(url);
}

std::string Reachability::serverAddress() {
    auto& state = reachabilitySlot();
    std::lock_guard lock(state.mutex);
    return state.serverUrl;
}

void Reachability::setOverride(std::optional<bool> reachable) {
    auto& state = reachabilitySlot();
    std::lock_guard lock(state.mutex);
    state.override = reachable;
}

std::optional<bool> Reachability::currentOverride() {
    auto& state = reachabilitySlot();
    std::lock_guard lock(state.mutex);
    return state.override;
}

}  // namespace platform
