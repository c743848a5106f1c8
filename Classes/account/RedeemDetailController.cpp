/*
 * Shows one holding's receipt detail. viewDidLoad builds a plain table whose header, from
 * makeHeader, carries the term, rate, amounts and a progress ring, and then asks for the detail.
 * requestDetail sends getReceiveInfo through one of two RequestScopes and hands the reply to
 * didReceive, which copies `msg` into dicInfo and calls setData. setData fills the header labels;
 * when the answer has a plan, it also copies `receiveLogs`, redraws the ring and reloads the
 * table. The table's rows come only from receiveLogs. A pull asks again after kWait, and load-more
 * only reloads.
 */
#include "Classes/account/RedeemDetailController.h"

#include "Classes/account/RecordTexts.h"
#include "Classes/account/RedeemDetailCell.h"
#include "Classes/common/Tools.h"
#include "Classes/net/APISDK.h"
#include "Classes/promo/PromoRoutes.h"
#include "Classes/ui/Palette.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/RefreshFooter.h"
#include "Platform/UIKit/RefreshHeader.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/Speaker.h"

using namespace platform;

namespace {

constexpr double kRedeemDetailHeaderHeight = 190;
constexpr double kRingSide = 110;

std::shared_ptr<Label> addedLabel(View& parent, const Rect& frame, double size, const Color& colour,
                                  const std::string& text = {}) {
    auto view = std::make_shared<Label>(frame);
    view->setFont(Font::systemFont(size));
    view->setTextColor(colour);
    view->setText(text);
    parent.addSubview(view);
    return view;
}

}  // namespace

void RedeemDetailController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("收款明细", "(" + recevie.claimSn + ")");
    const double width = view()->bounds().width();
    RedeemDetailTableView = std::make_shared<TableView>(view()->bounds(), TableViewStyle::Plain);
    RedeemDetailTableView->setDataSource(weakSelf<TableViewDataSource>());
    RedeemDetailTableView->setDelegate(weakSelf<TableViewDelegate>());
    // Separators run the whole width.
    RedeemDetailTableView->setSeparatorInset({0, 0, 0, 0});
    // Cells are made at the screen's width, not the table's.
    RedeemDetailTableView->registerCellFactory(RedeemDetailCell::kReuseIdentifier, [](const std::string&) {
        return std::make_shared<RedeemDetailCell>(Screen::main().bounds().width());
    });
    // The header has to exist before requestDetail runs, because setData writes into its labels.
    RedeemDetailTableView->setTableHeaderView(makeHeader(width));
    view()->addSubview(RedeemDetailTableView);
    // Both refresh actions hold the controller weakly, so an action that fires after the screen is
    // gone does nothing.
    RefreshHeader::install(*RedeemDetailTableView, [weak = weakSelf<RedeemDetailController>()] {
        if (const auto self = weak.lock()) self->headerRereshing();
    });
    RefreshFooter::install(*RedeemDetailTableView, [weak = weakSelf<RedeemDetailController>()] {
        if (const auto self = weak.lock()) self->footerRereshing();
    });
    Tools::setExtraCellLineHidden(*RedeemDetailTableView);
    // `true` marks the first load, and only the first load's answer sets the agreement button.
    requestDetail(true);
}

std::shared_ptr<View> RedeemDetailController::makeHeader(double width) {
    auto header = std::make_shared<View>(Rect{0, 0, width, kRedeemDetailHeaderHeight});
    header->setBackgroundColor(Color::white());
    const Color caption = Color::gray();
    const Color value = Color::black();
    // The two text columns share the width left of the ring and its three 15-point gaps. At 375
    // points that is (375 - 110 - 45) / 2 = 110 points each.
    const double column = (width - kRingSide - 45) / 2;
    addedLabel(*header, {15, 15, column, 16}, 12, caption, "项目期限");
    deadlineLB = addedLabel(*header, {15, 35, 50, 26}, 22, Palette::kBrandOrange);
    deadlineUnitLB = addedLabel(*header, {65, 41, 40, 18}, 14, value);
    addedLabel(*header, {15 + column, 15, column, 16}, 12, caption, "年化收益");
    rateLB = addedLabel(*header, {15 + column, 35, column, 26}, 22, Palette::kBrandOrange);
    addedLabel(*header, {15, 85, column, 16}, 12, caption, "投资金额");
    inverstmentAmountLB = addedLabel(*header, {15, 105, column, 20}, 16, value);
    addedLabel(*header, {15 + column, 85, column, 16}, 12, caption, "预期收益");
    anticipatedIncomeLB = addedLabel(*header, {15 + column, 105, column, 20}, 16, value);
    // barView only holds the ring. createCycle puts the ring inside it, so a redraw replaces just
    // the ring.
    barView = std::make_shared<View>(Rect{width - kRingSide - 15, 15, kRingSide, kRingSide});
    header->addSubview(barView);
    addedLabel(*header, {width - kRingSide - 15, 135, kRingSide / 2, 18}, 12, caption, "回款进度");
    // The percentage takes the right half of the strip under the ring, beside its caption.
    receiptPlanLB = addedLabel(*header, {width - kRingSide / 2 - 15, 135, kRingSide / 2, 18}, 14, value);
    receiptPlanLB->setTextAlignment(TextAlignment::Right);
    addedLabel(*header, {15, kRedeemDetailHeaderHeight - 30, width - 30, 20}, 14, value, "收款计划");
    return header;
}

void RedeemDetailController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    RedeemDetailTableView->setFrame(view()->bounds());
}

void RedeemDetailController::requestDetail(bool first) {
    // The holding's detail id, as decimal text, is the only parameter. The first load goes through
    // first_; a pull goes through refresh_, which is built with the newestWins policy.
    const std::string receiveId = recevie.detailId.decimalText();
    (first ? first_ : refresh_)
        .start([&receiveId](ReplyCallback done) { APISDK::getReceiveInfo(receiveId, std::move(done)); },
               [this, first](const Reply& result) { didReceive(result, first); });
}

void RedeemDetailController::didReceive(const Reply& result, bool first) {
    if (!result.isDictionary()) return;  // a refusal or a failure leaves what is shown
    // The first load's answer, come after a pull's, would show older data.
    if (!first || !refreshAnswered_) {
        // A `msg` that is missing or is not a dictionary becomes an empty object, so setData shows
        // every header value blank.
        dicInfo = result.dictionary()["msg"].copy();
        if (!dicInfo.is_object()) dicInfo = Value::object();
        setData();
    }
    // A pull's answer only refills. Setting refreshAnswered_ makes a first-load answer that
    // arrives later leave the display alone.
    if (!first) {
        refreshAnswered_ = true;
        return;
    }
    // The title is read from the raw answer. When agreementTitle gives nothing, no right button is
    // added.
    if (const auto title = agreementTitle(result.dictionary()["msg"]))
        setRightButtonForNavigation(*title, &RedeemDetailController::agreeMentAction);
}

void RedeemDetailController::setData() {
    const ValueRef msg(dicInfo);
    const ReceiveHeaderTexts texts = receiveHeaderTexts(msg);
    deadlineLB->setText(texts.deadline);
    deadlineUnitLB->setText(texts.deadlineUnit);
    rateLB->setText(texts.rate);
    inverstmentAmountLB->setText(texts.inverstmentAmount);
    anticipatedIncomeLB->setText(texts.anticipatedIncome);
    // Without a plan, the plan, the ring and the percentage stay as they were.
    const auto progress = receiptProgress(msg);
    if (!progress) return;
    // This copy is what the data-source methods read. The reload after it makes the row count
    // follow the new plan.
    receiveLogs = msg["receiveLogs"].copy();
    createCycle(progress->percent);
    receiptPlanLB->setText(progress->text);
    RedeemDetailTableView->reloadData();
}

void RedeemDetailController::createCycle(int32_t percent) {
    // The old ring comes off barView first, so redraws never stack rings.
    if (ring_) ring_->removeFromSuperview();
    const Rect bounds = barView->bounds();
    ring_ = std::make_shared<AmountRing>(Rect{0, 0, bounds.width(), bounds.height()});
    ring_->setBackgroundColor(Color::clear());
    ring_->setType(0);
    ring_->setPercent(percent, Value(""), true);
    barView->addSubview(ring_);
}

void RedeemDetailController::agreeMentAction() {
    // Values are encoded on their own; the address (it holds the session's token) is never logged.
    const std::string address = contractAddress(recevie.claimSn);
    // Without a navigation controller the tap does nothing.
    if (const auto navigation = navigationController())
        navigation->pushViewController(makeWAPAgreementController(address, "合同协议"), true);
}

void RedeemDetailController::headerRereshing() {
    // The new request goes out kWait after the pull, and the header stops in the same step. The
    // reload here shows the current rows; setData reloads again when the answer comes.
    refreshWait_ = platform::postAfterSpeaking(kWait, [this] {
        requestDetail(false);
        RedeemDetailTableView->reloadData();
        if (const auto header = RefreshHeader::of(*RedeemDetailTableView)) header->endRefreshing();
    });
}

void RedeemDetailController::footerRereshing() {
    // The plan comes whole with the detail: there is nothing more to ask for.
    moreWait_ = platform::postAfterSpeaking(kWait, [this] {
        // The reload redraws the same receiveLogs, and the footer stops one wait after the
        // pull-up.
        RedeemDetailTableView->reloadData();
        if (const auto footer = RefreshFooter::of(*RedeemDetailTableView)) footer->endRefreshing();
    });
}

int64_t RedeemDetailController::numberOfSectionsInTableView(TableView&) {
    return 1;
}

int64_t RedeemDetailController::numberOfRowsInSection(TableView&, int64_t) {
    // There is one row per instalment of the last plan received, and zero until an answer with a
    // plan arrives.
    return int64_t(receiveLogs.size());
}

std::shared_ptr<TableViewCell> RedeemDetailController::cellForRowAtIndexPath(TableView& tableView,
                                                                             const IndexPath& path) {
    auto cell = std::dynamic_pointer_cast<RedeemDetailCell>(
        tableView.dequeueReusableCellWithIdentifier(RedeemDetailCell::kReuseIdentifier));
    // Indexing by path.row relies on the row count having come from receiveLogs.size() at the last
    // reload.
    if (cell) cell->setData(ValueRef(receiveLogs)[size_t(path.row)]);
    return cell;
}

std::optional<double> RedeemDetailController::heightForRowAtIndexPath(TableView&, const IndexPath&) {
    return RedeemDetailCell::kRowHeight;
}

void RedeemDetailController::didSelectRowAtIndexPath(TableView& tableView, const IndexPath& path) {
    // Rows have no action, so a tap only clears the selection.
    tableView.deselectRowAtIndexPath(path, true);
}
