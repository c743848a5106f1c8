/*
 * Runs all three P2P holding lists from one base class. Each subclass passes a Kind: its path, the
 * function that turns an entry into cell texts, an optional detail-id function, and whether to
 * log. buylist, a CountedPager, owns the rows. refresh and loadMore are forwarded to it, and it
 * calls back didChange, which reloads the table, or didFail. Each entry is its own section holding
 * a single row, and the table reads entries by section index.
 */
#include "Classes/account/MyP2pListController.h"

#include <utility>

#include "Classes/account/MyP2pAmountCell.h"
#include "Classes/account/MyP2pRecordDetailController.h"
#include "Classes/common/Tools.h"
#include "Classes/login/LoginRoutes.h"
#include "Classes/model/KeyValueMapper.h"
#include "Platform/Foundation/Log.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/RefreshFooter.h"
#include "Platform/UIKit/RefreshHeader.h"

using namespace platform;

namespace {

// Every field sent is signed: pageNum, pageSize, token, channel and version.
ServerPost pagePost(const char* path) {
    // Only the version goes into the body here. pageNum and pageSize are named in signedKeys
    // without being put in the body.
    ServerPost post{path, Value{{"version", "1.0"}}};
    post.sign = Sign::v1_0;
    post.signedKeys = {"pageNum", "pageSize"};
    post.toasts = RequestRoad::Toasts::none;  // the list says every failure itself
    return post;
}

}  // namespace

// kind_ is declared before buylist, so it is set first. The pager's two callbacks capture this
// controller, which routes every page's outcome back to didChange or didFail.
MyP2pListController::MyP2pListController(Kind kind)
    : kind_(kind),
      buylist(
          pagePost(kind.path), [this] { didChange(); }, [this](const Reply& reply) { didFail(reply); }) {}

void MyP2pListController::viewDidLoad() {
    TableViewController::viewDidLoad();
    const auto table = tableView();
    table->setBackgroundColor(Color::groupTableViewBackground());
    table->setShowsVerticalScrollIndicator(false);
    Tools::setExtraCellLineHidden(*table);
    // The pull handlers hold only a weak reference, so a pull after the controller is gone does
    // nothing.
    RefreshHeader::install(*table, [weak = weakSelf<MyP2pListController>()] {
        if (const auto list = weak.lock()) list->headerRereshing();
    });
    RefreshFooter::install(*table, [weak = weakSelf<MyP2pListController>()] {
        if (const auto list = weak.lock()) list->footerRereshing();
    });
    // The view loading is the one time page 0 is asked for without a pull.
    setData();
}

void MyP2pListController::setData(int32_t) {
    buylist.refresh();
}

void MyP2pListController::headerRereshing() {
    setData();
    // The indicator does not wait for the answer.
    if (const auto header = RefreshHeader::of(*tableView())) header->endRefreshing();
}

void MyP2pListController::footerRereshing() {
    buylist.loadMore();
    // As with the pull-down, the indicator stops at once; the appended page arrives later through
    // didChange.
    if (const auto footer = RefreshFooter::of(*tableView())) footer->endRefreshing();
}

void MyP2pListController::didChange() {
    // "1" stands for the success ending in the log, matching what didFail logs through
    // myP2pEnding.
    logEnding("1");
    tableView()->reloadData();
}

// Either a refresh or a load-more may have failed, so both indicators are stopped. This happens
// before the login check, so they stop even when the session has ended.
void MyP2pListController::didFail(const Reply& reply) {
    logEnding(myP2pEnding(reply));
    const auto table = tableView();
    if (const auto header = RefreshHeader::of(*table)) header->endRefreshing();
    if (const auto footer = RefreshFooter::of(*table)) footer->endRefreshing();
    if (answeredLoggedOut(reply)) return;
    ProgressHUD::showErrorWithStatus(loadFailureText(reply), HUDMaskType::Black);
}

// Only the path and the envelope's `success`: the answers hold the user's holdings.
void MyP2pListController::logEnding(const std::string& success) const {
    if (kind_.logsPages) Log::info(std::string(kind_.path) + " success " + success);
}

// A section outside the rows gives an empty ValueRef. For example, with 10 rows, section 10 gives
// an empty ref, and kind_.texts receives that empty ref.
ValueRef MyP2pListController::entry(int64_t section) const {
    const auto& rows = buylist.rows();
    if (section < 0 || size_t(section) >= rows.size()) return {};
    return ValueRef(rows[size_t(section)]);
}

int64_t MyP2pListController::numberOfSectionsInTableView(TableView&) {
    return int64_t(buylist.rows().size());
}

int64_t MyP2pListController::numberOfRowsInSection(TableView&, int64_t) {
    return 1;
}

std::shared_ptr<TableViewCell> MyP2pListController::cellForRowAtIndexPath(TableView& table,
                                                                          const IndexPath& path) {
    // A dequeued cell of another class casts to null, so a fresh MyP2pAmountCell is made in that
    // case as well.
    auto cell = std::dynamic_pointer_cast<MyP2pAmountCell>(
        table.dequeueReusableCellWithIdentifier(MyP2pAmountCell::kReuseIdentifier));
    if (!cell) cell = std::make_shared<MyP2pAmountCell>();
    cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    cell->setTexts(kind_.texts(entry(path.section)));
    // The same target and action again replaces the one a reused cell had: one per button.
    if (kind_.detailId)
        cell->rightBtn()->addTarget(sharedSelf<MyP2pListController>(), &MyP2pListController::rightBtnClick,
                                    ControlEvent::TouchUpInside);
    return cell;
}

std::optional<double> MyP2pListController::heightForRowAtIndexPath(TableView&, const IndexPath&) {
    // Every row gets the numbered height of 72, whichever layout setTexts picks for it.
    return MyP2pAmountCell::kNumberedRowHeight;
}

// The button lies inside the cell's content view rather than directly in the cell, hence the walk
// up the superviews. A null view, a cell missing from the table, or an entry no longer in the rows
// each end the tap without a push.
void MyP2pListController::rightBtnClick(Control& sender) {
    if (!kind_.detailId) return;
    if (!requireLogin(*this)) return;
    // The row is the one the button sits in now, whatever the reused cell showed before.
    std::shared_ptr<View> view = sender.superview();
    while (view && !std::dynamic_pointer_cast<TableViewCell>(view)) view = view->superview();
    const auto cell = std::dynamic_pointer_cast<TableViewCell>(view);
    if (!cell) return;
    const auto path = tableView()->indexPathForCell(*cell);
    if (!path) return;
    const ValueRef holding = entry(path->section);
    if (holding.isMissing()) return;
    auto detail = std::make_shared<MyP2pRecordDetailController>();
    detail->setDetailId(kind_.detailId(holding));
    if (const auto stack = navigationController()) stack->pushViewController(detail, true);
}

// 收款中 passes false, so its pages are not logged; the other two lists pass true.
MyP2pCollectioningController::MyP2pCollectioningController()
    : MyP2pListController(
          {kPath,
           [](ValueRef entry) { return receivableCellTexts(recordWithKeyValues<MyP2pReceivable>(entry)); },
           [](ValueRef entry) { return recordWithKeyValues<MyP2pReceivable>(entry).detailId; }, false}) {}

MyP2pCollectionedController::MyP2pCollectionedController()
    : MyP2pListController(
          {kPath, [](ValueRef entry) { return finishCellTexts(recordWithKeyValues<MyP2pFinish>(entry)); },
           [](ValueRef entry) { return recordWithKeyValues<MyP2pFinish>(entry).detailId; }, true}) {}

// With a null detailId, no button target is added, and rightBtnClick returns at its first check.
MyP2pRecordController::MyP2pRecordController()
    : MyP2pListController(
          {kPath, [](ValueRef entry) { return recordCellTexts(recordWithKeyValues<MyP2pRecord>(entry)); },
           nullptr, true}) {}
