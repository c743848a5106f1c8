/*
 * Shows the purchase records of the fund period stored by StoredFundPeriod, paged by a
 * CountedPager. Each record is its own section: one 70-point row under a 20-point blank header, so
 * ten records take ten sections and 900 points in all. getData rereads the stored pair and resets
 * the pager's request before each first page, and load-more reuses that request.
 */
#include "Classes/fund/RecordViewController.h"

#include "Classes/common/Tools.h"
#include "Classes/fund/RecordRowTexts.h"
#include "Classes/fund/StoredFundPeriod.h"
#include "Platform/Foundation/Log.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/RefreshFooter.h"
#include "Platform/UIKit/RefreshHeader.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/TableViewCell.h"

using namespace platform;

namespace {

// Built without a token and with toasts off, so a failed page is only logged.
ServerPost recordsRequest(const std::string& productId, const std::string& periodNo) {
    ServerPost post{RecordViewController::kPath,
                    Value{{"productId", productId}, {"periodNo", periodNo}, {"version", "1.0"}}};
    post.withToken = false;
    post.toasts = RequestRoad::Toasts::none;
    return post;
}

// Returns the label so the caller can adjust it further, as with the date line's smaller font.
std::shared_ptr<Label> addLabel(TableViewCell& cell, const Rect& frame, TextAlignment alignment,
                                const Color& color, const std::string& text) {
    auto label = std::make_shared<Label>(frame);
    label->setTextAlignment(alignment);
    label->setTextColor(color);
    label->setText(text);
    cell.contentView()->addSubview(label);
    return label;
}

}  // namespace

// The pager starts with an empty product and period; getData swaps in the stored pair before any
// page is asked for. Its reload waits for the loaded view, so an arriving page never touches a
// table that is not there.
RecordViewController::RecordViewController()
    : TableViewController(TableViewStyle::Plain),
      pager_(
          recordsRequest({}, {}),
          [this] {
              if (isViewLoaded()) tableView()->reloadData();
          },
          [](const Reply&) { Log::info("fund records: a page did not come"); }) {}

void RecordViewController::viewDidLoad() {
    TableViewController::viewDidLoad();
    view()->setBackgroundColor(Color::groupTableViewBackground());
    // Asked for before the refresh controls are installed, so the first page comes on every load.
    getData();
    RefreshHeader::install(*tableView(), [weak = weakSelf<RecordViewController>()] {
        if (const auto self = weak.lock()) self->headerRereshing();
    });
    RefreshFooter::install(*tableView(), [weak = weakSelf<RecordViewController>()] {
        if (const auto self = weak.lock()) self->footerRereshing();
    });
    Tools::setExtraCellLineHidden(*tableView());
}

void RecordViewController::getData(int32_t) {
    const StoredFundPeriod stored = StoredFundPeriod::read();
    productId = stored.productId;
    periodNo = stored.periodNo;
    // The request is replaced before the refresh, so a period stored since the last pull applies
    // to this first page and to the load-mores after it.
    pager_.setRequest(recordsRequest(productId, periodNo));
    pager_.refresh();
}

void RecordViewController::headerRereshing() {
    getData();
    // The indicator does not wait for the answer.
    if (const auto header = RefreshHeader::of(*tableView())) header->endRefreshing();
}

void RecordViewController::footerRereshing() {
    // Uses the request from the last getData; the indicator stops at once, as for the header.
    pager_.loadMore();
    if (const auto footer = RefreshFooter::of(*tableView())) footer->endRefreshing();
}

int64_t RecordViewController::numberOfSectionsInTableView(TableView&) {
    // One section per record, so the records are spaced by their section headers rather than by
    // row separators.
    return int64_t(pager_.rows().size());
}

int64_t RecordViewController::numberOfRowsInSection(TableView&, int64_t) {
    return 1;
}

std::optional<double> RecordViewController::heightForRowAtIndexPath(TableView&, const IndexPath&) {
    return kRowHeight;
}

std::optional<double> RecordViewController::heightForHeaderInSection(TableView&, int64_t) {
    return kHeaderHeight;
}

std::shared_ptr<View> RecordViewController::viewForHeaderInSection(TableView&, int64_t) {
    auto header = std::make_shared<View>(Rect{0, 0, Screen::main().bounds().width(), kHeaderHeight});
    header->setBackgroundColor(Color::groupTableViewBackground());
    return header;
}

std::shared_ptr<TableViewCell> RecordViewController::cellForRowAtIndexPath(TableView&,
                                                                           const IndexPath& path) {
    // A fresh cell per row: nothing of another row can stay in it.
    auto cell = std::make_shared<TableViewCell>();
    cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    const auto& rows = pager_.rows();
    // A section beyond the pager's rows gets an empty cell rather than reading out of range.
    if (path.section < 0 || size_t(path.section) >= rows.size()) return cell;
    const RecordRowTexts texts = recordRowTexts(ValueRef(rows[size_t(path.section)]));
    const double W = Screen::main().bounds().width();
    addLabel(*cell, {10, 10, 150, 20}, TextAlignment::Left, Color::gray(), texts.buyer);
    addLabel(*cell, {W - 130, 10, 120, 20}, TextAlignment::Right, Color::gray(), "加入金额(元)");
    addLabel(*cell, {10, 40, 200, 20}, TextAlignment::Left, Color::gray(), texts.date)
        ->setFont(Font::systemFont(13));
    addLabel(*cell, {W - 110, 40, 100, 20}, TextAlignment::Right, Color::orange(), texts.amount);
    return cell;
}
