#pragma once

#include <QImage>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Platform/Foundation/Value.h"
#include "Platform/UIKit/Geometry.h"
#include "Platform/UIKit/Image.h"

namespace platform {
class ImageCatalog;
}

namespace render {

// The app's own images, from its images folder: picture files ("name.png", "name@2x.png",
// "name@3x.png", or any other file name a screen asks for, such as "placeholder.jpeg") and
// the catalog "images.json" of images drawn in code (see ImageArt). A file wins over a
// catalog entry of the same name. Names are found with or without ".png", as the platform
// looks them up.
//
// Also decodes downloaded images (their bytes arrive with the Image), keeping the last few.
class ImageLibrary {
public:
    static constexpr const char* kCatalogFile = "images.json";
    static constexpr const char* kFolderVariable = "JJ_IMAGES_DIR";

    // An empty library (every named image shows as a placeholder).
    ImageLibrary() = default;
    // Reads the catalog and lists the picture files of `folder`. A missing folder gives an
    // empty library; a catalog that is not JSON is ignored with a log line.
    explicit ImageLibrary(const std::filesystem::path& folder);

    // The project's images folder: $JJ_IMAGES_DIR, else Resources/images of the source tree.
    static std::filesystem::path defaultFolder();

    // Registers every image's size in points, so that layouts see real sizes.
    void registerSizes(platform::ImageCatalog& catalog) const;
    std::optional<platform::Size> sizeOf(const std::string& name) const;
    bool contains(const std::string& name) const { return sizeOf(name).has_value(); }
    size_t count() const { return entries_.size(); }

    // The pixels of an image for a screen of `scale` pixels per point: a named image of the
    // folder, or a downloaded one decoded. Null when the name is unknown or the bytes do not
    // decode (the painter then shows a placeholder).
    QImage picture(const platform::Image& image, double scale);
    // The size in points of what picture() gives: the image's own size when it has one, else
    // the folder's, else the decoded pixels at one pixel per point.
    platform::Size pointSize(const platform::Image& image, const QImage& picture) const;

private:
    struct Entry {
        platform::Size size;
        std::filesystem::path file;  // empty: drawn from the recipe
        double fileScale = 1;
        platform::Value recipe;
    };

    static std::string key(const std::string& name);
    QImage named(const std::string& name, double scale);
    QImage decoded(const std::shared_ptr<const std::string>& bytes);

    std::map<std::string, Entry> entries_;
    std::map<std::pair<std::string, int>, QImage> pictures_;  // by name and scale × 100
    std::deque<std::pair<std::shared_ptr<const std::string>, QImage>> downloads_;
};

}  // namespace render
