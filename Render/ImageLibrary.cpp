/*
 * Builds a name-keyed table of the app's images from one folder. The JSON catalog supplies drawn
 * entries with their point sizes, then picture files in the same folder fill or take over entries,
 * keeping the highest "@Nx" scale for each name. Every lookup goes through key(), so "logo" and
 * "logo.png" reach the same entry. picture() sends named images to named(), which caches one
 * QImage per file or per recipe and screen density. Downloaded bytes go to decoded(), which keeps
 * a short list of recent results matched by buffer pointer.
 */
#include "Render/ImageLibrary.h"

#include <QImageReader>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "Platform/Foundation/Log.h"
#include "Platform/UIKit/ImageCatalog.h"
#include "Render/GuiRuntime.h"
#include "Render/ImageArt.h"

namespace render {

namespace {

// Bound on decoded downloads kept in downloads_; when a 65th arrives, the oldest is dropped.
constexpr size_t kKeptDownloads = 64;

// "name@2x.png" -> ("name", 2); "name.png" -> ("name", 1); other files keep their whole name.
std::pair<std::string, double> splitFileName(const std::string& file) {
    std::string stem = file;
    if (stem.size() > 4 && stem.ends_with(".png")) {
        stem.resize(stem.size() - 4);
        for (int scale : {2, 3}) {
            const std::string suffix = "@" + std::to_string(scale) + "x";
            if (stem.size() > suffix.size() && stem.ends_with(suffix))
                return {stem.substr(0, stem.size() - suffix.size()), double(scale)};
        }
        return {stem, 1};
    }
    // Non-PNG files such as "placeholder.jpeg" keep their extension, so a screen must ask for them
    // by their full name.
    return {file, 1};
}

}  // namespace

std::string ImageLibrary::key(const std::string& name) {
    if (name.size() > 4 && name.ends_with(".png")) return name.substr(0, name.size() - 4);
    return name;
}

std::filesystem::path ImageLibrary::defaultFolder() {
    // An empty variable counts as unset.
    if (const char* folder = std::getenv(kFolderVariable); folder && *folder) return folder;
    return JJ_DEFAULT_IMAGES_DIR;
}

ImageLibrary::ImageLibrary(const std::filesystem::path& folder) {
    std::error_code error;
    // The error_code overload keeps a missing folder from throwing; the library then stays empty.
    if (!std::filesystem::is_directory(folder, error)) return;

    // A catalog file that is missing is passed over silently; only one that does not parse is
    // logged.
    std::ifstream catalogFile(folder / kCatalogFile);
    if (catalogFile) {
        std::stringstream text;
        text << catalogFile.rdbuf();
        const auto catalog = platform::parseJsonContainer(text.str());
        if (!catalog || !catalog->is_object()) {
            platform::Log::error("images: " + (folder / kCatalogFile).string() + " is not a JSON object");
        } else {
            for (const auto& [name, recipe] : catalog->items()) {
                const platform::ValueRef r(recipe);
                Entry entry;
                entry.size = {r["size"][0].doubleValue(), r["size"][1].doubleValue()};
                entry.recipe = recipe;
                // Catalog names are normalised too, so "x" and "x.png" in the catalog land on one
                // entry, and the one visited later wins.
                entries_[key(name)] = std::move(entry);
            }
        }
    }

    ensureGuiApplication();
    for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
        if (!item.is_regular_file() || item.path().filename() == kCatalogFile) continue;
        const auto [name, scale] = splitFileName(item.path().filename().string());
        auto& entry = entries_[key(name)];
        // The sharpest file of an image is kept.
        if (!entry.file.empty() && entry.fileScale >= scale) continue;
        QImageReader reader(QString::fromStdString(item.path().string()));
        const QSize pixels = reader.size();
        // Only the header is read here, to get the size; the pixels load later in named().
        if (!pixels.isValid()) continue;
        entry.file = item.path();
        entry.fileScale = scale;
        // Example: a 120×60-pixel "@2x" file gives 60×30 points.
        entry.size = {pixels.width() / scale, pixels.height() / scale};
    }
}

void ImageLibrary::registerSizes(platform::ImageCatalog& catalog) const {
    for (const auto& [name, entry] : entries_) catalog.registerImage(name, entry.size);
}

std::optional<platform::Size> ImageLibrary::sizeOf(const std::string& name) const {
    const auto found = entries_.find(key(name));
    if (found == entries_.end()) return std::nullopt;
    return found->second.size;
}

QImage ImageLibrary::picture(const platform::Image& image, double scale) {
    // Downloaded bytes take precedence over a name.
    if (image.data()) return decoded(image.data());
    if (!image.name().empty()) return named(image.name(), scale);
    return {};
}

platform::Size ImageLibrary::pointSize(const platform::Image& image, const QImage& picture) const {
    const platform::Size own = image.size();
    if (own.width > 0 && own.height > 0) return own;
    if (!image.name().empty()) {
        if (const auto size = sizeOf(image.name())) return *size;
    }
    return {double(picture.width()), double(picture.height())};
}

QImage ImageLibrary::named(const std::string& name, double scale) {
    const auto found = entries_.find(key(name));
    if (found == entries_.end()) return {};
    const Entry& entry = found->second;
    // A file is loaded once; drawn images are drawn once per screen density.
    const int density = entry.file.empty() ? int(std::lround(scale * 100)) : 0;
    const auto cacheKey = std::make_pair(found->first, density);
    if (const auto cached = pictures_.find(cacheKey); cached != pictures_.end()) return cached->second;
    QImage picture;
    if (!entry.file.empty()) {
        picture.load(QString::fromStdString(entry.file.string()));
        if (!picture.isNull()) picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    } else {
        picture = ImageArt::draw(entry.recipe, entry.size, scale);
    }
    // Null results are cached as well, so an unreadable file or an unknown recipe is not tried
    // again.
    pictures_[cacheKey] = picture;
    return picture;
}

QImage ImageLibrary::decoded(const std::shared_ptr<const std::string>& bytes) {
    // The match is by shared_ptr identity, not by content: equal bytes in another buffer are
    // decoded again.
    for (const auto& [kept, picture] : downloads_) {
        if (kept == bytes) return picture;
    }
    QImage picture = QImage::fromData(reinterpret_cast<const uchar*>(bytes->data()), int(bytes->size()));
    if (!picture.isNull()) picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    downloads_.emplace_back(bytes, picture);
    if (downloads_.size() > kKeptDownloads) downloads_.pop_front();
    return picture;
}

}  // namespace render
