/*
 * Shows the balance log as pages fetched from the server. A refresh asks for page 0 on `refresh_`,
 * and a load-more asks for the page after `pageNum` on `more_`. `didLoadPage` clears the list and
 * reads `totalPage` on a refresh, appends the rows of every successful load, and records the page.
 * Each log entry is drawn as its own section with one row, and a gap header separates the
 * sections.
 */
#include "Classes/funding/MyBalanceController.h"

#include <string>

#include "Classes/common/Tools.h"
#include "Classes/common/ViewControllerAdditions.h"
#include "Classes/funding/BalanceLogCell.h"
#include "Classes/funding/BalanceLogFormat.h"
#include "Classes/net/ServerPost.h"
#include "Classes/ui/Palette.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/RefreshFooter.h"
#include "Platform/UIKit/RefreshHeader.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

namespace {

constexpr const char* kPath = "asset/tradeLogs.htm";

}  // namespace

void MyBalanceController::viewDidLoad() {
    TableViewController::viewDidLoad();
    setTitleForNavigation(*this, "鲸鲸宝记录");
    const auto table = tableView();
    table->setBackgroundColor(Palette::kBackgroundPale);
    table->setShowsVerticalScrollIndicator(false);
    Tools::setExtraCellLineHidden(*table);
    listArr.clear();
    pageNum = 0;
    setData();
    // The weak capture keeps the pull handlers from holding the screen. After the screen is gone
    // they do nothing.
    RefreshHeader::install(*table, [weak = weakSelf<MyBalanceController>()] {
        if (const auto screen = weak.lock()) screen->headerRereshing();
    });
    RefreshFooter::install(*table, [weak = weakSelf<MyBalanceController>()] {
        if (const auto screen = weak.lock()) screen->footerRereshing();
    });
}

// The argument is ignored. Every call restarts from page 0.
void MyBalanceController::setData(int32_t) {
    requestPage(0, Load::Refresh);
}

void MyBalanceController::headerRereshing() {
    setData();
    // The spinner is stopped as soon as the request goes out. `didLoadPage` only stops it again on
    // failure.
    endRefreshing(Load::Refresh);
}

void MyBalanceController::footerRereshing() {
    // While a refresh is on its way the list is about to be replaced: the next page is asked
    // for once it has arrived.
    if (!refresh_.inFlight() && pageNum < totalPage) requestPage(pageNum + 1, Load::More);
    endRefreshing(Load::More);
}

void MyBalanceController::requestPage(int32_t page, Load load) {
    ServerPost post{kPath,
                    Value{{"pageNum", std::to_string(page)}, {"pageSize", kPageSize}, {"version", "1.1"}}};
    post.sign = Sign::v1_1;
    post.signedKeys = {"pageNum", "pageSize"};
    // A load-more still on its way belongs to the list a refresh replaces.
    if (load == Load::Refresh) more_.cancel();
    ServerPost::send(load == Load::Refresh ? refresh_ : more_, std::move(post),
                     [this, page, load](const Reply& reply) { didLoadPage(page, load, reply); });
}

void MyBalanceController::didLoadPage(int32_t page, Load load, const Reply& reply) {
    // On failure the list, `pageNum` and `totalPage` stay unchanged.
    if (!reply.succeeded()) {
        endRefreshing(load);
        // The road has said what a failure needs said; a refusal says why, or that the
        // system is busy.
        if (reply.refused()) ProgressHUD::showErrorWithStatus(reply.refusalText());
        return;
    }
    const ValueRef msg = reply.msg();
    if (load == Load::Refresh) {
        // `totalPage` is refreshed only by a page-0 load. Load-more replies leave it as it is.
        totalPage = msg["page"]["totalPage"].integerValue();
        listArr.clear();
    }
    if (const ValueRef rows = msg["data"]; rows.isArray()) {
        // When `data` is not an array, nothing is appended, but `pageNum` still advances below.
        for (size_t index = 0; index < rows.size(); ++index) listArr.push_back(rows[index].copy());
    }
    pageNum = page;
    tableView()->reloadData();
}

void MyBalanceController::endRefreshing(Load load) {
    const auto table = tableView();
    if (load == Load::Refresh) {
        if (const auto header = RefreshHeader::of(*table)) header->endRefreshing();
    } else if (const auto footer = RefreshFooter::of(*table)) {
        footer->endRefreshing();
    }
}

int64_t MyBalanceController::numberOfSectionsInTableView(TableView&) {
    // There is one section per log entry, so the row count per section is always 1.
    return int64_t(listArr.size());
}

int64_t MyBalanceController::numberOfRowsInSection(TableView&, int64_t) {
    return 1;
}

std::shared_ptr<TableViewCell> MyBalanceController::cellForRowAtIndexPath(TableView&, const IndexPath& path) {
    const size_t index = size_t(path.section);
    // An empty object stands in when the section is past the list, so the cell still builds with
    // blank texts.
    const Value empty = Value::object();
    return BalanceLogCell::make(
        balanceLogRowTexts(index < listArr.size() ? ValueRef(listArr[index]) : ValueRef(empty)),
        Screen::main().bounds().width());
}

std::optional<double> MyBalanceController::heightForRowAtIndexPath(TableView&, const IndexPath& path) {
    const size_t index = size_t(path.section);
    // A section past the list gets the default height. Otherwise the height follows the entry's
    // texts.
    if (index >= listArr.size()) return BalanceLogCell::kRowHeight;
    return BalanceLogCell::rowHeight(balanceLogRowTexts(ValueRef(listArr[index])));
}

std::optional<double> MyBalanceController::heightForHeaderInSection(TableView&, int64_t section) {
    // The first section has no gap above it, and every later one gets `kGapHeight`.
    return section == 0 ? 0 : BalanceLogCell::kGapHeight;
}
