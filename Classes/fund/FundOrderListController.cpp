/*
 * Lists one kind of fund orders, grouped by date. Each pager row is a group: its list array gives
 * the section's rows and its date heads the section. Pages come through a CountedPager built from
 * the signed page request, and a page that fails is only logged. The pull and load-more controls
 * start a request and end their indicators at once. Choosing an order pushes the order detail with
 * arguments taken from the kind and the order, after a login check.
 */
#include "Classes/fund/FundOrderListController.h"

#include <string>

#include "Classes/common/Tools.h"
#include "Classes/fund/FundLabels.h"
#include "Classes/fund/FundOrderCell.h"
#include "Classes/fund/RansomRecordController.h"
#include "Classes/login/LoginRoutes.h"
#include "Classes/ui/Palette.h"
#include "Platform/Foundation/Log.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/RefreshFooter.h"
#include "Platform/UIKit/RefreshHeader.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

// Names pageNum and pageSize as the signed keys but sets neither; firstPageRequest shows the
// values used for page 0.
ServerPost FundOrderListController::pageRequest(const char* path) {
    ServerPost post{path, Value{{"version", "1.0"}}};
    post.sign = Sign::v1_0;
    post.signedKeys = {"pageNum", "pageSize"};
    // The lists say nothing of a page that did not come: they sit side by side in one page.
    post.toasts = RequestRoad::Toasts::none;
    return post;
}

ServerPost FundOrderListController::firstPageRequest(const char* path) {
    ServerPost post = pageRequest(path);
    post.fields["pageNum"] = "0";
    // The size comes from CountedPager::kPageSize.
    post.fields["pageSize"] = CountedPager::kPageSize;
    return post;
}

// The second callback receives each page that did not arrive and logs whether there was no answer
// or a refusal. The path is copied into a string, so the log does not depend on the caller's
// pointer.
FundOrderListController::FundOrderListController(FundOrderKind kind, const char* path)
    : kind_(kind),
      buylist_(
          pageRequest(path),
          [this] {
              // The table is made in viewDidLoad, so a page arriving before then only updates the
              // pager's rows.
              if (tableView_) tableView_->reloadData();
          },
          [path = std::string(path)](const Reply& reply) {
              Log::warning(path + ": a page of orders did not arrive (" +
                           (reply.failed() ? "no answer" : "refused") + ")");
          }) {}

void FundOrderListController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    tableView_ = std::make_shared<TableView>(view()->bounds(), TableViewStyle::Plain);
    tableView_->setBackgroundColor(Color::groupTableViewBackground());
    tableView_->setShowsVerticalScrollIndicator(false);
    tableView_->setDataSource(weakSelf<TableViewDataSource>());
    tableView_->setDelegate(weakSelf<TableViewDelegate>());
    Tools::setExtraCellLineHidden(*tableView_);
    view()->addSubview(tableView_);
    // The first page is asked for before the refresh controls are installed; its answer reloads
    // the table through the pager's callback.
    buylist_.refresh();
    RefreshHeader::install(*tableView_, [weak = weakSelf<FundOrderListController>()] {
        if (const auto self = weak.lock()) self->headerRereshing();
    });
    RefreshFooter::install(*tableView_, [weak = weakSelf<FundOrderListController>()] {
        if (const auto self = weak.lock()) self->footerRereshing();
    });
}

void FundOrderListController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    // The fund account gives the list its frame once the view has loaded.
    if (tableView_ && tableView_->frame() != view()->bounds()) tableView_->setFrame(view()->bounds());
}

void FundOrderListController::headerRereshing() {
    buylist_.refresh();
    // The indicator does not wait for the answer.
    if (const auto header = RefreshHeader::of(*tableView_)) header->endRefreshing();
}

void FundOrderListController::footerRereshing() {
    buylist_.loadMore();
    if (const auto footer = RefreshFooter::of(*tableView_)) footer->endRefreshing();
}

// An out-of-range section gives an empty ValueRef. The callers index into it further and expect a
// missing value back.
ValueRef FundOrderListController::orders(int64_t section) const {
    if (section < 0 || size_t(section) >= buylist_.rows().size()) return {};
    return ValueRef(buylist_.rows()[size_t(section)])["list"];
}

int64_t FundOrderListController::numberOfSectionsInTableView(TableView&) {
    return int64_t(buylist_.rows().size());
}

int64_t FundOrderListController::numberOfRowsInSection(TableView&, int64_t section) {
    const ValueRef list = orders(section);
    // A missing group, or one without a list array, shows no rows.
    return list.isArray() ? int64_t(list.size()) : 0;
}

std::shared_ptr<TableViewCell> FundOrderListController::cellForRowAtIndexPath(TableView&,
                                                                              const IndexPath& path) {
    // Makes a new cell for every row; none is dequeued.
    return makeFundOrderCell(fundOrderRowTexts(kind_, orders(path.section)[size_t(path.row)]),
                             Screen::main().bounds().width());
}

std::optional<double> FundOrderListController::heightForRowAtIndexPath(TableView&, const IndexPath&) {
    return kRowHeight;
}

std::optional<double> FundOrderListController::heightForHeaderInSection(TableView&, int64_t) {
    return kHeaderHeight;
}

std::shared_ptr<View> FundOrderListController::viewForHeaderInSection(TableView&, int64_t section) {
    const double W = Screen::main().bounds().width();
    auto header = std::make_shared<View>(Rect{0, 0, W, kHeaderHeight});
    header->setBackgroundColor(Color::white());
    // A section past the rows still gets a header, built from an empty group.
    const ValueRef group = section >= 0 && size_t(section) < buylist_.rows().size()
                               ? ValueRef(buylist_.rows()[size_t(section)])
                               : ValueRef();
    header->addSubview(fundui::label({10, 5, 150, 20}, fundText(group["date"]), Palette::kFundBlue,
                                     TextAlignment::Left, 13));
    auto line = std::make_shared<View>(Rect{0, kHeaderHeight - 1, W, 1});
    line->setBackgroundColor(Color::groupTableViewBackground());
    header->addSubview(line);
    return header;
}

void FundOrderListController::didSelectRowAtIndexPath(TableView&, const IndexPath& path) {
    const ValueRef order = orders(path.section)[size_t(path.row)];
    // An index past the orders gives a missing value, and the tap does nothing.
    if (order.isMissing()) return;
    const auto arguments = fundOrderDetailArguments(kind_, order);
    // An order with no detail arguments opens nothing. The login check comes only after this, so
    // such taps never ask the user to log in.
    if (!arguments) return;
    if (!requireLogin(*this)) return;
    auto detail = std::make_shared<RansomRecordController>();
    detail->setArguments(*arguments);
    if (const auto stack = navigationController()) stack->pushViewController(detail, true);
}
