/*
 * Shows a claim's bid log as a paged table, one bid per section with a 10-point header between
 * them. viewDidLoad builds the table, asks for page 0 and installs pull-to-refresh and load-more;
 * both pulls wait kPullDelay before asking. Every reply goes through didReceivePage, which accepts
 * only a refresh or the page expected next. It replaces the list on refresh and appends otherwise,
 * and pageNum counts the pages held.
 */
#include "Classes/claim/InvestorViewController.h"

#include <chrono>
#include <string>

#include "Classes/claim/InvestorCell.h"
#include "Classes/common/Tools.h"
#include "Classes/net/APISDK.h"
#include "Platform/UIKit/RefreshFooter.h"
#include "Platform/UIKit/RefreshHeader.h"
#include "Platform/UIKit/Speaker.h"

using namespace platform;

namespace {

// Converts fractional seconds to the platform Duration, for example 0.5 to half a second,
// truncating toward zero to Duration's tick.
Duration durationOfSeconds(double value) {
    return std::chrono::duration_cast<Duration>(std::chrono::duration<double>(value));
}

}  // namespace

void InvestorViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    investorTableView = std::make_shared<TableView>(view()->bounds(), TableViewStyle::Plain);
    investorTableView->setBackgroundColor(Color::groupTableViewBackground());
    investorTableView->setDataSource(weakSelf<TableViewDataSource>());
    investorTableView->setDelegate(weakSelf<TableViewDelegate>());
    investorTableView->registerCellFactory(
        InvestorCell::kIdentifier, [](const std::string&) { return std::make_shared<InvestorCell>(); });
    Tools::setExtraCellLineHidden(*investorTableView);
    view()->addSubview(investorTableView);
    // Starting at page 0 with an empty list makes the first reply count as current, so it is
    // appended.
    pageNum = 0;
    productList.clear();
    getData(0);
    setupRefresh();
}

void InvestorViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    investorTableView->setFrame(view()->bounds());
}

void InvestorViewController::setupRefresh() {
    RefreshHeader::install(*investorTableView, [weak = weakSelf<InvestorViewController>()] {
        if (const auto self = weak.lock()) self->headerRereshing();
    });
    RefreshFooter::install(*investorTableView, [weak = weakSelf<InvestorViewController>()] {
        if (const auto self = weak.lock()) self->footerRereshing();
    });
}

void InvestorViewController::headerRereshing() {
    refreshTimer_ = platform::postAfterSpeaking(
        durationOfSeconds(kPullDelay), [weak = weakSelf<InvestorViewController>()] {
            const auto self = weak.lock();
            if (!self) return;
            // A refresh drops every page asked for before it.
            self->pages_.cancel();
            // Page 0 as a refresh: its reply replaces the list and sets pageNum to 1.
            self->requestPage(0, true);
            // This reload shows the list as it stands; didReceivePage reloads again when the reply
            // comes.
            self->investorTableView->reloadData();
            if (const auto header = RefreshHeader::of(*self->investorTableView)) header->endRefreshing();
        });
}

void InvestorViewController::footerRereshing() {
    loadMoreTimer_ = platform::postAfterSpeaking(
        durationOfSeconds(kPullDelay), [weak = weakSelf<InvestorViewController>()] {
            const auto self = weak.lock();
            if (!self) return;
            // pageNum counts the pages already held, so it is also the number of the next page to
            // ask for.
            self->getData(self->pageNum);
            self->investorTableView->reloadData();
            if (const auto footer = RefreshFooter::of(*self->investorTableView)) footer->endRefreshing();
        });
}

void InvestorViewController::getData(int32_t page) {
    requestPage(page, false);
}

void InvestorViewController::requestPage(int32_t page, bool refresh) {
    pages_.start([&](auto done) { APISDK::getClaimBidLogs(claimSn, std::to_string(page), kPageSize, done); },
                 [this, page, refresh](const Reply& result) { didReceivePage(page, refresh, result); });
}

void InvestorViewController::didReceivePage(int32_t page, bool refresh, const Reply& result) {
    // A failed reply leaves the list, pageNum and the table as they were.
    if (result.failed()) return;  // the road has shown its toast
    const std::vector<ClaimBidLog>* bids = result.records<ClaimBidLog>();
    // A non-refresh reply counts only for the page expected next. For example, with pageNum 2 a
    // late reply for page 1 is dropped and appends nothing twice. An empty page changes nothing.
    const bool current = refresh || page == pageNum;
    if (current && bids && !bids->empty()) {
        if (refresh) {
            productList = *bids;
            pageNum = 1;
        } else {
            productList.insert(productList.end(), bids->begin(), bids->end());
            ++pageNum;
        }
    }
    investorTableView->reloadData();
}

// Each bid is its own section, so the 10-point headers space the rows apart.
int64_t InvestorViewController::numberOfSectionsInTableView(TableView&) {
    return int64_t(productList.size());
}

int64_t InvestorViewController::numberOfRowsInSection(TableView&, int64_t) {
    return 1;
}

std::optional<double> InvestorViewController::heightForRowAtIndexPath(TableView&, const IndexPath&) {
    return 70;
}

std::optional<double> InvestorViewController::heightForHeaderInSection(TableView&, int64_t) {
    return 10;
}

std::shared_ptr<TableViewCell> InvestorViewController::cellForRowAtIndexPath(TableView& tableView,
                                                                             const IndexPath& path) {
    auto cell = std::dynamic_pointer_cast<InvestorCell>(
        tableView.dequeueReusableCellWithIdentifier(InvestorCell::kIdentifier));
    if (!cell) cell = std::make_shared<InvestorCell>();
    // A section beyond the list leaves the cell as it was dequeued.
    if (path.section >= 0 && size_t(path.section) < productList.size())
        cell->setData(productList[size_t(path.section)]);
    return cell;
}

void InvestorViewController::didSelectRowAtIndexPath(TableView& tableView, const IndexPath& path) {
    tableView.deselectRowAtIndexPath(path, true);
}
