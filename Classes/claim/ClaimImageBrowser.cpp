/*
 * Builds a black, full-window pager from copies of the given image views, with one page per
 * picture, and lays it over the owner's screen. show makes and places the browser, currentIndex
 * reads the page from the scroll offset, and a tap anywhere calls close.
 */
#include "Classes/claim/ClaimImageBrowser.h"

#include <cmath>

#include "Classes/ui/WindowOverlay.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/TapGestureRecognizer.h"
#include "Platform/UIKit/Window.h"

using namespace platform;

ClaimImageBrowser::ClaimImageBrowser(const Rect& frame) : View(frame) {
    setBackgroundColor(Color::black());
    setTag(kTag);
    pager_ = std::make_shared<ScrollView>(Rect{0, 0, frame.width(), frame.height()});
    pager_->setPagingEnabled(true);
    pager_->setShowsHorizontalScrollIndicator(false);
    addSubview(pager_);
}

std::shared_ptr<ClaimImageBrowser> ClaimImageBrowser::show(
    const std::vector<std::shared_ptr<ImageView>>& sources, size_t index, ViewController& owner) {
    const auto window = windowOf(owner);
    // The empty check also keeps the `sources.size() - 1` below from wrapping around to a huge
    // value.
    if (!window || sources.empty()) return nullptr;
    const Rect screen = window->bounds();
    auto browser = std::make_shared<ClaimImageBrowser>(screen);
    for (size_t k = 0; k < sources.size(); ++k) {
        // Page k starts at k screen widths. On a 375-point-wide screen, picture 2 sits at x = 750.
        auto picture =
            std::make_shared<ImageView>(Rect{screen.width() * double(k), 0, screen.width(), screen.height()});
        picture->setContentMode(ContentMode::ScaleAspectFit);
        // A source that loads from an address is given that address, with its current image passed
        // along. Otherwise only its image is copied.
        if (!sources[k]->imageUrl().empty()) {
            picture->setImageUrl(sources[k]->imageUrl(), sources[k]->image());
        } else {
            picture->setImage(sources[k]->image());
        }
        browser->pager_->addSubview(picture);
        browser->pictures_.push_back(picture);
    }
    browser->pager_->setContentSize({screen.width() * double(sources.size()), screen.height()});
    // An index past the end shows the last picture. With 3 sources and index 7, min gives 2 and
    // the offset is 750 on a 375-point screen.
    browser->pager_->setContentOffset({screen.width() * double(std::min(index, sources.size() - 1)), 0});
    browser->addGestureRecognizer(std::make_shared<TapGestureRecognizer>(
        [weak = std::weak_ptr<ClaimImageBrowser>(browser)](GestureRecognizer&) {
            if (const auto self = weak.lock()) self->close();
        }));
    window->layOverScreen(browser, owner);
    return browser;
}

size_t ClaimImageBrowser::currentIndex() const {
    const double width = pager_->bounds().width();
    // Before layout gives the pager a width, the index is 0 rather than a division by zero.
    if (width <= 0) return 0;
    // Rounding takes the nearest page mid-swipe. An offset of 560 on a 375-point width gives 1.49,
    // so the index is 1. A negative offset while bouncing gives 0.
    const double page = std::round(pager_->contentOffset().x / width);
    return page < 0 ? 0 : size_t(page);
}

void ClaimImageBrowser::close() {
    removeFromSuperview();
}
