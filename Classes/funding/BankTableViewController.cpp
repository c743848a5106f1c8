/*
 * Shows one card row. The cell is built once in viewDidLoad and returned for every cell request,
 * then filled in place when the card list answers, so the table's shape never changes. cards_ runs
 * the request under a spinner.
 */
#include "Classes/funding/BankTableViewController.h"

#include "Classes/common/Tools.h"
#include "Classes/funding/BankCardRow.h"
#include "Classes/funding/BankCardRowViews.h"
#include "Classes/model/BankCard.h"
#include "Classes/net/APISDK.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/TableViewCell.h"

using namespace platform;

namespace {

constexpr double kRowHeight = 70;

}  // namespace

BankTableViewController::BankTableViewController() : TableViewController(TableViewStyle::Grouped) {}

void BankTableViewController::viewDidLoad() {
    TableViewController::viewDidLoad();
    const auto table = tableView();
    table->setSeparatorInset({0, 0, 0, 0});
    Tools::setExtraCellLineHidden(*table);

    const double width = Screen::main().bounds().width();
    // The cell is kept, so didGetCards can fill its views without reloading the table.
    cardCell_ = std::make_shared<TableViewCell>();
    cardCell_->setSelectionStyle(TableViewCellSelectionStyle::None);
    cardCell_->setSeparatorInset({0, 0, 0, 0});
    cardCell_->setFrame({0, 0, width, kRowHeight});
    cardRow_ = BankCardRowViews::addTo(*cardCell_->contentView(), width);

    cards_.start([](auto done) { APISDK::getBankMessageCallback(done); },
                 [this](const Reply& result) { didGetCards(result); }, Spinner{"请稍后..."});
}

void BankTableViewController::didGetCards(const Reply& result) {
    // A failed request: the road has shown its toast over the spinner.
    if (result.failed()) return;
    // An error answer leaves the row as it was built, empty.
    if (result.isError()) return;
    const ValueRef card = BankCard::entryInUse(result.dictionary()["msg"]);
    // bankInfoDic is set only when a card is in use; otherwise it keeps its earlier value.
    if (!card.isMissing()) bankInfoDic = card.copy();
    // Shown even for a missing card, which gives empty texts and no logo.
    cardRow_.show(bankCardRow(card));
}

int64_t BankTableViewController::numberOfSectionsInTableView(TableView&) {
    return 1;
}

int64_t BankTableViewController::numberOfRowsInSection(TableView&, int64_t) {
    return 1;
}

std::shared_ptr<TableViewCell> BankTableViewController::cellForRowAtIndexPath(TableView&, const IndexPath&) {
    return cardCell_;
}

std::optional<double> BankTableViewController::heightForRowAtIndexPath(TableView&, const IndexPath&) {
    return kRowHeight;
}

std::optional<double> BankTableViewController::heightForHeaderInSection(TableView&, int64_t) {
    return 20;
}
