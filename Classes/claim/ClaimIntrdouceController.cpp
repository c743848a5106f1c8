/*
 * Sets up the "项目介绍" pager with three tabs and makes each tab's page from the storyboard when the
 * pager asks for it. makePage keeps every page it makes in a member and passes the claim number on
 * to it.
 */
#include "Classes/claim/ClaimIntrdouceController.h"

#include "Classes/claim/InvestorViewController.h"
#include "Classes/claim/ViewBackGroundController.h"
#include "Classes/claim/ViewRiskController.h"
#include "Classes/common/StoryboardNames.h"
#include "Classes/ui/Palette.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/Storyboard.h"

using namespace platform;

void ClaimIntrdouceController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("项目介绍");
    const Rect screen = Screen::main().bounds();
    const double W = screen.width(), H = screen.height();
    Layout layout;
    layout.titles = {"项目背景", "风控审核", "投资记录"};
    // The tab bar is 48 points high, and the 2-point marker sits just under it at one third of the
    // width, one tab wide.
    layout.tabBar = {0, 0, W, kTabHeight - 2};
    layout.titleColor = Color::darkGray();
    layout.selectedTitleColor = Palette::kBrandOrange;
    layout.titleFont = Font::systemFont(15);
    layout.marker = Rect{0, kTabHeight - 2, W / 3, 2};
    layout.markerColor = Palette::kBrandOrange;
    // On a 667-point screen the pager starts at 50 and is 553 points tall, and the pages' content
    // gets 503 points.
    layout.pager = {0, kTabHeight, W, H - 114};
    layout.contentHeight = H - 114 - 50;
    layout.firstPage = {0, 0, W, H - 114};
    setUpTabs(std::move(layout));
    // The three tab buttons come from setUpTabs, so they can only be read once it has run.
    btn1 = tabButtons[0];
    btn2 = tabButtons[1];
    btn3 = tabButtons[2];
    // Starts with the first tab marked.
    updateSilder(0);
}

template <class Page>
std::shared_ptr<Page> ClaimIntrdouceController::instantiate(const char* scene) {
    // Falls back to the main storyboard when this screen did not come from one.
    const auto board = storyboard() ? storyboard() : Storyboard::named(kMainStoryboard);
    auto page = board->instantiate<Page>(scene);
    // The claim number is set as soon as the page is made, before it goes back to the pager.
    page->claimSn = claimSn;
    return page;
}

std::shared_ptr<ViewController> ClaimIntrdouceController::makePage(size_t index) {
    switch (index) {
        case 0:
            // Storing each page in its member keeps it alive after it is handed back.
            return viewVC = instantiate<ViewBackGroundController>("ViewBackGroundController");
        case 1:
            return riskVC = instantiate<ViewRiskController>("ViewRiskController");
        case 2:
            return investorVC = instantiate<InvestorViewController>("InvestorViewController");
        // Indexes past the three tabs make no page.
        default:
            return nullptr;
    }
}
