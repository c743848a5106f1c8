#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Classes/common/BaseViewController.h"
#include "Classes/ui/Palette.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/ScrollView.h"

// A screen of a few pages side by side in a horizontally paging scroll view, under a row of tab
// buttons (and usually a marker bar under the selected one). A subclass lays out what sits
// around the tabs, calls setUpTabs from its viewDidLoad and makes each page in makePage.
//
// Contracts:
//   - Selecting tab i (a tap on its button, or a swipe whose deceleration settles on page i)
//     selects button i alone, sets the pager's offset to page i at once and slides the marker
//     under button i over 0.3 s.
//   - Page i is made the first time tab i is selected (or all at once, with makeAllPages):
//     it gets its frame in the pager, its view goes into the pager and it becomes a child
//     screen, so its view loads (and sends its first request) right then. A page, once made,
//     lives as long as the container: selecting its tab again makes and asks nothing.
//   - Only the end of a deceleration follows a swipe: a drag that comes to rest exactly on a
//     page, without decelerating, leaves the tabs as they were.
//   - An index that names no tab changes nothing.
class PagedTabController : public BaseViewController, public platform::ScrollViewDelegate {
public:
    static constexpr double kMarkerDuration = 0.3;
    // Tags of the marker bar and of the pager (the tab buttons' tags are their indexes).
    static constexpr int64_t kMarkerTag = 3201;
    static constexpr int64_t kPagerTag = 3202;

    // Where and how the tabs go. Frames are in the view's coordinates, except `firstPage`,
    // which is page 0's frame in the pager (page i sits i pager widths to its right).
    struct Layout {
        std::vector<std::string> titles;
        // The row of buttons, split evenly; every button but the last is `overlap` wider, so
        // neighbouring borders lie on one another.
        platform::Rect tabBar;
        double overlap = 0;
        platform::Color titleColor = platform::Color::gray();
        platform::Color selectedTitleColor = Palette::kFundBlue;
        std::optional<platform::Font> titleFont;
        // A 1-point border round each button, when given.
        std::optional<platform::Color> borderColor;
        // The marker under button 0, when the screen has one.
        std::optional<platform::Rect> marker;
        platform::Color markerColor = Palette::kFundBlue;
        platform::Rect pager;
        // The content height; the pager's own height when not given.
        std::optional<double> contentHeight;
        platform::Rect firstPage;
        // Every page made at set-up, in order, rather than on first selection.
        bool makeAllPages = false;
    };

    // Builds the buttons (button 0 selected), the marker and the pager into the view, makes
    // every page when the layout asks for it, and selects nothing yet: the subclass selects
    // the first tab (btnClick with no sender, or updateSilder(0)) once its own views are in.
    void setUpTabs(Layout layout);

    // The tab buttons' action: the tab of the sender's tag; no sender selects tab 0.
    void btnClick(platform::Control& sender);
    void btnClick();
    void updateSilder(size_t index);

    // ScrollViewDelegate
    void scrollViewDidEndDecelerating(platform::ScrollView& scrollView) override;

    size_t selectedTab() const { return selected_; }
    size_t tabCount() const { return tabButtons.size(); }
    // The page of tab i, or null while it has not been made.
    std::shared_ptr<platform::ViewController> pageAt(size_t index) const;

protected:
    // Makes the page of tab `index` (never called twice for one tab). Null: the tab has no page.
    virtual std::shared_ptr<platform::ViewController> makePage(size_t index) = 0;

    std::vector<std::shared_ptr<platform::Button>> tabButtons;
    std::shared_ptr<platform::Label> sliderLB;
    std::shared_ptr<platform::ScrollView> scrollView;

private:
    void placePage(size_t index);

    Layout layout_;
    std::vector<std::shared_ptr<platform::ViewController>> pages_;
    size_t selected_ = 0;
};
