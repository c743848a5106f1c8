/*
 * Covers a frame with a blurred copy of the current screen snapshot, or with a translucent colour
 * when there is no snapshot or the blur fails. The constructor blurs at level 0.1 and puts the
 * result or the colour into an image view that fills the cover. The blur is separable and runs per
 * colour channel. Row box sums go into a scratch buffer, then column box sums of those give each
 * pixel's box total, which is divided by the box area with rounding.
 */
#include "Classes/ui/BlurView.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <string>

#include "Platform/Foundation/Log.h"

using namespace platform;

namespace {

// Level 0.1 gives a box of 10, made odd to 11 pixels.
constexpr double kBlurLevel = 0.1;
constexpr int kInvalidImage = -1;

// Sums of a box of `box` values along one line of `count` values, the edge values repeated
// beyond the ends. `at(i)` reads value i; `put(i, sum)` writes the sum centred on i.
template <class Read, class Write>
void boxSums(int count, int box, Read at, Write put) {
    // Half the box on each side of the centre: a box of 11 gives r = 5, a window from i-5 to i+5.
    const int r = box / 2;
    auto clamped = [count](int i) { return std::clamp(i, 0, count - 1); };
    uint64_t sum = 0;
    // Seeds the window for position 0; clamped reads repeat value 0 for the indexes before the
    // start.
    for (int i = -r; i <= r; ++i) sum += at(clamped(i));
    for (int i = 0; i < count; ++i) {
        put(i, sum);
        // Slides the window one step: adds the value entering on the right and drops the one
        // leaving on the left. With r = 5 at i = 0, it adds index 6 and drops index -5, which
        // clamps to 0.
        sum += at(clamped(i + r + 1));
        sum -= at(clamped(i - r));
    }
}

}  // namespace

BlurView::BlurView(const Rect& frame) : View(frame) {
    // The picture fills the cover wherever the cover is placed.
    imageView_ = std::make_shared<ImageView>(Rect{0, 0, frame.width(), frame.height()});
    std::optional<ScreenSnapshot> blurred;
    if (const auto snapshot = getCurrentImage()) blurred = blurryImage(*snapshot, kBlurLevel);
    if (blurred) {
        imageView_->setImage(blurred->toImage());
    } else {
        imageView_->setBackgroundColor(translucentCoverColor());
    }
    addSubview(imageView_);
}

std::optional<ScreenSnapshot> BlurView::getCurrentImage() {
    return ScreenSnapshots::current();
}

int BlurView::boxSizeForLevel(double level) {
    // A level outside 0...1, including NaN, falls back to 50. Otherwise 0.1 gives 10 and 1.0 gives
    // 100.
    int box = (level < 0 || level > 1 || std::isnan(level)) ? 50 : static_cast<int>(level * 100);
    // Setting the low bit makes an even size odd (10 becomes 11, 50 becomes 51) so the box has a
    // centre. Level 0 gives a box of 1, which leaves the image unchanged.
    return box | 1;
}

std::optional<ScreenSnapshot> BlurView::blurryImage(const ScreenSnapshot& image, double level) {
    if (!image.isValid()) {
        Log::error("error from convolution " + std::to_string(kInvalidImage));
        return std::nullopt;
    }
    const int box = boxSizeForLevel(level);
    const int w = image.width;
    const int h = image.height;
    // A box of 11 has an area of 121; 64-bit keeps the square and the sums from overflowing.
    const uint64_t area = uint64_t(box) * uint64_t(box);

    ScreenSnapshot out;
    std::vector<uint64_t> rows;
    try {
        // Each output pixel starts with full alpha and empty colour bits; each channel is OR-ed in
        // below.
        out.pixels.assign(image.pixels.size(), 0xFF000000u);
        // Row sums of one channel, reused for each of the three channels.
        rows.resize(image.pixels.size());
    } catch (const std::bad_alloc&) {
        Log::error("No pixelbuffer");
        return std::nullopt;
    }
    out.width = w;
    out.height = h;
    out.scale = image.scale;

    // Red, green and blue; the result is opaque.
    for (const int shift : {16, 8, 0}) {
        for (int y = 0; y < h; ++y) {
            const size_t row = size_t(y) * size_t(w);
            boxSums(
                w, box, [&](int x) { return uint64_t((image.pixels[row + size_t(x)] >> shift) & 0xFF); },
                [&](int x, uint64_t sum) { rows[row + size_t(x)] = sum; });
        }
        for (int x = 0; x < w; ++x) {
            boxSums(
                h, box, [&](int y) { return rows[size_t(y) * size_t(w) + size_t(x)]; },
                [&](int y, uint64_t sum) {
                    // Adding half the area rounds to nearest: with area 121, a sum of 12,160 gives
                    // 100.
                    const uint32_t value = uint32_t((sum + area / 2) / area);
                    out.pixels[size_t(y) * size_t(w) + size_t(x)] |= std::min<uint32_t>(value, 255) << shift;
                });
        }
    }
    return out;
}
