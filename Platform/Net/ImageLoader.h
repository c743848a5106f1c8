#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "Platform/Foundation/Clock.h"
#include "Platform/Net/HttpMessages.h"

namespace platform {

// Fetches remote images through HttpClient::shared() and keeps them in a memory cache and a
// disk cache. The image view shows its placeholder until the bytes arrive. Main RunLoop only.
class ImageLoader {
public:
    // The image's bytes, or null when it could not be loaded (the placeholder stays).
    using Callback = std::function<void(std::shared_ptr<const std::string> bytes)>;

    struct Options {
        // Disk cache folder (under Library/Caches); empty: memory only.
        std::filesystem::path diskFolder;
        size_t memoryLimitBytes = 32u << 20;
        Duration timeout = HttpRequest::kDefaultTimeout;
    };

    ImageLoader();
    explicit ImageLoader(Options options);
    // Disk cache in "ImageCache" under the sandbox's Library/Caches (memory only while no
    // sandbox home is set).
    static Options standardOptions();
    ~ImageLoader();
    ImageLoader(const ImageLoader&) = delete;
    ImageLoader& operator=(const ImageLoader&) = delete;

    // From memory or disk the callback runs before load() returns; otherwise the image is
    // fetched (once for all callers waiting for the same address) and the callback runs on
    // the main RunLoop. A fetch still unanswered well past its timeout counts as lost (its
    // client was replaced or gone): the next load fetches again for everyone waiting. Only a 2xx answer with
    // bytes counts; failures are not cached, so the next load asks again. An empty address calls back with
    // null at once.
    void load(const std::string& url, Callback callback);
    // The bytes from memory or disk, without fetching.
    std::shared_ptr<const std::string> cachedImage(const std::string& url);
    void clearMemory();

    // The process-wide loader, made with standardOptions() on first use; tests get a fresh one.
    static ImageLoader& shared();
    static std::shared_ptr<ImageLoader> sharedPtr();
    // Returns the loader installed before (null when none was made yet).
    static std::shared_ptr<ImageLoader> install(std::shared_ptr<ImageLoader> loader);

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace platform
