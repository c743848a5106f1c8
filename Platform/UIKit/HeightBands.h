#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "Platform/UIKit/Geometry.h"

namespace platform::detail {

// Items by the stretch of height their rectangles take, in bands of a fixed height, so that the
// items near a rectangle are found without looking at all the others (the texts and views of a
// long list, read through to its end).
class HeightBands {
public:
    // An empty rectangle is near nothing.
    void add(size_t item, const Rect& rect);
    // The items whose rectangles may meet `rect` in height, each once, in increasing order.
    std::vector<size_t> near(const Rect& rect) const;

private:
    static constexpr double kBand = 128;
    // An item taller than this many bands is near everything.
    static constexpr long long kMostBands = 4096;

    std::unordered_map<long long, std::vector<size_t>> bands_;
    std::vector<size_t> tall_;
};

}  // namespace platform::detail
