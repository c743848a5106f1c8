#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/ScrollView.h"

// Pictures shown full screen over everything, one page each, swiped sideways; a tap closes
// it. The claim's background page opens it on its attachment pictures.
class ClaimImageBrowser : public platform::View {
public:
    static constexpr int64_t kTag = 9900;

    // Shows the pictures of `sources` (their images, or the addresses they load from) on the
    // key window, starting at `index`. Returns the browser, or null without a key window.
    static std::shared_ptr<ClaimImageBrowser> show(
        const std::vector<std::shared_ptr<platform::ImageView>>& sources, size_t index);

    explicit ClaimImageBrowser(const platform::Rect& frame);

    size_t currentIndex() const;
    const std::vector<std::shared_ptr<platform::ImageView>>& pictures() const { return pictures_; }
    void close();

private:
    std::shared_ptr<platform::ScrollView> pager_;
    std::vector<std::shared_ptr<platform::ImageView>> pictures_;
};
