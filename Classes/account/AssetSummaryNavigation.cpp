#include "Classes/account/AssetSummaryNavigation.h"

#include "Classes/account/AccountScenes.h"
#include "Classes/common/Tools.h"
#include "Classes/common/ViewControllerAdditions.h"
#include "Platform/UIKit/Image.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/NavigationBar.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/TableView.h"

using namespace platform;

void setUpAssetSummary(ViewController& screen, TableView& table) {
    setTitleForNavigation(screen, "资产总览");
    Tools::setExtraCellLineHidden(table);
    removeBlackLine(screen);
}

void removeBlackLine(ViewController& screen) {
    const auto navigation = screen.navigationController();
    if (!navigation) return;
    NavigationBar& bar = navigation->navigationBar();
    // An empty shadow image over the bar's background image is the bar's own way to drop the
    // line, so it stays dropped whenever the bar lays itself out again.
    bar.setShadowImage(Image());
    if (const auto hairline = bar.hairlineView()) hairline->setHidden(true);
}

void pushTradeRecords(ViewController& screen) {
    const auto navigation = screen.navigationController();
    auto records = instantiateAccountScene(screen, "TradRecordController");
    if (navigation && records) navigation->pushViewController(std::move(records), true);
}
