#include "support/LiveSandbox.h"

#include <algorithm>
#include <atomic>
#include <memory>

#include "Classes/net/NetConnection.h"
#include "Classes/session/SessionKeys.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/Config.h"
#include "Platform/Foundation/DayHeldClock.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/Net/CurlHttpClient.h"

namespace testsupport {

namespace {

// The real client, with each request's own time counted from the moment it went out: the app's
// time-outs still end a late answer, while the connection and handshake before it, which a busy
// machine (and a sanitized build) may make take seconds, have the pump's cap instead. It counts
// the requests whose answer (or failure) has not reached the screen yet.
class FromSendingClient final : public platform::HttpClient {
public:
    explicit FromSendingClient(std::shared_ptr<platform::HttpClient> inner) : inner_(std::move(inner)) {}

    void send(platform::HttpRequest request, Completion completion) override {
        ++*inFlight_;
        inner_->send(fromSending(std::move(request)),
                     [inFlight = inFlight_,
                      completion = std::move(completion)](const platform::HttpResponse& response) {
                         --*inFlight;
                         if (completion) completion(response);
                     });
    }
    platform::HttpResponse sendBlocking(const platform::HttpRequest& request) override {
        return inner_->sendBlocking(fromSending(request));
    }

    int inFlight() const { return *inFlight_; }

private:
    static platform::HttpRequest fromSending(platform::HttpRequest request) {
        if (!request.answerTimeout) request.answerTimeout = request.timeout;
        request.timeout = std::max<platform::Duration>(request.timeout, LiveSandbox::kPumpCap);
        return request;
    }

    std::shared_ptr<platform::HttpClient> inner_;
    // Shared with the completions, which may come after this client is replaced.
    std::shared_ptr<std::atomic<int>> inFlight_ = std::make_shared<std::atomic<int>>(0);
};

}  // namespace

LiveSandbox::LiveSandbox(sandbox::TestServer::Options options) {
    const auto clock = std::make_shared<platform::DayHeldClock>();
    platform::Clock::install(clock);
    if (!options.clock) options.clock = clock;
    server_ = std::make_unique<sandbox::TestServer>(std::move(options));
    platform::Config::install(std::make_shared<platform::Config>(server_->config()));
    useClient(server_->caFile());
}

LiveSandbox::~LiveSandbox() {
    platform::HttpClient::install(nullptr);
    server_.reset();
}

void LiveSandbox::useClient(const std::filesystem::path& caFile) {
    // The Sandbox's authority stands in for the system store, whose hundred-odd authorities a
    // sanitized build takes a noticeable time to read for each new client: on a busy machine
    // long enough for the server to give up on the handshake waiting behind it.
    const platform::CurlHttpClient::Options options{caFile, caFile};
    platform::HttpClient::install(
        std::make_shared<FromSendingClient>(std::make_shared<platform::CurlHttpClient>(options)));
}

void LiveSandbox::stopServer() {
    platform::HttpClient::install(nullptr);
    server_->stop();
    useClient(server_->caFile());
}

bool LiveSandbox::pumpUntil(const std::function<bool()>& done) {
    using namespace std::chrono_literals;
    const auto end = std::chrono::steady_clock::now() + kPumpCap;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        platform::RunLoop::main().runFor(2ms);
    }
    return true;
}

bool LiveSandbox::settle() {
    return settle(0);
}

bool LiveSandbox::settle(int held) {
    const bool quiet = pumpUntil([held] {
        const auto* client = dynamic_cast<const FromSendingClient*>(&platform::HttpClient::shared());
        return !client || client->inFlight() <= held;
    });
    platform::RunLoop::main().runUntilIdle();
    return quiet;
}

bool LiveSandbox::fetchDefaultToken() {
    // Shared with the callback, which may still come after a wait that gave up.
    const auto answered = std::make_shared<bool>(false);
    NetConnection::getTokenCallback([answered](const Reply&) { *answered = true; });
    return pumpUntil([answered] { return *answered; }) &&
           platform::isTrueString(platform::UserDefaults::standard().stringForKey(SessionKey::defauleToken));
}

}  // namespace testsupport
