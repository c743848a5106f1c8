#pragma once

#include <cstdint>
#include <string>

#include "Platform/UIKit/Image.h"
#include "Platform/UIKit/View.h"

namespace platform {

// Shows an image, or a remote image at an address with a placeholder until it has loaded.
// Image views do not take touches unless told to.
class ImageView : public View {
public:
    ImageView();
    explicit ImageView(const Rect& frame);
    // Sized to the image.
    explicit ImageView(const Image& image);

    const Image& image() const { return image_; }
    // Also ends the wait for a remote image.
    void setImage(const Image& image);
    const Image& highlightedImage() const { return highlightedImage_; }
    void setHighlightedImage(const Image& image) { highlightedImage_ = image; }
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted) { highlighted_ = highlighted; }
    // What is shown: the highlighted image while highlighted (when there is one), else the image.
    const Image& currentImage() const;

    // Shows `placeholder` now and the image at `url` when the image catalog delivers it (by
    // default through the network ImageLoader, with its memory and disk cache). A later call or setImage
    // supersedes a load still running, so a reused cell never shows the image of an earlier row. A failed
    // load keeps the placeholder.
    void setImageUrl(const std::string& url, const Image& placeholder = {});
    const std::string& imageUrl() const { return imageUrl_; }

    Size sizeThatFits(Size size) const override;
    Size intrinsicContentSize() const override;

private:
    Image image_;
    Image highlightedImage_;
    bool highlighted_ = false;
    std::string imageUrl_;
    uint64_t loadGeneration_ = 0;
};

}  // namespace platform
