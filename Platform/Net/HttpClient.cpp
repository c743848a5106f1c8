#include "Platform/Net/HttpClient.h"

#include <mutex>
#include <utility>

#include "Platform/Foundation/Config.h"
#include "Platform/Net/CurlHttpClient.h"

namespace platform {

namespace {

struct SharedClientSlot {
    std::mutex mutex;
    std::shared_ptr<HttpClient> client;
};

SharedClientSlot& sharedSlot() {
    static SharedClientSlot slot;
    return slot;
}

}  // namespace

void HttpClient::post(std::string url, FormFields fields, Duration timeout, Completion completion) {
    send(HttpRequest::post(std::move(url), std::move(fields), timeout), std::move(completion));
}

void HttpClient::get(std::string url, Duration timeout, Completion completion) {
    send(HttpRequest::get(std::move(url), timeout), std::move(completion));
}

HttpResponse HttpClient::postBlocking(std::string url, FormFields fields, Duration timeout) {
    return sendBlocking(HttpRequest::post(std::move(url), std::move(fields), timeout));
}

HttpResponse HttpClient::getBlocking(std::string url, Duration timeout) {
    return sendBlocking(HttpRequest::get(std::move(url), timeout));
}

HttpClient& HttpClient::shared() {
    return *sharedPtr();
}

std::shared_ptr<HttpClient> HttpClient::sharedPtr() {
    auto& slot = sharedSlot();
    std::lock_guard lock(slot.mutex);
    if (!slot.client) {
        CurlHttpClient::Options options;
        if (auto config = Config::currentShared()) options.caFile = config->caFile();
        slot.client = std::make_shared<CurlHttpClient>(std::move(options));
    }
    return slot.client;
}

std::shared_ptr<HttpClient> HttpClient::install(std::shared_ptr<HttpClient> client) {
    auto& slot = sharedSlot();
    std::lock_guard lock(slot.mutex);
    return std::exchange(slot.client, std::move(client));
}

}  // namespace platform
