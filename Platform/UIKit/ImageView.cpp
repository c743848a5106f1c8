/*
 * Shows a fixed image or loads a remote one through the shared image catalog. Each setImage raises
 * a load generation, and a delivered image is applied only while the view is alive and the
 * generation still matches the one the load began with.
 */
#include "Platform/UIKit/ImageView.h"

#include "Platform/UIKit/ImageCatalog.h"

namespace platform {

ImageView::ImageView() {
    setUserInteractionEnabled(false);
}

ImageView::ImageView(const Rect& frame) : View(frame) {
    setUserInteractionEnabled(false);
}

ImageView::ImageView(const Image& image) : View(Rect{{0, 0}, image.size()}), image_(image) {
    setUserInteractionEnabled(false);
}

void ImageView::setImage(const Image& image) {
    // This makes any load in flight stale, so its late result is discarded.
    ++loadGeneration_;
    imageUrl_.clear();
    image_ = image;
    setNeedsDisplay();
}

const Image& ImageView::currentImage() const {
    return highlighted_ && !highlightedImage_.isNull() ? highlightedImage_ : image_;
}

void ImageView::setImageUrl(const std::string& url, const Image& placeholder) {
    // setImage clears imageUrl_, so the address is stored only after it.
    setImage(placeholder);
    imageUrl_ = url;
    if (url.empty()) return;
    const uint64_t generation = loadGeneration_;
    ImageCatalog::shared().fetchRemote(
        url, [weak = weakSelf<ImageView>(), generation](std::optional<Image> image) {
            const auto view = weak.lock();
            // A failed load leaves the placeholder in place.
            if (!view || !image || view->loadGeneration_ != generation) return;
            view->image_ = *image;
            view->setNeedsDisplay();
        });
}

Size ImageView::sizeThatFits(Size size) const {
    (void)size;
    // The offered size is ignored: the image's own size is the fit.
    return image_.size();
}

Size ImageView::intrinsicContentSize() const {
    return image_.size();
}

}  // namespace platform
