/*
 * Lays out the record container's tab bar, marker and pager for PagedTabController and makes each
 * page from the same ReturnRecordViewController scene, whatever the tab.
 */
#include "Classes/account/ReturnRootRecordController.h"

#include "Classes/account/AccountScenes.h"
#include "Classes/account/AssetScenes.h"
#include "Platform/UIKit/NavigationBar.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/StatusBar.h"

using namespace platform;

void ReturnRootRecordController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("赎回记录");
    const Rect screen = Screen::main().bounds();
    const double W = screen.width();
    // The pages fill what the bar and the tabs leave of the screen.
    const double pagerHeight = screen.height() - NavigationBar::kHeight - kStatusBarHeight - kTabHeight;
    Layout layout;
    layout.titles = {"赎回中", "已赎回"};
    layout.tabBar = {0, 0, W, kTabHeight};
    // The marker is one tab wide and sits on the tabs' bottom edge: at W = 375 it spans x 0 to
    // 187.5 and y 42 to 44.
    layout.marker = Rect{0, kTabHeight - kMarkerHeight, W / 2, kMarkerHeight};
    layout.pager = {0, kTabHeight, W, pagerHeight};
    layout.firstPage = {0, 0, W, pagerHeight};
    layout.makeAllPages = true;
    setUpTabs(std::move(layout));
    btnClick();
}

std::shared_ptr<ViewController> ReturnRootRecordController::makePage(size_t) {
    // The index is ignored, so both tabs get the same scene.
    return instantiateAccountScene(*this, kReturnRecordScene);
}
