/*
 * Lists the wealth tool's records in the server's date sections, paged by a CountedPager that
 * posts the records request. The pager calls didChange after each page, which keeps the last
 * answer's amountCN and reloads the table. On an error it calls didFail, which stops both refresh
 * controls and shows the failure unless the session ended. Rows come from jjbRecordRow, and
 * headers from dateHeader at heights set by jjbRecordHeaderShown. A tap on a transfer pushes its
 * result page in record mode, and subclasses choose the title, colours and balance offset through
 * Look.
 */
#include "Classes/wealth/JJBRecordListController.h"

#include <string>

#include "Classes/common/Tools.h"
#include "Classes/common/ViewControllerAdditions.h"
#include "Classes/login/LoginRoutes.h"
#include "Classes/ui/AmountLabel.h"
#include "Classes/wealth/JJBRecordFormat.h"
#include "Classes/wealth/JJBResultViewController.h"
#include "Classes/wealth/WealthPost.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/RefreshFooter.h"
#include "Platform/UIKit/RefreshHeader.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

namespace {

std::shared_ptr<Label> rowLabel(const Rect& frame, const std::string& text, TextAlignment alignment) {
    auto label = std::make_shared<Label>(frame);
    label->setText(text);
    label->setTextAlignment(alignment);
    return label;
}

}  // namespace

// The pager reports through didChange and didFail only; nothing else reloads the table.
JJBRecordListController::JJBRecordListController(Look look)
    : look_(std::move(look)),
      listArr(
          jjbRecordsPost(), [this] { didChange(); }, [this](const Reply& reply) { didFail(reply); }) {}

void JJBRecordListController::viewDidLoad() {
    TableViewController::viewDidLoad();
    setTitleForNavigation(*this, look_.title);
    const auto table = tableView();
    table->setBackgroundColor(look_.background);
    table->setShowsVerticalScrollIndicator(false);
    Tools::setExtraCellLineHidden(*table);
    // The first page is asked for before the pull controls exist; both controls hold the screen
    // weakly.
    setData();
    RefreshHeader::install(*table, [weak = weakSelf<JJBRecordListController>()] {
        if (const auto screen = weak.lock()) screen->headerRereshing();
    });
    RefreshFooter::install(*table, [weak = weakSelf<JJBRecordListController>()] {
        if (const auto screen = weak.lock()) screen->footerRereshing();
    });
}

void JJBRecordListController::setData(int32_t) {
    // refresh asks for page 0 again, and its answer replaces the sections.
    listArr.refresh();
}

void JJBRecordListController::headerRereshing() {
    setData();
    // The header spinner stops at once rather than on the answer; didChange redraws the table when
    // the page arrives.
    if (const auto header = RefreshHeader::of(*tableView())) header->endRefreshing();
}

void JJBRecordListController::footerRereshing() {
    // loadMore appends the next page; the footer spinner likewise stops at once.
    listArr.loadMore();
    if (const auto footer = RefreshFooter::of(*tableView())) footer->endRefreshing();
}

void JJBRecordListController::didChange() {
    const ValueRef amount = ValueRef(listArr.lastMsg())["amountCN"];
    // A missing amountCN leaves an empty balance rather than the previous one.
    acountCN_ = amount.isNil() ? std::string() : amount.stringValue();
    tableView()->reloadData();
}

void JJBRecordListController::didFail(const Reply& reply) {
    // Both controls stop first, so a failed pull never leaves a spinner turning.
    endRefreshing();
    // The records were the ended session's: its stack gives way to the login on its own.
    if (answeredLoggedOut(reply)) return;
    showWealthFailure(reply, reply.refusalText());
}

void JJBRecordListController::endRefreshing() {
    const auto table = tableView();
    if (const auto header = RefreshHeader::of(*table)) header->endRefreshing();
    if (const auto footer = RefreshFooter::of(*table)) footer->endRefreshing();
}

ValueRef JJBRecordListController::record(const IndexPath& path) const {
    // A section out of range gives an empty ValueRef.
    if (path.section < 0 || size_t(path.section) >= sections().size()) return ValueRef();
    return ValueRef(sections()[size_t(path.section)])["list"][size_t(path.row)];
}

int64_t JJBRecordListController::numberOfSectionsInTableView(TableView&) {
    return int64_t(sections().size());
}

int64_t JJBRecordListController::numberOfRowsInSection(TableView&, int64_t section) {
    if (section < 0 || size_t(section) >= sections().size()) return 0;
    const ValueRef list = ValueRef(sections()[size_t(section)])["list"];
    // A section whose list is not an array has no rows.
    return list.isArray() ? int64_t(list.size()) : 0;
}

std::shared_ptr<TableViewCell> JJBRecordListController::cellForRowAtIndexPath(TableView&,
                                                                              const IndexPath& path) {
    const JJBRecordRow row = jjbRecordRow(record(path));
    const double w = Screen::main().bounds().width();
    auto cell = std::make_shared<TableViewCell>();
    cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    View& content = *cell->contentView();
    content.addSubview(rowLabel({20, 10, 100, 30}, row.title, TextAlignment::Left));
    // On a 375-point screen: the title runs 20 to 120, the money is centred from 85 over 125
    // points, and the balance is right-aligned from 180 (250 less the default 70) over 155 points.
    auto money = rowLabel({w / 3 - 40, 10, w / 3, 30}, row.money, TextAlignment::Center);
    keepFigureWhole(*money);
    money->setTextColor(look_.moneyColor);
    content.addSubview(money);
    content.addSubview(
        rowLabel({2 * w / 3 - look_.cashOffset, 10, w / 3 + 30, 30}, row.cash, TextAlignment::Right));
    // Only rows that open a result get the disclosure arrow, matching didSelectRowAtIndexPath.
    if (row.opensResult()) cell->setAccessoryType(TableViewCellAccessoryType::DisclosureIndicator);
    return cell;
}

std::optional<double> JJBRecordListController::heightForRowAtIndexPath(TableView&, const IndexPath&) {
    return kRowHeight;
}

std::optional<double> JJBRecordListController::heightForHeaderInSection(TableView&, int64_t section) {
    // A hidden header gets height 0, though viewForHeaderInSection still builds its view.
    return jjbRecordHeaderShown(sections(), size_t(section)) ? kHeaderHeight : 0;
}

std::shared_ptr<View> JJBRecordListController::viewForHeaderInSection(TableView&, int64_t section) {
    // The header starts at y 0 of its own section view.
    return dateHeader(section, 0);
}

std::shared_ptr<View> JJBRecordListController::dateHeader(int64_t section, double y) const {
    const double w = Screen::main().bounds().width();
    auto label = std::make_shared<Label>(Rect{0, y, w, kHeaderHeight});
    label->setBackgroundColor(Color::groupTableViewBackground());
    label->setTextAlignment(TextAlignment::Left);
    // A section out of range keeps an empty label.
    if (section >= 0 && size_t(section) < sections().size()) {
        const ValueRef date = ValueRef(sections()[size_t(section)])["date"];
        label->setText(date.isNil() ? std::string() : date.stringValue());
    }
    return label;
}

void JJBRecordListController::didSelectRowAtIndexPath(TableView& table, const IndexPath& path) {
    table.deselectRowAtIndexPath(path, true);
    const JJBRecordRow row = jjbRecordRow(record(path));
    // Income rows open nothing.
    if (!row.opensResult()) return;
    auto result = std::make_shared<JJBResultViewController>();
    // In record mode the result page keeps the standard back button and does nothing when the
    // session has ended. Exactly one of the two flags below is set, and it picks the request the
    // page sends.
    result->isRecord = true;
    result->orderId = row.recordId;
    result->iszhuanru = row.kind == JJBRecordKind::in;
    result->iszhuanchu = row.kind == JJBRecordKind::out;
    if (const auto navigation = navigationController()) navigation->pushViewController(result, true);
}
