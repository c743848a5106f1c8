/*
 * Builds a row of tab buttons, an optional marker and a paging scroll view from one Layout, then
 * keeps the selected tab, the pager's offset and the marker in step. Taps reach updateSilder
 * through btnClick by the button's tag, and swipes reach it through scrollViewDidEndDecelerating.
 * updateSilder makes a page through placePage on its first selection, so its slot in pages_ stays
 * null until then.
 */
#include "Classes/ui/PagedTabController.h"

#include <cmath>
#include <utility>

using namespace platform;

void PagedTabController::setUpTabs(Layout layout) {
    layout_ = std::move(layout);
    const size_t count = layout_.titles.size();
    // A 300-point bar with three titles gives 100-point buttons at 0, 100 and 200; with overlap 1
    // the first two are 101 wide.
    const double width = count == 0 ? 0 : layout_.tabBar.width() / double(count);
    tabButtons.clear();
    // One slot per title, all null, so placePage can tell made pages from unmade ones.
    pages_.assign(count, nullptr);
    for (size_t index = 0; index < count; ++index) {
        auto button = Button::withType(ButtonType::Custom);
        const bool last = index + 1 == count;
        button->setFrame({layout_.tabBar.x() + width * double(index), layout_.tabBar.y(),
                          width + (last ? 0 : layout_.overlap), layout_.tabBar.height()});
        button->setBackgroundColor(Color::white());
        button->setTitle(layout_.titles[index]);
        button->setTitleColor(layout_.titleColor);
        button->setTitleColor(layout_.selectedTitleColor, ControlState::Selected);
        if (layout_.titleFont) button->titleLabel()->setFont(*layout_.titleFont);
        if (layout_.borderColor) {
            button->setBorderWidth(1);
            button->setBorderColor(*layout_.borderColor);
        }
        // The tag is the index btnClick reads back.
        button->setTag(int64_t(index));
        button->addTarget(sharedSelf<PagedTabController>(),
                          static_cast<void (PagedTabController::*)(Control&)>(&PagedTabController::btnClick),
                          ControlEvent::TouchUpInside);
        view()->addSubview(button);
        tabButtons.push_back(std::move(button));
    }
    if (!tabButtons.empty()) tabButtons.front()->setSelected(true);

    if (layout_.marker) {
        sliderLB = std::make_shared<Label>(*layout_.marker);
        sliderLB->setBackgroundColor(layout_.markerColor);
        sliderLB->setTag(kMarkerTag);
        view()->addSubview(sliderLB);
    }

    scrollView = std::make_shared<ScrollView>(layout_.pager);
    scrollView->setTag(kPagerTag);
    scrollView->setPagingEnabled(true);
    scrollView->setShowsHorizontalScrollIndicator(false);
    scrollView->setBackgroundColor(Color::groupTableViewBackground());
    scrollView->setDelegate(weakSelf<ScrollViewDelegate>());
    // One pager width per page, so page i sits at offset i times that width.
    scrollView->setContentSize(
        {double(count) * layout_.pager.width(), layout_.contentHeight.value_or(layout_.pager.height())});
    view()->addSubview(scrollView);

    if (layout_.makeAllPages) {
        for (size_t index = 0; index < count; ++index) placePage(index);
    }
}

void PagedTabController::btnClick(Control& sender) {
    if (sender.tag() < 0) return;
    updateSilder(size_t(sender.tag()));
}

void PagedTabController::btnClick() {
    updateSilder(0);
}

std::shared_ptr<ViewController> PagedTabController::pageAt(size_t index) const {
    return index < pages_.size() ? pages_[index] : nullptr;
}

void PagedTabController::placePage(size_t index) {
    if (pages_[index]) return;
    auto page = makePage(index);
    if (!page) return;
    pages_[index] = page;
    Rect frame = layout_.firstPage;
    // Pages are spaced by the pager's bounds width; with a 375-point pager, page 2 lands at
    // firstPage.x + 750.
    frame.origin.x += double(index) * scrollView->bounds().width();
    // Loading the view here is what starts the page's first request.
    page->view()->setFrame(frame);
    scrollView->addSubview(page->view());
    // Added as a child only after its view is in the pager, and told it moved only after being
    // added.
    addChildViewController(page);
    page->didMoveToParentViewController(this);
}

void PagedTabController::updateSilder(size_t index) {
    // This check also covers placePage, which indexes pages_ without one.
    if (index >= tabButtons.size()) return;
    selected_ = index;
    for (const auto& button : tabButtons) button->setSelected(false);
    tabButtons[index]->setSelected(true);
    placePage(index);
    scrollView->setContentOffset({double(index) * scrollView->bounds().width(), 0}, false);
    if (!sliderLB) return;
    View::animate(kMarkerDuration, [marker = sliderLB, index] {
        Rect frame = marker->frame();
        // The marker moves by whole widths of its own: with a 100-point marker, tab 2 puts it at x
        // 200.
        frame.origin.x = double(index) * frame.width();
        marker->setFrame(frame);
    });
}

void PagedTabController::scrollViewDidEndDecelerating(ScrollView& pager) {
    const double width = pager.bounds().width();
    if (width <= 0) return;
    // An offset of 760 on a 375-point pager gives floor(2.03) = 2; a bounce past the left edge
    // gives a negative page, which becomes 0.
    const double page = std::floor(pager.contentOffset().x / width);
    updateSilder(page < 0 ? 0 : size_t(page));
}
