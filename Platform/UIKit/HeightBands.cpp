/*
 * Files item indices under each 128-high band their rectangles cross. near() then reads only the
 * bands a query spans, plus the tall list of items that span too many bands to file. It sorts and
 * dedupes the result because an item sits in every band it crosses.
 */
#include "Platform/UIKit/HeightBands.h"

#include <algorithm>
#include <cmath>

namespace platform::detail {

namespace {

struct Span {
    long long first = 0;
    long long last = -1;
};

// The default Span (first 0, last -1) is the empty one for empty rectangles. Example: minY 100 and
// maxY 300 give bands 0 to 2.
Span bandsOf(const Rect& rect, double band) {
    if (rect.isEmpty()) return {};
    return {(long long)std::floor(rect.minY() / band), (long long)std::floor(rect.maxY() / band)};
}

}  // namespace

void HeightBands::add(size_t item, const Rect& rect) {
    const Span span = bandsOf(rect, kBand);
    if (span.last < span.first) return;
    if (span.last - span.first >= kMostBands) {
        tall_.push_back(item);
        return;
    }
    for (long long band = span.first; band <= span.last; ++band) bands_[band].push_back(item);
}

std::vector<size_t> HeightBands::near(const Rect& rect) const {
    std::vector<size_t> items = tall_;
    Span span = bandsOf(rect, kBand);
    // A query spanning too many bands takes every bucket, then walks none through the empty span.
    if (span.last - span.first >= kMostBands) {
        for (const auto& [band, added] : bands_) items.insert(items.end(), added.begin(), added.end());
        span = {};
    }
    for (long long band = span.first; band <= span.last; ++band) {
        const auto found = bands_.find(band);
        if (found != bands_.end()) items.insert(items.end(), found->second.begin(), found->second.end());
    }
    std::sort(items.begin(), items.end());
    items.erase(std::unique(items.begin(), items.end()), items.end());
    return items;
}

}  // namespace platform::detail
