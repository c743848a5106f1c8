/*
 * Shows one holding's receipt plan. setDetailId rebuilds the pager's request, and page 0 is loaded
 * on every viewWillAppear that is not a reveal. creatView lays three headings over a table whose
 * data source and delegate are this controller. The table shows one row per plan period from
 * buylist. Pull-down refreshes and pull-up loads more. A failure stops both indicators and shows a
 * HUD, unless the session has ended.
 */
#include "Classes/account/MyP2pRecordDetailController.h"

#include <algorithm>
#include <utility>

#include "Classes/account/MyP2pAmountCell.h"
#include "Classes/account/MyP2pTexts.h"
#include "Classes/common/Tools.h"
#include "Classes/login/LoginRoutes.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/RefreshFooter.h"
#include "Platform/UIKit/RefreshHeader.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

namespace {

constexpr double kRecordDetailHeadingHeight = 50;

// Every field sent is signed: detailId, pageNum, pageSize, token, channel and version.
ServerPost planPost(const std::string& detailId) {
    // Unlike the list pages, the detail id is put in the body and is also one of the signed keys.
    ServerPost post{MyP2pRecordDetailController::kPath, Value{{"detailId", detailId}, {"version", "1.0"}}};
    post.sign = Sign::v1_0;
    post.signedKeys = {"detailId", "pageNum", "pageSize"};
    post.toasts = RequestRoad::Toasts::none;  // the page says every failure itself
    return post;
}

std::shared_ptr<Label> heading(const Rect& frame, const char* text) {
    auto label = std::make_shared<Label>(frame);
    label->setBackgroundColor(Color::white());
    label->setTextColor(Color::gray());
    label->setTextAlignment(TextAlignment::Center);
    label->setText(text);
    return label;
}

}  // namespace

// The pager starts with a request built from an empty id; setDetailId replaces it. The change
// callback checks for the table because the table exists only after creatView.
MyP2pRecordDetailController::MyP2pRecordDetailController()
    : buylist(
          planPost(""),
          [this] {
              if (RedeemDetailTableView) RedeemDetailTableView->reloadData();
          },
          [this](const Reply& reply) { didFail(reply); }) {}

void MyP2pRecordDetailController::setDetailId(std::string detailId) {
    detailId_ = std::move(detailId);
    // Later refresh and loadMore calls use this request.
    buylist.setRequest(planPost(detailId_));
}

void MyP2pRecordDetailController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("债权资产详情");
    creatView();
}

void MyP2pRecordDetailController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    // Laid out below the navigation bar after it loaded: the plan ends at the view's bottom.
    const Rect bounds = view()->bounds();
    // The table starts under the 50-point headings and is clamped to zero height. A view 504 tall
    // gives a table 454 tall.
    RedeemDetailTableView->setFrame({0, kRecordDetailHeadingHeight, bounds.width(),
                                     std::max(0.0, bounds.height() - kRecordDetailHeadingHeight)});
}

void MyP2pRecordDetailController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // The unlock going away keeps the pages the user had pulled up and their place in them.
    if (isBeingRevealed()) return;
    // Every other appearance, the first one included, reloads page 0.
    setData();
}

void MyP2pRecordDetailController::creatView() {
    const Rect screen = Screen::main().bounds();
    const double W = screen.width(), H = screen.height();
    // Each heading is a third of the screen wide; on a 320-wide screen they start at 0, 106.67 and
    // 213.33.
    view()->addSubview(heading({0, 0, W / 3, kRecordDetailHeadingHeight}, "期数/日期"));
    view()->addSubview(heading({W / 3, 0, W / 3, kRecordDetailHeadingHeight}, "金额"));
    view()->addSubview(heading({2 * W / 3, 0, W / 3, kRecordDetailHeadingHeight}, "状态"));

    RedeemDetailTableView =
        std::make_shared<TableView>(Rect{0, kRecordDetailHeadingHeight, W, H - kRecordDetailHeadingHeight});
    // The table is given weak references back to this controller.
    RedeemDetailTableView->setDataSource(weakSelf<TableViewDataSource>());
    RedeemDetailTableView->setDelegate(weakSelf<TableViewDelegate>());
    RedeemDetailTableView->setBackgroundColor(Color::groupTableViewBackground());
    Tools::setExtraCellLineHidden(*RedeemDetailTableView);
    RefreshHeader::install(*RedeemDetailTableView, [weak = weakSelf<MyP2pRecordDetailController>()] {
        if (const auto page = weak.lock()) page->headerRereshing();
    });
    RefreshFooter::install(*RedeemDetailTableView, [weak = weakSelf<MyP2pRecordDetailController>()] {
        if (const auto page = weak.lock()) page->footerRereshing();
    });
    view()->addSubview(RedeemDetailTableView);
}

void MyP2pRecordDetailController::setData(int32_t) {
    buylist.refresh();
}

void MyP2pRecordDetailController::headerRereshing() {
    setData();
    // The indicator stops at once rather than when the answer comes.
    if (const auto header = RefreshHeader::of(*RedeemDetailTableView)) header->endRefreshing();
}

void MyP2pRecordDetailController::footerRereshing() {
    buylist.loadMore();
    if (const auto footer = RefreshFooter::of(*RedeemDetailTableView)) footer->endRefreshing();
}

void MyP2pRecordDetailController::didFail(const Reply& reply) {
    // The table is null until creatView has run, so a failure that comes before then only goes on
    // to the login check and the HUD.
    if (RedeemDetailTableView) {
        if (const auto header = RefreshHeader::of(*RedeemDetailTableView)) header->endRefreshing();
        if (const auto footer = RefreshFooter::of(*RedeemDetailTableView)) footer->endRefreshing();
    }
    if (answeredLoggedOut(reply)) return;
    ProgressHUD::showErrorWithStatus(loadFailureText(reply), HUDMaskType::Black);
}

// The row count equals the pager's row count, whichever section is asked for.
int64_t MyP2pRecordDetailController::numberOfRowsInSection(TableView&, int64_t) {
    return int64_t(buylist.rows().size());
}

std::shared_ptr<TableViewCell> MyP2pRecordDetailController::cellForRowAtIndexPath(TableView& table,
                                                                                  const IndexPath& path) {
    auto cell = std::dynamic_pointer_cast<MyP2pAmountCell>(
        table.dequeueReusableCellWithIdentifier(MyP2pAmountCell::kReuseIdentifier));
    if (!cell) cell = std::make_shared<MyP2pAmountCell>();
    cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    const auto& rows = buylist.rows();
    // A row outside the pager's rows gets an empty ValueRef, which is passed to
    // receiptPlanCellTexts as it is.
    const ValueRef period =
        path.row >= 0 && size_t(path.row) < rows.size() ? ValueRef(rows[size_t(path.row)]) : ValueRef();
    cell->setTexts(receiptPlanCellTexts(period));
    return cell;
}

std::optional<double> MyP2pRecordDetailController::heightForRowAtIndexPath(TableView&, const IndexPath&) {
    // Every plan row uses the default-font row height of 65, which is smaller than the lists' 72.
    return MyP2pAmountCell::kRowHeight;
}
