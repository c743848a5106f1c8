/*
 * Makes images by bundle name, sized from the shared image catalog, or from downloaded bytes with
 * a given size. Rendering mode and cap insets change only on copies, so the original keeps its
 * settings.
 */
#include "Platform/UIKit/Image.h"

#include "Platform/UIKit/ImageCatalog.h"

namespace platform {

Image Image::named(std::string name) {
    Image image;
    // An empty name returns the null image without asking the catalog.
    if (name.empty()) return image;
    // A name the catalog does not know still becomes an image, with zero size.
    image.size_ = ImageCatalog::shared().sizeOf(name).value_or(Size{});
    image.name_ = std::move(name);
    return image;
}

Image Image::fromData(std::shared_ptr<const std::string> bytes, Size size, std::string sourceUrl) {
    Image image;
    image.data_ = std::move(bytes);
    image.size_ = size;
    image.sourceUrl_ = std::move(sourceUrl);
    return image;
}

Image Image::withRenderingMode(ImageRenderingMode mode) const {
    Image copy = *this;
    copy.renderingMode_ = mode;
    return copy;
}

Image Image::resizable(EdgeInsets capInsets) const {
    Image copy = *this;
    copy.capInsets_ = capInsets;
    return copy;
}

std::ostream& operator<<(std::ostream& out, const Image& image) {
    if (image.isNull()) return out << "Image(none)";
    if (!image.name().empty()) return out << "Image(\"" << image.name() << "\")";
    return out << "Image(data from \"" << image.sourceUrl() << "\")";
}

}  // namespace platform
