#include "Classes/home/ProductListController.h"

#include <string>

#include "Classes/common/Tools.h"
#include "Classes/home/ProductDetailController.h"
#include "Classes/home/ProductListCell.h"
#include "Classes/home/ProductListParts.h"
#include "Classes/net/APISDK.h"
#include "Classes/shell/SessionKeys.h"
#include "Classes/shell/StoryboardScenes.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/RefreshFooter.h"
#include "Platform/UIKit/RefreshHeader.h"
#include "Platform/UIKit/Storyboard.h"

using namespace platform;

void ProductListController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    productTableView = std::make_shared<TableView>(view()->bounds(), TableViewStyle::Grouped);
    productTableView->setBackgroundColor(Color::groupTableViewBackground());
    productTableView->setDataSource(weakSelf<TableViewDataSource>());
    productTableView->setDelegate(weakSelf<TableViewDelegate>());
    view()->addSubview(productTableView);

    NotificationCenter::defaultCenter().addObserver<ProductListController>(
        sharedSelf<ProductListController>(), std::string(SessionNotification::refListNotfiy),
        [](ProductListController& list, const Notification&) { list.refresh(); });
    pageNum = 0;
    productList.clear();
    view()->setBackgroundColor(Color::groupTableViewBackground());
    getData(0);
    setupRefresh();
    Tools::setExtraCellLineHidden(*productTableView);
}

void ProductListController::viewWillLayoutSubviews() {
    BaseViewController::viewWillLayoutSubviews();
    if (productTableView) productTableView->setFrame(view()->bounds());
}

void ProductListController::getData(int32_t page) {
    const uint64_t generation = ++generation_;
    APISDK::getAllProductsPageNum(
        std::to_string(page), kPageSize,
        [self = weakSelf<ProductListController>(), generation, page](const ApiResult& result) {
            if (auto list = self.lock()) list->didLoadFirstPage(generation, page, result);
        });
}

void ProductListController::didLoadFirstPage(uint64_t generation, int32_t page, const ApiResult& result) {
    if (generation != generation_) return;  // a newer refresh is on its way
    if (const auto* claims = result.page<Claim>()) {
        totalPage = claims->totalPage;
        productList = claims->productObjArr;
        pageNum = page;
    }
    productTableView->reloadData();
}

void ProductListController::setupRefresh() {
    RefreshHeader::install(*productTableView, [self = weakSelf<ProductListController>()] {
        if (auto list = self.lock()) list->pullToRefresh();
    });
    RefreshFooter::install(*productTableView, [self = weakSelf<ProductListController>()] {
        if (auto list = self.lock()) list->loadMore();
    });
}

void ProductListController::pullToRefresh() {
    refreshDelay_ =
        RunLoop::main().postAfter(std::chrono::seconds(1), [self = weakSelf<ProductListController>()] {
            auto list = self.lock();
            if (!list) return;
            list->getData(0);
            list->productTableView->reloadData();
            if (auto header = RefreshHeader::of(*list->productTableView)) header->endRefreshing();
        });
}

void ProductListController::loadMore() {
    loadMoreDelay_ =
        RunLoop::main().postAfter(std::chrono::seconds(1), [self = weakSelf<ProductListController>()] {
            auto list = self.lock();
            if (!list) return;
            if (list->pageNum < list->totalPage) {
                // The page after the last one that arrived; pageNum moves only when it arrives.
                const int32_t page = list->pageNum + 1;
                const uint64_t generation = list->generation_;
                APISDK::getAllProductsPageNum(std::to_string(page), kPageSize,
                                              [self = list->weakSelf<ProductListController>(), generation,
                                               page](const ApiResult& result) {
                                                  if (auto alive = self.lock())
                                                      alive->didLoadMore(generation, page, result);
                                              });
            }
            if (auto footer = RefreshFooter::of(*list->productTableView)) footer->endRefreshing();
        });
}

void ProductListController::didLoadMore(uint64_t generation, int32_t page, const ApiResult& result) {
    // Rows of an older load of the list, or a page that already arrived through another pull.
    if (generation != generation_ || page != pageNum + 1) return;
    if (const auto* claims = result.page<Claim>()) {
        productList.insert(productList.end(), claims->productObjArr.begin(), claims->productObjArr.end());
        pageNum = page;
    }
    productTableView->reloadData();
}

void ProductListController::refresh() {}

void ProductListController::noData() {
    if (!grayCatImgV) grayCatImgV = makeEmptyListPicture();
    productTableView->addSubview(grayCatImgV);
}

int64_t ProductListController::numberOfSectionsInTableView(TableView&) {
    if (!productList.empty()) {
        if (grayCatImgV) grayCatImgV->removeFromSuperview();
        return int64_t(productList.size());
    }
    noData();
    return 0;
}

int64_t ProductListController::numberOfRowsInSection(TableView&, int64_t) {
    return 1;
}

std::shared_ptr<TableViewCell> ProductListController::cellForRowAtIndexPath(TableView& tableView,
                                                                            const IndexPath& path) {
    auto cell = dequeueProductListCell(tableView, sharedSelf<Responder>());
    const size_t index = size_t(path.section);
    cell->setData(index < productList.size() ? &productList[index] : nullptr);
    return cell;
}

std::optional<double> ProductListController::heightForRowAtIndexPath(TableView&, const IndexPath&) {
    return ProductCellBase::kRowHeight;
}

std::optional<double> ProductListController::heightForHeaderInSection(TableView&, int64_t section) {
    return section == 0 ? 0.0 : 10.0;
}

std::optional<double> ProductListController::heightForFooterInSection(TableView&, int64_t) {
    return 0.0;
}

void ProductListController::didSelectRowAtIndexPath(TableView& tableView, const IndexPath& path) {
    tableView.deselectRowAtIndexPath(path, true);
    const size_t index = size_t(path.section);
    if (index >= productList.size()) return;
    const Claim& claim = productList[index];
    auto storyboard = this->storyboard() ? this->storyboard() : Storyboard::named(kMainStoryboard);
    auto detail = storyboard->instantiate<ProductDetailController>("ProductDetailController");
    detail->Fid = claim.cId;
    detail->payCoupon = payCoupon;
    detail->fromPageVCName = "oldClaimVC";
    detail->isValidX_fromSuper = claim.isValidX;
    if (auto navigation = navigationController()) navigation->pushViewController(detail, true);
}
