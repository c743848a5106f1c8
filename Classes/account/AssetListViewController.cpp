/*
 * Builds the asset summary as a static grouped table of four one-row sections, then fills its
 * labels from a single answer. viewDidLoad must build the cells before asking the server, because
 * buildCells creates the label members that updateData later writes into. requestData posts once,
 * and didAnswer hands a good dictionary answer to updateData through the stored copy in assetInfo.
 * The table callbacks only read cells_, so the rows never change after loading; only the label
 * texts do.
 */
#include "Classes/account/AssetListViewController.h"

#include <utility>

#include "Classes/account/AssetSummaryNavigation.h"
#include "Classes/common/ViewControllerAdditions.h"
#include "Classes/net/ServerPost.h"
#include "Classes/ui/AmountLabel.h"
#include "Classes/ui/Palette.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/TableViewCell.h"

using namespace platform;

namespace {

// The first row fits its income line, which ends at 110 + 20 = 130, and each figure row fits its
// figure, which ends at 55 + 30 = 85.
constexpr double kFirstRowHeight = 160;
constexpr double kRowHeight = 110;
// A near-zero first header keeps the total block at the top, while later sections sit 5 points
// apart.
constexpr double kFirstHeaderHeight = 0.1;
constexpr double kHeaderHeight = 5;

// Sets the text, colour, system font size and alignment of a label in one call; alignment is left
// unless given.
std::shared_ptr<Label> label(const Rect& frame, const std::string& text, const Color& color, double size,
                             TextAlignment alignment = TextAlignment::Left) {
    auto view = std::make_shared<Label>(frame);
    view->setText(text);
    view->setTextColor(color);
    view->setFont(Font::systemFont(size));
    view->setTextAlignment(alignment);
    return view;
}

// A missing or nil field becomes an empty string, so its label shows blank.
std::string text(ValueRef value) {
    return value.isNil() ? std::string() : value.stringValue();
}

// A row of one or two columns, each a caption over its figure.
std::shared_ptr<TableViewCell> figuresCell(
    double width, const std::vector<std::pair<const char*, std::shared_ptr<Label>*>>& columns) {
    auto cell = std::make_shared<TableViewCell>();
    cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    // Splits the width evenly: with W = 375 and two columns, each column is 187.5 wide, the lefts
    // are 15 and 202.5, and both labels are 157.5 wide.
    const double columnWidth = width / double(columns.size());
    for (size_t i = 0; i < columns.size(); ++i) {
        const double left = double(i) * columnWidth + 15;
        cell->contentView()->addSubview(
            label({left, 25, columnWidth - 30, 20}, columns[i].first, Color::gray(), 14));
        *columns[i].second = label({left, 55, columnWidth - 30, 30}, "", Color::darkGray(), 20);
        keepFigureWhole(**columns[i].second);
        cell->contentView()->addSubview(*columns[i].second);
    }
    return cell;
}

}  // namespace

AssetListViewController::AssetListViewController() : TableViewController(TableViewStyle::Grouped) {}

void AssetListViewController::viewDidLoad() {
    TableViewController::viewDidLoad();
    // Must run before requestData, so that the labels exist when an answer reaches updateData.
    buildCells();
    setUpAssetSummary(*this, *tableView());
    setRightButtonForNavigation(*this, "交易记录", &AssetListViewController::recordAction);
    requestData();
}

void AssetListViewController::buildCells() {
    // Uses the main screen's width, not the table's frame.
    const double W = Screen::main().bounds().width();
    auto total = std::make_shared<TableViewCell>();
    total->setSelectionStyle(TableViewCellSelectionStyle::None);
    total->contentView()->setBackgroundColor(Palette::kAssetsBlock);
    total->contentView()->addSubview(
        label({0, 25, W, 20}, "总资产（元）", Palette::kAssetsCaption, 15, TextAlignment::Center));
    totalAssetLB = label({0, 55, W, 40}, "", Color::white(), 32, TextAlignment::Center);
    totalIncomeLB = label({0, 110, W, 20}, kIncomePrefix, Palette::kAssetsCaption, 15, TextAlignment::Center);
    keepFigureWhole(*totalAssetLB);
    keepFigureWhole(*totalIncomeLB);
    total->contentView()->addSubview(totalAssetLB);
    total->contentView()->addSubview(totalIncomeLB);
    // Order here is section order: the total block, then balance with frozen, then claims with
    // funds, then the single 鲸鲸宝 column.
    cells_ = {total, figuresCell(W, {{"可用余额（元）", &remainingLB}, {"冻结金额（元）", &freezeLB}}),
              figuresCell(W, {{"债权资产（元）", &dueCapitalLB}, {"基金资产（元）", &dueIncomeLB}}),
              figuresCell(W, {{"鲸鲸宝（元）", &JJBMoneyLB}})};
}

void AssetListViewController::recordAction() {
    pushTradeRecords(*this);
}

void AssetListViewController::requestData() {
    ServerPost post{kPath, Value{{"version", "1.1"}}};
    post.sign = Sign::v1_1;  // over token, channel and version 1.1 alone
    // The answer comes back to didAnswer on this screen through the asset_ scope.
    ServerPost::send(asset_, std::move(post), [this](const Reply& reply) { didAnswer(reply); });
}

void AssetListViewController::didAnswer(const Reply& reply) {
    // A refusal only shows the server's text as an error toast; figures already shown stay.
    if (reply.refused()) return ProgressHUD::showErrorWithStatus(reply.refusalText());
    if (!reply.succeeded() || !reply.msg().isDictionary()) return;  // the road said what a failure needs
    // The stored copy outlives the reply, so updateData reads assetInfo rather than the reply.
    assetInfo = reply.msg().copy();
    updateData();
}

void AssetListViewController::updateData() {
    const ValueRef info(assetInfo);
    totalAssetLB->setText(text(info["totalAssetF"]));
    // Keeps the prefix even when the field is missing; for example, "1200.50" is shown as "累计收益
    // 1200.50".
    totalIncomeLB->setText(kIncomePrefix + text(info["totalIncomeF"]));
    remainingLB->setText(text(info["remainingF"]));
    freezeLB->setText(text(info["freezeF"]));
    dueCapitalLB->setText(text(info["p2pAmountF"]));
    // This label holds the fund amount from "fpAmountF".
    dueIncomeLB->setText(text(info["fpAmountF"]));
    JJBMoneyLB->setText(text(info["jjbAmountF"]));
}

int64_t AssetListViewController::numberOfSectionsInTableView(TableView&) {
    // Zero before buildCells runs, and four after it runs.
    return int64_t(cells_.size());
}

int64_t AssetListViewController::numberOfRowsInSection(TableView&, int64_t) {
    return 1;
}

std::shared_ptr<TableViewCell> AssetListViewController::cellForRowAtIndexPath(TableView&,
                                                                              const IndexPath& path) {
    // A section outside cells_ gets no cell instead of an out-of-range read.
    return size_t(path.section) < cells_.size() ? cells_[size_t(path.section)] : nullptr;
}

std::optional<double> AssetListViewController::heightForRowAtIndexPath(TableView&, const IndexPath& path) {
    return path.section == 0 ? kFirstRowHeight : kRowHeight;
}

std::optional<double> AssetListViewController::heightForHeaderInSection(TableView&, int64_t section) {
    return section == 0 ? kFirstHeaderHeight : kHeaderHeight;
}
