/*
 * Serves the account-centre menu from kTitles: one section per title, each with a single 50-point
 * row and a 15-point header. Cells are dequeued under one identifier, created when the table
 * returns none, and given the title for their section. A selection first deselects the row and
 * then, depending on the section, pushes a page, shows a "not open yet" notice, or does nothing.
 */
#include "Classes/account/MyAccountCenterController.h"

#include <array>

#include "Classes/account/MyAccountCenterCell.h"
#include "Classes/account/MyAccountDetailController.h"
#include "Classes/account/MyAccountSettingController.h"
#include "Classes/common/Tools.h"
#include "Classes/common/ViewControllerAdditions.h"
#include "Classes/promo/PromoRoutes.h"
#include "Classes/ui/Palette.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ProgressHUD.h"

using namespace platform;

namespace {

constexpr const char* kCellIdentifier = "cell";
constexpr std::array<const char*, 4> kTitles = {"账户详情", "账户设置", "会员特权", "发现更多"};
constexpr double kCentreRowHeight = 50;
constexpr double kCentreHeaderHeight = 15;

}  // namespace

void MyAccountCenterController::viewDidLoad() {
    TableViewController::viewDidLoad();
    ::setTitleForNavigation(*this, "账户中心");
    view()->setBackgroundColor(Palette::kBackgroundPale);
    Tools::setExtraCellLineHidden(*tableView());
}

int64_t MyAccountCenterController::numberOfSectionsInTableView(TableView&) {
    return int64_t(kTitles.size());
}

int64_t MyAccountCenterController::numberOfRowsInSection(TableView&, int64_t) {
    return 1;
}

std::optional<double> MyAccountCenterController::heightForRowAtIndexPath(TableView&, const IndexPath&) {
    return kCentreRowHeight;
}

std::optional<double> MyAccountCenterController::heightForHeaderInSection(TableView&, int64_t) {
    return kCentreHeaderHeight;
}

std::shared_ptr<TableViewCell> MyAccountCenterController::cellForRowAtIndexPath(TableView& table,
                                                                                const IndexPath& path) {
    // The cast yields null both when the queue is empty and when the queued cell is of another
    // type. In either case a fresh cell is created.
    auto cell = std::dynamic_pointer_cast<MyAccountCenterCell>(
        table.dequeueReusableCellWithIdentifier(kCellIdentifier));
    if (!cell) cell = std::make_shared<MyAccountCenterCell>(kCellIdentifier);
    cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    cell->setAccessoryType(TableViewCellAccessoryType::DisclosureIndicator);
    // This bound check keeps the index into kTitles in range; a section outside 0–3 gets a blank
    // title.
    const bool known = path.section >= 0 && path.section < int64_t(kTitles.size());
    cell->titleLB()->setText(known ? kTitles[size_t(path.section)] : "");
    return cell;
}

void MyAccountCenterController::didSelectRowAtIndexPath(TableView& table, const IndexPath& path) {
    table.deselectRowAtIndexPath(path, true);
    const auto navigation = navigationController();
    std::shared_ptr<ViewController> next;
    // Section 2 returns before the push, and any section past 3 falls to the default, which also
    // returns.
    switch (path.section) {
        case 0:
            next = std::make_shared<MyAccountDetailController>();
            break;
        case 1:
            next = std::make_shared<MyAccountSettingController>();
            break;
        case 2:
            ProgressHUD::showInfoWithStatus(kNotOpenYet, HUDMaskType::Black);
            return;
        case 3:
            next = makeDiscoverTableViewController();
            break;
        default:
            return;
    }
    // Without a navigation controller, the page built above is dropped and nothing is shown.
    if (navigation && next) navigation->pushViewController(next, true);
}
