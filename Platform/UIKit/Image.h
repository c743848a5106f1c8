#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "Platform/UIKit/Geometry.h"

namespace platform {

enum class ImageRenderingMode { Automatic, AlwaysOriginal, AlwaysTemplate };

// An image as views hold it: a named image of the app's bundle, or the bytes of a downloaded
// image. A named image whose name the bundle does not know is still an image (its size is
// zero; the renderer paints a placeholder), so screens never fail over a missing resource.
// The default-constructed image is "no image".
class Image {
public:
    Image() = default;

    // A bundle image by name ("logo", "nav_bar.png"); its size comes from the image catalog.
    static Image named(std::string name);
    // Encoded image bytes (PNG, JPEG) fetched from `sourceUrl`, with their size in points.
    static Image fromData(std::shared_ptr<const std::string> bytes, Size size, std::string sourceUrl = {});

    bool isNull() const { return name_.empty() && !data_; }
    explicit operator bool() const { return !isNull(); }

    const std::string& name() const { return name_; }
    const std::string& sourceUrl() const { return sourceUrl_; }
    const std::shared_ptr<const std::string>& data() const { return data_; }
    Size size() const { return size_; }

    // Drawn in its own colours or tinted (tab bar items).
    ImageRenderingMode renderingMode() const { return renderingMode_; }
    Image withRenderingMode(ImageRenderingMode mode) const;
    // A stretchable image: the caps keep their size, the middle stretches.
    const EdgeInsets& capInsets() const { return capInsets_; }
    Image resizable(EdgeInsets capInsets) const;

    bool operator==(const Image&) const = default;

private:
    std::string name_;
    std::string sourceUrl_;
    std::shared_ptr<const std::string> data_;
    Size size_;
    ImageRenderingMode renderingMode_ = ImageRenderingMode::Automatic;
    EdgeInsets capInsets_;
};

std::ostream& operator<<(std::ostream& out, const Image& image);

}  // namespace platform
