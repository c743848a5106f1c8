/*
 * Builds the shared grouped table of product cells and wires it up: viewDidLoad creates the table
 * with this controller as its data source and delegate, observes the list notification, asks the
 * subclass for page 0 and installs the refresh controls through the virtual setupRefresh. A pull
 * on the header waits a second, then asks for page 0 again, reloads and ends the header's
 * spinning. Subclasses report their section count through sectionsShowingEmptyPicture, which adds
 * or removes the empty-list picture; each section here has one row of the cell's fixed height,
 * with a 10-point gap above all but the first.
 */
#include "Classes/products/ProductCellListController.h"

#include <string>

#include "Classes/common/AppNotifications.h"
#include "Classes/common/StoryboardNames.h"
#include "Classes/common/Tools.h"
#include "Classes/products/ProductCellBase.h"
#include "Classes/products/ProductListParts.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UIKit/RefreshHeader.h"
#include "Platform/UIKit/ScreenObserver.h"
#include "Platform/UIKit/Speaker.h"
#include "Platform/UIKit/Storyboard.h"

using namespace platform;

void ProductCellListController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    productTableView = std::make_shared<TableView>(view()->bounds(), TableViewStyle::Grouped);
    productTableView->setBackgroundColor(Color::groupTableViewBackground());
    productTableView->setDataSource(weakSelf<TableViewDataSource>());
    productTableView->setDelegate(weakSelf<TableViewDelegate>());
    view()->addSubview(productTableView);

    // The handler calls refresh(), which does nothing, so this notification leaves the list as it
    // is.
    observeAsScreen<ProductCellListController>(
        sharedSelf<ProductCellListController>(), std::string(AppNotification::refListNotfiy),
        [](ProductCellListController& list, const Notification&) { list.refresh(); });
    view()->setBackgroundColor(Color::groupTableViewBackground());
    // The first page is asked for before any refresh control exists; setupRefresh is virtual, so
    // the claim list adds its load-more footer here as well.
    getData(0);
    setupRefresh();
    Tools::setExtraCellLineHidden(*productTableView);
}

void ProductCellListController::viewWillLayoutSubviews() {
    BaseViewController::viewWillLayoutSubviews();
    // Keeps the table filling the view as the view's bounds change; the check skips the call while
    // there is no table.
    if (productTableView) productTableView->setFrame(view()->bounds());
}

void ProductCellListController::setupRefresh() {
    // The header holds only a weak reference, so a pull after the list has gone does nothing and
    // does not keep the list alive.
    RefreshHeader::install(*productTableView, [self = weakSelf<ProductCellListController>()] {
        if (auto list = self.lock()) list->pullToRefresh();
    });
}

void ProductCellListController::pullToRefresh() {
    // The delayed reload is kept in a member timer, so it belongs to the list and ends with it.
    refreshDelay_ =
        platform::postAfterSpeaking(std::chrono::seconds(1), [self = weakSelf<ProductCellListController>()] {
            auto list = self.lock();
            if (!list) return;
            // getData only asks for the page and its answer comes later, so this reloadData
            // redraws the rows already held and the spinner ends before the new page arrives.
            list->getData(0);
            list->productTableView->reloadData();
            list->endHeaderRefreshing();
        });
}

void ProductCellListController::endHeaderRefreshing() {
    if (auto header = RefreshHeader::of(*productTableView)) header->endRefreshing();
}

void ProductCellListController::refresh() {}

void ProductCellListController::noData() {
    // The picture is made once and kept, so later empty reloads reuse the same view.
    if (!grayCatImgV) grayCatImgV = makeEmptyListPicture();
    productTableView->addSubview(grayCatImgV);
}

// With 0 sections the picture is added and the table shows nothing; with 3 the picture, if any, is
// taken away and the table shows three rows, one per section.
int64_t ProductCellListController::sectionsShowingEmptyPicture(int64_t sections) {
    if (sections == 0) {
        noData();
        return 0;
    }
    if (grayCatImgV) grayCatImgV->removeFromSuperview();
    return sections;
}

// Fid is taken by value and moved into the route; the coupon comes from the list's payCoupon.
ProductDetailRoute ProductCellListController::claimDetailRoute(std::string Fid,
                                                               const char* fromPageVCName) const {
    ProductDetailRoute route;
    route.Fid = std::move(Fid);
    route.payCoupon = payCoupon;
    route.fromPageVCName = fromPageVCName;
    return route;
}

int64_t ProductCellListController::numberOfRowsInSection(TableView&, int64_t) {
    return 1;
}

std::optional<double> ProductCellListController::heightForRowAtIndexPath(TableView&, const IndexPath&) {
    return ProductCellBase::kRowHeight;
}

std::optional<double> ProductCellListController::heightForHeaderInSection(TableView&, int64_t section) {
    // Section 0 has no header, so the first row sits at the top; since each section holds one row,
    // the 10-point headers become the gaps between rows.
    return section == 0 ? 0.0 : 10.0;
}

std::optional<double> ProductCellListController::heightForFooterInSection(TableView&, int64_t) {
    return 0.0;
}
