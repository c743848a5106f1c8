#pragma once

#include <optional>

#include "Platform/UIKit/Control.h"

namespace platform {

// The row of dots under a pager. A tap on the left or right half moves one page back or
// forward and sends ValueChanged; setting the page in code sends nothing.
class PageControl : public Control {
public:
    using Control::Control;

    int numberOfPages() const { return pages_; }
    void setNumberOfPages(int pages);
    int currentPage() const { return current_; }
    // Kept within 0 ... numberOfPages - 1.
    void setCurrentPage(int page);
    bool hidesForSinglePage() const { return hidesForSinglePage_; }
    void setHidesForSinglePage(bool hides) { hidesForSinglePage_ = hides; }
    const std::optional<Color>& pageIndicatorTintColor() const { return indicatorTint_; }
    void setPageIndicatorTintColor(std::optional<Color> color) { indicatorTint_ = std::move(color); }
    const std::optional<Color>& currentPageIndicatorTintColor() const { return currentIndicatorTint_; }
    void setCurrentPageIndicatorTintColor(std::optional<Color> color) {
        currentIndicatorTint_ = std::move(color);
    }

    // The room the dots of `pages` pages take.
    static Size sizeForNumberOfPages(int pages);
    Size sizeThatFits(Size size) const override;

protected:
    void touchUpInside(const Touch& touch) override;

private:
    int pages_ = 0;
    int current_ = 0;
    bool hidesForSinglePage_ = false;
    std::optional<Color> indicatorTint_;
    std::optional<Color> currentIndicatorTint_;
};

}  // namespace platform
