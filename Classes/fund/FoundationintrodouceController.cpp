/*
 * Builds the three-tab container. viewDidLoad sets the title, lays out the tab bar, marker and
 * pager through setUpTabs, and then calls btnClick. makePage creates each tab's page by its index
 * and keeps it in the matching member.
 */
#include "Classes/fund/FoundationintrodouceController.h"

#include <utility>

#include "Classes/fund/ProblemViewController.h"
#include "Classes/fund/RecordViewController.h"
#include "Classes/fund/introduceDetailViewController.h"
#include "Classes/ui/Palette.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

void FoundationintrodouceController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation(kTitle);
    setbackview();
    btnClick();
}

void FoundationintrodouceController::setbackview() {
    const Rect screen = Screen::main().bounds();
    const double W = screen.width(), H = screen.height();
    Layout layout;
    layout.titles = {"产品详情", "投资记录", "常见问题"};
    layout.tabBar = {0, 0, W, kTabHeight};
    layout.titleColor = Color::gray();
    layout.selectedTitleColor = Palette::kFundBlue;
    layout.marker = Rect{0, kTabHeight - kMarkerHeight, W / 3, kMarkerHeight};
    layout.markerColor = Palette::kFundBlue;
    // The pager starts below the 50-point tab bar and is the screen height less 114: 553 on a
    // 667-point screen.
    layout.pager = {0, kTabHeight, W, H - 114};
    // Lower than the pager: the pages never scroll it vertically.
    layout.contentHeight = H - 164;
    layout.firstPage = {0, 0, W, H - 114};
    setUpTabs(std::move(layout));
    // Reads three buttons by index without checking, so setUpTabs must have made one per title.
    btn1 = tabButtons[0];
    btn2 = tabButtons[1];
    btn3 = tabButtons[2];
}

std::shared_ptr<ViewController> FoundationintrodouceController::makePage(size_t index) {
    switch (index) {
        case 0:
            return introduceVC = std::make_shared<introduceDetailViewController>();
        case 1:
            return recordVC = std::make_shared<RecordViewController>();
        case 2:
            return problemVC = std::make_shared<ProblemViewController>();
        default:
            // Any other index gives no page.
            return nullptr;
    }
}
