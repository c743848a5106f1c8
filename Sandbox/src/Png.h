#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace sandbox {

// A PNG of one plain colour (the demo data's banners, logos and attachments).
std::string solidColourPng(uint32_t rgb, int width, int height);

// Reads "rrggbb/<w>x<h>.png" (an image path below "img/"): colour and size, within limits.
struct ImageRequest {
    uint32_t rgb = 0;
    int width = 0;
    int height = 0;
};
std::optional<ImageRequest> parseImagePath(const std::string& path);

}  // namespace sandbox
