#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace platform {

// Image bytes by address in one owner-only folder (under Library/Caches), one file per address named by
// the address's SHA-256. Files are replaced atomically, so a crash never leaves half an image.
// An empty folder makes a cache that keeps nothing.
class ImageDiskCache {
public:
    explicit ImageDiskCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::shared_ptr<const std::string> find(const std::string& url) const;
    // False when the file could not be written (the image still shows; it is fetched again
    // next time).
    bool store(const std::string& url, const std::string& bytes) const;

    std::filesystem::path pathFor(const std::string& url) const;
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

}  // namespace platform
