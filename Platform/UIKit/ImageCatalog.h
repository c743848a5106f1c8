#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Platform/UIKit/Geometry.h"
#include "Platform/UIKit/Image.h"

namespace platform {

// Where images come from: the sizes of the bundle's named images (registered by the program
// that knows the resource folder, or by a test), and remote images, fetched through the
// shared network ImageLoader unless another fetcher is set. One per process; tests install a
// fresh one.
class ImageCatalog {
public:
    // Delivers the image at `url`, or nothing on failure, on the main run loop.
    using Done = std::function<void(std::optional<Image>)>;
    using RemoteFetcher = std::function<void(const std::string& url, Done done)>;

    static ImageCatalog& shared();
    static std::shared_ptr<ImageCatalog> sharedPtr();
    static void install(std::shared_ptr<ImageCatalog> catalog);

    // A name is found with or without its ".png" extension, as the platform looks names up.
    void registerImage(const std::string& name, Size size);
    std::optional<Size> sizeOf(const std::string& name) const;

    void setRemoteFetcher(RemoteFetcher fetcher) { fetcher_ = std::move(fetcher); }
    bool hasRemoteFetcher() const { return static_cast<bool>(fetcher_); }
    // Asks the fetcher set here, else the shared ImageLoader. Downloaded images carry their
    // bytes and a zero size (the renderer decodes them).
    void fetchRemote(const std::string& url, Done done) const;

private:
    std::map<std::string, Size> sizes_;
    RemoteFetcher fetcher_;
};

}  // namespace platform
