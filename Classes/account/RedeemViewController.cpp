/*
 * Lists the user's holdings awaiting repayment, one per section, paged by an OpenEndedPager. The
 * pager's fetch calls getListReceive, and its success hook reloads the table. Tapping a holding
 * pushes RedeemDetailController with that Receive copied into `recevie`. The right button pushes
 * the four-tab investment records.
 */
#include "Classes/account/RedeemViewController.h"

#include "Classes/account/AccountScenes.h"
#include "Classes/account/RedeemCell.h"
#include "Classes/account/RedeemDetailController.h"
#include "Classes/common/Tools.h"
#include "Classes/login/LoginRoutes.h"
#include "Classes/net/APISDK.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/RefreshFooter.h"
#include "Platform/UIKit/RefreshHeader.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

namespace {
constexpr double kRedeemFirstHeaderHeight = 20;
constexpr double kRedeemHeaderHeight = 10;
}  // namespace

RedeemViewController::RedeemViewController()
    : pager_(
          [](const std::string& page, ReplyCallback done) {
              APISDK::getListReceive(page, OpenEndedPager<Receive>::kPageSize, std::move(done));
          },
          {[this] { redeemTableView->reloadData(); }, {}}) {}

void RedeemViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("投资回款");
    // The right button runs returnAction, which pushes the investment records screen.
    setRightButtonForNavigation("投资记录", &RedeemViewController::returnAction);
    redeemTableView = std::make_shared<TableView>(view()->bounds(), TableViewStyle::Grouped);
    redeemTableView->setDataSource(weakSelf<TableViewDataSource>());
    redeemTableView->setDelegate(weakSelf<TableViewDelegate>());
    redeemTableView->registerCellFactory(RedeemCell::kReuseIdentifier, [](const std::string&) {
        return std::make_shared<RedeemCell>(Screen::main().bounds().width());
    });
    Tools::setExtraCellLineHidden(*redeemTableView);
    view()->addSubview(redeemTableView);
    RefreshHeader::install(*redeemTableView, [weak = weakSelf<RedeemViewController>()] {
        if (const auto self = weak.lock()) self->headerRereshing();
    });
    RefreshFooter::install(*redeemTableView, [weak = weakSelf<RedeemViewController>()] {
        if (const auto self = weak.lock()) self->footerRereshing();
    });
    // The first page is asked for only after the table and its refresh controls exist, because the
    // pager's reload hook uses redeemTableView.
    getData();
}

void RedeemViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    redeemTableView->setFrame(view()->bounds());
}

void RedeemViewController::getData() {
    pager_.loadFirst();
}

void RedeemViewController::headerRereshing() {
    pager_.refresh([this] {
        if (const auto header = RefreshHeader::of(*redeemTableView)) header->endRefreshing();
    });
}

void RedeemViewController::footerRereshing() {
    pager_.loadMore([this] {
        if (const auto footer = RefreshFooter::of(*redeemTableView)) footer->endRefreshing();
    });
}

void RedeemViewController::returnAction() {
    const auto navigation = navigationController();
    // The records screen comes from its storyboard scene. If either the scene or the navigation
    // controller is missing, the tap does nothing.
    auto records = instantiateAccountScene(*this, kRedeemRootRecordScene);
    if (navigation && records) navigation->pushViewController(std::move(records), true);
}

int64_t RedeemViewController::numberOfSectionsInTableView(TableView&) {
    return int64_t(pager_.rows().size());
}

int64_t RedeemViewController::numberOfRowsInSection(TableView&, int64_t) {
    return 1;
}

std::shared_ptr<TableViewCell> RedeemViewController::cellForRowAtIndexPath(TableView& tableView,
                                                                           const IndexPath& path) {
    auto cell = std::dynamic_pointer_cast<RedeemCell>(
        tableView.dequeueReusableCellWithIdentifier(RedeemCell::kReuseIdentifier));
    const auto& rows = pager_.rows();
    // The bounds check leaves the cell unfilled rather than reading past rows when the table asks
    // for a section the pager no longer holds.
    if (cell && size_t(path.section) < rows.size()) cell->setData(rows[size_t(path.section)]);
    return cell;
}

std::optional<double> RedeemViewController::heightForRowAtIndexPath(TableView&, const IndexPath&) {
    return RedeemCell::kRowHeight;
}

std::optional<double> RedeemViewController::heightForHeaderInSection(TableView&, int64_t section) {
    // The first holding sits 20 points below the top, and the rest sit 10 points apart.
    return section == 0 ? kRedeemFirstHeaderHeight : kRedeemHeaderHeight;
}

void RedeemViewController::didSelectRowAtIndexPath(TableView& tableView, const IndexPath& path) {
    tableView.deselectRowAtIndexPath(path, true);
    const auto& rows = pager_.rows();
    // A tap on a section the pager no longer holds opens nothing.
    if (size_t(path.section) >= rows.size()) return;
    auto detail =
        std::dynamic_pointer_cast<RedeemDetailController>(instantiateAccountScene(*this, kRedeemDetailScene));
    if (!detail) return;
    // The detail gets its holding before it is pushed, because its viewDidLoad reads
    // recevie.claimSn for the title and detailId for the request.
    detail->recevie = rows[size_t(path.section)];
    if (const auto navigation = navigationController()) navigation->pushViewController(detail, true);
}
