/*
 * Loads images: cachedImage() checks the memory cache, then the disk cache, and copies a disk hit
 * into memory. On a miss, load() makes one HTTP GET per address and queues every caller that asks
 * for that address meanwhile. The caches and the table of fetches live in a State held by
 * shared_ptr. Each fetch's completion holds only a weak_ptr to it, so an answer that arrives after
 * the loader is destroyed does nothing. Each fetch carries an id, and only the fetch whose id is
 * still recorded for its address calls the waiting callers back.
 */
#include "Platform/Net/ImageLoader.h"

#include <chrono>
#include <cstdint>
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
    // A fetch whose answer never comes (the HTTP client replaced or gone, the main loop gone)
    // would keep its callers waiting for good; past the timeout and this margin a load fetches
    // again, for everyone waiting.
    static constexpr Duration kLostFetchMargin = std::chrono::seconds(5);

    // id 0 means no fetch has started for this entry; ids come from ++lastFetchId, so the first is
    // 1.
    struct Fetch {
        uint64_t id = 0;
        Duration startedAt{};
        std::vector<Callback> callers;
    };
    // The fetch under way for each address, with the callers waiting for it.
    std::map<std::string, Fetch> waiting;
    uint64_t lastFetchId = 0;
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
    const Duration now = Clock::current().monotonicNow();
    auto& fetch = state_->waiting[url];
    fetch.callers.push_back(std::move(callback));
    // E.g. with a 10 s timeout, a fetch started at 0 s counts as under way until 15 s. A load at
    // 16 s gives the entry a new id and fetches again, keeping the callers already queued.
    const bool underWay = fetch.id != 0 && now - fetch.startedAt < state_->timeout + State::kLostFetchMargin;
    if (underWay) return;
    fetch.id = ++state_->lastFetchId;
    fetch.startedAt = now;

    std::weak_ptr<State> weakState = state_;
    const uint64_t id = fetch.id;
    HttpClient::shared().get(url, state_->timeout, [weakState, url, id](const HttpResponse& response) {
        auto state = weakState.lock();
        if (!state) return;
        std::shared_ptr<const std::string> bytes;
        if (response.answered() && response.status >= 200 && response.status < 300 &&
            !response.body.empty()) {
            // A successful answer fills both caches even when its fetch was given up for lost.
            bytes = std::make_shared<const std::string>(response.body);
            state->memory.store(url, bytes);
            state->disk.store(url, *bytes);
        }
        // A fetch given up for lost answers no one: its callers wait for the one that followed.
        auto found = state->waiting.find(url);
        if (found == state->waiting.end() || found->second.id != id) return;
        // The callers are moved out and the entry erased before any callback runs, so a callback
        // that calls load() for the same address starts a new fetch instead of joining this
        // finished one.
        const std::vector<Callback> callbacks = std::move(found->second.callers);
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

detail::ProcessSlot<ImageLoader>& sharedImageLoaderSlot() {
    static detail::ProcessSlot<ImageLoader> slot;
    return slot;
}

}  // namespace

ImageLoader& ImageLoader::shared() {
    return *sharedPtr();
}

std::shared_ptr<ImageLoader> ImageLoader::sharedPtr() {
    return sharedImageLoaderSlot().get([] { return std::make_shared<ImageLoader>(standardOptions()); });
}

std::shared_ptr<ImageLoader> ImageLoader::install(std::shared_ptr<ImageLoader> loader) {
    return sharedImageLoaderSlot().exchange(std::move(loader));
}

}  // namespace platform
