/*
 * Builds the four-tab investment records screen. viewDidLoad lays out the tab bar, the orange
 * marker and the pager under the tabs, then selects tab 0. makePage makes each tab's
 * RedeemRecordController from its storyboard scene and gives it the status for its index.
 */
#include "Classes/account/RedeemRootRecordController.h"

#include "Classes/account/AccountScenes.h"
#include "Classes/account/RedeemRecordController.h"
#include "Classes/ui/Metrics.h"
#include "Classes/ui/Palette.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

void RedeemRootRecordController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("投资记录");
    const Rect screen = Screen::main().bounds();
    const double W = screen.width(), H = screen.height();
    // Below the bars and the tabs.
    const double pageHeight = H - Metrics::kBarsHeight - kTabHeight;
    Layout layout;
    layout.titles = {"回款中", "已结清", "已流标", "投标中"};
    layout.tabBar = {0, 0, W, kTabHeight - 2};
    layout.titleColor = Color::darkGray();
    layout.selectedTitleColor = Palette::kBrandOrange;
    layout.titleFont = Font::systemFont(15);
    // The marker is one tab wide (W / 4 for four titles) and sits in the last 2 points of the
    // 40-point tab strip.
    layout.marker = Rect{0, kTabHeight - 2, W / 4, 2};
    layout.markerColor = Palette::kBrandOrange;
    layout.pager = {0, kTabHeight, W, pageHeight};
    layout.firstPage = {0, 0, W, pageHeight};
    layout.makeAllPages = true;
    setUpTabs(std::move(layout));
    updateSilder(0);
}

std::shared_ptr<ViewController> RedeemRootRecordController::makePage(size_t index) {
    // An index past the four statuses, or a scene of another class, yields no page.
    if (index >= kRecordTypes.size()) return nullptr;
    auto page =
        std::dynamic_pointer_cast<RedeemRecordController>(instantiateAccountScene(*this, kRedeemRecordScene));
    if (!page) return nullptr;
    // Following kRecordTypes, tab 0 ("回款中") sends status 2 and tab 3 ("投标中") sends status 1.
    page->recordType = kRecordTypes[index];
    return page;
}
