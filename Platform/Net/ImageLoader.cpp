#include "Platform/Net/ImageLoader.h"

#include <map>
#include <utility>
#include <vector>

#include "Platform/Foundation/ProcessSlot.h"
#include "Platform/Foundation/Sandbox.h"
#include "Platform/Net/HttpClient.h"
#include "Platform/Net/ImageDiskCache.h"
#include "Platform/Net/ImageMemoryCache.h"

namespace platform {

struct ImageLoader::State {
    explicit State(const Options& options)
        : memory(options.memoryLimitBytes), disk(options.diskFolder), timeout(options.timeout) {}

    ImageMemoryCache memory;
    ImageDiskCache disk;
    Duration timeout;
    // Callers waiting for each address being fetched.
    std::map<std::string, std::vector<Callback>> waiting;
};

ImageLoader::ImageLoader() : ImageLoader(Options{}) {}

ImageLoader::Options ImageLoader::standardOptions() {
    Options options;
    if (Sandbox::homeIfSet()) options.diskFolder = Sandbox::cachesDirectory() / "ImageCache";
    return options;
}

ImageLoader::ImageLoader(Options options) : state_(std::make_shared<State>(options)) {}

ImageLoader::~ImageLoader() = default;

std::shared_ptr<const std::string> ImageLoader::cachedImage(const std::string& url) {
    if (auto bytes = state_->memory.find(url)) return bytes;
    auto bytes = state_->disk.find(url);
    if (bytes) state_->memory.store(url, bytes);
    return bytes;
}

void ImageLoader::load(const std::string& url, Callback callback) {
    if (url.empty()) {
        if (callback) callback(nullptr);
        return;
    }
    if (auto bytes = cachedImage(url)) {
        if (callback) callback(std::move(bytes));
        return;
    }
    auto& waiters = state_->waiting[url];
    waiters.push_back(std::move(callback));
    if (waiters.size() > 1) return;  // already on its way

    std::weak_ptr<State> weakState = state_;
    HttpClient::shared().get(url, state_->timeout, [weakState, url](const HttpResponse& response) {
        auto state = weakState.lock();
        if (!state) return;
        std::shared_ptr<const std::string> bytes;
        if (response.answered() && response.status >= 200 && response.status < 300 &&
            !response.body.empty()) {
            bytes = std::make_shared<const std::string>(response.body);
            state->memory.store(url, bytes);
            state->disk.store(url, *bytes);
        }
        auto found = state->waiting.find(url);
        if (found == state->waiting.end()) return;
        const std::vector<Callback> callbacks = std::move(found->second);
        state->waiting.erase(found);
        for (const auto& callback : callbacks) {
            if (callback) callback(bytes);
        }
    });
}

void ImageLoader::clearMemory() {
    state_->memory.clear();
}

namespace {

detail::ProcessSlot<ImageLoader>& sharedSlot() {
    static detail::ProcessSlot<ImageLoader> slot;
    return slot;
}

}  // namespace

ImageLoader& ImageLoader::shared() {
    return *sharedPtr();
}

std::shared_ptr<ImageLoader> ImageLoader::sharedPtr() {
    return sharedSlot().get([] { return std::make_shared<ImageLoader>(standardOptions()); });
}

std::shared_ptr<ImageLoader> ImageLoader::install(std::shared_ptr<ImageLoader> loader) {
    return sharedSlot().exchange(std::move(loader));
}

}  // namespace platform
