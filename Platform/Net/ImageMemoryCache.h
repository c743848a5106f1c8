#pragma once

#include <list>
#include <memory>
#include <string>
#include <unordered_map>

namespace platform {

// Image bytes by address, least recently used dropped first once the total passes the limit.
class ImageMemoryCache {
public:
    explicit ImageMemoryCache(size_t limitBytes) : limit_(limitBytes) {}

    std::shared_ptr<const std::string> find(const std::string& url);
    // An image larger than the whole limit is not kept.
    void store(const std::string& url, std::shared_ptr<const std::string> bytes);
    void clear();
    size_t totalBytes() const { return total_; }

private:
    using Entry = std::pair<std::string, std::shared_ptr<const std::string>>;
    void erase(std::list<Entry>::iterator entry);

    size_t limit_;
    size_t total_ = 0;
    std::list<Entry> order_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace platform
