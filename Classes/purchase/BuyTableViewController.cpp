/*
 * Builds a five-section static table in viewDidLoad, one prebuilt cell per section, and hands
 * those cells back to the table. The first cell holds the amount between a minus and a plus
 * button; both step the text `amount` by the claim's step, keeping it at or below the claim's
 * remaining amount and above zero, and write it back with two decimals. The next two cells show
 * the remaining amount and the step as the server sent them. The notice header sits above the
 * bank-card cell, and a pay-detail request starts once, as the page loads.
 */
#include "Classes/purchase/BuyTableViewController.h"

#include "Classes/common/ViewControllerAdditions.h"
#include "Classes/net/APISDK.h"
#include "Classes/ui/Palette.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/TableViewCell.h"

using namespace platform;

namespace {

// The notice stands above this section.
constexpr int64_t kNoticeSection = 3;
// The last section gets a 0.1 header and the notice section a 40 one; every other section gets 10,
// as heightForHeaderInSection shows.
constexpr int64_t kLastSection = 4;
// This must match the number of cells viewDidLoad pushes into `cells_`; cellForRowAtIndexPath
// gives a blank cell for any section past them.
constexpr int64_t kSections = 5;

// Makes a 15-point label inside the cell's content view and returns it, so the page can set its
// text later.
std::shared_ptr<Label> addLabel(TableViewCell& cell, const Rect& frame) {
    auto label = std::make_shared<Label>(frame);
    label->setFont(Font::systemFont(15));
    cell.contentView()->addSubview(label);
    return label;
}

}  // namespace

BuyTableViewController::BuyTableViewController() : TableViewController(TableViewStyle::Grouped) {}

// Goes through the number's decimal text; text that does not parse counts as 0. With a step of 0,
// for example, both buttons only reformat the amount to two decimals.
Decimal BuyTableViewController::claimNumber(const JsonNumber& number) const {
    return Decimal::parse(number.decimalText()).value_or(Decimal());
}

void BuyTableViewController::viewDidLoad() {
    TableViewController::viewDidLoad();
    setTitleForNavigation(*this, "投资");
    const auto self = sharedSelf<BuyTableViewController>();

    // Cell i belongs to section i: amount, remaining, step, bank card, balance.
    for (int64_t section = 0; section < kSections; ++section) {
        cells_.push_back(std::make_shared<TableViewCell>());
    }
    auto& amountCell = *cells_[0];
    jianBtn = std::make_shared<Button>(Rect{15, 5, 34, 34});
    jianBtn->setTitle("－");
    jianBtn->addTarget(self, &BuyTableViewController::jianAcion, ControlEvent::TouchUpInside);
    amountCell.contentView()->addSubview(jianBtn);
    amountLB = addLabel(amountCell, {60, 0, 255, 44});
    amountLB->setTextAlignment(TextAlignment::Center);
    addBtn = std::make_shared<Button>(Rect{326, 5, 34, 34});
    addBtn->setTitle("＋");
    addBtn->addTarget(self, &BuyTableViewController::addAction, ControlEvent::TouchUpInside);
    amountCell.contentView()->addSubview(addBtn);
    shyuAmountLB = addLabel(*cells_[1], {15, 0, 345, 44});
    stepAmountLB = addLabel(*cells_[2], {15, 0, 345, 44});
    cells_[3]->textLabel()->setText("银行卡支付");
    cells_[4]->textLabel()->setText("账户余额支付");

    // With no claim set, a default ClaimDetail is used, so the labels show its empty numbers.
    const ClaimDetail claim = claimInfo.value_or(ClaimDetail{});
    // The opener's text is shown as it was given; it only becomes two-decimal text after the first
    // step.
    amountLB->setText(amount);
    shyuAmountLB->setText("剩余可投  " + claim.residueValue.decimalText() + " 元");
    stepAmountLB->setText("递增金额  " + claim.stepAmount.decimalText() + " 元");
    payDetail_.start([&](auto done) { APISDK::payDetailWithSN(claim.claimSn, done); }, [](const Reply&) {});
}

// The stored text and the label always change together, for example 1000 plus 100 gives "1100.00".
void BuyTableViewController::setAmount(const Decimal& value) {
    amount = value.formatted(2);
    amountLB->setText(amount);
}

void BuyTableViewController::addAction() {
    const ClaimDetail claim = claimInfo.value_or(ClaimDetail{});
    const Decimal next = Decimal::parse(amount).value_or(Decimal()) + claimNumber(claim.stepAmount);
    // For example, amount "1000", step 100 and remaining 1050 give 1100, which is refused and
    // leaves the amount as it was; landing exactly on the remaining amount is allowed.
    if (next > claimNumber(claim.residueValue))
        return ProgressHUD::showErrorWithStatus("不能超过剩余可投金额！");
    setAmount(next);
}

void BuyTableViewController::jianAcion() {
    const ClaimDetail claim = claimInfo.value_or(ClaimDetail{});
    const Decimal next = Decimal::parse(amount).value_or(Decimal()) - claimNumber(claim.stepAmount);
    // For example, "100" less a step of 100 gives 0, which is refused, so the amount never falls
    // to zero or below.
    if (next <= Decimal()) return ProgressHUD::showErrorWithStatus("投资金额必须大于0 ！");
    setAmount(next);
}

int64_t BuyTableViewController::numberOfSectionsInTableView(TableView&) {
    return kSections;
}

int64_t BuyTableViewController::numberOfRowsInSection(TableView&, int64_t) {
    return 1;
}

std::shared_ptr<TableViewCell> BuyTableViewController::cellForRowAtIndexPath(TableView&,
                                                                             const IndexPath& path) {
    const auto section = size_t(path.section);
    // The path's section indexes the prebuilt cells directly, since each section has one row.
    return section < cells_.size() ? cells_[section] : std::make_shared<TableViewCell>();
}

std::optional<double> BuyTableViewController::heightForHeaderInSection(TableView&, int64_t section) {
    if (section == kNoticeSection) return 40;
    if (section == kLastSection) return 0.1;
    return 10;
}

std::shared_ptr<View> BuyTableViewController::viewForHeaderInSection(TableView&, int64_t section) {
    // Only the notice section gets a view; it is an orange label sized to fit its text.
    if (section != kNoticeSection) return nullptr;
    auto notice = std::make_shared<Label>();
    notice->setFont(Font::systemFont(15));
    notice->setTextColor(Palette::kBrandOrange);
    notice->setText(kNotice);
    notice->sizeToFit();
    return notice;
}
