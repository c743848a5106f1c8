#include "Classes/products/ProductListController.h"

#include <string>

#include "Classes/claim/ClaimRoutes.h"
#include "Classes/net/APISDK.h"
#include "Classes/products/ProductListCell.h"
#include "Classes/products/ProductListParts.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/RefreshFooter.h"
#include "Platform/UIKit/Speaker.h"

using namespace platform;

void ProductListController::viewDidLoad() {
    pageNum = 0;
    productList.clear();
    ProductCellListController::viewDidLoad();
}

void ProductListController::getData(int32_t page) {
    // Pages asked for before this refresh no longer fit the list it brings.
    more_.cancel();
    refreshes_.start([&](auto done) { APISDK::getAllProductsPageNum(std::to_string(page), kPageSize, done); },
                     [this, page](const Reply& result) { didLoadFirstPage(page, result); });
}

void ProductListController::didLoadFirstPage(int32_t page, const Reply& result) {
    if (result.failed()) return;  // the road has shown its toast; the list stays
    if (const auto* claims = result.page<Claim>()) {
        totalPage = claims->totalPage;
        productList = claims->productObjArr;
        pageNum = page;
    }
    productTableView->reloadData();
}

void ProductListController::setupRefresh() {
    ProductCellListController::setupRefresh();
    RefreshFooter::install(*productTableView, [self = weakSelf<ProductListController>()] {
        if (auto list = self.lock()) list->loadMore();
    });
}

void ProductListController::loadMore() {
    // The timer belongs to the list and stops with it.
    loadMoreDelay_ = platform::postAfterSpeaking(std::chrono::seconds(1), [this] {
        if (pageNum < totalPage) {
            // The page after the last one that arrived; pageNum moves only when it arrives.
            const int32_t page = pageNum + 1;
            more_.start(
                [&](auto done) { APISDK::getAllProductsPageNum(std::to_string(page), kPageSize, done); },
                [this, page](const Reply& result) { didLoadMore(page, result); });
        }
        if (auto footer = RefreshFooter::of(*productTableView)) footer->endRefreshing();
    });
}

void ProductListController::didLoadMore(int32_t page, const Reply& result) {
    if (result.failed()) return;  // the road has shown its toast; the page is asked again next time
    // A page that no longer follows the rows (a refresh arrived while it was on its way).
    if (page != pageNum + 1) return;
    if (const auto* claims = result.page<Claim>()) {
        productList.insert(productList.end(), claims->productObjArr.begin(), claims->productObjArr.end());
        pageNum = page;
    }
    productTableView->reloadData();
}

int64_t ProductListController::numberOfSectionsInTableView(TableView&) {
    return sectionsShowingEmptyPicture(int64_t(productList.size()));
}

std::shared_ptr<TableViewCell> ProductListController::cellForRowAtIndexPath(TableView& tableView,
                                                                            const IndexPath& path) {
    auto cell = dequeueProductListCell(tableView, sharedSelf<Responder>());
    const size_t index = size_t(path.section);
    cell->setData(index < productList.size() ? &productList[index] : nullptr);
    return cell;
}

void ProductListController::didSelectRowAtIndexPath(TableView& tableView, const IndexPath& path) {
    tableView.deselectRowAtIndexPath(path, true);
    const size_t index = size_t(path.section);
    if (index >= productList.size()) return;
    const Claim& claim = productList[index];
    ProductDetailRoute route = claimDetailRoute(claim.cId, "oldClaimVC");
    route.isValidX_fromSuper = claim.isValidX;
    if (auto navigation = navigationController())
        navigation->pushViewController(makeProductDetailController(route), true);
}
