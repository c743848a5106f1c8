#include "App/SandboxAfresh.h"

#include <chrono>
#include <stdexcept>

#include "Platform/Foundation/Config.h"
#include "Platform/Net/HttpClient.h"
#include "Platform/Net/UrlParts.h"

void startSandboxAfresh(const platform::Config& config, platform::HttpClient& http) {
    const auto api = platform::parseUrl(config.apiBaseURL());
    // A URL that does not parse counts as a remote server and is left alone.
    if (!api || api->scheme != "https" || api->host != "127.0.0.1") return;
    const std::string reset = "https://" + api->authority() + "/_control/reset";
    const platform::HttpResponse answer = http.postBlocking(reset, {}, std::chrono::seconds(10));
    if (!answer.answered() || answer.status != 200)
        throw std::runtime_error("the Sandbox at " + api->authority() + " did not start afresh (" +
                                 (answer.answered() ? "HTTP " + std::to_string(answer.status)
                                                    : platform::httpErrorName(answer.error)) +
                                 "); is it running?");
}
