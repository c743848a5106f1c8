/*
 * Gives HttpClient its convenience calls, each building an HttpRequest with HttpRequest::post or
 * HttpRequest::get and handing it to the virtual send or sendBlocking. It also keeps the
 * process-wide client in one slot that install can replace.
 */
#include "Platform/Net/HttpClient.h"

#include <utility>

#include "Platform/Foundation/Config.h"
#include "Platform/Foundation/ProcessSlot.h"
#include "Platform/Net/CurlHttpClient.h"

namespace platform {

namespace {

detail::ProcessSlot<HttpClient>& sharedHttpClientSlot() {
    static detail::ProcessSlot<HttpClient> slot;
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
    // The client is built from the configuration current when this factory runs. With none
    // installed, the options keep their default CA file.
    return sharedHttpClientSlot().get([] {
        CurlHttpClient::Options options;
        if (auto config = Config::currentShared()) options.caFile = config->caFile();
        return std::make_shared<CurlHttpClient>(std::move(options));
    });
}

std::shared_ptr<HttpClient> HttpClient::install(std::shared_ptr<HttpClient> client) {
    // Hands back whatever the slot held before, so a caller can put it back later.
    return sharedHttpClientSlot().exchange(std::move(client));
}

}  // namespace platform
