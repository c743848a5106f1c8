#include "Classes/funding/BankTableViewController.h"

#include "Classes/common/Tools.h"
#include "Classes/funding/BankCardRow.h"
#include "Classes/net/APISDK.h"
#include "Platform/UIKit/ProgressHUD.h"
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
    cardCell_ = std::make_shared<TableViewCell>();
    cardCell_->setSelectionStyle(TableViewCellSelectionStyle::None);
    cardCell_->setSeparatorInset({0, 0, 0, 0});
    cardCell_->setFrame({0, 0, width, kRowHeight});
    bankLogo = std::make_shared<ImageView>(Rect{15, 15, 40, 40});
    cardCell_->contentView()->addSubview(bankLogo);
    bankNameLB = std::make_shared<Label>(Rect{70, 12, width - 85, 24});
    bankNameLB->setFont(Font::systemFont(16));
    cardCell_->contentView()->addSubview(bankNameLB);
    bankCardNumLB = std::make_shared<Label>(Rect{70, 38, width - 85, 20});
    bankCardNumLB->setFont(Font::systemFont(13));
    bankCardNumLB->setTextColor(Color::gray());
    cardCell_->contentView()->addSubview(bankCardNumLB);

    ProgressHUD::showWithStatus("请稍后...");
    cards_.start([](auto done) { APISDK::getBankMessageCallback(done); },
                 [this](const ApiResult& result) { didGetCards(result); });
}

void BankTableViewController::didGetCards(const ApiResult& result) {
    // A failed request: the road has shown its toast over the spinner.
    if (result.failed()) return;
    ProgressHUD::dismiss();
    if (result.isError()) return;
    const ValueRef card = cardInUse(result.dictionary()["msg"]);
    if (!card.isMissing()) bankInfoDic = card.copy();
    const BankCardRow row = bankCardRow(card);
    bankNameLB->setText(row.bankName);
    bankCardNumLB->setText(row.tail);
    bankLogo->setImage(row.logo.empty() ? Image() : Image::named(row.logo));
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
