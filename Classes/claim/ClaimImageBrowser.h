#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/ScrollView.h"
#include "Platform/UIKit/ViewController.h"

// Pictures shown full screen over the screen that opened them, one page each, swiped sideways; a
// tap closes it. The claim's background page opens it on its attachment pictures. It is laid on
// the window for that screen: a screen presented over it (the unlock) covers it, and it is back
// on the same picture when that screen goes.
class ClaimImageBrowser : public platform::View {
public:
    static constexpr int64_t kTag = 9900;

    // Shows the pictures of `sources` (their images, or the addresses they load from) over the
    // window of `owner`, the screen that shows them (the key window while it is in none),
    // starting at `index`. Returns the browser, or null without a window.
    static std::shared_ptr<ClaimImageBrowser> show(
        const std::vector<std::shared_ptr<platform::ImageView>>& sources, size_t index,
        platform::ViewController& owner);

    explicit ClaimImageBrowser(const platform::Rect& frame);

    size_t currentIndex() const;
    const std::vector<std::shared_ptr<platform::ImageView>>& pictures() const { return pictures_; }
    void close();

private:
    std::shared_ptr<platform::ScrollView> pager_;
    std::vector<std::shared_ptr<platform::ImageView>> pictures_;
};
