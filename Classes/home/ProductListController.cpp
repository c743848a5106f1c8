/*
 * Loads the claim list page by page through APISDK and serves it to the table, one claim per
 * section. getData starts a fresh load and bumps generation_. Each answer carries the generation
 * it was asked under, and didLoadFirstPage or didLoadMore drops it when that no longer matches.
 * The load-more footer waits one second, then asks for pageNum + 1 under the current generation,
 * and stops its spinner whether or not a request went out. Callbacks hold the controller weakly,
 * so an answer that arrives after it is gone does nothing.
 */
#include "Classes/home/ProductListController.h"

#include <string>

#include "Classes/home/ProductDetailController.h"
#include "Classes/home/ProductListCell.h"
#include "Classes/home/ProductListParts.h"
#include "Classes/net/APISDK.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/RefreshFooter.h"

using namespace platform;

void ProductListController::viewDidLoad() {
    // Starts from an empty list at page 0 before the shared list setup runs.
    pageNum = 0;
    productList.clear();
    ProductCellListController::viewDidLoad();
}

void ProductListController::getData(int32_t page) {
    // Each call takes a new generation, so answers to any earlier getData or load-more are ignored
    // when they arrive.
    const uint64_t generation = ++generation_;
    APISDK::getAllProductsPageNum(
        std::to_string(page), kPageSize,
        [self = weakSelf<ProductListController>(), generation, page](const ApiResult& result) {
            if (result.failed()) return;  // the road has shown its toast
            if (auto list = self.lock()) list->didLoadFirstPage(generation, page, result);
        });
}

void ProductListController::didLoadFirstPage(uint64_t generation, int32_t page, const ApiResult& result) {
    if (generation != generation_) return;  // a newer refresh is on its way
    if (const auto* claims = result.page<Claim>()) {
        totalPage = claims->totalPage;
        // Replaces rather than appends, since this is a first-page answer. A result without a
        // claim page keeps the old rows but still reloads the table.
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
    loadMoreDelay_ =
        RunLoop::main().postAfter(std::chrono::seconds(1), [self = weakSelf<ProductListController>()] {
            auto list = self.lock();
            if (!list) return;
            // With pageNum 1 and totalPage 3, page 2 is asked for. Once pageNum reaches totalPage,
            // nothing is asked, but the footer still stops.
            if (list->pageNum < list->totalPage) {
                // The page after the last one that arrived; pageNum moves only when it arrives.
                const int32_t page = list->pageNum + 1;
                // Captured now, so a refresh started while this page is in flight makes its answer
                // stale.
                const uint64_t generation = list->generation_;
                APISDK::getAllProductsPageNum(std::to_string(page), kPageSize,
                                              [self = list->weakSelf<ProductListController>(), generation,
                                               page](const ApiResult& result) {
                                                  if (result.failed())
                                                      return;  // the road has shown its toast
                                                  if (auto alive = self.lock())
                                                      alive->didLoadMore(generation, page, result);
                                              });
            }
            // The footer stops as soon as the request is sent, not when the answer arrives.
            if (auto footer = RefreshFooter::of(*list->productTableView)) footer->endRefreshing();
        });
}

void ProductListController::didLoadMore(uint64_t generation, int32_t page, const ApiResult& result) {
    // Rows of an older load of the list, or a page that already arrived through another pull.
    if (generation != generation_ || page != pageNum + 1) return;
    if (const auto* claims = result.page<Claim>()) {
        // After appending, pageNum moves to this page, so a second answer for the same page fails
        // the page check above.
        productList.insert(productList.end(), claims->productObjArr.begin(), claims->productObjArr.end());
        pageNum = page;
    }
    productTableView->reloadData();
}

int64_t ProductListController::numberOfSectionsInTableView(TableView&) {
    // One section per claim; the count goes through sectionsShowingEmptyPicture, which also
    // handles the empty list.
    return sectionsShowingEmptyPicture(int64_t(productList.size()));
}

std::shared_ptr<TableViewCell> ProductListController::cellForRowAtIndexPath(TableView& tableView,
                                                                            const IndexPath& path) {
    auto cell = dequeueProductListCell(tableView, sharedSelf<Responder>());
    // Rows live in sections, so the section is the claim's index. An index past the list hands the
    // cell null.
    const size_t index = size_t(path.section);
    cell->setData(index < productList.size() ? &productList[index] : nullptr);
    return cell;
}

void ProductListController::didSelectRowAtIndexPath(TableView& tableView, const IndexPath& path) {
    tableView.deselectRowAtIndexPath(path, true);
    const size_t index = size_t(path.section);
    // A tap on a section beyond the list only deselects it.
    if (index >= productList.size()) return;
    const Claim& claim = productList[index];
    // Opens the detail as seen from the old claim list and passes the claim's isValidX along with
    // it.
    auto detail = makeClaimDetail("ProductDetailController", claim.cId, "oldClaimVC");
    detail->isValidX_fromSuper = claim.isValidX;
    if (auto navigation = navigationController()) navigation->pushViewController(detail, true);
}
