/*
 * Keeps images in a list ordered by last use, plus a hash map from address to list node; find()
 * and store() put an entry at the front, and eviction takes from the back.
 */
#include "Platform/Net/ImageMemoryCache.h"

namespace platform {

std::shared_ptr<const std::string> ImageMemoryCache::find(const std::string& url) {
    const auto found = index_.find(url);
    if (found == index_.end()) return nullptr;
    order_.splice(order_.begin(), order_, found->second);
    return found->second->second;
}

void ImageMemoryCache::store(const std::string& url, std::shared_ptr<const std::string> bytes) {
    if (const auto found = index_.find(url); found != index_.end()) erase(found->second);
    if (!bytes || bytes->size() > limit_) return;
    // E.g. with a limit of 100 holding 60 and then 30, storing 50 makes 140 and drops the 60,
    // leaving 80.
    total_ += bytes->size();
    order_.emplace_front(url, std::move(bytes));
    index_[url] = order_.begin();
    while (total_ > limit_) erase(std::prev(order_.end()));
}

void ImageMemoryCache::clear() {
    order_.clear();
    index_.clear();
    total_ = 0;
}

// The key is read from the node before the node is erased.
void ImageMemoryCache::erase(std::list<Entry>::iterator entry) {
    total_ -= entry->second->size();
    index_.erase(entry->first);
    order_.erase(entry);
}

}  // namespace platform
