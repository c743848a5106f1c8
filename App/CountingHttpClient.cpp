#include "App/CountingHttpClient.h"

namespace {

// One request in flight: it stops counting when its answer has been handled, or when its
// completion is dropped undelivered (the main loop gone).
class Pending {
public:
    explicit Pending(std::shared_ptr<std::atomic<int>> count) : count_(std::move(count)) { ++*count_; }
    ~Pending() { close(); }
    Pending(const Pending&) = delete;
    Pending& operator=(const Pending&) = delete;
    void close() {
        if (open_.exchange(false)) --*count_;
    }

private:
    std::shared_ptr<std::atomic<int>> count_;
    std::atomic<bool> open_{true};
};

}  // namespace

void CountingHttpClient::send(platform::HttpRequest request, Completion completion) {
    auto pending = std::make_shared<Pending>(inFlight_);
    inner_->send(std::move(request),
                 [pending, completion = std::move(completion)](const platform::HttpResponse& response) {
                     if (completion) completion(response);
                     pending->close();
                 });
}
