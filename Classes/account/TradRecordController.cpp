/*
 * Shows the trade log through an OpenEndedPager that fetches pages with APISDK::getTradeLogs and
 * holds the rows; each log is its own one-row section, so a section index is an index into
 * pager_.rows(). The pager's success callback, didAnswer, toggles the empty-list label and
 * reloads; its failure callback shows the error text. Pull-to-refresh and load-more give refresh
 * and loadMore the step that ends their spinner, and back may present a tab shell before popping.
 */
#include "Classes/account/TradRecordController.h"

#include "Classes/account/TradRecordCell.h"
#include "Classes/common/Localization.h"
#include "Classes/common/TabShellPresentation.h"
#include "Classes/login/LoginRoutes.h"
#include "Classes/net/APISDK.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Image.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/NavigationItem.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/RefreshFooter.h"
#include "Platform/UIKit/RefreshHeader.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

namespace {
constexpr double kTradeFirstHeaderHeight = 24;
constexpr double kTradeHeaderHeight = 15;
constexpr double kFooterHeight = 0.1;
constexpr double kNoRecordsHeight = 40;
}  // namespace

TradRecordController::TradRecordController()
    : pager_(
          [](const std::string& page, ReplyCallback done) {
              // The page token comes from the pager; the page size is the pager's kPageSize.
              APISDK::getTradeLogs(page, OpenEndedPager<TradeLog>::kPageSize, std::move(done));
          },
          {[this] { didAnswer(); },
           [](const ErrorInfo& error) { ProgressHUD::showErrorWithStatus(error.errorInfo); }}) {}

void TradRecordController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("交易记录");
    const Rect bounds = view()->bounds();
    tradeTableView = std::make_shared<TableView>(bounds, TableViewStyle::Grouped);
    tradeTableView->setDataSource(weakSelf<TableViewDataSource>());
    tradeTableView->setDelegate(weakSelf<TableViewDelegate>());
    tradeTableView->registerCellFactory(TradRecordCell::kReuseIdentifier, [](const std::string&) {
        // Each cell is laid out for the screen's width at the moment it is made.
        return std::make_shared<TradRecordCell>(Screen::main().bounds().width());
    });
    view()->addSubview(tradeTableView);

    // The label sits at the top of the view, over the table, hidden until an answer leaves the
    // list empty.
    noRecordsLB = std::make_shared<Label>(Rect{0, 0, bounds.width(), kNoRecordsHeight});
    noRecordsLB->setTextAlignment(TextAlignment::Center);
    noRecordsLB->setTextColor(Color::lightGray());
    noRecordsLB->setText(kNoRecords);
    noRecordsLB->setHidden(true);
    view()->addSubview(noRecordsLB);

    RefreshHeader::install(*tradeTableView, [weak = weakSelf<TradRecordController>()] {
        if (const auto self = weak.lock()) self->headerRereshing();
    });
    RefreshFooter::install(*tradeTableView, [weak = weakSelf<TradRecordController>()] {
        if (const auto self = weak.lock()) self->footerRereshing();
    });
    // The first load starts before the back button is set up; the page argument is not read.
    getData(0);

    auto back = Button::withType(ButtonType::System);
    back->setFrame({0, 0, 43, 20});
    back->setImage(Image::named(localizedString("back", kLocalizationTable)));
    back->setImageEdgeInsets({0, -10, 0, 0});
    back->addTarget(sharedSelf<TradRecordController>(), &TradRecordController::doClickBackAction,
                    ControlEvent::TouchUpInside);
    navigationItem().setLeftBarButtonItem(std::make_shared<BarButtonItem>(back));
}

void TradRecordController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    // The content starts below the navigation bar.
    tradeTableView->setFrame(view()->bounds());
}

void TradRecordController::getData(int32_t) {
    // The pager knows the page the list waits for: page 0 on the first load.
    pager_.loadFirst();
}

void TradRecordController::headerRereshing() {
    // The step given to refresh ends the header's spinner, whichever way the refresh ends.
    pager_.refresh([this] {
        if (const auto header = RefreshHeader::of(*tradeTableView)) header->endRefreshing();
    });
}

void TradRecordController::footerRereshing() {
    pager_.loadMore([this] {
        if (const auto footer = RefreshFooter::of(*tradeTableView)) footer->endRefreshing();
    });
}

void TradRecordController::didAnswer() {
    // Runs after each answer: a refresh that leaves no rows shows the label again, any row hides
    // it.
    noRecordsLB->setHidden(!pager_.rows().empty());
    tradeTableView->reloadData();
}

void TradRecordController::doClickBackAction() {
    if (isBind) {
        MainScreenArrival arrival;
        arrival.isPushThird = true;
        presentTabShell(*this, arrival);
    }
    // Under a newly presented tab shell the pop happens on the stack beneath it.
    if (const auto navigation = navigationController()) navigation->popViewController(true);
}

int64_t TradRecordController::numberOfSectionsInTableView(TableView&) {
    // One section per log, so the grouped table's header gap separates each movement.
    return int64_t(pager_.rows().size());
}

int64_t TradRecordController::numberOfRowsInSection(TableView&, int64_t) {
    return 1;
}

std::shared_ptr<TableViewCell> TradRecordController::cellForRowAtIndexPath(TableView& tableView,
                                                                           const IndexPath& path) {
    auto cell = std::dynamic_pointer_cast<TradRecordCell>(
        tableView.dequeueReusableCellWithIdentifier(TradRecordCell::kReuseIdentifier));
    const auto& rows = pager_.rows();
    // A section past the rows gets the cell as dequeued instead of an out-of-range read.
    if (cell && size_t(path.section) < rows.size()) cell->setData(rows[size_t(path.section)]);
    return cell;
}

std::optional<double> TradRecordController::heightForRowAtIndexPath(TableView&, const IndexPath&) {
    return TradRecordCell::kRowHeight;
}

std::optional<double> TradRecordController::heightForHeaderInSection(TableView&, int64_t section) {
    // The first section has 24 points above it, later ones 15 between each other.
    return section == 0 ? kTradeFirstHeaderHeight : kTradeHeaderHeight;
}

std::optional<double> TradRecordController::heightForFooterInSection(TableView&, int64_t) {
    // A near-zero footer leaves the gaps to the header heights alone.
    return kFooterHeight;
}

std::shared_ptr<View> TradRecordController::viewForHeaderInSection(TableView&, int64_t) {
    // A new view per section, painted the grouped background, so each gap matches the table behind
    // it.
    auto header = std::make_shared<View>();
    header->setBackgroundColor(Color::groupTableViewBackground());
    return header;
}
