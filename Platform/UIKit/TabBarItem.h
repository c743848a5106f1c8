#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Platform/UIKit/Image.h"

namespace platform {

// What a tab bar shows for one tab: a title, an image, and the image shown while the tab is
// chosen (drawn in its own colours when made with ImageRenderingMode::AlwaysOriginal).
class TabBarItem {
public:
    TabBarItem() = default;
    TabBarItem(std::string title, Image image, int64_t tag = 0)
        : title_(std::move(title)), image_(std::move(image)), tag_(tag) {}
    TabBarItem(const TabBarItem&) = delete;
    TabBarItem& operator=(const TabBarItem&) = delete;

    const std::string& title() const { return title_; }
    void setTitle(std::string title) { title_ = std::move(title), changed(); }
    const Image& image() const { return image_; }
    void setImage(Image image) { image_ = std::move(image), changed(); }
    // The chosen tab's image; without one the image is shown tinted.
    const Image& selectedImage() const { return selectedImage_; }
    void setSelectedImage(Image image) { selectedImage_ = std::move(image), changed(); }
    int64_t tag() const { return tag_; }
    void setTag(int64_t tag) { tag_ = tag; }

    // The tab bar showing the item is told of every change.
    void setChangeHandler(std::function<void()> handler) { changed_ = std::move(handler); }

private:
    void changed() const {
        if (changed_) changed_();
    }

    std::string title_;
    Image image_;
    Image selectedImage_;
    int64_t tag_ = 0;
    std::function<void()> changed_;
};

}  // namespace platform
