/*
 * Lists the user's bids of one status, one bid per section. The OpenEndedPager built in the
 * constructor holds the rows. Its fetch calls getBidLogs with the page text, the pager's page size
 * and recordType as the status. Its success hook reloads the table, and its failure hook shows the
 * server's error text. viewDidLoad, the pull and the load-more only start the pager, and the
 * data-source methods read pager_.rows().
 */
#include "Classes/account/RedeemRecordController.h"

#include "Classes/account/RedeemRecordCell.h"
#include "Classes/common/Tools.h"
#include "Classes/login/LoginRoutes.h"
#include "Classes/net/APISDK.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/RefreshFooter.h"
#include "Platform/UIKit/RefreshHeader.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

namespace {
constexpr double kRedeemRecordHeaderHeight = 10;
}  // namespace

// recordType is read each time a request goes out, not at construction, so the value set after the
// page is made is the one sent.
RedeemRecordController::RedeemRecordController()
    : pager_(
          [this](const std::string& page, ReplyCallback done) {
              APISDK::getBidLogs(page, OpenEndedPager<BidLog>::kPageSize, std::to_string(recordType),
                                 std::move(done));
          },
          {[this] { redeemTableView->reloadData(); },
           [](const ErrorInfo& error) { ProgressHUD::showErrorWithStatus(error.errorInfo); }}) {}

void RedeemRecordController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    redeemTableView = std::make_shared<TableView>(view()->bounds(), TableViewStyle::Grouped);
    redeemTableView->setDataSource(weakSelf<TableViewDataSource>());
    redeemTableView->setDelegate(weakSelf<TableViewDelegate>());
    redeemTableView->registerCellFactory(RedeemRecordCell::kReuseIdentifier, [](const std::string&) {
        return std::make_shared<RedeemRecordCell>(Screen::main().bounds().width());
    });
    view()->addSubview(redeemTableView);
    RefreshHeader::install(*redeemTableView, [weak = weakSelf<RedeemRecordController>()] {
        if (const auto self = weak.lock()) self->headerRereshing();
    });
    RefreshFooter::install(*redeemTableView, [weak = weakSelf<RedeemRecordController>()] {
        if (const auto self = weak.lock()) self->footerRereshing();
    });
    // The first page is asked for only once the table exists, because the pager's reload hook uses
    // redeemTableView.
    getData();
    Tools::setExtraCellLineHidden(*redeemTableView);
}

void RedeemRecordController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    redeemTableView->setFrame(view()->bounds());
}

void RedeemRecordController::getData() {
    pager_.loadFirst();
}

void RedeemRecordController::headerRereshing() {
    pager_.refresh([this] {
        if (const auto header = RefreshHeader::of(*redeemTableView)) header->endRefreshing();
    });
}

void RedeemRecordController::footerRereshing() {
    pager_.loadMore([this] {
        if (const auto footer = RefreshFooter::of(*redeemTableView)) footer->endRefreshing();
    });
}

// Each bid is its own section with one row, which puts the grouped table's 10-point header gap
// between bids.
int64_t RedeemRecordController::numberOfSectionsInTableView(TableView&) {
    return int64_t(pager_.rows().size());
}

int64_t RedeemRecordController::numberOfRowsInSection(TableView&, int64_t) {
    return 1;
}

std::shared_ptr<TableViewCell> RedeemRecordController::cellForRowAtIndexPath(TableView& tableView,
                                                                             const IndexPath& path) {
    auto cell = std::dynamic_pointer_cast<RedeemRecordCell>(
        tableView.dequeueReusableCellWithIdentifier(RedeemRecordCell::kReuseIdentifier));
    const auto& rows = pager_.rows();
    // If the table asks for a section the pager no longer holds, the bounds check leaves the cell
    // unfilled instead of reading past rows.
    if (cell && size_t(path.section) < rows.size()) cell->setData(rows[size_t(path.section)]);
    return cell;
}

std::optional<double> RedeemRecordController::heightForRowAtIndexPath(TableView&, const IndexPath&) {
    return RedeemRecordCell::kRowHeight;
}

std::optional<double> RedeemRecordController::heightForHeaderInSection(TableView&, int64_t) {
    return kRedeemRecordHeaderHeight;
}

// Rows have no action, so a tap only clears the selection.
void RedeemRecordController::didSelectRowAtIndexPath(TableView& tableView, const IndexPath& path) {
    tableView.deselectRowAtIndexPath(path, true);
}
