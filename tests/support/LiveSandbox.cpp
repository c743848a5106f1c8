#include "support/LiveSandbox.h"

#include <memory>

#include "Classes/net/NetConnection.h"
#include "Classes/session/SessionKeys.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/Config.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/Net/CurlHttpClient.h"

namespace testsupport {

LiveSandbox::LiveSandbox() {
    platform::Clock::install(std::make_shared<platform::RealClock>());
    server_ = std::make_unique<sandbox::TestServer>();
    platform::Config::install(std::make_shared<platform::Config>(server_->config()));
    useClient(server_->caFile());
}

LiveSandbox::~LiveSandbox() {
    platform::HttpClient::install(nullptr);
    server_.reset();
}

void LiveSandbox::useClient(const std::filesystem::path& caFile) {
    platform::HttpClient::install(
        std::make_shared<platform::CurlHttpClient>(platform::CurlHttpClient::Options{caFile, {}}));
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

bool LiveSandbox::fetchDefaultToken() {
    // Shared with the callback, which may still come after a wait that gave up.
    const auto answered = std::make_shared<bool>(false);
    NetConnection::getTokenCallback([answered](const Reply&) { *answered = true; });
    return pumpUntil([answered] { return *answered; }) &&
           platform::isTrueString(platform::UserDefaults::standard().stringForKey(SessionKey::defauleToken));
}

}  // namespace testsupport
