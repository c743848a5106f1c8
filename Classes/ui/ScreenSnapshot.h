#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UIKit/Image.h"

// A picture of what the app's window showed last, as the renderer painted it: pixels row by
// row from the top left, each 0xAARRGGBB (8 bits a channel), and how many pixels make a point.
struct ScreenSnapshot {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    double scale = 1;

    bool isValid() const {
        return width > 0 && height > 0 && pixels.size() == size_t(width) * size_t(height) && scale > 0;
    }
    // An opaque image of the pixels (alpha dropped) for an image view, encoded as a binary
    // PPM ("P6"), with its size in points.
    platform::Image toImage() const;
};

// Where snapshots come from. The renderer installs a provider that hands out the window's last
// painted frame; without one (headless) there is no snapshot. One per process.
namespace ScreenSnapshots {

using Provider = std::function<std::optional<ScreenSnapshot>()>;

// Installing nothing removes the provider.
void install(Provider provider);
bool hasProvider();
// The last painted frame, or nothing without a provider or when it has none.
std::optional<ScreenSnapshot> current();

// Installs a provider for its lifetime and puts the previous one back afterwards (tests).
class ScopedProvider {
public:
    explicit ScopedProvider(Provider provider);
    ~ScopedProvider();
    ScopedProvider(const ScopedProvider&) = delete;
    ScopedProvider& operator=(const ScopedProvider&) = delete;

private:
    Provider previous_;
};

}  // namespace ScreenSnapshots
