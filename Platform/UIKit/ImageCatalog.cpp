/*
 * Keeps one catalog per process in a slot that tests can replace. It holds a map of bundle image
 * sizes keyed by name without a trailing ".png", and fetches remote images through a fetcher set
 * here or else the shared ImageLoader.
 */
#include "Platform/UIKit/ImageCatalog.h"

#include "Platform/Foundation/ProcessSlot.h"
#include "Platform/Net/ImageLoader.h"

namespace platform {

namespace {

detail::ProcessSlot<ImageCatalog>& imageCatalogSlot() {
    static detail::ProcessSlot<ImageCatalog> s;
    return s;
}

std::string key(const std::string& name) {
    constexpr std::string_view png = ".png";
    // Strips ".png" only when something precedes it, so "logo.png" and "logo" share the key "logo"
    // while ".png" alone stays as written.
    if (name.size() > png.size() && name.ends_with(png)) return name.substr(0, name.size() - png.size());
    return name;
}

}  // namespace

ImageCatalog& ImageCatalog::shared() {
    return *imageCatalogSlot().get();
}
std::shared_ptr<ImageCatalog> ImageCatalog::sharedPtr() {
    return imageCatalogSlot().get();
}
void ImageCatalog::install(std::shared_ptr<ImageCatalog> catalog) {
    imageCatalogSlot().install(std::move(catalog));
}

void ImageCatalog::registerImage(const std::string& name, Size size) {
    // Registering the same name again replaces its size.
    sizes_[key(name)] = size;
}

std::optional<Size> ImageCatalog::sizeOf(const std::string& name) const {
    const auto found = sizes_.find(key(name));
    if (found == sizes_.end()) return std::nullopt;
    return found->second;
}

void ImageCatalog::fetchRemote(const std::string& url, Done done) const {
    if (fetcher_) {
        fetcher_(url, std::move(done));
        return;
    }
    ImageLoader::shared().load(url, [url, done = std::move(done)](std::shared_ptr<const std::string> bytes) {
        // Missing bytes become nullopt, and delivered images keep the address as their source.
        if (!done) return;
        if (bytes) {
            done(Image::fromData(std::move(bytes), {}, url));
        } else {
            done(std::nullopt);
        }
    });
}

}  // namespace platform
