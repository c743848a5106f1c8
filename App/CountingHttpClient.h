#pragma once

#include <atomic>
#include <memory>

#include "Platform/Net/HttpClient.h"

// Passes every request to the real client and counts the asynchronous ones whose answer has
// not reached the main run loop yet, so that the tour can wait until the app is idle.
class CountingHttpClient final : public platform::HttpClient {
public:
    explicit CountingHttpClient(std::shared_ptr<platform::HttpClient> inner) : inner_(std::move(inner)) {}

    void send(platform::HttpRequest request, Completion completion) override;
    platform::HttpResponse sendBlocking(const platform::HttpRequest& request) override {
        return inner_->sendBlocking(request);
    }

    int inFlight() const { return *inFlight_; }

private:
    std::shared_ptr<platform::HttpClient> inner_;
    std::shared_ptr<std::atomic<int>> inFlight_ = std::make_shared<std::atomic<int>>(0);
};
